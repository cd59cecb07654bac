// The picture panel: the picture or picture series of a looked-up word in a
// small frame beside the comment box, gone after two seconds (a still
// picture) or after the last frame (a series); a click enlarges it, a double
// click shrinks it, and "Dölj bild"/"Visa bild" holds it or lets it go. Also
// the lexicon's cover page (PanelBild2).
#pragma once

#include <QObject>
#include <set>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace vokabo {

class TForm1;
class LexiconUi;
struct MediaState;

class PicturePanel : public QObject {
    Q_OBJECT
  public:
    PicturePanel(TForm1& form, LexiconUi& lexicon, MediaState& st);

    void ShowEntryPicture();
    // A picture file opened as a document.
    void showPictureFile(const std::string& file);
    void showCover(const std::string& picture);

    void Timer5Timer();
    void Timer6Timer();
    void ImagePBild1Click();
    void ImagePBild1DblClick();
    void Bildbort1Click();
    void ButtonPBild21Click();

    QTimer* Timer5() const { return timer5_; }
    QTimer* Timer6() const { return timer6_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // The picture's panel, and the cover page's picture and button, are made
    // when they are first shown.
    void buildPicture();
    void buildCover();
    void hidePicture();
    void load(QLabel* image, const std::string& file);
    // Loads, or tells why not (once per file) and returns false.
    bool tryLoad(QLabel* image, const std::string& file);
    // No empty frame stays where a picture could not be shown.
    void dropBrokenPicture();
    void showPanel();
    void setSmall(bool small);
    void keepOffGrid();
    void hideSpellingList();
    void stopSeries();

    TForm1& f_;
    LexiconUi& lexicon_;
    MediaState& st_;
    QFrame* panelBild_ = nullptr;
    QLabel* imagePBild1_ = nullptr;
    QFrame* panelBild2_ = nullptr;
    QLabel* imagePBild21_ = nullptr;
    QPushButton* buttonPBild21_ = nullptr;
    QAction* bildbort1_ = nullptr;
    QTimer* timer5_ = nullptr;
    QTimer* timer6_ = nullptr;
    std::set<std::string> reportedBroken_; // pictures whose error was told
    // The release that ends a double-click is no click of its own.
    bool releaseEndsDoubleClick_ = false;
};

} // namespace vokabo
