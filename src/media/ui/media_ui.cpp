/*
 * Ties lexicon look-ups to sounds, pictures, comments and web link files, and runs a typed command
 * line. After a look-up, lookedUp derives the media key and EntryMediaLinks finds the files, plays
 * the sound and shows the rest. The results lie in st, which the picture and speech panels are
 * also given. A file that cannot be read is reported without stopping the other media.
 */
#include "media/ui/media_ui.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <sstream>
#include <stdexcept>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/ui/document_ui.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/ui/picture_panel.h"
#include "media/ui/speech_panel.h"
#include "textcode/files.h"

namespace vokabo {

// The picture and speech panels are made before the callbacks are set, because lookedUp uses both
// without a null test.
MediaUi::MediaUi(TForm1& f, LexiconUi& lexicon)
    : QObject(&f), f_(f), lexicon_(lexicon), player_(f) {
    setObjectName(QStringLiteral("mediaUi"));
    // The command line's panel comes when it is first asked for.
    f.buildWhenAsked([this] { buildCommandPanel(); });
    f.onAction(QStringLiteral("CmdLinje1"), [this] { CmdLinje1Click(); });
    pictures_ = std::make_unique<PicturePanel>(f, lexicon, st);
    speech_ = std::make_unique<SpeechPanel>(f, lexicon, st, player_);

    lexicon.afterLookUp = [this] { lookedUp(); };
    lexicon.showCoverPicture = [this](const std::string& p) { pictures_->showCover(p); };
    f.document().playMedia = [this](const std::string& file) { player_.PlayMedia("B", file); };
    f.document().showEntryPicture = [this](const std::string& file) { pictures_->showPictureFile(file); };
}

// These callbacks hold this, so they are emptied before it goes; the lexicon must still exist
// here.
MediaUi::~MediaUi() {
    lexicon_.afterLookUp = nullptr;
    lexicon_.showCoverPicture = nullptr;
}

// Forgets a delimiter waiting to be spoken and the mark that the sound folder was chosen by hand;
// the folder itself stays in LjudMapp.
void MediaUi::startUp() {
    st.SpspNasta = " ";
    st.SpspAuto = false;
    st.LjudMappFast = false;
}

void MediaUi::hideTransient() {}

// Called from several places, so it returns when the panel is already there.
void MediaUi::buildCommandPanel() {
    if (panelCmd_) return;
    panelCmd_ = f_.addPanel(QStringLiteral("PanelCmd"), QRect(240, 2, 416, 68));
    buildAtScale(f_, panelCmd_, [this] {
        makeComponent<QLabel>(panelCmd_, QStringLiteral("LabelPCmd1"), QRect(8, 6, 400, 18),
                              QStringLiteral("Skriv in kommandolinjen. Avsluta med dubbelklick"));
        editPCmd1_ = makeComponent<QLineEdit>(panelCmd_, QStringLiteral("EditPCmd1"),
                                              QRect(8, 30, 400, 28), QStringLiteral("EditPCmd1"));
        // QLineEdit has no signal for a double click, so eventFilter catches it.
        editPCmd1_->installEventFilter(this);
    });
    placeAtScale(f_, panelCmd_);
}

void MediaUi::CmdLinje1Click() {
    buildCommandPanel();
    panelCmd_->show();
    panelCmd_->raise();
    editPCmd1_->setFocus();
}

// RunAndWait reports a failed start itself, so its result is not needed. The panel closes either
// way, and the typed line stays in the box.
void MediaUi::EditPCmd1DblClick() {
    buildCommandPanel();
    player_.RunAndWait(editPCmd1_->text());
    panelCmd_->hide();
}

// Returning false lets the box handle the double click as well. The guarded call is there because
// an exception must not pass through Qt's event handling.
bool MediaUi::eventFilter(QObject* w, QEvent* e) {
    if (w == editPCmd1_ && e->type() == QEvent::MouseButtonDblClick)
        f_.runGuarded([this] { EditPCmd1DblClick(); });
    return false;
}

// A look-up made by the speech panel is passed over, so it neither replaces the media of the
// user's word nor starts its sound.
void MediaUi::lookedUp() {
    if (speech_->lookingUp()) return;
    const LookupState& look = lexicon_.lookupState();
    st.MediaNyckel = mediaKey(look.SokOrd, f_.lex.UtfLex, lexicon_.lookup().lexBias());
    EntryMediaLinks();
}

void MediaUi::EntryMediaLinks() {
    if (QWidget* m = f_.findChild<QWidget*>(QStringLiteral("MemoStav"))) m->hide();
    MediaFolders folders;
    folders.Sep = f_.app.Sep;
    folders.Lex2Dir = f_.lex.Lex2Dir;
    folders.LexDir = f_.lex.LexDir;
    folders.UtfilDir = f_.doc.UtfilDir;
    // The qualifier is needed: inside the class the plain name means this method, not the free
    // function.
    st.links = vokabo::EntryMediaLinks(st.MediaNyckel, folders);
    if (!st.links.brokenLink.empty()) tellBroken(st.links.brokenLink, st.links.brokenLinkWhy);
    // Without a sound MediaFil keeps its earlier value, so it can name the sound of a previous
    // word.
    if (!st.links.sound.empty()) {
        st.MediaFil = st.links.sound;
        player_.PlayMedia("3000", st.links.sound);
    }
    // Set before the picture is shown, so a series begins at frame 0 and not where the last word's
    // stopped.
    st.BildPaus = st.links.BildPaus;
    st.BildNr = 0;
    pictures_->ShowEntryPicture();
    if (!st.links.OrdKomFil.empty())
        readGuarded(st.links.OrdKomFil, [this] {
            std::istringstream in(readSmallFile(bytePath(st.links.OrdKomFil), kLinkFileMax));
            std::vector<std::string> lines = readLines(in);
            for (std::string& l : lines)
                l = QString::fromUtf8(l).toStdString(); // broken bytes become U+FFFD, never lone bytes
            lexicon_.showComment(lines);
        });
    // Called even when no web file was found, so the receiver must cope with empty names.
    if (webFilesFound) readGuarded(st.links.WebTxtFil, [this] { webFilesFound(st.links); });
}

void MediaUi::readGuarded(const std::string& file, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        tellBroken(file, e.what());
        return;
    }
    // A file that reads well again is forgotten: fail, fail, success, fail gives two messages, for
    // the first and the last failure.
    toldBroken_.erase(file);
}

void MediaUi::tellBroken(const std::string& file, const std::string& why) {
    // The look-up runs again at every key of the word: the same broken file
    // is told once, and only after the key that made the look-up is in the text.
    if (!toldBroken_.insert(file).second) return;
    // The text is captured by value because the caller's string may be gone when the timer fires.
    // With this as context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this, why] { f_.showError(std::runtime_error(why)); });
}

} // namespace vokabo
