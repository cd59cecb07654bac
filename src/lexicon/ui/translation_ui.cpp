/*
 * Translates the Output box's text through Lexicon 2, five lines a click, into a panel that shares
 * the window with that box. Translate1Click opens the panel and sets transPos_ and transOkand_ to
 * zero; each ButtonPTrans2Click then continues from transPos_, with lookUp answering for the words
 * that translateLines hands it. The panel's height comes from reservedHeight, which outputLaidOut
 * uses to place it, and both treat an unbuilt or hidden panel as absent.
 */
#include "lexicon/ui/translation_ui.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "lexicon/ui/lexicon_ui.h"

namespace vokabo {

namespace {

// PanelTrans1's place in design pixels; shown, it takes its place below the Output box.
constexpr QRect kDesignPlace(854, 470, 290, 150);

} // namespace

TranslationUi::TranslationUi(TForm1& form, LexiconUi& lexicon) : f_(form), lexicon_(lexicon) {
    // The panel and what it holds come when "Översätt" first opens it.
    f_.buildWhenAsked([this] { ensureBuilt(); });
    f_.onAction(QStringLiteral("Translate1"), [this] { Translate1Click(); });
}

void TranslationUi::ensureBuilt() {
    // A second call returns at once and keeps the widgets and their text, so callers need not
    // check first.
    if (panel_) return;
    panel_ = f_.addPanel(QStringLiteral("PanelTrans1"), kDesignPlace);
    placeAtScale(f_, panel_);
    buildAtScale(f_, panel_, [this] {
        auto* next = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonPTrans2"), QRect(4, 2, 140, 22),
                                                QStringLiteral("Översätt 5 rader"));
        auto* close = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonPTrans1"),
                                                 QRect(150, 2, 150, 22), QStringLiteral("Stäng Översättning"));
        count_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelTransOkand"), QRect(310, 4, 200, 18));
        synEditTrans_ = new OutputBox(panel_);
        synEditTrans_->setObjectName(QStringLiteral("SynEditTrans"));
        synEditTrans_->setGeometry(0, 26, kDesignPlace.width(), kDesignPlace.height() - 26);
        synEditTrans_->setGutterVisible(true);
        connect(next, &QPushButton::clicked, this, f_.guard([this] { ButtonPTrans2Click(); }));
        connect(close, &QPushButton::clicked, this, f_.guard([this] { ButtonPTrans1Click(); }));
    });
}

// The panel's design height while the Output box keeps its design height
// too; where the room is short the two share what other panels below the box
// (the HTML viewer) leave.
int TranslationUi::reservedHeight() const {
    if (!panel_ || panel_->isHidden()) return 0;
    const int room = f_.outputRoom() - f_.reservedByOthers(*this);
    // At a scale of 1, the panel wants 260 pixels and the Output box keeps 188. A room of 500
    // gives min(260, max(250, 312)) = 260 and 400 gives 212; below 376 half the room is the larger
    // share, so 300 gives 150.
    return std::min(f_.scale.y(260), std::max(room / 2, room - f_.scale.y(188)));
}

void TranslationUi::outputLaidOut(const QRect& box) {
    if (!panel_ || panel_->isHidden()) return;
    // Four pixels less than reserved: two stay free above the panel and two below it.
    const int h = reservedHeight() - 4;
    panel_->setGeometry(2, box.y() + box.height() + f_.reservedAbove(*this) + 2, f_.client()->width() - 4, h);
    const int top = f_.scale.y(26);
    synEditTrans_->setGeometry(0, top, panel_->width(), h - top);
}

void TranslationUi::Translate1Click() {
    ensureBuilt();
    synEditTrans_->setFont(f_.SynEdit2()->font());
    synEditTrans_->clear();
    transPos_ = 0;
    transOkand_ = 0;
    count_->clear();
    // Shown before layoutOutputBox runs, because reservedHeight answers 0 while the panel is
    // hidden.
    panel_->show();
    panel_->raise();
    f_.SynEdit2()->setGutterVisible(true);
    f_.SynEdit2()->moveCursor(QTextCursor::Start);
    f_.layoutOutputBox();
}

TranslationAnswer TranslationUi::lookUp(const std::string& word, const std::string& written) {
    // Set again for each word, since LexDir belongs to the form and can point to another lexicon
    // between clicks; it is not set back here.
    f_.lex.LexDir = f_.lex.Lex2Dir;
    lexicon_.lookup().setEdit1(word);
    // As written, so that a name is known as one.
    const FoundForm found = lexicon_.lookup().lookUpBaseForm(written);
    return translationAnswer(lexicon_.lookupState().Exakt, found, lexicon_.view.box[0].text);
}

void TranslationUi::ButtonPTrans2Click() {
    ensureBuilt();
    OutputBox* box = f_.SynEdit2();
    const std::string text = box->toPlainText().toStdString();
    const TranslationStep step =
        translateLines(text, transPos_, 5, [this](const std::string& w, const std::string& written) {
            return lookUp(w, written);
        });
    // The widgets are synced once, after all the words, so they end up showing the last look-up.
    lexicon_.syncView();
    transPos_ = step.next;
    transOkand_ += static_cast<int>(step.unknown.size());
    synEditTrans_->moveCursor(QTextCursor::End);
    synEditTrans_->insertPlainText(QString::fromStdString(step.text));
    synEditTrans_->ensureCursorVisible();
    count_->setText(QStringLiteral("Okända ord: %1").arg(transOkand_));
    // The caret of the Output box follows as progress.
    QTextCursor c = box->textCursor();
    // transPos_ counts UTF-8 bytes but the cursor counts UTF-16 units, so the translated part is
    // converted and measured: "på " is 4 bytes but 3 positions.
    c.setPosition(int(QString::fromUtf8(text.data(), qsizetype(transPos_)).size()));
    box->setTextCursor(c);
    box->ensureCursorVisible();
}

void TranslationUi::ButtonPTrans1Click() {
    if (panel_) panel_->hide();
    f_.SynEdit2()->setGutterVisible(false);
    f_.layoutOutputBox();
}

} // namespace vokabo
