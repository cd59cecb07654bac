/*
 * Starts a separate browser program and tells it what to show through WebBrowser.ini. The address
 * comes from the Browse dialog, from a link alternative of a look-up or from a row of the web
 * list; these paths meet in StartBrowser, which sends whatever st_.BrowseFil holds, so that must
 * be set first. ReadWebTxt has to run before OpenWebLink, which finds a clicked link's record
 * through the st_.web and st_.WebBas it leaves. The WebState is shared with HtmlReader, whose red
 * line refreshes the mirror file once Browse1Click has set BrowserStartad.
 */
#include "web/ui/browser_ui.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <filesystem>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/output_files.h"
#include "document/ui/document_ui.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/media_links.h"
#include "textcode/files.h"
#include "web/browser_ini.h"
#include "web/ui/html_reader.h"
#include "web/web_state.h"

namespace vokabo {

namespace {

// One entry is one line of the notice. Literals without a comma between them fuse, so a comma
// added or lost here moves a line break.
const char* const kMirrorNotice[] = {
    "Denna ruta försvinner när du skriver i Utfilrutan.",
    "Browsern öppnades med Utfilens namn och visar speglingsfilen VokaboTrans2Qvaolett.htm, som "
    "uppdateras",
    " när du för muspekaren över röda linjen. Men Browsern hittar inte eventuella bilder i den "
    "mapp där Utfilen ligger. ",
    "Klicka på \"Diskfil\" för en Browserruta knuten till diskfilen; den uppdateras bara när "
    "Utfilrutan sparas.",
};

} // namespace

BrowserUi::BrowserUi(TForm1& f, LexiconUi& lexicon, HtmlReader& reader, WebState& st)
    : QObject(&f), f_(f), lexicon_(lexicon), reader_(reader), st_(st) {
    // The question about the browser's windows, the notice on its mirror and
    // the web list come when they are first shown.
    f.buildWhenAsked([this] {
        buildCountQuestion();
        buildMirrorNotice();
        buildWebList();
    });
    f.onAction(QStringLiteral("Browse1"), [this] { Browse1Click(); });
}

std::string BrowserUi::iniPath() const {
    return f_.app.ProgDir + f_.app.Sep + "WebBrowser.ini";
}

std::string BrowserUi::browserProgram() const {
    return f_.app.TillbDir + f_.app.Sep + "webbrowser";
}

std::string BrowserUi::fullName(const std::string& name) const {
    // Makes names comparable as text: "/a/b/../c.htm" and "/a/c.htm" come out equal. The file need
    // not exist, and symbolic links are not resolved. On an error the name comes back as given.
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(bytePath(name), ec);
    return ec ? name : p.lexically_normal().string();
}

void BrowserUi::WriteBrowserIni() {
    const QRect g = f_.frameGeometry();
    const QScreen* screen = f_.screen() ? f_.screen() : QGuiApplication::primaryScreen();
    const int screenH = screen ? screen->geometry().height() : 900;
    // With the frame at y 0, 600 high and 800 wide on a 1080 screen, the browser gets top 630,
    // height 400 and width 790.
    const BrowserPlace at = browserPlaceBelow(g.y(), g.x(), g.width(), g.height(), screenH);
    // Beside the file and renamed into place: the browser polls it.
    writeFileAtomic(bytePath(iniPath()),
                    browserIniContent(readBrowserIni(iniPath()), st_.BrowseFil, at));
}

// The file is written before the start because its path is the program's only argument.
bool BrowserUi::StartBrowser() {
    WriteBrowserIni();
    const QString program = QString::fromStdString(browserProgram());
    if (!f_.processes().startDetached(program, {QString::fromStdString(iniPath())})) {
        f_.dialogs().errorBox(&f_,
                              QStringLiteral("Webbläsaren %1 kunde inte startas.").arg(program));
        return false;
    }
    return true;
}

void BrowserUi::buildCountQuestion() {
    if (panelBrN_) return;
    panelBrN_ = f_.addPanel(QStringLiteral("PanelBrN"), QRect(240, 2, 400, 80));
    makeComponent<QLabel>(panelBrN_, QStringLiteral("LabelPBrN1"), QRect(8, 8, 384, 18),
                          QStringLiteral("Vill du nollställa antalet öppna Browserrutor?"));
    auto* ja = makeComponent<QPushButton>(panelBrN_, QStringLiteral("ButtonPBrN1"),
                                          QRect(8, 40, 80, 28), QStringLiteral("Ja"));
    auto* nej = makeComponent<QPushButton>(panelBrN_, QStringLiteral("ButtonPBrN2"),
                                           QRect(100, 40, 80, 28), QStringLiteral("Nej"));
    connect(ja, &QPushButton::clicked, this, f_.guard([this] { ButtonPBrN1Click(); }));
    connect(nej, &QPushButton::clicked, this, f_.guard([this] { ButtonPBrN2Click(); }));
    placeAtScale(f_, panelBrN_);
}

void BrowserUi::CheckBrowserCount() {
    if (!fileExists(iniPath())) return;
    // The count is compared as text, so anything but "0", such as "-2", brings the question up; an
    // empty first line counts as "0" and stays quiet.
    if (browserCount(readBrowserIni(iniPath())) == "0") return;
    buildCountQuestion();
    panelBrN_->show();
    panelBrN_->raise();
}

void BrowserUi::ButtonPBrN1Click() {
    writeFileAtomic(bytePath(iniPath()), withBrowserCount(readBrowserIni(iniPath()), "0"));
    if (panelBrN_) panelBrN_->hide();
}

// The file keeps its count, so the next check asks again unless the count has become "0" by then.
void BrowserUi::ButtonPBrN2Click() {
    if (panelBrN_) panelBrN_->hide();
}

void BrowserUi::Browse1Click() {
    const DocumentState& d = f_.doc;
    FileDialogRequest r;
    r.title = QStringLiteral("Browse");
    if (d.lastOpenName.size() > 3) r.fileName = QString::fromStdString(d.lastOpenName);
    const std::string utfil = fullName(d.UtfilNamn);
    // The Output box's file wins over the last opened one as the suggested name, when its full
    // name is longer than three bytes.
    if (utfil.size() > 3) r.fileName = QString::fromStdString(utfil);
    if (const auto chosen = f_.dialogs().openFile(&f_, r)) {
        st_.browseName = chosen->toStdString();
        // browseName keeps the user's choice while BrowseFil may be turned to the mirror below;
        // ButtonPB21Click needs the former to get back to the disk file.
        st_.BrowseFil = st_.browseName;
        if (fullName(st_.browseName) == utfil) {
            // The Output box's own file: the browser shows the mirror, which
            // the red line keeps up to date.
            st_.BrowseFil = f_.app.ProgDir + f_.app.Sep + kMirrorName;
            DocumentUi& doc = f_.document();
            // If the write is turned down, the browser is still sent to the mirror, with its old
            // content, and mirrorOuppdat stays as it was, so a pending update can still be made
            // from the red line.
            if (doc.mayOverwrite(st_.BrowseFil, QStringLiteral("Browse"))) {
                saveUtf8(st_.BrowseFil, doc.boxLines());
                doc.noteWritten(st_.BrowseFil);
                st_.mirrorOuppdat = false;
            }
            buildMirrorNotice();
            panelBrows2_->show();
            panelBrows2_->raise();
            // The line must be visible even with the HTML reader closed, since the mirror is
            // refreshed when the pointer enters it.
            reader_.showRedLine();
        }
    }
    // Cancelled too: the browser shows the last address again.
    if (StartBrowser()) st_.BrowserStartad = true;
}

void BrowserUi::buildMirrorNotice() {
    if (panelBrows2_) return;
    panelBrows2_ = f_.addPanel(QStringLiteral("PanelBrows2"), QRect(1, 2, 940, 112));
    buildAtScale(f_, panelBrows2_, [this] {
        auto* notice = makeComponent<QPlainTextEdit>(panelBrows2_, QStringLiteral("MemoPB21"),
                                                     QRect(4, 4, 932, 72));
        QStringList lines;
        for (const char* l : kMirrorNotice)
            lines << QString::fromUtf8(l);
        notice->setPlainText(lines.join(QLatin1Char('\n')));
        notice->setReadOnly(true);
        notice->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* disk = makeComponent<QPushButton>(panelBrows2_, QStringLiteral("ButtonPB21"),
                                                QRect(4, 80, 90, 28), QStringLiteral("Diskfil"));
        connect(disk, &QPushButton::clicked, this, f_.guard([this] { ButtonPB21Click(); }));
    });
    placeAtScale(f_, panelBrows2_);
}

void BrowserUi::ButtonPB21Click() {
    st_.BrowseFil = st_.browseName;
    // The names are compared anew because the Output box may have been tied to another file since
    // the notice was shown.
    if (panelBrows2_ && fullName(st_.browseName) == fullName(f_.doc.UtfilNamn)) panelBrows2_->hide();
    StartBrowser();
}

void BrowserUi::hideTransient() {
    if (panelBrows2_) panelBrows2_->hide();
}

std::string BrowserUi::lineDecoded(const std::string& raw) const {
    if (f_.lex.UtfLex) return raw;
    // A copy, so that the lexicon's bias does not leak into the window's own settings.
    CodeSettings s = f_.code;
    const LexiconState& lex = f_.lex;
    s.Bias = lex.LexDir == lex.Lex1Dir ? lex.Lex1Bias : lex.Lex2Bias; // the current lexicon's
    return KodToUtf8(raw, s);
}

void BrowserUi::ReadWebTxt(const MediaLinks& links) {
    // A look-up without web links leaves none behind for a later click.
    st_.web = {};
    // 0 means that this look-up appended no links; OpenWebLink tests for it.
    st_.WebBas = 0;
    st_.WebTxtFil = links.WebTxtFil;
    st_.WebListaFil = links.WebListaFil;
    if (links.WebTxtFil.empty()) return;
    const LookupState& look = lexicon_.lookupState();
    st_.web = readWebTxt(links.WebTxtFil, std::max(look.AltAntal, 1),
                         [this](const std::string& raw) { return lineDecoded(raw); });
    std::vector<std::string> lines;
    for (const WebPost& p : st_.web.records)
        lines.push_back(p.raw);
    if (!lines.empty()) st_.WebBas = lexicon_.appendAlternatives(lines);
}

void BrowserUi::openLink(const std::string& link, const WebPairs& pairs, const std::string& word) {
    std::string address = buildLink(link, word, pairs);
    if (address.empty()) return;
    // A link starting with '>' gives an address relative to the current lexicon's directory. The
    // test is on the link, not on the built address.
    if (link[0] == '>') address = fullName(f_.lex.LexDir) + "/" + address;
    st_.BrowseFil = address;
    StartBrowser();
}

void BrowserUi::OpenWebLink(const std::string& link, int slot) {
    if (link.empty()) return;
    // The record of the alternative the box shows, when it is one of this
    // look-up's links; a link alternative of the lexicon itself has none.
    const LookupState& look = lexicon_.lookupState();
    // From AltVisa 4 on, the boxes show a window that slides along the alternatives: AltVisa 6 and
    // slot 2 give 4, while AltVisa 3 and slot 2 give 2.
    const int shown = look.AltVisa >= 4 ? look.AltVisa - 4 + slot : slot;
    // The record's number counted from 1: with WebBas 5, alternative 6 is record 2, held at
    // records[1].
    const int r = shown - st_.WebBas + 1;
    const int count = static_cast<int>(st_.web.records.size());
    // Keeps its defaults unless all tests below hold. The range tests must come before the
    // indexing, and the text comparison rejects an alternative that is not this record's line.
    WebPost record;
    if (st_.WebBas > 0 && r >= 1 && r <= count && shown >= 0 && shown < kAltSlots &&
        look.Alt[shown] == st_.web.records[r - 1].raw)
        record = st_.web.records[r - 1];
    st_.web.WebB = record.B;
    if (link.rfind(">&", 0) == 0) {
        // Set before ShowWebList, which passes WebA on to readWebList.
        st_.web.WebA = record.A + 2;
        ShowWebList();
        return;
    }
    // A link can name another record, counted from 1; only the pairs are taken from it, and B
    // still comes from the clicked one.
    if (const int named = namedRecord(link, count)) record.pairs = st_.web.records[named - 1].pairs;
    std::string word;
    // B picks the box the word is read from. For 1 the first character is cut off, so "-hus" gives
    // "hus"; a text of two characters or fewer leaves the word empty.
    if (record.B == 1) {
        const QString e2 = lexicon_.Edit2()->text();
        if (e2.size() > 2) word = e2.mid(1).toStdString();
    } else if (record.B == 2) {
        const QString a1 = lexicon_.EditPAlt(1)->text();
        if (a1.size() > 1) word = a1.toStdString();
    } else {
        word = lexicon_.Edit1()->text().toStdString();
    }
    openLink(link, record.pairs, word);
}

void BrowserUi::buildWebList() {
    if (webLista_) return;
    webLista_ = makeComponent<QListWidget>(f_.client(), QStringLiteral("ListBoxWebLista"),
                                           QRect(0, 0, 500, 97));
    webLista_->hide();
    connect(webLista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        f_.runGuarded([&] { ListBoxWebListaClick(webLista_->row(it)); });
    });
    placeAtScale(f_, webLista_);
}

void BrowserUi::ShowWebList() {
    if (st_.WebListaFil.empty() || !fileExists(st_.WebListaFil)) return;
    buildWebList();
    webLista_->clear();
    webLista_->show();
    webLista_->raise();
    // Installed on the application, because the closing click or Escape may go to another widget.
    // It precedes the reading, so the list can be closed even if that throws.
    qApp->installEventFilter(this);
    st_.list = readWebList(st_.WebListaFil, st_.web.WebA,
                           [this](const std::string& raw) { return lineDecoded(raw); });
    // Rows are added in record order with none left out; ListBoxWebListaClick uses the row as an
    // index into st_.list.records.
    for (const WebPost& p : st_.list.records)
        webLista_->addItem(QString::fromStdString(p.S));
}

void BrowserUi::ListBoxWebListaClick(int row) {
    if (row < 0 || row >= static_cast<int>(st_.list.records.size())) return;
    // The reference stays valid through closeWebList, which hides the list but leaves the records
    // alone.
    const WebPost& p = st_.list.records[row];
    closeWebList();
    openLink(p.S, p.pairs, lexicon_.Edit1()->text().toStdString());
}

void BrowserUi::closeWebList() {
    if (webLista_) webLista_->hide();
    qApp->removeEventFilter(this);
}

bool BrowserUi::eventFilter(QObject* watched, QEvent* e) {
    if (!webLista_ || webLista_->isHidden()) return false;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        closeWebList();
        return true; // the Escape was the list's, not the box's
    }
    if (e->type() == QEvent::MouseButtonPress) {
        // Null when the press is reported for an object that is no widget; such events are passed
        // over.
        auto* w = qobject_cast<QWidget*>(watched);
        // The click may land on a child of the list, such as its viewport or scroll bar, which
        // counts as inside. An outside click closes the list and still reaches its target, as
        // false is returned.
        if (w && w != webLista_ && !webLista_->isAncestorOf(w)) closeWebList();
    }
    return false;
}

} // namespace vokabo
