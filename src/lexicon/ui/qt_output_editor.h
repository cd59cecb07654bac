// The Output box as the look-up core sees it (OutputEditor over OutputBox).
// Positions are QTextCursor positions, counted from 0.
#pragma once

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/tform1.h"
#include "lexicon/lookup_keys.h"

namespace vokabo {

// Holds no text or position of its own: each call asks f_ for the box. Positions passed in are
// clamped to the document, because QTextCursor refuses one outside it and would stay where it was.
class QtOutputEditor : public OutputEditor {
public:
    explicit QtOutputEditor(TForm1& f) : f_(f) {}

    int cursor() const override { return box()->textCursor().position(); }
    void setCursor(int pos) override {
        QTextCursor c = box()->textCursor();
        c.setPosition(clamp(pos));
        box()->setTextCursor(c);
    }
    void replaceRange(int start, int length, const std::string& utf8) override {
        // A cursor of its own: the box's caret moves with the text around it.
        QTextCursor c(box()->document());
        // Both ends are clamped separately: start 8 with length 5 in a text of 10 characters
        // replaces 8 to 10. Length 0 selects nothing, so the text is only inserted.
        c.setPosition(clamp(start));
        c.setPosition(clamp(start + length), QTextCursor::KeepAnchor);
        c.insertText(QString::fromStdString(utf8));
    }
    void appendToLastLine(const std::string& utf8) override {
        QTextCursor c(box()->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QString::fromStdString(utf8));
    }
    int selectionStart() const override { return box()->textCursor().selectionStart(); }
    int selectionEnd() const override { return box()->textCursor().selectionEnd(); }
    void setSelection(int start, int end) override {
        QTextCursor c = box()->textCursor();
        c.setPosition(clamp(start));
        // The caret ends up at end and the anchor at start, so an end before start selects
        // backwards; selectionStart and selectionEnd still give the lower and the higher position.
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    std::string selectedText() const override {
        QString s = box()->textCursor().selectedText();
        // Qt marks a line break in selected text with U+2029, which the core would not see as a
        // newline.
        s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return s.toStdString();
    }
    std::string textRange(int start, int end) const override {
        QTextCursor c(box()->document());
        c.setPosition(clamp(start));
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        return c.selectedText().toStdString();
    }
    void focus() override {
        if (box()->isVisible()) box()->setFocus();
    }
    void clearWelcomeIfShown() override { f_.clearWelcome(); }

private:
    OutputBox* box() const { return f_.SynEdit2(); }
    int clamp(int p) const {
        // characterCount includes the final paragraph separator: "abc" counts 4, so the last
        // position is 3, and an empty document allows only 0.
        const int last = box()->document()->characterCount() - 1;
        return p < 0 ? 0 : (p > last ? last : p);
    }
    TForm1& f_;
};

} // namespace vokabo
