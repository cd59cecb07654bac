/*
 * Reads the Output box aloud in steps: Spsp1Click takes the token at the caret, setWorkLine stores
 * it in st_.SpspRad, and SpeakWorkLine turns it into a list of recordings for player_. Typing in
 * the line enters the same path at SpeakWorkLine. In an automatic run timer7_ asks twice a second
 * whether the player is done and then calls Spsp1Click again. An unchanged work line is not
 * spoken, so the buttons that must speak in any case empty it first.
 */
#include "media/ui/speech_panel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/media_state.h"
#include "media/spelled_speech.h"
#include "media/ui/media_player.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

// The work line shows a line end as a pilcrow.
const QChar kLineEndMark(0x00B6);

// Characters (code points) before a UTF-16 position of a text, and back.
int charsBefore(const QString& t, int pos) { return static_cast<int>(t.left(pos).toUcs4().size()); }
// takeToken counts code points while QTextCursor counts UTF-16 units. With an emoji followed by
// "a", cursor position 3 is 2 characters, and 2 characters are 3 units again. A count beyond the
// text is cut to its length.
int unitsOf(const std::u32string& s, int chars) {
    return QString::fromUcs4(s.data(), std::min<qsizetype>(chars, s.size())).size();
}

std::string utf8(const std::u32string& s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

} // namespace

SpeechPanel::SpeechPanel(TForm1& f, LexiconUi& lexicon, MediaState& st, MediaPlayer& player)
    : QObject(&f), f_(f), lexicon_(lexicon), st_(st), player_(player) {
    // The panel and its line and buttons come when speech is first used.
    f.buildWhenAsked([this] { ensureBuilt(); });
    timer7_ = new QTimer(this);
    timer7_->setObjectName(QStringLiteral("Timer7"));
    timer7_->setInterval(500);
    connect(timer7_, &QTimer::timeout, this, f.guard([this] { Timer7Timer(); }));
    f.onAction(QStringLiteral("Spsp1"), [this] { Spsp1Click(); });
}

void SpeechPanel::ensureBuilt() {
    if (panelSp_) return;
    panelSp_ = f_.addPanel(QStringLiteral("PanelSp"), QRect(0, 0, 775, 128));
    buildAtScale(f_, panelSp_, [this] {
        editPSp1_ = makeComponent<QLineEdit>(panelSp_, QStringLiteral("EditPSp1"), QRect(8, 8, 600, 28),
                                             QStringLiteral("Arbetsrad"));
        // textEdited comes only from the user's typing, not from setText, so showWorkLine cannot
        // set off a second round of speech.
        connect(editPSp1_, &QLineEdit::textEdited, this, f_.guard([this] {
            QString t = editPSp1_->text();
            // st_.SpspRad keeps the real '\r'; the pilcrow exists only in the edit field, and
            // showWorkLine converts the other way.
            t.replace(kLineEndMark, QLatin1Char('\r'));
            st_.SpspRad = t.toStdString();
            SpeakWorkLine();
        }));
        struct B {
            const char* name;
            const char* caption;
            void (SpeechPanel::*handler)();
        };
        const B buttons[] = {
            {"ButtonPSp2", "Nästa", &SpeechPanel::ButtonPSp2Click},
            {"ButtonPSp3", "Auto", &SpeechPanel::ButtonPSp3Click},
            {"ButtonPSp6", "Igen", &SpeechPanel::ButtonPSp6Click},
            {"ButtonPSp5", "Utord", &SpeechPanel::ButtonPSp5Click},
            {"ButtonPSp4", "Ljud", &SpeechPanel::ButtonPSp4Click},
            {"ButtonPSp1", "Stäng", &SpeechPanel::ButtonPSp1Click},
            {"ButtonPSp8", "Spsp", nullptr},
        };
        // Seven buttons 96 apart run from x 8 to 584; the last one ends at 674, just short of
        // ButtonPSp7 at 680.
        int x = 8;
        for (const B& b : buttons) {
            auto* w = makeComponent<QPushButton>(panelSp_, QString::fromLatin1(b.name), QRect(x, 48, 90, 30),
                                                 QString::fromUtf8(b.caption));
            x += 96;
            // A button without a handler is shown greyed out.
            if (b.handler) connect(w, &QPushButton::clicked, this, f_.guard([this, h = b.handler] { (this->*h)(); }));
            else w->setEnabled(false);
        }
        // Found by its name, so it must follow the loop that makes the buttons.
        auto_ = panelSp_->findChild<QPushButton*>(QStringLiteral("ButtonPSp3"));
        // Kept hidden whenever the panel shows.
        makeComponent<QLineEdit>(panelSp_, QStringLiteral("EditPSp2"), QRect(620, 8, 140, 28))->hide();
        makeComponent<QLabel>(panelSp_, QStringLiteral("LabelPSp1"), QRect(620, 90, 140, 20))->hide();
        makeComponent<QPushButton>(panelSp_, QStringLiteral("ButtonPSp7"), QRect(680, 48, 80, 30))->hide();
    });
    placeAtScale(f_, panelSp_);
}

void SpeechPanel::showWorkLine() {
    ensureBuilt();
    QString t = QString::fromStdString(st_.SpspRad);
    t.replace(QLatin1Char('\r'), kLineEndMark);
    // Setting an equal text would still move the caret to the end and clear the undo history.
    if (editPSp1_->text() != t) editPSp1_->setText(t);
}

void SpeechPanel::setWorkLine(const std::string& text) {
    // Equal text ends here without a sound; ButtonPSp6Click gets its repeat by passing "" in
    // between.
    if (text == st_.SpspRad) return;
    st_.SpspRad = text;
    showWorkLine();
    // setText does not emit textEdited, so speaking has to be asked for here.
    SpeakWorkLine();
}

void SpeechPanel::Spsp1Click() {
    ensureBuilt();
    panelSp_->show();
    panelSp_->raise();
    // A line end or angle bracket that closed the last token is still waiting and gets a turn of
    // its own. When a token "abc" ended at '\r', one call speaks "abc", the next "\r", and the
    // third reads on from the caret.
    if (st_.SpspNasta == "\r" || st_.SpspNasta == "<" || st_.SpspNasta == ">") {
        // Copied first, because the waiting mark is overwritten with a space before it is spoken.
        const std::string d = st_.SpspNasta;
        st_.SpspNasta.assign(1, ' ');
        setWorkLine(d);
        return;
    }
    OutputBox* box = f_.SynEdit2();
    const QString text = box->toPlainText();
    const std::u32string chars = text.toStdU32String();
    QTextCursor c = box->textCursor();
    const NextToken tok = takeToken(chars, charsBefore(text, c.position()));
    // In an automatic run Timer7Timer has already stopped the timer, so finding no token ends the
    // run.
    if (!tok.found) return;
    c.setPosition(unitsOf(chars, tok.caret));
    // textCursor() gave a copy; the box's caret moves only when the copy is set back.
    box->setTextCursor(c);
    if (tok.pending) st_.SpspNasta = utf8(std::u32string(1, tok.pending));
    setWorkLine(utf8(tok.token));
    // An empty token (two spaces in a row) says nothing; Auto goes on past it.
    if (st_.SpspAuto && tok.token.empty()) timer7_->start();
}

void SpeechPanel::SpeakWorkLine() {
    // Emptying the line neither plays anything nor stops what is playing, which lets the buttons
    // clear it freely.
    if (st_.SpspRad.empty()) return;
    const std::string& sep = f_.app.Sep;
    const LexiconState& lex = f_.lex;
    SpeechFolders folders;
    folders.Sep = sep;
    folders.UtfilDir = f_.doc.UtfilDir;
    // Unset folders are left out, since joining an empty name would give a path that begins with
    // the separator.
    for (const std::string& d : {lex.Lex1Dir, lex.Lex2Dir, std::string("."), f_.app.ProgDir,
                                 f_.app.ProgDir + sep + "lex", f_.app.TillbDir, f_.doc.UtfilDir})
        if (!d.empty()) folders.before.push_back(d + sep + "spsp");
    const int bias = lexicon_.lookup().lexBias();
    // The sound folder goes in and comes back, so what one line settles is where the next line
    // starts.
    const SpokenLine spoken = vokabo::SpeakWorkLine(st_.SpspRad, bias, folders, st_.LjudMapp, st_.LjudMappFast);
    st_.LjudMapp = spoken.LjudMapp;
    st_.SpspLista = spoken.list;
    // Words recorded beside the Output box's file are looked up as well,
    // without playing or showing their own media.
    const std::string mediaFil = st_.MediaFil;
    for (const std::string& name : spoken.lookups) {
        // Raised only around the setText call, so that lookingUp() can tell these look-ups from
        // the user's own.
        lookingUp_ = true;
        f_.runGuarded([&] { lexicon_.Edit1()->setText(QString::fromStdString(name)); });
        lexicon_.st.OrdUppslag = false;
        lookingUp_ = false;
    }
    // Puts back the media file from before the look-ups; the loop then replaces it with the last
    // non-empty recording. A list of "a.wav", "b.wav", "" gives "b.wav", and a list of empty names
    // leaves the old file.
    st_.MediaFil = mediaFil;
    for (auto it = spoken.list.rbegin(); it != spoken.list.rend(); ++it)
        if (!it->empty()) {
            st_.MediaFil = *it;
            break;
        }
    player_.playList(st_.SpspLista);
    if (st_.SpspAuto) timer7_->start();
}

void SpeechPanel::Timer7Timer() {
    if (!player_.MediaKlar()) return;
    // Stopped before the next step, because SpeakWorkLine may start it again for the new token.
    timer7_->stop();
    Spsp1Click();
}

void SpeechPanel::ButtonPSp2Click() {
    ensureBuilt();
    // Cleared before Spsp1Click, or SpeakWorkLine would start timer7_ again and the run would go
    // on.
    st_.SpspAuto = false;
    timer7_->stop();
    // Without this, the second "ha" of "ha ha" would equal the current line and stay silent.
    setWorkLine("");
    auto_->setEnabled(true);
    Spsp1Click();
}

void SpeechPanel::ButtonPSp3Click() {
    ensureBuilt();
    st_.SpspAuto = true;
    auto_->setEnabled(false);
    setWorkLine("");
    Spsp1Click();
}

void SpeechPanel::ButtonPSp6Click() {
    // The copy is needed because the first call empties st_.SpspRad. An empty line stays silent.
    const std::string old = st_.SpspRad;
    setWorkLine("");
    setWorkLine(old);
}

void SpeechPanel::ButtonPSp5Click() {
    QString line = QString::fromStdString(st_.SpspRad);
    // Line ends are dropped for the look-up field, which gets the line before the alternatives are
    // read.
    line.remove(QLatin1Char('\r'));
    lexicon_.Edit1()->setText(line);
    QStringList words;
    // The first alternative counts even while its field is hidden, the other two only when shown.
    // "hus", a hidden field and "hem" give "hus hem".
    for (int k = 1; k <= 3; ++k) {
        const QString t = lexicon_.EditPAlt(k)->text();
        // A link alternative is an address to open, not a word to speak.
        if ((k == 1 || !lexicon_.EditPAlt(k)->isHidden()) && !t.isEmpty() && !t.startsWith(QLatin1Char('<')) &&
            !t.startsWith(QLatin1Char('>')))
            words << t;
    }
    setWorkLine(words.join(QLatin1Char(' ')).toStdString());
}

void SpeechPanel::ButtonPSp4Click() {
    FileDialogRequest r;
    r.title = QStringLiteral("Välj ljudmapp");
    r.folder = QString::fromStdString(st_.LjudMapp);
    const auto chosen = f_.dialogs().openFile(&f_, r);
    if (!chosen) return;
    // The user picks a file, but only its folder is kept. A cancelled dialog changes nothing.
    st_.LjudMapp = extractFileDir(chosen->toStdString());
    st_.LjudMappFast = true;
}

void SpeechPanel::ButtonPSp1Click() {
    ensureBuilt();
    f_.SynEdit2()->setFocus();
    // Ends an automatic run before the panel goes, since a later tick would call Spsp1Click and
    // show it again. The work line and a waiting mark are kept.
    st_.SpspAuto = false;
    auto_->setEnabled(true);
    timer7_->stop();
    player_.stop();
    panelSp_->hide();
}

} // namespace vokabo
