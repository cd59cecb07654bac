// The right-to-left view of the Output box that the Arabic board lays over
// it (MemoArab). It shows the box's text right-aligned and takes no typing
// of its own: a click puts the box's caret at the clicked place and gives
// the box the focus, so every key goes through the box's own key path and
// nothing typed stays in the view alone.
#pragma once

#include <QObject>

class QPlainTextEdit;
class QRect;

namespace vokabo {

class OutputBox;
class TForm1;

class ArabicMemo : public QObject {
    Q_OBJECT
  public:
    explicit ArabicMemo(TForm1& form);

    // The view, once; show() makes it first.
    void ensureBuilt();
    // Lays the view over the box with the box's whole text.
    void show();
    void hide();
    bool isShown() const;
    // The box was laid out anew: the view keeps covering it.
    void follow(const QRect& box);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // Repeats one change of the box in the view, so that typing costs no
    // copy of the whole text.
    void mirror(int pos, int removed, int added);
    void copyAll();
    void followCaret();

    TForm1& form_;
    OutputBox& box_;
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace vokabo
