// Start-up, activation, closing and the Output box's change handler.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <filesystem>

#include "app/tform1.h"
#include "document/ui/document_ui.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

void setTextOf(const TForm1& f, const char* name, const QString& text) {
    if (auto* l = f.component<QLabel>(QString::fromLatin1(name)))
        TForm1::setLabelCaption(l, text);
    else if (auto* e = f.component<QLineEdit>(QString::fromLatin1(name)))
        e->setText(text);
}

void hideIfThere(const TForm1& f, const char* name) {
    if (auto* w = f.component(QString::fromLatin1(name))) w->hide();
}

bool visible(const TForm1& f, const char* name) {
    auto* w = f.component(QString::fromLatin1(name));
    return w && !w->isHidden(); // the component's own flag, shown or not on screen
}

int heightOf(const TForm1& f, const char* name) {
    auto* w = f.component(QString::fromLatin1(name));
    return w ? w->height() : 0;
}

} // namespace

void TForm1::FormCreate() {
    app.FirstActivate = true;
    SetCaptions();
    Uppstart();
    code.TvaByteMod = false;
}

void TForm1::SetCaptions() {
    setLabelCaption(label1_, QStringLiteral("Lex1:"));
    setLabelCaption(label2_, QStringLiteral("Klicka här för Lexikonval"));
    setLabelCaption(label22_, QString());
    setLabelCaption(label13_, QStringLiteral("Lex2:"));
    setLabelCaption(label14_, QStringLiteral("Klicka här för Lexikonval"));
    setTextOf(*this, "LabelP2Lex1",
              QStringLiteral("Öppna filen aalt.lex i den mapp som innehåller lexikon2"));
    setTextOf(*this, "LabelP2Lex2", QStringLiteral("Filnamn:"));
    setTextOf(*this, "LabelPLex1",
              QStringLiteral("Öppna filen aalt.lex i den mapp som innehåller lexikon1"));
    setTextOf(*this, "LabelPLex2", QStringLiteral("Filnamn:"));
    setTextOf(*this, "LabelPLex3",
              QStringLiteral("eller klicka på ett språk i nedanstående lista"));
    setTextOf(*this, "LabelP2Lex3",
              QStringLiteral("eller klicka på ett språk i nedanstående lista"));
    setLabelCaption(labelPAlt1_, QStringLiteral("Återgå"));
    setLabelCaption(labelPAlt2_, QStringLiteral("Fler Alternativ"));
}

void TForm1::Uppstart() {
    app.TangbordBias = 64;
    app.StavX.clear();

    move(50, 20);
    resize(950, 600);
    synEdit2_->setGeometry(0, 129, 950, 320);
    app.UtfilHojd = 320;
    if (auto* u = component(QStringLiteral("EditUppdat"))) u->move(u->x(), height() - 35);
    if (auto* t = component(QStringLiteral("PanelTBTang1"))) t->resize(t->width(), 1);

    app.SokBytMod = false;
    app.MarkSokOk = true;
    lex.Lex2Sok = lex.Lex2Aktiv = true;
    code.Bias = lex.TeckBias = lex.Lex1Bias = lex.Lex2Bias = 0;

    std::error_code ec;
    app.ProgDir = std::filesystem::current_path(ec).string();
    doc.UtfilNamn = kMirrorName;
    app.LinuxMod = false;

    // The folder layout decides the separator: a Tillb folder reached with
    // "/" and not with "\" means "/" paths throughout.
    app.TillbDir = app.ProgDir + "\\Tillb";
    lex.OrdFras2Fil = app.TillbDir + "\\OrdFras2.tab";
    if (!fileExists(lex.OrdFras2Fil) && fileExists(app.ProgDir + "/Tillb/OrdFras2.tab"))
        app.LinuxMod = true;
    app.Sep = app.LinuxMod ? "/" : "\\";
    const std::string& sep = app.Sep;
    app.TillbDir = app.ProgDir + sep + "Tillb";
    lex.OrdFrasFil = app.TillbDir + sep + "OrdFras.tab";
    lex.OrdFras2Fil = app.TillbDir + sep + "OrdFras2.tab";
    for (const std::string& dir : {lex.Lex2Dir, lex.Lex1Dir}) {
        if (dir.empty()) continue; // no lexicon is open yet at start-up
        if (fileExists(dir + sep + "OrdFras.tab")) lex.OrdFrasFil = dir + sep + "OrdFras.tab";
        if (fileExists(dir + sep + "OrdFras2.tab")) lex.OrdFras2Fil = dir + sep + "OrdFras2.tab";
    }

    const QString qsep = QString::fromStdString(sep);
    setTextOf(*this, "EditPLex1", QStringLiteral("lex") + qsep + "sven" + qsep + "aalt.lex");
    setTextOf(*this, "EditP2Lex1", QStringLiteral("lex") + qsep + "ensv" + qsep + "aalt.lex");
    hideIfThere(*this, "PanelTab1");
    // The text modes start cleared before the default lexicons are opened, so
    // that the character table of Lexicon 1 (a UTF-8 lexicon, say) stays in force.
    lex.UtfLex = false;
    lex.PunktLex = false;
    code.TvaByteMod = false;
    code.AllaByteMod = false;
    if (lexiconHooks.ButtonPLex2Click) lexiconHooks.ButtonPLex2Click();
    if (lexiconHooks.ButtonP2Lex2Click) lexiconHooks.ButtonP2Lex2Click();

    TextFont = font();
    Label1Font = label1_->font();
    edit2_->setFont(font());
    for (QLineEdit* e : editPAlt_)
        e->setFont(font());

    app.HexMod = false;
    app.KlickMod = true;
    app.MusKlickad = false;
    if (auto* m = component(QStringLiteral("EditMusT000a"))) m->raise();

    for (int i = 0; i <= 256; ++i)
        app.SortIndex[i] = i;

    app.UtvidgLank = false;
    app.SpspDelim = " ";
    app.SpspAuto = app.SpspPa = false;
    app.TangFlag = true;
    doc.UtfilAnsi = false;

    for (int c = 0; c < 256; ++c)
        app.KodOmvTab[c] = KodToUtf8(std::string(1, char(c)), 0);
    app.KodOmvPa = false;
    app.StavOrd.clear();
}

void TForm1::FormActivate() {
    const std::string& sep = app.Sep;
    if (app.FirstActivate) {
        synEdit2_->setFocus();
        hideIfThere(*this, "ButtonTBTang3");
        // The lexicon list: the first of these that exists.
        const std::string candidates[] = {
            app.ProgDir + sep + "lex" + sep + "lexlista.tab", app.TillbDir + sep + "lexlista.tab",
            app.ProgDir + "/lex/lexlistaU.tab", app.TillbDir + "/lexlistaU.tab"};
        for (const std::string& c : candidates) {
            if (!fileExists(c)) continue;
            lex.LexlistaFil = c;
            if (lexiconHooks.LasLexlista) lexiconHooks.LasLexlista(0);
            break;
        }
        for (const std::string& dir : {app.TillbDir, lex.Lex1Dir}) {
            if (dir.empty()) continue;
            std::string kodOmv = dir + sep + "KodOmv.tab";
            if (!fileExists(kodOmv)) continue;
            lex.KodOmvFil = kodOmv;
            if (QAction* a = action(QStringLiteral("Kodomv1"))) {
                a->setEnabled(true);
                a->setText(app.KodOmvPa ? QStringLiteral("Stäng kodomvandling")
                                        : QStringLiteral("Öppna kodomvandling"));
            }
        }
        for (QLabel* l : {label2_, label14_}) {
            l->setProperty("fixedWidth", true);
            l->resize(300, l->height());
        }
        if (visible(*this, "PanelBild2")) hideIfThere(*this, "PanelTab1");
    }
    app.FirstActivate = false;
    app.StavPa = app.PrePa = false;
    if (lexiconHooks.LasInst) lexiconHooks.LasInst();
}

void TForm1::Exit1Click() {
    if (!doc.UtfilChanged) {
        halt();
        return;
    }
    synEdit2_->show();
    doc.ExitAction = ExitQuit;
    document_->AskSaveUtfil();
}

void TForm1::SynEdit2Change() {
    hideIfThere(*this, "Edit2a");
    hideIfThere(*this, "Edit14a");
    if (auto* ww = component<QPlainTextEdit>(QStringLiteral("MemoWW")); ww && !ww->isHidden()) {
        ww->setFont(synEdit2_->font());
        ww->setGeometry(synEdit2_->x(), synEdit2_->y(), synEdit2_->width() / 2,
                        synEdit2_->height());
        ww->setPlainText(synEdit2_->toPlainText());
    }
    hideIfThere(*this, "PanelVarning");
    hideIfThere(*this, "PanelBrows2");
    hideIfThere(*this, "PanelAlert");
    doc.UtfilChanged = true;
    layoutOutputBox();
    app.UtfilOuppdat = true;
    auto* typing = component(QStringLiteral("EditTBTang"));
    if (typing && app.SpecTeck && visible(*this, "PanelTBTang1") && !app.OrdMod)
        typing->setFocus();
    else
        synEdit2_->setFocus();
    if (auto* arab = component<QPlainTextEdit>(QStringLiteral("MemoArab"));
        arab && !arab->isHidden())
        arab->setPlainText(synEdit2_->toPlainText());
}

void TForm1::layoutOutputBox() {
    QWidget* viewer = component(QStringLiteral("IpHtmlPanel1"));
    const int kb = heightOf(*this, "PanelTBTang1");
    const int viewerHeight = viewer ? viewer->height() : 0;
    if (!app.HtmlVisas) {
        int h = width() < 775 ? height() - 180 - kb - 2 - viewerHeight
                              : height() - 140 - kb - 12 - viewerHeight;
        synEdit2_->resize(synEdit2_->width(), std::max(h, 20));
        if (auto* u = component(QStringLiteral("EditUppdat")))
            u->move(u->x(), synEdit2_->y() + synEdit2_->height() + 1);
    }
    auto* kinteck = component(QStringLiteral("SynEditKinteck"));
    int w = kinteck && !kinteck->isHidden() ? width() - kinteck->width() : width() - 5;
    synEdit2_->resize(w, synEdit2_->height());
    if (viewer) viewer->resize(w, viewer->height());
    if (!visible(*this, "PanelBild2")) synEdit3_->resize(530, synEdit3_->height());
}

} // namespace vokabo
