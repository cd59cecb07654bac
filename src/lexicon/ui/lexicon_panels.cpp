// The lexicon panels, the character-table question, the lexicon list, the
// Lexicon 2 switch and the settings file.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "app/components.h"
#include "app/feature_of.h"
#include "app/tform1.h"
#include "input/ui/char_input.h"
#include "lexicon/settings_file.h"
#include "lexicon/ui/lexicon_ui.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

QString utf8(const std::string& s) { return QString::fromStdString(s); }

constexpr int kListTop = 122;
// The list boxes grow 20 pixels a name up to this many names, then scroll:
// the lexicon list holds dozens of pairs, and the panel must fit the window.
constexpr int kListRowsShown = 12;

} // namespace

QFrame* LexiconUi::buildLexPanel(bool second) {
    const QString pre = second ? QStringLiteral("P2Lex") : QStringLiteral("PLex");
    QFrame* p = f_.addPanel(QStringLiteral("Panel") + (second ? "Lex2" : "Lex1"),
                            QRect(240, 0, 560, 129));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    makeComponent<QLabel>(p, "Label" + pre + "1", QRect(6, 4, 540, 18));
    auto* filnamn = makeComponent<QLabel>(p, "Label" + pre + "2", QRect(6, 30, 80, 18));
    makeComponent<QLineEdit>(p, "Edit" + pre + "1", QRect(90, 26, 460, 24));
    auto* browse = makeComponent<QPushButton>(p, "Button" + pre + "1", QRect(90, 58, 90, 26), "Browse");
    auto* ok = makeComponent<QPushButton>(p, "Button" + pre + "2", QRect(190, 58, 90, 26), "OK");
    auto* cancel = makeComponent<QPushButton>(p, "Button" + pre + "3", QRect(290, 58, 90, 26), "Avbryt");
    makeComponent<QLabel>(p, "Label" + pre + "3", QRect(6, 98, 540, 18));
    auto* list = makeComponent<QListWidget>(p, "ListBox" + pre + "1", QRect(6, kListTop, 540, 5));
    (second ? list2_ : list1_) = list;

    connect(browse, &QPushButton::clicked, this, f_.guard([this, second] {
        second ? ButtonP2Lex1Click() : ButtonPLex1Click();
    }));
    connect(ok, &QPushButton::clicked, this, f_.guard([this, second] {
        second ? ButtonP2Lex2Click() : ButtonPLex2Click();
    }));
    connect(cancel, &QPushButton::clicked, this, [this, p] {
        p->hide();
        focusOutputBox();
    });
    connect(list, &QListWidget::itemClicked, this, f_.guard([this, list] {
        const auto sel = list->selectedItems();
        const int row = sel.isEmpty() ? list->currentRow() : list->row(sel.back());
        if (row >= 0) LasLexlista(row + 1);
        if (row >= 0 && pairChosen) pairChosen(f_.lex.Lex1Dir);
    }));
    if (second) {
        filnamn->installEventFilter(this);
        filnamn->setProperty("acceptsLex2", true);
    }
    return p;
}

void LexiconUi::buildPanels() {
    panelLex1_ = buildLexPanel(false);
    panelLex2_ = buildLexPanel(true);

    panelTab1_ = f_.addPanel(QStringLiteral("PanelTab1"), QRect(528, -1, 360, 104));
    panelTab1_->setFrameShape(QFrame::Panel);
    panelTab1_->setAutoFillBackground(true);
    makeComponent<QLabel>(panelTab1_, "LabelPTab1", QRect(8, 4, 345, 18),
                  "Lexikonet innehåller en fil (teck.tab) som ");
    makeComponent<QLabel>(panelTab1_, "LabelPTab2", QRect(8, 22, 345, 18),
                  "ställer in font och teckentolkning");
    makeComponent<QLabel>(panelTab1_, "LabelPTab3", QRect(8, 40, 345, 18), "Vill du köra den?");
    auto* ja = makeComponent<QPushButton>(panelTab1_, "ButtonPTab1", QRect(60, 68, 90, 26), "Ja");
    auto* nej = makeComponent<QPushButton>(panelTab1_, "ButtonPTab2", QRect(200, 68, 90, 26), "Nej");
    connect(ja, &QPushButton::clicked, this, f_.guard([this] { ButtonPTab1Click(); }));
    connect(nej, &QPushButton::clicked, this, f_.guard([this] { ButtonPTab2Click(); }));

    pathPopup1_ = makeComponent<QLineEdit>(f_.client(), "Edit2a", QRect(280, 88, 400, 22));
    pathPopup1_->hide();
    pathPopup2_ = makeComponent<QLineEdit>(f_.client(), "Edit14a", QRect(280, 102, 400, 22));
    pathPopup2_->hide();
    makeComponent<QLineEdit>(f_.client(), "EditPIni2", QRect(0, 0, 200, 22))->hide();
    makeComponent<QLineEdit>(f_.client(), "EditPIni4", QRect(0, 0, 200, 22))->hide();

    // Components of the translation and word lists, shown by those features.
    f_.addPanel(QStringLiteral("PanelTrans1"), QRect(854, 470, 290, 150));
    makeComponent<QPushButton>(f_.client(), "ButtonFindList", QRect(776, 30, 120, 24), "Sök i Ordlista")
        ->hide();
    makeComponent<QPushButton>(f_.client(), "VisaLex1", QRect(776, 2, 120, 24), "Visa lexikon")->hide();
    makeComponent<QLineEdit>(f_.client(), "EditCom1", QRect(240, 1, 530, 24))->hide();

    f_.onAction(QStringLiteral("Lex1Val"), [this] { Lex1ValClick(); });
    f_.onAction(QStringLiteral("Lex2Val"), [this] { Lex2ValClick(); });
    f_.onAction(QStringLiteral("Lex2off"), [this] { Lex2offClick(); });
}

void LexiconUi::setLabel(QLabel* label, const LexLabel& l) {
    TForm1::setLabelCaption(label, utf8(l.caption));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, toQColor(l.font));
    label->setPalette(p);
}

void LexiconUi::showLexPanel(QFrame* panel, QListWidget* list, QLabel* hint) {
    panel->show();
    panel->raise();
    const bool empty = list->height() < 11;
    hint->setVisible(!empty);
    list->setVisible(!empty);
    panel->resize(panel->width(), empty ? f_.scale.y(129) : list->y() + list->height() + f_.scale.y(8));
}

void LexiconUi::Lex1ValClick() {
    showLexPanel(panelLex1_, list1_, f_.component<QLabel>(QStringLiteral("LabelPLex3")));
    const std::string& sep = paths().Sep;
    f_.component<QLineEdit>(QStringLiteral("EditPLex1"))
        ->setText(utf8(KodToUtf8(f_.lex.Lex1Dir + sep + "aalt.lex", 0)));
    TForm1::setLabelCaption(Label2(), utf8(KodToUtf8(f_.lex.Lex1Dir, 0)));
    focusOutputBox();
}

void LexiconUi::Lex2ValClick() {
    showLexPanel(panelLex2_, list2_, f_.component<QLabel>(QStringLiteral("LabelP2Lex3")));
    const std::string& sep = paths().Sep;
    f_.component<QLineEdit>(QStringLiteral("EditP2Lex1"))
        ->setText(utf8(KodToUtf8(f_.lex.Lex2Dir + sep + "aalt.lex", 0)));
    TForm1::setLabelCaption(Label14(), utf8(KodToUtf8(f_.lex.Lex2Dir, 0)));
    if (!f_.lex.Lex2Aktiv) {
        Label14()->setAutoFillBackground(true);
        QPalette p = Label14()->palette();
        p.setColor(QPalette::Window, toQColor(kSilver));
        Label14()->setPalette(p);
    }
}

// The open dialog of the Browse buttons, starting in the lexicon's folder
// with the name picked last.
std::optional<QString> LexiconUi::browseForLexicon(const QString& title, const std::string& dir,
                                                   const QString& last) {
    FileDialogRequest r;
    r.title = title;
    r.folder = utf8(KodToUtf8(dir, 0));
    r.fileName = last;
    r.filter = QStringLiteral("Lexikon (*.lex)");
    return f_.dialogs().openFile(&f_, r);
}

void LexiconUi::ButtonPLex1Click() {
    const auto picked = browseForLexicon(QStringLiteral("Lexikon1"), f_.lex.Lex1Dir, lastBrowse1_);
    if (picked) lastBrowse1_ = *picked;
    const LexLabel l = browseLexicon1(f_.lex, lastBrowse1_.toStdString(), picked.has_value());
    f_.component<QLineEdit>(QStringLiteral("EditPLex1"))->setText(lastBrowse1_);
    f_.component<QLineEdit>(QStringLiteral("EditPIni2"))->setText(utf8(l.caption));
    setLabel(Label2(), l);
}

void LexiconUi::ButtonP2Lex1Click() {
    const auto picked = browseForLexicon(QStringLiteral("Lexikon2"), f_.lex.Lex2Dir, lastBrowse2_);
    if (picked) {
        lastBrowse2_ = *picked;
        f_.lex.Lex2Dir = extractFileDir(nameOnDisk(picked->toStdString()));
    }
    f_.component<QLineEdit>(QStringLiteral("EditP2Lex1"))->setText(lastBrowse2_);
    const QString dir = utf8(KodToUtf8(f_.lex.Lex2Dir, 0));
    f_.component<QLineEdit>(QStringLiteral("EditPIni4"))->setText(dir);
    TForm1::setLabelCaption(Label14(), dir);
    Label13()->show();
    Label14()->show();
}

void LexiconUi::ButtonPLex2Click() {
    const std::string edit =
        f_.component<QLineEdit>(QStringLiteral("EditPLex1"))->text().toStdString();
    const OpenLex1Result r = openLexicon1(f_.lex, edit, paths());
    f_.component<QLineEdit>(QStringLiteral("EditPIni2"))->setText(utf8(r.label.caption));
    setLabel(Label2(), r.label);
    if (r.bild && showCoverPicture) showCoverPicture(f_.lex.Lex1Dir + paths().Sep + "bild.jpg");
    panelLex1_->hide();
    if (r.askTeck) {
        panelTab1_->show();
        panelTab1_->raise();
    } else if (r.runTeckNow) {
        ButtonPTab1Click();
    }
    if (afterLexicon1) afterLexicon1();
    if (f_.doc.WelcomeCleared) focusOutputBox();
}

void LexiconUi::ButtonP2Lex2Click() {
    const QString edit = f_.component<QLineEdit>(QStringLiteral("EditP2Lex1"))->text();
    const OpenLex2Result r = openLexicon2(f_.lex, edit.toStdString(), paths());
    f_.component<QLineEdit>(QStringLiteral("EditPIni4"))->setText(utf8(r.label.caption));
    Label13()->show();
    Label14()->show();
    if (r.toggleSwitch) Lex2offClick();
    panelLex2_->hide();
    setLabel(Label14(), r.label);
    if (f_.doc.WelcomeCleared) focusOutputBox();
}

void LexiconUi::LabelP2Lex2Click() {
    const std::string edit =
        f_.component<QLineEdit>(QStringLiteral("EditP2Lex1"))->text().toStdString();
    f_.lex.Lex2Dir = extractFileDir(edit);
    const QString dir = utf8(KodToUtf8(f_.lex.Lex2Dir, 0));
    f_.component<QLineEdit>(QStringLiteral("EditPIni4"))->setText(dir);
    TForm1::setLabelCaption(Label14(), dir);
    Label13()->show();
    Label14()->show();
    panelLex2_->hide();
    pickPhraseTables(f_.lex, paths());
}

void LexiconUi::ButtonPTab1Click() {
    const CodeBlock b = vokabo::ButtonPTab1Click(f_.lex, f_.code, paths());
    if (afterCharacterTable) afterCharacterTable(b);
    panelTab1_->hide();
    focusOutputBox();
}

void LexiconUi::ButtonPTab2Click() {
    panelTab1_->hide();
    std::string& teck = f_.lex.TeckFil;
    const std::string own = extractFileDir(teck) + paths().Sep + "teckx.tab";
    if (teck.ends_with("teck.tab") && fileExists(own)) {
        teck = own;
        ButtonPTab1Click();
        return;
    }
    focusOutputBox();
}

void LexiconUi::Lex2offClick() {
    const bool on = vokabo::Lex2offClick(f_.lex);
    Label14()->setAutoFillBackground(true);
    QPalette p = Label14()->palette();
    p.setColor(QPalette::Window, toQColor(kClBtnFace));
    Label14()->setPalette(p);
    Label13()->setVisible(on);
    Label14()->setVisible(on);
    if (QAction* a = f_.action(QStringLiteral("Lex2off")))
        a->setText(on ? QStringLiteral("Stäng Lexikon2") : QStringLiteral("Öppna Lexikon2"));
}

void LexiconUi::LasLexlista(int n) {
    const std::string& file = f_.lex.LexlistaFil;
    if (!fileExists(file)) return;
    const std::vector<std::string> lines = lexlistaLines(file);
    if (n == 0) {
        for (QListWidget* list : {list1_, list2_}) {
            list->clear();
            list->resize(list->width(), 5);
            for (const auto& name : lexlistaNames(lines)) {
                list->addItem(utf8(name));
                if (list->count() <= kListRowsShown)
                    list->resize(list->width(), list->height() + f_.scale.y(20));
            }
        }
        return;
    }
    if (n > static_cast<int>(lines.size())) return;
    const LexlistaPair pair = lexlistaPair(lines[n - 1]);
    const std::string& sep = paths().Sep;
    const std::string prog = f_.app.ProgDir;
    if (pair.lex1.size() > 1) {
        f_.component<QLineEdit>(QStringLiteral("EditPLex1"))
            ->setText(utf8(KodToUtf8(prog + sep + pair.lex1, 0)));
        ButtonPLex2Click();
    }
    if (pair.lex2.size() > 1) {
        if (pair.lex2 == "xxx") {
            Lex2offClick();
        } else {
            f_.component<QLineEdit>(QStringLiteral("EditP2Lex1"))
                ->setText(utf8(KodToUtf8(prog + sep + pair.lex2, 0)));
            ButtonP2Lex2Click();
        }
    }
}

void LexiconUi::LasInst() {
    const std::string& sep = paths().Sep;
    if (settingsRefused_) return;
    std::vector<SettingsAction> actions;
    try {
        actions = vokabo::LasInst(f_.app.ProgDir + sep + "Tillb" + sep + "vokabo.ini");
    } catch (const FileError&) {
        settingsRefused_ = true;
        throw;
    }
    for (const SettingsAction& a : actions) {
        const int v = static_cast<int>(a.number);
        switch (a.kind) {
        case SettingsAction::Preon:
        case SettingsAction::Stavon:
            if (settingsSwitch) settingsSwitch(a.kind == SettingsAction::Stavon);
            break;
        case SettingsAction::Top: f_.move(f_.x(), v); break;
        case SettingsAction::Left: f_.move(v, f_.y()); break;
        case SettingsAction::Height: f_.resize(f_.width(), v); break;
        case SettingsAction::Width: f_.resize(v, f_.height()); break;
        case SettingsAction::Lex1:
            f_.lex.Lex1Dir = a.value;
            f_.component<QLineEdit>(QStringLiteral("EditPLex1"))
                ->setText(utf8(KodToUtf8(a.value + sep + "aalt.lex", 0)));
            ButtonPLex2Click();
            break;
        case SettingsAction::Lex2:
            f_.lex.Lex2Dir = a.value;
            f_.component<QLineEdit>(QStringLiteral("EditP2Lex1"))
                ->setText(utf8(KodToUtf8(a.value + sep + "aalt.lex", 0)));
            ButtonP2Lex2Click();
            break;
        case SettingsAction::TangbordBias:
            featureOf<CharInput>(f_).setTangbordBias(a.number);
            break;
        }
    }
}

} // namespace vokabo
