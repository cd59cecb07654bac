/*
 * Searches Lexicon 1's list files for the word looked up, and shows the lines of a letter file
 * around the entry found, both in the comment box. The look-up hands its keys to wordListKey,
 * which starts a search, shows the whole list or, outside look-up mode, resets the list name.
 * search leaves the path in st_.ListFil, and ListVisa reads it from there, so a search must come
 * first. VisaLex1Click switches between lexicon lines and comments, with visaLexMod_ telling which
 * is shown.
 */
#include "lexicon/ui/word_lists_ui.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <limits>

#include "app/components.h"
#include "app/feature_of.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/ui/word_wrap_ui.h"
#include "lexicon/letter_files.h"
#include "lexicon/sok_lex.h"
#include "lexicon/ui/lexicon_ui.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {


WordListsUi::WordListsUi(TForm1& form, LexiconUi& lexicon) : f_(form), lexicon_(lexicon) {
    f_.buildWhenAsked([this] { ensureFindListButton(); });
    visaLex_ = f_.component<QPushButton>(QStringLiteral("VisaLex1"));
    connect(visaLex_, &QPushButton::clicked, this, f_.guard([this] { VisaLex1Click(); }));
    // The button is offered whenever a look-up changes the first result box.
    connect(lexicon_.EditPAlt(1), &QLineEdit::textChanged, this, [this] {
        // Text that arrives before the first look-up does not bring the button up.
        if (lexicon_.lookupState().lookups == 0) return;
        visaLex_->show();
        visaLex_->raise();
    });
    lexicon_.input().wordListKey = [this](char32_t key, bool lookupMode) {
        return wordListKey(key, lookupMode);
    };
    f_.SynEdit2()->keys().add(KeyStage::Lookup, this);
}

// The hook holds a pointer to this object, so it is emptied here; the LexiconUi must therefore
// outlive this object.
WordListsUi::~WordListsUi() { lexicon_.input().wordListKey = nullptr; }

// "Sök i Ordlista", made when a whole list is first shown.
QPushButton* WordListsUi::ensureFindListButton() {
    if (findList_) return findList_;
    findList_ = makeComponent<QPushButton>(f_.client(), QStringLiteral("ButtonFindList"), QRect(776, 30, 120, 24),
                                           QStringLiteral("Sök i Ordlista"));
    findList_->hide();
    placeAtScale(f_, findList_);
    connect(findList_, &QPushButton::clicked, this,
            f_.guard([this] { featureOf<WordWrapUi>(f_).ButtonFindListClick(); }));
    return findList_;
}

KeyStep::Verdict WordListsUi::keyDown(OutputKey&) {
    // The label and visaLexMod_ are reset together, so the next click opens the lexicon view again
    // instead of closing it.
    if (visaLexMod_ || !visaLex_->isHidden()) {
        visaLex_->hide();
        visaLex_->setText(QStringLiteral("Visa lexikon"));
        visaLexMod_ = false;
    }
    return Pass;
}

bool WordListsUi::wordListKey(char32_t key, bool lookupMode) {
    st_.ListBorjan = false;
    if (!lookupMode) {
        st_.ListNamn = "lista";
        st_.ListSokMod = false;
        if (findList_) findList_->hide();
        return false;
    }
    // "0" counts only after a search in this look-up mode, because ListVisa shows the file that
    // search chose.
    if (key == '0' && st_.ListSokMod) {
        ListVisa();
        return true;
    }
    // Even after a search the answer is false, which leaves the key to the look-up as well.
    if (isWordListKey(key)) search(key);
    return false;
}

void WordListsUi::search(char32_t key) {
    // "8" finds the word anywhere in a line and "9" only at its start; "(" and ")" do the same but
    // also give the two lines before each hit.
    const ListSearch how = searchFor(key);
    st_.ListSokMod = true;
    st_.ListSammanhang = how.context;
    st_.ListBorjan = how.atStart;
    const LookupState& ls = lexicon_.lookupState();
    // Counted in characters, so a lone "å" is too short although it has two bytes. The earlier
    // word then takes its place, before the view is read for the search below.
    if (utf8Length(lexicon_.view.Edit1) < 2) {
        lexicon_.lookup().setEdit1(ls.ForraInord);
        lexicon_.syncView();
    }
    // The key pressed again searches the next list: listaa, listaaa ...
    if (ls.ForraTangent == key) st_.ListNamn += "a";
    const std::string& sep = f_.app.Sep;
    st_.ListFil = nameOnDisk(f_.lex.Lex1Dir + sep + "lista" + sep + st_.ListNamn + ".txt");
    if (QWidget* stav = f_.findChild<QWidget*>(QStringLiteral("MemoStav"))) stav->hide();
    const std::string word = lexicon_.view.Edit1;
    const std::string name = "lista" + sep + st_.ListNamn + ".txt";
    // ListFil is already set here, so a following "0" reaches ListVisa, which checks for the file
    // again and leaves the comment box alone.
    if (!fileExists(st_.ListFil)) {
        lexicon_.showComment({"Ordlistan " + name + " finns inte."});
        return;
    }
    SmallFileStream in(bytePath(st_.ListFil), kListFileMax);
    std::vector<std::string> lines = ListSok(in, word, how, f_.lex.Lex1Bias);
    if (lines.empty()) lines.push_back("\"" + word + "\" finns inte i " + name + ".");
    lexicon_.showComment(lines);
}

void WordListsUi::ListVisa() {
    // The list's search starts from the word looked up.
    if (QDialog* dlg = featureOf<WordWrapUi>(f_).FindDialog3())
        if (auto* what = dlg->findChild<QLineEdit*>())
            what->setText(QString::fromStdString(lexicon_.view.Edit1));
    if (QWidget* stav = f_.findChild<QWidget*>(QStringLiteral("MemoStav"))) stav->hide();
    if (!fileExists(st_.ListFil)) return;
    SmallFileStream in(bytePath(st_.ListFil), kListFileMax);
    std::vector<std::string> lines = readLines(in);
    lexicon_.showComment(lines);
    // This call also sets findList_, which the next line relies on.
    ensureFindListButton()->show();
    findList_->raise();
}

void WordListsUi::VisaLex1Click() {
    if (visaLexMod_) {
        visaLexMod_ = false;
        visaLex_->setText(QStringLiteral("Visa lexikon"));
        // The lexicon lines replaced the comments in the box, so the look-up is run again to get
        // them back.
        lexicon_.lookup().Edit1Change(); // the word's comments again
        lexicon_.syncView();
        return;
    }
    const LookupState& ls = lexicon_.lookupState();
    const std::string file =
        letterFilePath(f_.lex.LexDir, f_.app.Sep, ls.SokBokstav, "alt.lex");
    if (ls.SokBokstav.empty() || !fileExists(file)) return;
    visaLexMod_ = true;
    visaLex_->setText(QStringLiteral("Visa kommentar"));
    const int r = RadNr(ls);
    const int first = r > 50 ? r - 50 : 1;
    // Only the lines around the entry are read, so a letter file has no size limit here.
    SmallFileStream in(bytePath(file), std::numeric_limits<size_t>::max());
    const int bias = lexicon_.lookup().lexBias();
    std::vector<std::string> lines;
    std::string line;
    // Lines first + 1 to r + 50 of the letter file.
    for (int n = 1; n <= r + 50 && readLine(in, line); ++n)
        if (n > first) lines.push_back(KodToUtf8(line, bias));
    // The reading stopped at the headword after the entry found: the view
    // starts at the entry's own headword line, the nearest one before.
    int top = r - first;
    if (top >= 2) --top;
    const std::string& headword = lexicon_.view.Edit2;
    // Starts no later than the last line read, as the file can end early. Without a match, or with
    // an empty headword, top keeps the value set above.
    for (int i = std::min(r - first, int(lines.size()) - 1); i >= 0 && !headword.empty(); --i)
        if (lines[size_t(i)] == headword) {
            top = i;
            break;
        }
    lexicon_.showComment(lines);
    QPlainTextEdit* box = lexicon_.SynEdit3();
    // Set after showComment, since the scroll bar's range depends on the text; its value counts
    // lines, not pixels.
    box->verticalScrollBar()->setValue(top);
}

} // namespace vokabo
