#include "web/ui/html_reader.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <filesystem>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/output_files.h"
#include "document/ui/document_ui.h"
#include "textcode/files.h"
#include "web/ui/html_view.h"
#include "web/web_state.h"

namespace vokabo {

namespace {

// One element is one line of the warning; wrapping is off, so the breaks stand where they are set
// here.
const char* const kWarning[] = {
    "                                VARNING!",
    "När HTML-läsaren visas uppdateras den diskfil som hör till Utfilrutan varje gång muspekaren",
    "förs över den röda linjen. Den gamla diskfilen försvinner då utan någon varning och kan inte",
    "återskapas. Den ersätts av innehållet i Utfilrutan sparat i ANSI-mod. HTML-läsaren kan",
    "stängas genom ett klick på Internet_HTML-läsare på huvudmenyn. Denna varningstext",
    "försvinner när du skriver i Utfilrutan",
};

} // namespace

HtmlReader::HtmlReader(TForm1& f, WebState& st) : QObject(&f), f_(f), st_(st) {
    // The warning, the red line and the viewer come when the reader or the
    // browser's mirror first needs them.
    f.buildWhenAsked([this] { ensureBuilt(); });
    f.onAction(QStringLiteral("HTML1"), [this] { HTML1Click(); });
}

void HtmlReader::ensureBuilt() {
    if (view_) return;
    panelVarning_ = f_.addPanel(QStringLiteral("PanelVarning"), QRect(0, 0, 772, 114));
    memoVarning_ = makeComponent<QPlainTextEdit>(panelVarning_, QStringLiteral("MemoVarning"),
                                                 QRect(2, 2, 768, 110));
    QStringList lines;
    for (const char* l : kWarning)
        lines << QString::fromUtf8(l);
    memoVarning_->setPlainText(lines.join(QLatin1Char('\n')));
    memoVarning_->setReadOnly(true);
    memoVarning_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Only the weight is set: size and face follow the window's font.
    QFont bold;
    bold.setBold(true);
    memoVarning_->setFont(bold);
    QPalette pal = memoVarning_->palette();
    pal.setColor(QPalette::Text, Qt::red);
    memoVarning_->setPalette(pal);
    placeAtScale(f_, panelVarning_);

    editUppdat_ =
        makeComponent<QLineEdit>(f_.client(), QStringLiteral("EditUppdat"), QRect(0, 565, 945, 10));
    editUppdat_->setReadOnly(true);
    editUppdat_->setFocusPolicy(Qt::NoFocus);
    editUppdat_->setFrame(false);
    editUppdat_->setStyleSheet(QStringLiteral("background: red"));
    editUppdat_->setMouseTracking(true);
    editUppdat_->installEventFilter(this);
    editUppdat_->hide();
    placeAtScale(f_, editUppdat_);

    view_ = new HtmlView(f_.client());
    view_->setObjectName(QStringLiteral("IpHtmlPanel1"));
    view_->setGeometry(0, 450, 945, 1);
    view_->setFrameStyle(QFrame::Box | QFrame::Plain);
    view_->setLineWidth(2);
    QFont page(QStringLiteral("Sans Serif"));
    page.setPointSize(12);
    view_->document()->setDefaultFont(page);
    view_->hide();
    placeAtScale(f_, view_);
    connect(view_, &HtmlView::resourceRefused, this,
            [this](const QString& message) { f_.dialogs().errorBox(&f_, message); });
}

void HtmlReader::HTML1Click() {
    ensureBuilt();
    if (st_.HtmlVisas) {
        panelVarning_->hide();
        editUppdat_->hide();
        view_->hide();
        view_->resize(view_->width(), 1);
        st_.HtmlVisas = false;
        f_.layoutOutputBox();
        return;
    }
    panelVarning_->show();
    panelVarning_->raise();
    editUppdat_->show();
    view_->show();
    st_.HtmlVisas = true;
    f_.layoutOutputBox();
    // A file that is not there yet (the mirror file before the first save)
    // gets the box's text: nothing is overwritten, and the page shows.
    if (!fileExists(nameOnDisk(f_.doc.UtfilNamn, f_.code.Bias)) && st_.redLineMaySave) {
        writeBoxToFile();
        st_.UtfilOuppdat = false;
    }
    LoadHtmlView(f_.doc.UtfilNamn);
}

void HtmlReader::LoadHtmlView(const std::string& name) {
    ensureBuilt();
    // The page is read under the name that is tested: as given, else its
    // one-byte form.
    const std::string file = nameOnDisk(name, f_.code.Bias);
    std::string bytes;
    try {
        // A page is a plain file of sensible size: never a FIFO to wait on.
        bytes = readSmallFile(bytePath(file), kOutputLoadAskAbove);
    } catch (const std::exception& e) {
        f_.dialogs().messageBox(&f_, QStringLiteral("HTML-filen kunde inte öppnas"),
                                QStringLiteral("HTML-fil: %1\nFel: %2")
                                    .arg(QString::fromStdString(name), QString::fromUtf8(e.what())),
                                {QStringLiteral("Avbryt")});
        return;
    }
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const QString html = HtmlView::decode(raw, [this](const QByteArray& b) {
        return QString::fromStdString(ansiToUtf8(b.toStdString(), f_.code.Bias));
    });
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(bytePath(file), ec);
    view_->showPage(html, QString::fromStdString(full.parent_path().string()));
}

// Saves the box under the output file's name, after the user has agreed to overwrite where
// mayOverwrite asks. Text that ANSI cannot hold may be saved as UTF-8 instead, or the save called
// off. Returns false when nothing was written.
bool HtmlReader::writeBoxToFile() {
    DocumentUi& doc = f_.document();
    const std::vector<std::string> lines = doc.boxLines();
    DocumentState& d = f_.doc;
    if (!doc.mayOverwrite(d.UtfilNamn, QStringLiteral("Röda linjen"))) return false;
    // A local copy: the document's own mode changes only after the save, so a cancelled save
    // leaves it as it was.
    bool ansi = d.UtfilAnsi;
    if (ansi) {
        switch (doc.askAnsiHolds(lines)) {
        case DocumentUi::AnsiAnswer::Utf8:
            ansi = false;
            break;
        case DocumentUi::AnsiAnswer::Cancel:
            return false;
        case DocumentUi::AnsiAnswer::Ansi:
            break;
        }
    }
    if (ansi)
        SaveUtfilAnsi(d.UtfilNamn, lines, f_.code);
    else
        saveUtf8(d.UtfilNamn, lines);
    d.UtfilAnsi = ansi;
    // Comes after the save, so that what is noted is the file as just written.
    doc.noteWritten(d.UtfilNamn);
    return true;
}

// The mirror is written as UTF-8 whatever mode the output file has, and neither UtfilNamn nor
// UtfilAnsi is touched.
void HtmlReader::writeMirror() {
    DocumentUi& doc = f_.document();
    const std::string mirror = f_.app.ProgDir + f_.app.Sep + kMirrorName;
    if (!doc.mayOverwrite(mirror, QStringLiteral("Uppdateringen för webbläsaren"))) return;
    saveUtf8(mirror, doc.boxLines());
    doc.noteWritten(mirror);
}

QString HtmlReader::refusalText() const {
    const QString name = QString::fromStdString(f_.doc.UtfilNamn);
    // A sound or picture is no page: saving the box under its name would
    // only destroy it, so the advice is a page file of its own.
    if (isMediaName(f_.doc.UtfilNamn))
        return QStringLiteral("Röda linjen skriver inte över %1: det är en bild- eller ljudfil, inte "
                              "text. Hämta en webbsida med \"Hämta UTF8- Utfil\", eller välj \"Nytt\" "
                              "och spara Utfilrutan med \"Spara UTF8-Utfil som\" under ett namn "
                              "som slutar på .htm.")
            .arg(name);
    return QStringLiteral("Röda linjen skriver inte över %1: filen lästes inte in som ren text. "
                          "Spara Utfilrutan med \"Spara UTF8-Utfil som\" först.")
        .arg(name);
}

// One pass over the red line. The viewer's part and the browser's part are independent: the mirror
// is updated even while the viewer is closed.
void HtmlReader::EditUppdatMouseMove() {
    if (st_.HtmlVisas) {
        if (st_.UtfilOuppdat && !st_.redLineMaySave) {
            // The refusal is shown once, until fileTied ties the box to a file again. UtfilOuppdat
            // stays set here, since the text has not been saved.
            if (!refusalShown_) f_.dialogs().errorBox(&f_, refusalText());
            refusalShown_ = true;
        } else if (st_.UtfilOuppdat) {
            // A write the user turned down is not asked for again until the
            // box changes.
            writeBoxToFile();
            st_.UtfilOuppdat = false;
        }
        // Reloads even when nothing was written, so a file changed by another program shows up as
        // well.
        LoadHtmlView(f_.doc.UtfilNamn);
    }
    if (st_.BrowserStartad && st_.mirrorOuppdat) {
        writeMirror();
        st_.mirrorOuppdat = false;
    }
}

// Called when box and file belong together afresh. `clean` becomes the permission for the red line
// to save; without it, EditUppdatMouseMove explains its refusal instead of writing.
void HtmlReader::fileTied(bool clean) {
    st_.UtfilOuppdat = false;
    st_.redLineMaySave = clean;
    refusalShown_ = false;
    if (st_.HtmlVisas) LoadHtmlView(f_.doc.UtfilNamn);
}

void HtmlReader::showRedLine() {
    ensureBuilt();
    editUppdat_->show();
    f_.layoutOutputBox();
}

// Two marks, because the file and the mirror are written at different times and cleared
// separately.
void HtmlReader::outputChanged() {
    st_.UtfilOuppdat = true;
    st_.mirrorOuppdat = true;
}

void HtmlReader::hideTransient() {
    if (panelVarning_) panelVarning_->hide();
}

int HtmlReader::reservedHeight() const {
    if (!st_.HtmlVisas) return !editUppdat_ || editUppdat_->isHidden() ? 0 : editUppdat_->height() + 2;
    // The box and the viewer share the room below the box's top; with the
    // translation open, the three share it.
    const QWidget* translation = f_.findChild<QWidget*>(QStringLiteral("PanelTrans1"));
    const int room = f_.outputRoom();
    const int share = translation && !translation->isHidden() ? room / 3 : room / 2;
    return std::max(share, f_.scale.y(60));
}

void HtmlReader::outputLaidOut(const QRect& box, int between) {
    if (!editUppdat_) return; // nothing of the reader shown yet
    const int lineHeight = f_.scale.y(10);
    editUppdat_->setGeometry(box.x(), box.y() + box.height() + between + 1, box.width(), lineHeight);
    if (!st_.HtmlVisas) return;
    const int top = editUppdat_->y() + f_.scale.y(12);
    const int bottom =
        f_.client()->height() > 0 ? f_.client()->height() - 2 : top + reservedHeight();
    view_->setGeometry(box.x(), top, box.width(), std::max(bottom - top, 20));
}

bool HtmlReader::eventFilter(QObject* w, QEvent* e) {
    // One pass of the pointer is one update, however many moves it makes.
    if (w == editUppdat_ && e->type() == QEvent::Enter)
        f_.runGuarded([this] { EditUppdatMouseMove(); });
    // The event is not consumed, so the line edit still handles it.
    return false;
}

} // namespace vokabo
