/*
 * Loads the Output box from a file and saves it as UTF-8 or ANSI, keeping the file name, the
 * encoding and the changed flag in f_.doc in step with the box. "Nytt" and the two load commands
 * first look at UtfilChanged; when it is set they store what they were about to do in ExitAction,
 * show the save question and return. The answer "Nej" clears the flag and calls the same command
 * again, which then goes through. Files read or written are noted in f_.doc.known, so that a later
 * write can tell whether another program has changed them. Loads, saves and "Nytt" end by calling
 * fileTied.
 */
#include "document/ui/document_ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "app/font_panel.h"
#include "app/tform1.h"
#include "document/output_files.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <cctype>

namespace vokabo {

// Judges by the extension alone and without regard to case, so BILD.JPG counts as a picture. The
// file itself is not opened.
bool isMediaName(const std::string& name) {
    std::string ext = extractFileExt(name);
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // the bytes of a UTF-8 name can be where char is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* media : {".wav", ".mid", ".mp3", ".cda", ".ogg", ".jpg", ".jpeg", ".bmp", ".png", ".gif"})
        if (ext == media) return true;
    return false;
}

namespace {

// The box holds the file's whole text: no sound or picture, no NUL byte,
// for a UTF-8 load nothing that was not UTF-8, and for an ANSI load an ANSI
// save would give the file's bytes back (line ends aside).
bool loadedCleanly(const std::string& name, const std::vector<std::string>& lines, bool utf8,
                   const CodeSettings& code) {
    if (isMediaName(name)) return false;
    for (const std::string& l : lines)
        if (l.find('\0') != std::string::npos || (utf8 && !isValidUtf8(l))) return false;
    if (utf8) return true;
    try {
        // The ANSI test is a round trip: the file is read again and compared with what an ANSI
        // save of these lines would produce. Both sides are compared with plain LF, so a file with
        // CRLF line ends can still match.
        const std::string bytes =
            readSmallFile(bytePath(nameOnDisk(name, code.Bias)), kOutputLoadAskAbove * 16);
        return ansiSaveContent(lines, code) == joinWithLf(splitAnyLineEnds(bytes));
    } catch (const FileError&) {
        // A file that cannot be read back is not proved equal to the box, so it counts as not
        // clean.
        return false;
    }
}

QString shown(const std::string& name) { return QString::fromStdString(displayName(name)); }

} // namespace

DocumentUi::DocumentUi(TForm1& form) : f_(form) {
    label15_ = new QLabel(QString::fromLatin1(kMirrorName), form.client());
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->move(600, 98);
    // The label is at least 20 wide, however short the name is.
    label15_->resize(std::max(label15_->sizeHint().width(), 20), 15);
    buildExitPanel();
    form.onActions(this, {
        {"Nytt1", &DocumentUi::Nytt1Click},
        {"GetUtfil1", &DocumentUi::GetUtfil1Click},
        {"GetANSI1", &DocumentUi::GetANSI1Click},
        {"SaveUtfil1", &DocumentUi::SaveUtfil1Click},
        {"SaveOfUtfil1", &DocumentUi::SaveOfUtfil1Click},
        // The pop-up items do what their captions say.
        {"MenuItem2", &DocumentUi::GetANSI1Click},
        {"MenuItem3", &DocumentUi::GetUtfil1Click},
        {"MenuItem4", &DocumentUi::SaveUtfil1Click},
        {"MenuItem5", &DocumentUi::SaveOfUtfil1Click},
        {"MenuItem6", &DocumentUi::MenuItem6Click},
    });
}

// Has to be called after each change of UtfilNamn, as the label does not follow the name by
// itself.
void DocumentUi::showFileName() {
    TForm1::setLabelCaption(label15_, QString::fromStdString(f_.doc.UtfilNamn));
}

std::vector<std::string> DocumentUi::boxLines() const {
    std::vector<std::string> out;
    for (const QString& l : f_.SynEdit2()->Lines())
        out.push_back(l.toStdString());
    return out;
}

// Bytes that are not valid UTF-8 become replacement characters in the box, so tests for validity
// must use the lines as read and not the box.
void DocumentUi::fillBox(const std::vector<std::string>& lines) {
    QStringList q;
    q.reserve(int(lines.size()));
    for (const std::string& l : lines)
        q << QString::fromStdString(l);
    f_.SynEdit2()->setLines(q);
}

void DocumentUi::Nytt1Click() {
    DocumentState& d = f_.doc;
    if (d.UtfilChanged) {
        f_.SynEdit2()->show();
        // Must be set before AskSaveUtfil, which may answer "Nej" on its own and then acts on
        // ExitAction at once.
        d.ExitAction = ExitNew;
        AskSaveUtfil();
        return;
    }
    d.UtfilNamn = kMirrorName;
    showFileName();
    f_.SynEdit2()->clear();
    f_.SynEdit2()->setGutterVisible(false);
    // An empty box tied to no text of its own holds nothing to save.
    d.UtfilChanged = false;
    if (fileTied) fileTied(true);
}

// The first use just removes the welcome text; once that is gone the item works as "Nytt", with
// its question about unsaved changes.
void DocumentUi::MenuItem6Click() {
    if (!f_.doc.WelcomeCleared) {
        f_.clearWelcome();
        return;
    }
    Nytt1Click();
}

void DocumentUi::GetUtfil1Click() {
    DocumentState& d = f_.doc;
    d.LoadAnsi = false;
    // With this set, AskSaveUtfil no longer takes the box for the welcome text, so the only thing
    // that lets it skip the question is a very short text.
    d.WelcomeCleared = true;
    if (d.UtfilChanged) {
        d.ExitAction = ExitLoadUtf8;
        AskSaveUtfil();
        return;
    }
    auto chosen = f_.dialogs().openFile(
        &f_, {QString(), QString(), QString::fromStdString(d.lastOpenName), QString()});
    if (!chosen) return;
    loadUtf8File(chosen->toStdString());
}

bool DocumentUi::mayLoad(const std::string& nameFound) {
    const LoadTarget t = loadTarget(nameFound);
    if (t.kind == LoadTarget::NotPlain) {
        f_.dialogs().errorBox(
            &f_, QStringLiteral("\"%1\" är ingen vanlig fil utan en mapp, en FIFO eller en enhet. "
                                "Den kan inte hämtas till Utfilrutan.")
                     .arg(shown(nameFound)));
        return false;
    }
    // Kinds other than these two pass without a question, so a name not found on disk can go on to
    // the mirror load. The size is rounded down to whole MB.
    if (t.kind == LoadTarget::Plain && t.size > kOutputLoadAskAbove) {
        const QString q =
            QStringLiteral("Filen \"%1\" är %2 MB. Så mycket text gör Utfilrutan trög och tar "
                           "flera gånger så mycket minne. Hämta den ändå?")
                .arg(shown(nameFound))
                .arg(t.size >> 20);
        return f_.dialogs().messageBox(&f_, QStringLiteral("Hämta Utfil"), q,
                                       {QStringLiteral("Hämta"), QStringLiteral("Avbryt")}) == 0;
    }
    return true;
}

// An empty result tells the caller to leave the mirror file alone: LoadViaMirror gets no name for
// it, and it is not noted as written.
std::string DocumentUi::mirrorForLoad() {
    return changedElsewhere(f_.doc.known, kMirrorName) ? std::string() : std::string(kMirrorName);
}

// Does not look at UtfilChanged: unsaved text must be dealt with before the call, as
// GetUtfil1Click does.
void DocumentUi::loadUtf8File(const std::string& name) {
    DocumentState& d = f_.doc;
    // Asked before any state changes, so a refusal leaves the box, the name and the label as they
    // were.
    if (!mayLoad(nameOnDisk(name, f_.code.Bias))) return;
    d.WelcomeCleared = true;
    d.lastOpenName = name;
    d.UtfilNamn = d.lastOpenName;
    showFileName();
    std::vector<std::string> lines;
    if (fileExists(d.UtfilNamn)) {
        lines = loadUtf8Lines(d.UtfilNamn);
        d.UtfilDir = utfilDirOf(d.UtfilNamn);
        f_.fontPanel().EditPF(3)->setText(QStringLiteral("255"));
        f_.fontPanel().ButtonPF2Click();
        d.UtfilAnsi = false;
    } else {
        // Not there under its UTF-8 name: an ANSI save stores the one-byte name.
        const std::string mirror = mirrorForLoad();
        lines = LoadViaMirror(d.UtfilNamn, false, f_.code, mirror);
        if (!mirror.empty()) noteWritten(mirror);
    }
    // Noted after the reading, so that mayOverwrite later compares the file with the state this
    // window loaded.
    noteWritten(nameOnDisk(d.UtfilNamn, f_.code.Bias));
    fillBox(lines);
    // Reset after fillBox, so that whatever the filling did to the flag does not count as a change
    // by the user.
    d.UtfilChanged = false;
    const bool clean = loadedCleanly(d.UtfilNamn, lines, true, f_.code);
    if (fileTied) fileTied(clean);
    if (clean || isMediaName(d.UtfilNamn)) return;
    // Looks for the first line that is not valid UTF-8 and asks once for the whole file. A load
    // that is unclean just because of NUL bytes finds no such line and ends without a question.
    for (const std::string& l : lines) {
        if (isValidUtf8(l)) continue;
        const QString q = QStringLiteral("Filen \"%1\" är inte kodad i UTF-8. Tecken som inte kunde "
                                         "läsas visas som \uFFFD, och en ny sparning skriver dem så. "
                                         "Hämta den som ANSI-fil i stället?")
                              .arg(shown(d.UtfilNamn));
        // Answer 0 loads the same file again as ANSI, which replaces the text just put in the box.
        if (f_.dialogs().messageBox(&f_, QStringLiteral("Hämta UTF8- Utfil"), q,
                                    {QStringLiteral("Hämta som ANSI"), QStringLiteral("Behåll")}) == 0)
            loadAnsiFile(d.UtfilNamn);
        return;
    }
}

void DocumentUi::GetANSI1Click() {
    DocumentState& d = f_.doc;
    d.LoadAnsi = true;
    d.WelcomeCleared = true;
    if (d.UtfilChanged) {
        d.ExitAction = ExitLoadAnsi;
        AskSaveUtfil();
    } else if (auto chosen = f_.dialogs().openFile(
                   &f_,
                   {QString(), QString(), QString::fromStdString(d.lastOpenName), QString()})) {
        loadAnsiFile(chosen->toStdString());
    }
    const std::string ext = extractFileExt(d.UtfilNamn);
    // The hooks are tested before use because calling an empty std::function throws.
    if ((ext == ".mid" || ext == ".wav") && playMedia) playMedia(d.UtfilNamn);
    if ((ext == ".bmp" || ext == ".jpg") && showEntryPicture)
        showEntryPicture(d.UtfilNamn.substr(0, 250));
}

void DocumentUi::loadAnsiFile(const std::string& name) {
    DocumentState& d = f_.doc;
    d.LoadAnsi = true;
    if (!mayLoad(nameOnDisk(name, f_.code.Bias))) return;
    d.WelcomeCleared = true;
    d.lastOpenName = name;
    d.UtfilNamn = d.lastOpenName;
    d.UtfilDir = utfilDirOf(d.UtfilNamn);
    showFileName();
    f_.fontPanel().EditPF(3)->setText(QStringLiteral("0"));
    f_.fontPanel().ButtonPF2Click();
    d.UtfilAnsi = true;
    // Read before clearing, so a file that cannot be read costs no text.
    const std::string mirror = mirrorForLoad();
    std::vector<std::string> lines = LoadViaMirror(d.UtfilNamn, true, f_.code, mirror);
    if (!mirror.empty()) noteWritten(mirror);
    noteWritten(nameOnDisk(d.UtfilNamn, f_.code.Bias));
    // By now the new lines are in memory, so the old text can go.
    f_.SynEdit2()->clear();
    fillBox(lines);
    d.UtfilChanged = false;
    if (fileTied) fileTied(loadedCleanly(d.UtfilNamn, lines, false, f_.code));
}

void DocumentUi::noteWritten(const std::string& name) { noteFile(f_.doc.known, name); }

// Returns true without a question when the file is unchanged since it was noted. The writer's name
// begins a sentence in the question, so it must be worded to fit there.
bool DocumentUi::mayOverwrite(const std::string& name, const QString& writer) {
    if (!changedElsewhere(f_.doc.known, name)) return true;
    // Giving both texts to one arg call fills the places in a single pass, so a "%2" inside the
    // file name is not taken for the second place.
    const QString q =
        QStringLiteral("Filen \"%1\" har ändrats av ett annat fönster eller program sedan det här "
                       "fönstret senast hämtade eller sparade den. %2 skulle skriva över den "
                       "texten med Utfilrutans. Skriva över?")
            .arg(shown(name), writer);
    return f_.dialogs().messageBox(&f_, QStringLiteral("Skriva över?"), q,
                                   {QStringLiteral("Skriv över"), QStringLiteral("Avbryt")}) == 0;
}

// Asks at most once, about the first character found. When ANSI can hold every line, the answer is
// Ansi without a question.
DocumentUi::AnsiAnswer DocumentUi::askAnsiHolds(const std::vector<std::string>& lines) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t at = ansiUnheld(lines[n], f_.code.Bias);
        if (at == std::string::npos) continue;
        const QString ch = QString::fromStdString(lines[n].substr(at)).left(1);
        // A character beyond U+FFFF takes two UTF-16 units in a QString. U+1F600, for example, is
        // D83D DE00, and showing just the first unit would give half a character.
        const QString c = ch.at(0).isHighSurrogate()
                              ? QString::fromStdString(lines[n].substr(at)).left(2)
                              : ch;
        const QString q =
            QStringLiteral("Utfilrutan innehåller tecken som ANSI-kod inte kan lagra, det första "
                           "\"%1\" på rad %2. I en ANSI-fil går de förlorade. Spara i UTF-8 i "
                           "stället?")
                .arg(c)
                .arg(n + 1);
        switch (f_.dialogs().messageBox(&f_, QStringLiteral("Spara ANSI-Utfil"), q,
                                        {QStringLiteral("Spara i UTF-8"),
                                         QStringLiteral("Spara ANSI ändå"),
                                         QStringLiteral("Avbryt")})) {
        case 0: return AnsiAnswer::Utf8;
        case 1: return AnsiAnswer::Ansi;
        // Whatever is neither of the first two buttons counts as cancel, so nothing is saved
        // without a clear choice.
        default: return AnsiAnswer::Cancel;
        }
    }
    return AnsiAnswer::Ansi;
}

// Returns false when the dialog is cancelled and then leaves chosen untouched. The current file's
// name and folder are offered as the start.
bool DocumentUi::askSave(const std::string& caption, std::string& chosen) {
    const DocumentState& d = f_.doc;
    FileDialogRequest r;
    r.title = QString::fromStdString(caption);
    if (!d.UtfilNamn.empty()) {
        r.fileName = QString::fromStdString(d.UtfilNamn);
        r.folder = QString::fromStdString(extractFileDir(d.UtfilNamn));
    }
    auto name = f_.dialogs().saveFile(&f_, r);
    if (!name) return false;
    chosen = name->toStdString();
    return true;
}

void DocumentUi::SaveUtfil1Click() {
    DocumentState& d = f_.doc;
    std::string name;
    if (!askSave("Spara UTF8-Utfil som", name)) return;
    d.UtfilNamn = name;
    d.UtfilAnsi = false;
    saveUtf8(d.UtfilNamn, boxLines());
    noteWritten(d.UtfilNamn);
    // Only a save that reached the disk clears the changes.
    d.UtfilChanged = false;
    d.UtfilDir = utfilDirOf(d.UtfilNamn);
    showFileName();
    d.HackFil = d.UtfilNamn;
    // The file has just been written from the box, so the two agree.
    if (fileTied) fileTied(true);
}

void DocumentUi::SaveOfUtfil1Click() {
    DocumentState& d = f_.doc;
    // Fetched once, so the lines checked for ANSI are the same ones that are written.
    const std::vector<std::string> lines = boxLines();
    switch (askAnsiHolds(lines)) {
    // The UTF-8 save asks for a name itself, so no ANSI name has been asked for at this point.
    case AnsiAnswer::Utf8: SaveUtfil1Click(); return;
    case AnsiAnswer::Cancel: return;
    case AnsiAnswer::Ansi: break;
    }
    std::string name;
    if (!askSave("Spara ANSI-Utfil som", name)) return;
    d.UtfilNamn = name;
    d.UtfilAnsi = true;
    SaveUtfilAnsi(d.UtfilNamn, lines, f_.code);
    noteWritten(d.UtfilNamn);
    d.UtfilChanged = false;
    d.UtfilDir = utfilDirOf(d.UtfilNamn);
    showFileName();
    d.HackFil = d.UtfilNamn;
    if (fileTied) fileTied(true);
}

// Shows the question and returns without waiting for an answer, so callers must return too and
// leave the rest to the buttons.
void DocumentUi::AskSaveUtfil() {
    ensureExitPanel();
    panelExit_->show();
    panelExit_->raise();
    // Joined without line breaks, so blank lines count for nothing. With "abcd" or the welcome
    // text the question is answered "Nej" at once, while "abcde" is worth asking about.
    const QString joined = f_.SynEdit2()->Lines().join(QString());
    if (joined.size() < 5 || !f_.doc.WelcomeCleared) ButtonPExit2Click();
}

// Saves and stops there; the action stored in ExitAction is run by ButtonPExit2Click and not after
// a save.
void DocumentUi::ButtonPExit1aClick() {
    panelExit_->hide();
    SaveUtfil1Click();
}

void DocumentUi::ButtonPExit1bClick() {
    panelExit_->hide();
    SaveOfUtfil1Click();
}

void DocumentUi::ButtonPExit2Click() {
    // Must be cleared before the switch. The commands called below test this flag first, and if it
    // were still set they would ask again instead of going on.
    f_.doc.UtfilChanged = false;
    panelExit_->hide();
    switch (f_.doc.ExitAction) {
    case ExitQuit:
        f_.halt();
        break;
    case ExitNew:
        Nytt1Click();
        break;
    case ExitLoadUtf8:
        GetUtfil1Click();
        break;
    case ExitLoadAnsi:
        GetANSI1Click();
        break;
    default:
        break;
    }
}

// Leaves the text, the changed flag and the file name alone, so the user is back where the command
// was given.
void DocumentUi::ButtonPExit3Click() {
    panelExit_->hide();
}

} // namespace vokabo
