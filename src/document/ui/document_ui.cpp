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

namespace {

// The box holds the file's whole text: no sound or picture, no NUL byte,
// for a UTF-8 load nothing that was not UTF-8, and for an ANSI load an ANSI
// save would give the file's bytes back (line ends aside).
bool loadedCleanly(const std::string& name, const std::vector<std::string>& lines, bool utf8,
                   const CodeSettings& code) {
    std::string ext = extractFileExt(name);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* media : {".wav", ".mid", ".mp3", ".cda", ".ogg", ".jpg", ".jpeg", ".bmp", ".png", ".gif"})
        if (ext == media) return false;
    for (const std::string& l : lines)
        if (l.find('\0') != std::string::npos || (utf8 && !isValidUtf8(l))) return false;
    if (utf8) return true;
    try {
        const std::string bytes = readFile(bytePath(nameOnDisk(name, code.Bias)));
        return ansiSaveContent(lines, code) == joinWithLf(splitAnyLineEnds(bytes));
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

DocumentUi::DocumentUi(TForm1& form) : f_(form) {
    label15_ = new QLabel(QString::fromLatin1(kMirrorName), form.client());
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->move(600, 98);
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

void DocumentUi::showFileName() {
    TForm1::setLabelCaption(label15_, QString::fromStdString(f_.doc.UtfilNamn));
}

std::vector<std::string> DocumentUi::boxLines() const {
    std::vector<std::string> out;
    for (const QString& l : f_.SynEdit2()->Lines())
        out.push_back(l.toStdString());
    return out;
}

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
        d.ExitAction = ExitNew;
        AskSaveUtfil();
        return;
    }
    d.UtfilNamn = kMirrorName;
    showFileName();
    f_.SynEdit2()->clear();
    f_.SynEdit2()->setGutterVisible(false);
    if (fileTied) fileTied(true);
}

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

void DocumentUi::loadUtf8File(const std::string& name) {
    DocumentState& d = f_.doc;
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
        lines = LoadViaMirror(d.UtfilNamn, false, f_.code);
    }
    fillBox(lines);
    if (fileTied) fileTied(loadedCleanly(d.UtfilNamn, lines, true, f_.code));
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
        d.lastOpenName = chosen->toStdString();
        d.UtfilNamn = d.lastOpenName;
        d.UtfilDir = utfilDirOf(d.UtfilNamn);
        showFileName();
        f_.fontPanel().EditPF(3)->setText(QStringLiteral("0"));
        f_.fontPanel().ButtonPF2Click();
        d.UtfilAnsi = true;
        // Read before clearing, so a file that cannot be read costs no text.
        std::vector<std::string> lines = LoadViaMirror(d.UtfilNamn, true, f_.code);
        f_.SynEdit2()->clear();
        fillBox(lines);
        if (fileTied) fileTied(loadedCleanly(d.UtfilNamn, lines, false, f_.code));
    }
    const std::string ext = extractFileExt(d.UtfilNamn);
    if ((ext == ".mid" || ext == ".wav") && playMedia) playMedia(d.UtfilNamn);
    if ((ext == ".bmp" || ext == ".jpg") && showEntryPicture)
        showEntryPicture(d.UtfilNamn.substr(0, 250));
}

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
    // Only a save that reached the disk clears the changes.
    d.UtfilChanged = false;
    d.UtfilDir = utfilDirOf(d.UtfilNamn);
    showFileName();
    d.HackFil = d.UtfilNamn;
    if (fileTied) fileTied(true);
}

void DocumentUi::SaveOfUtfil1Click() {
    DocumentState& d = f_.doc;
    std::string name;
    if (!askSave("Spara ANSI-Utfil som", name)) return;
    d.UtfilNamn = name;
    d.UtfilAnsi = true;
    SaveUtfilAnsi(d.UtfilNamn, boxLines(), f_.code);
    d.UtfilChanged = false;
    d.UtfilDir = utfilDirOf(d.UtfilNamn);
    showFileName();
    d.HackFil = d.UtfilNamn;
    if (fileTied) fileTied(true);
}

void DocumentUi::AskSaveUtfil() {
    panelExit_->show();
    panelExit_->raise();
    const QString joined = f_.SynEdit2()->Lines().join(QString());
    if (joined.size() < 5 || !f_.doc.WelcomeCleared) ButtonPExit2Click();
}

void DocumentUi::ButtonPExit1aClick() {
    panelExit_->hide();
    SaveUtfil1Click();
}

void DocumentUi::ButtonPExit1bClick() {
    panelExit_->hide();
    SaveOfUtfil1Click();
}

void DocumentUi::ButtonPExit2Click() {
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

void DocumentUi::ButtonPExit3Click() {
    panelExit_->hide();
}

} // namespace vokabo
