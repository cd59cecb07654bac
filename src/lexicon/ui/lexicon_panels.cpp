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
#include "app/font_fit.h"
#include "app/tform1.h"
#include "input/ui/char_input.h"
#include "lexicon/settings_file.h"
#include "lexicon/ui/lexicon_ui.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

QString utf8(const std::string& s) { return QString::fromStdString(s); }

// Top of the list inside its panel. An empty list is 5 high and so ends at 127, within the panel's
// 129.
constexpr int kListTop = 122;
// The list boxes grow 20 pixels a name up to this many names, then scroll:
// the lexicon list holds dozens of pairs, and the panel must fit the window.
constexpr int kListRowsShown = 12;

} // namespace

// Hands the form a builder for each panel instead of making them here. The builders return at once
// when their widgets exist, so the click handlers can call them too.
void LexiconUi::buildPanels() {
    for (bool second : {false, true}) f_.buildWhenAsked([this, second] { ensureLexPanel(second); });
    f_.buildWhenAsked([this] { ensureTabPanel(); });
    f_.buildWhenAsked([this] { ensureHiddenEdits(); });
    f_.buildWhenAsked([this] { ensureRemarkLine(); });

    // "Visa lexikon" of the word lists, shown by that feature. Hidden, it still
    // marks where the comment box and the mouse grid end.
    visaLex1_ = makeComponent<QPushButton>(f_.client(), "VisaLex1", QRect(776, 2, 120, 24), "Visa lexikon");
    visaLex1_->hide();

    f_.onAction(QStringLiteral("Lex1Val"), [this] { Lex1ValClick(); });
    f_.onAction(QStringLiteral("Lex2Val"), [this] { Lex2ValClick(); });
    f_.onAction(QStringLiteral("Lex2off"), [this] { Lex2offClick(); });
}

// The frame pointer marks the panel as built. second indexes lexPanel_ throughout this class:
// false is Lexikon 1 at index 0, true is Lexikon 2 at index 1.
void LexiconUi::ensureLexPanel(bool second) {
    LexPanel& lp = lexPanel_[second];
    if (lp.frame) return;
    lp.frame = f_.addPanel(QStringLiteral("Panel") + (second ? "Lex2" : "Lex1"), QRect(240, 0, 560, 129));
    placeAtScale(f_, lp.frame);
    buildAtScale(f_, lp.frame, [this, second] { makeLexPanel(second); });
}

void LexiconUi::makeLexPanel(bool second) {
    LexPanel& lp = lexPanel_[second];
    QFrame* p = lp.frame;
    const QString pre = second ? QStringLiteral("P2Lex") : QStringLiteral("PLex");
    const QString lexikon = second ? QStringLiteral("lexikon2") : QStringLiteral("lexikon1");
    makeComponent<QLabel>(p, "Label" + pre + "1", QRect(6, 4, 540, 18),
                          "Öppna filen aalt.lex i den mapp som innehåller " + lexikon);
    auto* filnamn = makeComponent<QLabel>(p, "Label" + pre + "2", QRect(6, 30, 80, 18), "Filnamn:");
    // The box starts with the path kept in pathText while there was no panel; from here on lexPath
    // and setLexPath use the box instead.
    lp.path = makeComponent<QLineEdit>(p, "Edit" + pre + "1", QRect(90, 26, 460, 24), lp.pathText);
    auto* browse = makeComponent<QPushButton>(p, "Button" + pre + "1", QRect(90, 58, 90, 26), "Browse");
    auto* ok = makeComponent<QPushButton>(p, "Button" + pre + "2", QRect(190, 58, 90, 26), "OK");
    auto* cancel = makeComponent<QPushButton>(p, "Button" + pre + "3", QRect(290, 58, 90, 26), "Avbryt");
    lp.hint = makeComponent<QLabel>(p, "Label" + pre + "3", QRect(6, 98, 540, 18),
                                    "eller klicka på ett språk i nedanstående lista");
    for (QLabel* l : p->findChildren<QLabel*>()) TForm1::setLabelCaption(l, l->text());
    auto* list = makeComponent<QListWidget>(p, "ListBox" + pre + "1", QRect(6, kListTop, 540, 5));
    // LasLexlista fills the lists that exist when it reads the names. A panel made after that
    // takes the names kept in lexNames_ here.
    lp.list = list;
    // Made in the design font: the rows grow the list in design pixels.
    if (lexNames_) fillLexList(list, 20);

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
        // With nothing selected the current row is used, which is -1 when there is none; the
        // checks below then leave the click without effect.
        const int row = sel.isEmpty() ? list->currentRow() : list->row(sel.back());
        // Rows count from 0 but the lines of the list file from 1, and LasLexlista(0) means
        // reading the names, so a bare row number would be wrong here.
        if (row >= 0) LasLexlista(row + 1);
        // Comes after LasLexlista, so that Lex1Dir is already the folder of the pair just opened.
        if (row >= 0 && pairChosen) pairChosen(f_.lex.Lex1Dir);
    }));
    // The "Filnamn:" label of this panel acts as a button: eventFilter knows it by the property
    // and runs LabelP2Lex2Click when the mouse is released on it.
    if (second) {
        filnamn->installEventFilter(this);
        filnamn->setProperty("acceptsLex2", true);
    }
}

void LexiconUi::ensureTabPanel() {
    if (panelTab1_) return;
    panelTab1_ = f_.addPanel(QStringLiteral("PanelTab1"), QRect(528, -1, 360, 104));
    placeAtScale(f_, panelTab1_);
    buildAtScale(f_, panelTab1_, [this] {
        makeComponent<QLabel>(panelTab1_, "LabelPTab1", QRect(8, 4, 345, 18),
                              "Lexikonet innehåller en fil (teck.tab) som ");
        makeComponent<QLabel>(panelTab1_, "LabelPTab2", QRect(8, 22, 345, 18),
                              "ställer in font och teckentolkning");
        makeComponent<QLabel>(panelTab1_, "LabelPTab3", QRect(8, 40, 345, 18), "Vill du köra den?");
        auto* ja = makeComponent<QPushButton>(panelTab1_, "ButtonPTab1", QRect(60, 68, 90, 26), "Ja");
        auto* nej = makeComponent<QPushButton>(panelTab1_, "ButtonPTab2", QRect(200, 68, 90, 26), "Nej");
        connect(ja, &QPushButton::clicked, this, f_.guard([this] { ButtonPTab1Click(); }));
        connect(nej, &QPushButton::clicked, this, f_.guard([this] { ButtonPTab2Click(); }));
    });
}

// The path pop-ups over the lexicon labels and the boxes that keep the
// lexicons' captions, none of them shown at start.
void LexiconUi::ensureHiddenEdits() {
    // The four boxes are made together, so the first pointer stands for all of them.
    if (pathPopup1_) return;
    pathPopup1_ = makeComponent<QLineEdit>(f_.client(), "Edit2a", QRect(280, 88, 400, 22));
    pathPopup2_ = makeComponent<QLineEdit>(f_.client(), "Edit14a", QRect(280, 102, 400, 22));
    // Takes over the caption that setIniText stored before the box existed.
    iniEdit_[0] = makeComponent<QLineEdit>(f_.client(), "EditPIni2", QRect(0, 0, 200, 22), iniText_[0]);
    iniEdit_[1] = makeComponent<QLineEdit>(f_.client(), "EditPIni4", QRect(0, 0, 200, 22), iniText_[1]);
    for (QLineEdit* e : {pathPopup1_, pathPopup2_, iniEdit_[0], iniEdit_[1]}) {
        e->hide();
        placeAtScale(f_, e);
    }
}

// The remark line over the comment box's top (EditCom1), made with the first
// look-up that has a remark. Its place and width are the comment box's, as
// the window's layout gives both.
QLineEdit* LexiconUi::ensureRemarkLine() {
    if (editCom1_) return editCom1_;
    editCom1_ = makeComponent<QLineEdit>(f_.client(), "EditCom1", QRect(240, 1, 530, 24));
    // The view may have got its remark before this box existed, so the text is copied in now. The
    // box stays hidden until syncView shows it.
    editCom1_->setText(QString::fromStdString(view.EditCom1));
    editCom1_->hide();
    placeAtScale(f_, editCom1_);
    editCom1_->setGeometry(synEdit3_->x(), editCom1_->y(), synEdit3_->width(), editCom1_->height());
    return editCom1_;
}

// The path lives in the panel's box once there is one, and in pathText before that. Opening a
// lexicon reads it through here, so the start and the settings can open one without making a
// panel.
QString LexiconUi::lexPath(bool second) const {
    const LexPanel& lp = lexPanel_[second];
    return lp.path ? lp.path->text() : lp.pathText;
}

// Writes to the place lexPath reads from; a text put in pathText after the box is made would not
// be seen.
void LexiconUi::setLexPath(bool second, const QString& path) {
    LexPanel& lp = lexPanel_[second];
    if (lp.path) lp.path->setText(path);
    else lp.pathText = path;
}

// Same arrangement as setLexPath: the box if it exists, otherwise the text that ensureHiddenEdits
// will give it.
void LexiconUi::setIniText(bool second, const QString& text) {
    if (iniEdit_[second]) iniEdit_[second]->setText(text);
    else iniText_[second] = text;
}

// The lexicon list's names; the list grows a row at a time up to
// kListRowsShown rows.
void LexiconUi::fillLexList(QListWidget* list, int rowHeight) {
    // lexNames_ must be set before the call. From a height of 5, three names at 20 pixels give 65;
    // twelve give 245, and further names are added without growth.
    list->clear();
    list->resize(list->width(), 5);
    for (const auto& name : *lexNames_) {
        list->addItem(utf8(name));
        if (list->count() <= kListRowsShown) list->resize(list->width(), list->height() + rowHeight);
    }
}

void LexiconUi::setLabel(QLabel* label, const LexLabel& l) {
    TForm1::setLabelCaption(label, utf8(l.caption));
    // Starts from the label's own palette, so a background set for Lexicon 2 stays while the text
    // colour changes.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, toQColor(l.font));
    label->setPalette(p);
}

void LexiconUi::showLexPanel(bool second) {
    ensureLexPanel(second);
    const LexPanel& lp = lexPanel_[second];
    lp.frame->show();
    lp.frame->raise();
    // An unfilled list is 5 high and one row of 20 makes it 25, so a height under 11 tells that
    // there are no names.
    const bool empty = lp.list->height() < 11;
    lp.hint->setVisible(!empty);
    lp.list->setVisible(!empty);
    // The panel ends a small margin below the list. Unscaled, three names give 122 + 65 + 8 = 195;
    // without names it goes back to its first height.
    lp.frame->resize(lp.frame->width(),
                     empty ? f_.scale.y(129) : lp.list->y() + lp.list->height() + f_.scale.y(8));
}

// Opens the panel with the path of the lexicon now in use, put together from Lex1Dir. Nothing is
// opened until OK or a pair in the list is clicked.
void LexiconUi::Lex1ValClick() {
    showLexPanel(false);
    const std::string& sep = paths().Sep;
    setLexPath(false, utf8(KodToUtf8(f_.lex.Lex1Dir + sep + "aalt.lex", 0)));
    TForm1::setLabelCaption(Label2(), utf8(KodToUtf8(f_.lex.Lex1Dir, 0)));
    focusOutputBox();
}

void LexiconUi::Lex2ValClick() {
    showLexPanel(true);
    const std::string& sep = paths().Sep;
    setLexPath(true, utf8(KodToUtf8(f_.lex.Lex2Dir + sep + "aalt.lex", 0)));
    TForm1::setLabelCaption(Label14(), utf8(KodToUtf8(f_.lex.Lex2Dir, 0)));
    // While Lexicon 2 is switched off its label gets a silver ground; Lex2offClick sets the
    // button-face colour again.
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
    // The result is empty when no file was picked, which the Browse handlers test before they
    // replace the last name.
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
    // Runs after a cancelled dialog too and is told so by the last argument; path box and label
    // are then set from the name kept before.
    const LexLabel l = browseLexicon1(f_.lex, lastBrowse1_.toStdString(), picked.has_value());
    setLexPath(false, lastBrowse1_);
    setIniText(false, utf8(l.caption));
    setLabel(Label2(), l);
}

void LexiconUi::ButtonP2Lex1Click() {
    const auto picked = browseForLexicon(QStringLiteral("Lexikon2"), f_.lex.Lex2Dir, lastBrowse2_);
    if (picked) {
        lastBrowse2_ = *picked;
        // Lexicon 2 moves to the new folder already here, before OK, and the label below shows it.
        // A cancelled dialog leaves the folder as it was.
        f_.lex.Lex2Dir = extractFileDir(nameOnDisk(picked->toStdString()));
    }
    setLexPath(true, lastBrowse2_);
    const QString dir = utf8(KodToUtf8(f_.lex.Lex2Dir, 0));
    setIniText(true, dir);
    TForm1::setLabelCaption(Label14(), dir);
    Label13()->show();
    Label14()->show();
}

void LexiconUi::ButtonPLex2Click() {
    // Takes its file from lexPath, not from an argument. The start, the lexicon list and the
    // settings therefore call setLexPath first and then this handler.
    const OpenLex1Result r = openLexicon1(f_.lex, lexPath(false).toStdString(), paths());
    setIniText(false, utf8(r.label.caption));
    setLabel(Label2(), r.label);
    if (r.bild && showCoverPicture) showCoverPicture(f_.lex.Lex1Dir + paths().Sep + "bild.jpg");
    // The lexicon may be opened with no panel made, so the frame can be null.
    if (QFrame* p = lexPanel_[0].frame) p->hide();
    if (r.askTeck) {
        showCharacterTableQuestion();
    } else if (r.runTeckNow) {
        // The table is run without asking. ButtonPTab1Click manages without the question's panel,
        // which may not exist on this path.
        ButtonPTab1Click();
    }
    if (afterLexicon1) afterLexicon1();
    // Until the welcome text has been cleared, opening a lexicon does not move the focus to the
    // output box.
    if (f_.doc.WelcomeCleared) focusOutputBox();
}

void LexiconUi::ButtonP2Lex2Click() {
    const OpenLex2Result r = openLexicon2(f_.lex, lexPath(true).toStdString(), paths());
    setIniText(true, utf8(r.label.caption));
    Label13()->show();
    Label14()->show();
    // Must follow the two show calls: the switch sets the visibility of both labels itself, and
    // showing them afterwards would undo a switch to off.
    if (r.toggleSwitch) Lex2offClick();
    if (QFrame* p = lexPanel_[1].frame) p->hide();
    setLabel(Label14(), r.label);
    if (f_.doc.WelcomeCleared) focusOutputBox();
}

void LexiconUi::LabelP2Lex2Click() {
    // Sets the folder from the path box and picks the phrase tables, without the openLexicon2 call
    // that the OK button makes.
    f_.lex.Lex2Dir = extractFileDir(lexPath(true).toStdString());
    const QString dir = utf8(KodToUtf8(f_.lex.Lex2Dir, 0));
    setIniText(true, dir);
    TForm1::setLabelCaption(Label14(), dir);
    Label13()->show();
    Label14()->show();
    if (QFrame* p = lexPanel_[1].frame) p->hide();
    pickPhraseTables(f_.lex, paths());
}

void LexiconUi::showCharacterTableQuestion() {
    ensureTabPanel();
    panelTab1_->show();
    panelTab1_->raise();
}

void LexiconUi::ButtonPTab1Click() {
    // The vokabo:: prefix is needed: inside the class the plain name finds this method, which
    // hides the free function that does the work.
    const CodeBlock b = vokabo::ButtonPTab1Click(f_.lex, f_.code, paths());
    if (afterCharacterTable) afterCharacterTable(b);
    if (panelTab1_) panelTab1_->hide();
    focusOutputBox();
}

void LexiconUi::ButtonPTab2Click() {
    if (panelTab1_) panelTab1_->hide();
    std::string& teck = f_.lex.TeckFil;
    const std::string own = extractFileDir(teck) + paths().Sep + "teckx.tab";
    // Answering no can still run a table: if TeckFil ends in "teck.tab" and a "teckx.tab" lies in
    // the same folder, that one is taken. teck is a reference, so the assignment changes the
    // shared state that ButtonPTab1Click reads.
    if (teck.ends_with("teck.tab") && fileExists(own)) {
        teck = own;
        ButtonPTab1Click();
        // ButtonPTab1Click has already given the focus back.
        return;
    }
    focusOutputBox();
}

void LexiconUi::Lex2offClick() {
    // The free function turns the switch and returns the new state. Labels and menu text follow
    // from it, and the menu names the next step: while on, it offers to close.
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

// With n = 0 reads the names for the lists; with n from 1 up opens the pair on line n. n must not
// be negative, as it is used as an index below.
void LexiconUi::LasLexlista(int n) {
    const std::string& file = f_.lex.LexlistaFil;
    if (!fileExists(file)) return;
    const std::vector<std::string> lines = lexlistaLines(file);
    if (n == 0) {
        lexNames_ = lexlistaNames(lines);
        // Panels not made yet are passed over; makeLexPanel fills theirs. These lists are already
        // scaled, hence the scaled row height.
        for (const LexPanel& lp : lexPanel_)
            if (lp.list) fillLexList(lp.list, f_.scale.y(20));
        return;
    }
    // The file is read anew at each call and may have become shorter than the list on the screen.
    if (n > static_cast<int>(lines.size())) return;
    const LexlistaPair pair = lexlistaPair(lines[n - 1]);
    const std::string& sep = paths().Sep;
    const std::string prog = f_.app.ProgDir;
    // A field of one character or none leaves this lexicon as it is, so a line can change just one
    // of the two.
    if (pair.lex1.size() > 1) {
        setLexPath(false, utf8(KodToUtf8(prog + sep + pair.lex1, 0)));
        ButtonPLex2Click();
    }
    if (pair.lex2.size() > 1) {
        // Here "xxx" stands in place of a path and turns the Lexicon 2 switch instead of opening a
        // file.
        if (pair.lex2 == "xxx") {
            Lex2offClick();
        } else {
            setLexPath(true, utf8(KodToUtf8(prog + sep + pair.lex2, 0)));
            ButtonP2Lex2Click();
        }
    }
}

void LexiconUi::LasInst() {
    const std::string& sep = paths().Sep;
    // activate calls this each time, so after one failed read the file is left alone; otherwise
    // the same error would come back at every activation.
    if (settingsRefused_) return;
    std::vector<SettingsAction> actions;
    try {
        actions = vokabo::LasInst(f_.app.ProgDir + sep + "Tillb" + sep + "vokabo.ini");
    } catch (const FileError&) {
        settingsRefused_ = true;
        throw;
    }
    // The actions are carried out in the order they come. Each of the four window values changes
    // one coordinate or size and passes the present value for the other.
    for (const SettingsAction& a : actions) {
        const int v = static_cast<int>(a.number);
        switch (a.kind) {
        case SettingsAction::Preon:
        case SettingsAction::Stavon:
            // The switch is told which of the two settings came: true for Stavon, false for Preon.
            if (settingsSwitch) settingsSwitch(a.kind == SettingsAction::Stavon);
            break;
        case SettingsAction::Top: f_.move(f_.x(), v); break;
        case SettingsAction::Left: f_.move(v, f_.y()); break;
        case SettingsAction::Height: f_.resize(f_.width(), v); break;
        case SettingsAction::Width: f_.resize(v, f_.height()); break;
        case SettingsAction::Lex1:
            // The folder is set before the opening, and the path box gets the full file name
            // because ButtonPLex2Click reads it there.
            f_.lex.Lex1Dir = a.value;
            setLexPath(false, utf8(KodToUtf8(a.value + sep + "aalt.lex", 0)));
            ButtonPLex2Click();
            break;
        case SettingsAction::Lex2:
            f_.lex.Lex2Dir = a.value;
            setLexPath(true, utf8(KodToUtf8(a.value + sep + "aalt.lex", 0)));
            ButtonP2Lex2Click();
            break;
        case SettingsAction::TangbordBias:
            featureOf<CharInput>(f_).setTangbordBias(a.number);
            break;
        }
    }
}

} // namespace vokabo
