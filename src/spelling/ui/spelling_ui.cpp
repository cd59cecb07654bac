/*
 * Ties the spelling and prediction aids to the Output box. Typed characters go from keyPress into
 * feedCharacter, which keeps the current word in st_; a finished word goes on to checkWord and the
 * highlighter, a changed one to predict and the lexicon's result boxes. When a completion is
 * chosen, predictionRange tells the look-up which text it replaces. The flag typing_ separates
 * caret moves made by typing from other moves, which discard the word and its completions.
 */
#include "spelling/ui/spelling_ui.h"

#include <QAction>
#include <algorithm>
#include <utility>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "lexicon/ui/lexicon_ui.h"
#include "spelling/ui/spelling_highlighter.h"

namespace vokabo {

SpellingUi::SpellingUi(TForm1& form, LexiconUi& lexicon) : f_(form), lexicon_(lexicon) {
    OutputBox* box = f_.SynEdit2();
    highlighter_ = new SpellingHighlighter(*box);
    // The strip and the list view come when an aid is first switched on and
    // when the list is first shown.
    f_.buildWhenAsked([this] {
        ensureStrip();
        ensureListView();
    });

    f_.onAction(QStringLiteral("Stavning1"), [this] { Stavning1Click(); });
    f_.onAction(QStringLiteral("Stavning2"), [this] { Stavning2Click(); });
    f_.onAction(QStringLiteral("Pre1"), [this] { Pre1Click(); });
    box->keys().add(KeyStage::Spelling, this);
    connect(box, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // A caret move made by typing keeps the collected word. After any other move, such as a
        // mouse click, the word in st_ need no longer stand before the caret, so it and its
        // completions are discarded.
        if (typing_) return;
        resetWords(st_);
        dropOffered();
    });

    LookupInput& in = lexicon_.input();
    in.predictionRange = [this](const std::string& completion, int& start, int& length) {
        return predictionRange(completion, start, length);
    };
    // The state takes over the whole chosen word. offered_ is reset directly, not through
    // dropOffered, so clearPredictions is not called from here.
    in.predictionChosen = [this](const std::string& t) {
        st_.StavOrd = t;
        st_.PreOrd = t;
        offered_.reset();
    };
    lexicon_.settingsSwitch = [this](bool spelling) { switchOn(spelling); };
    lexicon_.pairChosen = [this](const std::string& lex1Dir) { offerLanguageOf(lex1Dir); };
    buildLanguageMenu();
}

// The hooks capture this, so they must be emptied here; a later call from the lexicon side would
// otherwise reach a destroyed object.
SpellingUi::~SpellingUi() {
    LookupInput& in = lexicon_.input();
    in.predictionRange = nullptr;
    in.predictionChosen = nullptr;
    lexicon_.settingsSwitch = nullptr;
    lexicon_.pairChosen = nullptr;
}

void SpellingUi::ensureStrip() {
    if (strip_) return;
    // The strip lies under the Inordruta; the Output box starts below it.
    strip_ = makeComponent<QLineEdit>(f_.client(), QStringLiteral("EditStav"), QRect(0, 129, 100, 8));
    strip_->setReadOnly(true);
    // Without a focus policy a click on the strip does not take the keyboard focus from the box
    // being typed in.
    strip_->setFocusPolicy(Qt::NoFocus);
    strip_->setCursor(Qt::PointingHandCursor);
    strip_->setToolTip(QStringLiteral("Visa stavningslistan"));
    // QLineEdit has no clicked signal, so the mouse press is caught in eventFilter.
    strip_->installEventFilter(this);
    strip_->hide();
    placeAtScale(f_, strip_);
}

void SpellingUi::ensureListView() {
    if (listView_) return;
    listView_ = makeComponent<QPlainTextEdit>(f_.client(), QStringLiteral("MemoStav"),
                                              QRect(8, 4, 150, 90));
    listView_->setReadOnly(true);
    listView_->hide();
    placeAtScale(f_, listView_);
}

std::string SpellingUi::listPath(const char* name) const {
    return f_.app.ProgDir + f_.app.Sep + "lex" + f_.app.Sep + name;
}

std::string SpellingUi::predictionPath() const {
    const std::string lex = f_.app.ProgDir + f_.app.Sep + "lex";
    return lex + f_.app.Sep + predictionListName(lex, language_);
}

// Must run after each change of StavPa or PrePa. The layout is redone after the strip is shown or
// hidden because reservedTop depends on it.
void SpellingUi::showStrip() {
    const char* colour = nullptr;
    if (st_.StavPa && st_.PrePa) colour = "yellow";
    else if (st_.StavPa) colour = "red";
    else if (st_.PrePa) colour = "blue";
    if (!colour) {
        if (strip_ && !strip_->isHidden()) {
            strip_->hide();
            f_.layoutOutputBox();
        }
        return;
    }
    ensureStrip();
    strip_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; }")
                              .arg(QLatin1String(colour)));
    if (QWidget* edit1 = f_.component(QStringLiteral("Edit1")))
        strip_->move(strip_->x(), edit1->geometry().bottom() + 1);
    strip_->show();
    strip_->raise();
    f_.layoutOutputBox();
}

int SpellingUi::reservedTop() const {
    // isHidden() looks at the strip's own state, so room is kept even while the window is not
    // shown yet. QRect::bottom() is the last row inside: a strip at y 129 with height 8 gives 136,
    // and the result 138 leaves row 137 empty.
    return !strip_ || strip_->isHidden() ? 0 : strip_->geometry().bottom() + 2;
}

void SpellingUi::Stavning1Click() {
    QAction* item = f_.action(QStringLiteral("Stavning1"));
    if (st_.StavPa) {
        st_.StavPa = false;
        // The judge was made from the list in spelling_, so it goes before the list.
        judge_.reset();
        spelling_.reset();
        item->setText(QStringLiteral("Öppna stavning"));
        highlighter_->clearKeywords();
    } else {
        // A missing list is reported and spelling stays off.
        spelling_ = SpellingList::load(listPath("stavlista.txt"));
        judge_.emplace(makeJudge(*spelling_));
        st_.StavPa = true;
        // Letters collected before the switch are forgotten, so the first word judged is one begun
        // with the aid on.
        resetWords(st_);
        item->setText(QStringLiteral("Stäng stavning"));
    }
    showStrip();
}

void SpellingUi::Pre1Click() {
    QAction* item = f_.action(QStringLiteral("Pre1"));
    if (st_.PrePa) {
        st_.PrePa = false;
        // Takes the shown completions out of the result boxes before the list they came from is
        // released.
        dropOffered();
        prediction_.reset();
        lexicon_.setPrediction(false, false);
        item->setText(QStringLiteral("Öppna förslag"));
    } else {
        // Loading comes first: if it throws, PrePa, the look-up mode and the menu text are still
        // those of the closed state.
        prediction_ = PredictionList::load(predictionPath());
        st_.PrePa = true;
        resetWords(st_);
        lexicon_.setPrediction(true, true);
        item->setText(QStringLiteral("Stäng förslag"));
    }
    showStrip();
}

// The argument picks the aid, true for spelling and false for prediction; it does not mean on or
// off. The click handlers toggle, so the flags are tested first to keep an aid that is already on
// from being closed.
void SpellingUi::switchOn(bool spelling) {
    if (spelling && !st_.StavPa) Stavning1Click();
    if (!spelling && !st_.PrePa) Pre1Click();
}

void SpellingUi::Stavning2Click() {
    // The list is loaded for this one check, so the whole text can be checked while live spelling
    // is off.
    const SpellingList list = SpellingList::load(listPath("stavlista.txt"));
    OutputBox* box = f_.SynEdit2();
    const std::string text = box->toPlainText().toStdString();
    SpellingHighlighter::Words marks;
    SpellingJudge judge = makeJudge(list);
    // Spans are byte offsets into the UTF-8 text with end exclusive: start 4 and end 9 give five
    // bytes. The highlighter receives the words themselves, not their positions.
    for (const WordSpan& w : misspelledWords(text, judge))
        marks.insert(text.substr(w.start, w.end - w.start));
    highlighter_->setAllKeywords(std::move(marks));
}

void SpellingUi::EditStavClick() {
    // With only prediction on, the strip is visible but there is no spelling list, so a click does
    // nothing.
    if (!spelling_) return;
    ensureListView();
    QWidget* comments = lexicon_.SynEdit3();
    listView_->setGeometry(comments->geometry());
    listView_->setFont(comments->font());
    if (listView_->document()->isEmpty()) listView_->setPlainText(QString::fromStdString(spelling_->text()));
    listView_->show();
    listView_->raise();
    if (st_.StavFel.size() < 2) return;
    // The list opens where the words that begin like the misspelled one are.
    std::string start;
    size_t n = 0, i = 0;
    for (; i < st_.StavFel.size(); ++i) {
        // Continuation bytes (10xxxxxx) are skipped, so n counts characters, and the loop stops at
        // the third. For "över" the ö takes two bytes and v one, so i ends at 3 and start is "öv".
        if ((static_cast<unsigned char>(st_.StavFel[i]) & 0xC0) != 0x80 && n++ == 2) break;
    }
    start = st_.StavFel.substr(0, i);
    const std::string word = spelling_->firstWordBeginning(start);
    if (word.empty()) return;
    const QString all = listView_->toPlainText();
    // The search with spaces on both sides comes first, so that the word is not found inside a
    // longer one. The plain search serves a word that lacks a space on either side, as at the
    // start of a line.
    int at = all.indexOf(QStringLiteral(" ") + QString::fromStdString(word) + QStringLiteral(" "));
    if (at < 0) at = all.indexOf(QString::fromStdString(word));
    if (at < 0) return;
    QTextCursor c(listView_->document());
    c.setPosition(at);
    listView_->setTextCursor(c);
    listView_->centerCursor();
}

bool SpellingUi::eventFilter(QObject* watched, QEvent* e) {
    if (watched == strip_ && e->type() == QEvent::MouseButtonPress) {
        f_.runGuarded([this] { EditStavClick(); });
        return true;
    }
    return QObject::eventFilter(watched, e);
}

KeyStep::Verdict SpellingUi::keyDown(OutputKey& k) {
    // Keys that produce no text, such as the arrows, thus move the caret with the flag off, and
    // the collected word is reset.
    typing_ = false;
    // The Swedish letter keys ö, å and ä (their virtual key codes) in a
    // lexicon of UTF-8: a misspelled word gets a marked " X" after it.
    static constexpr int swedishLetters[] = {0xBA, 0xC0, 0xDB, 0xDD, 0xDE};
    if ((st_.StavPa || st_.PrePa) && f_.lex.UtfLex &&
        std::find(std::begin(swedishLetters), std::end(swedishLetters), k.key) != std::end(swedishLetters))
        st_.StavX = true;
    const LookupState& ls = lexicon_.lookupState();
    if (st_.PrePa && !ls.OrdMod) lexicon_.setPrediction(true, true);
    return Pass;
}

KeyStep::Verdict SpellingUi::keyPress(OutputKey& k) {
    typing_ = true;
    // The insertion that follows moves the caret; the flag ends with the event.
    QTimer::singleShot(0, this, [this] { typing_ = false; });
    const LookupState& ls = lexicon_.lookupState();
    if (!st_.StavPa && !ls.PreMod) return Pass;
    // One key event may carry several characters. UTF-32 makes each code point one step, even
    // where QString holds it as a surrogate pair.
    for (char32_t c : k.text.toUcs4()) {
        const std::string before = st_.PreOrd;
        const FeedResult r = feedCharacter(st_, c);
        if (r.wordEnded && st_.StavPa && judge_) checkWord(r.word);
        // A word shortened by Backspace gets its own completions again.
        const bool changed = r.grew || st_.PreOrd != before;
        // Backspace from "hus" to "hu" predicts again for "hu"; from "h" to nothing it drops the
        // completions. A character that neither changes nor ends the word leaves them standing.
        if (changed && !st_.PreOrd.empty() && lexicon_.lookupState().PreMod && prediction_) predict();
        else if (changed || r.wordEnded) dropOffered();
    }
    return Pass;
}

void SpellingUi::keyUp(const OutputKey&) { typing_ = false; }

// The caller must have made sure that judge_ is set.
void SpellingUi::checkWord(const std::string& word) {
    const LiveVerdict v = KollaStavning(st_, word, *judge_);
    if (!v.misspelled) return;
    SpellingHighlighter::Words marks{v.word};
    if (v.addX) {
        marks.insert("X");
        // This runs before the typed character is inserted, so the " X" lands between the word and
        // the character that ended it. typing_ is on here, so the caret move does not reset the
        // state.
        f_.SynEdit2()->insertPlainText(QStringLiteral(" X"));
    }
    highlighter_->setLiveKeywords(std::move(marks));
}

void SpellingUi::predict() {
    const std::optional<Completions> c = VisaForslag(st_, *prediction_);
    if (!c) {
        // Completions of an earlier beginning would replace this word.
        dropOffered();
        return;
    }
    lexicon_.showPredictions(c->items, c->count);
    offered_ = Offered{st_.PreOrd, *c};
}

void SpellingUi::dropOffered() {
    if (!offered_) return;
    // offered_ is emptied before the boxes are cleared, so a nested call would return at once.
    const Offered o = *std::exchange(offered_, std::nullopt);
    lexicon_.clearPredictions(o.c.items, o.c.count);
}

bool SpellingUi::predictionRange(const std::string& completion, int& start, int& length) const {
    // Completions found for an earlier state of the word are refused.
    if (st_.PreOrd.empty() || !offered_ || offered_->word != st_.PreOrd) return false;
    const auto offered = offered_->c.items.begin();
    const auto end = offered + std::clamp(offered_->c.count, 0, 3);
    if (std::find(offered, end, completion) == end) return false;
    const OutputBox* box = f_.SynEdit2();
    // Cursor positions count UTF-16 units, not UTF-8 bytes: "hö" is three bytes in PreOrd but
    // gives n = 2. With the caret at 10 the range then starts at 8.
    const QString pre = QString::fromStdString(st_.PreOrd);
    const int caret = box->textCursor().position();
    const int n = int(pre.size());
    if (caret < n) return false;
    // Only the word typed for the prediction, right before the caret, is replaced.
    QTextCursor c(box->document());
    c.setPosition(caret - n);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    if (c.selectedText() != pre) return false;
    start = caret - n;
    length = n;
    return true;
}

} // namespace vokabo
