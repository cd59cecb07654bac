// The word-wrap view MemoWW with "Ta bort Radslut" and "Lägg in Radslut",
// the forward search in the Output box and in the comment box (with the note
// PanelSINFO), and the editing items of the menu "Redigera". The view and the
// Output box are kept in step edit by edit: each change of one is applied to
// the other at the same place, under a guard, so that neither the caret nor
// the undo history of either is lost and nothing copies the whole text per key.
#pragma once

#include <QObject>

#include "app/feature.h"

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextDocument;

namespace vokabo {

class TForm1;

class WordWrapUi : public QObject, public Feature {
    Q_OBJECT
  public:
    explicit WordWrapUi(TForm1& form);

    void outputLaidOut(const QRect& box) override;

    // The view and the find dialogs are made at their first use; these make them.
    QPlainTextEdit* MemoWW();
    QDialog* FindDialog2() { return findDialog(0); }
    QDialog* FindDialog3() { return findDialog(1); }

    void WordWrap1Click();
    void abortradslut1Click(); // "Ta bort Radslut"
    void addradslut1Click();   // "Lägg in Radslut"
    void Find2Click();         // "Sök i Utfilruta"
    void ButtonFindListClick(); // "Sök i Ordlista"
    // One "Sök nästa" of a find dialog (0: the Output box, 1: the comment box).
    // Searches on from the selection, or back before it; at the end of the
    // text the search goes on from the other end.
    void findNext(int dialog, bool backward = false);
    void FindDialog2Close();

  private:
    void ensureView();
    QDialog* findDialog(int index);
    void buildSearchNote(); // the note on PanelSINFO, at its first showing
    QDialog* buildFindDialog(const char* name, const QString& title, int index);
    void showFindDialog(int index);
    void mirror(QTextDocument* from, QTextDocument* to, int pos, int removed, int added);
    void replaceWhole(QPlainTextEdit* box, const QString& text);
    void applyToView(const QString& text);

    TForm1& f_;
    QPlainTextEdit* memoWW_ = nullptr;
    QFrame* panelSInfo_ = nullptr;
    QLabel* searchNote_ = nullptr;
    bool lex2WasOn_ = false; // Lexicon 2 is switched off only while the search runs
    QDialog* find_[2] = {};
    QLineEdit* findText_[2] = {};
    QLabel* findStatus_[2] = {};
    bool syncing_ = false;
};

} // namespace vokabo
