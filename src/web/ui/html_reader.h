// The HTML reader: the Output box's file rendered below the box, the red
// line between them (passing the pointer over it writes the box to its file
// and shows the file again, and refreshes the browser's mirror file), and
// the warning above the box. The red line writes only a file that was read
// without loss, and only when the box changed.
#pragma once

#include <QObject>
#include <string>

class QFrame;
class QLineEdit;
class QPlainTextEdit;

namespace vokabo {

class TForm1;
class HtmlView;
struct WebState;

class HtmlReader : public QObject {
    Q_OBJECT
  public:
    HtmlReader(TForm1& form, WebState& st);

    void HTML1Click();
    void LoadHtmlView(const std::string& name);
    void EditUppdatMouseMove();
    // The box was loaded from, saved to or tied anew to its file; `clean`
    // when the file's text is all in the box.
    void fileTied(bool clean);
    // Shows the red line (the browser's mirror follows it).
    void showRedLine();

    void outputChanged();
    void hideTransient();
    int reservedHeight() const;
    // The red line and the viewer follow the box, below the bands of
    // `between` px that other features show under it.
    void outputLaidOut(const QRect& box, int between);

    // Null until the reader or the mirror is first used.
    HtmlView* IpHtmlPanel1() const { return view_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // The warning, the red line and the viewer, made at their first use.
    void ensureBuilt();
    // Writes the box to its file unless the user turns the write down.
    bool writeBoxToFile();
    void writeMirror();
    // Why the red line writes nothing, with the advice that fits the file.
    QString refusalText() const;

    TForm1& f_;
    WebState& st_;
    QFrame* panelVarning_ = nullptr;
    QPlainTextEdit* memoVarning_ = nullptr;
    QLineEdit* editUppdat_ = nullptr;
    HtmlView* view_ = nullptr;
    bool refusalShown_ = false; // the red line said once why it writes nothing
};

} // namespace vokabo
