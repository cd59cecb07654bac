// The Output box ("Utfilruta"): a plain text editor with a line-number
// gutter. Its keys pass the key dispatcher (key_dispatcher.h), in which each
// feature has its step; mouse and change events have hooks. Positions are
// counted from 1.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <vector>

#include "app/key_dispatcher.h"

namespace vokabo {

class OutputBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    using MouseHook = std::function<void(Qt::MouseButton button, ShiftState shift, QPoint pos)>;
    using PlainHook = std::function<void()>;

    explicit OutputBox(QWidget* parent = nullptr);

    KeyDispatcher& keys() { return keys_; }
    // Text typed from elsewhere (an on-screen key, the mouse grid) passes the
    // key-press steps as a typed key does, then goes in at the caret.
    void typeText(const QString& text);
    void addMouseDownHook(MouseHook h) { mouseDownHooks_.push_back(std::move(h)); }
    void addMouseUpHook(MouseHook h) { mouseUpHooks_.push_back(std::move(h)); }
    void addMouseEnterHook(PlainHook h) { mouseEnterHooks_.push_back(std::move(h)); }
    // Runs at every change of the text, typed or made by a command; a
    // highlighter that only draws words anew changes no text.
    void addChangeHook(PlainHook h) { changeHooks_.push_back(std::move(h)); }
    // Runs f, whose changes of the document only change how the text looks
    // (a highlighter drawing its marks): they are no change of the text.
    template <class F> void formatOnly(F&& f) {
        ++formatting_;
        try {
            f();
        } catch (...) {
            --formatting_;
            throw;
        }
        --formatting_;
    }
    bool formatting() const { return formatting_ > 0; }
    // Where exceptions thrown by hooks are reported; the event then ends.
    void setErrorSink(std::function<void(const std::exception&)> sink) {
        errorSink_ = std::move(sink);
    }

    // Selection as character positions from 1: SelStart is the first
    // selected character, SelEnd the one after the selection.
    int SelStart() const;
    int SelEnd() const;
    void setSelection(int selStart, int selEnd);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret) as one undoable edit.
    void replaceSelection(const QString& text);
    // Caret as column and line from 1.
    int CaretX() const;
    int CaretY() const;
    void setCaretXY(int x, int y);
    int caretPos() const { return SelEnd(); }
    QStringList Lines() const; // an empty box has no lines
    void setLines(const QStringList& lines);
    void appendLine(const QString& line);

    void setGutterVisible(bool on);
    bool gutterVisible() const { return gutterVisible_; }
    int gutterWidth() const;
    void paintGutter(QPaintEvent* e);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    template <class F> bool guarded(F&& f);
    void insertTyped(const QString& text);
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);

    QWidget* gutter_;
    bool gutterVisible_ = false;
    KeyDispatcher keys_;
    std::vector<MouseHook> mouseDownHooks_, mouseUpHooks_;
    std::vector<PlainHook> mouseEnterHooks_, changeHooks_;
    std::function<void(const std::exception&)> errorSink_;
    int formatting_ = 0;
    int formatOnlyChanges_ = 0; // since the last textChanged
    bool textChanges_ = false;
    bool shownOnce_ = false;
};

} // namespace vokabo
