/*
 * Builds the panels, status line, message box and progress bar of the lexicon maintenance tools,
 * and holds the helpers that carry a tool's lines and progress to the window. The constructor
 * makes three bare frames and registers the menu actions; ensureBuilt fills the frames later, so
 * the pointers to the inner widgets are null until it has run. Building a panel also connects its
 * buttons and fields to the methods that act on them. Result lines go through collectInto into a
 * string list, which appendOutput then puts into the Output box in one step.
 */
#include "lextools/ui/lextools_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "textcode/files.h"
#include "lexicon/ui/lexicon_ui.h"
#include "textcode/textcode.h"

namespace vokabo {

// fromStdString decodes UTF-8 and would turn a lone high byte into U+FFFD, so the bytes pass
// utf8OrLatin1 first: the single byte E5 comes out as "å".
QString displayText(std::string_view s) { return QString::fromStdString(utf8OrLatin1(s)); }

namespace {

// The parent owns the label. No layout manages it, so adjustSize fits it to the text it has now; a
// longer text set later needs a new size, or it is cut off.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y,
              bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    if (bold) {
        // Only the weight is the label's own: size and face follow the window.
        QFont font;
        font.setBold(true);
        l->setFont(font);
    }
    l->adjustSize();
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, QRect r) {
    return makeComponent<QLineEdit>(parent, QString::fromLatin1(name), r, text);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect r) {
    return makeComponent<QPushButton>(parent, QString::fromLatin1(name), r, text);
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, QRect r) {
    return makeComponent<QCheckBox>(parent, QString::fromLatin1(name), r, text);
}

// A click into an edit box counts as a change of it, as in the panel's design.
class ClickFilter : public QObject {
public:
    // The parent owns the filter, not the widget it watches. What the function captures must live
    // as long as the filter does.
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    // Runs the function before the box itself handles the press. Returning false lets the press go
    // on to the box, which still places its cursor. The second press of a double click arrives as
    // another event type and does not count again.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

} // namespace

// The form is the QObject parent and so deletes this object. The lambdas below hold this, and the
// lexicon is kept by reference, so both must stay alive while the window can still call them.
LexToolsUi::LexToolsUi(TForm1& form, LexiconUi& lexicon)
    : QObject(&form), f_(form), lexicon_(lexicon) {
    setObjectName(QStringLiteral("lexToolsUi"));
    // The panels' frames now, in their place among the window's components;
    // what they hold when a tool is first chosen (ensureBuilt).
    panelSam_ = f_.addPanel(QStringLiteral("PanelSam1"), QRect(240, 24, 640, 250));
    panelTx_ = f_.addPanel(QStringLiteral("PanelTxtKontr"), QRect(95, 4, 470, 210));
    panelList_ = f_.addPanel(QStringLiteral("PanelSamList"), QRect(298, 2, 545, 257));
    // Lets the form ask for the contents without knowing the panels; repeated requests are
    // harmless because ensureBuilt returns early.
    f_.buildWhenAsked([this] { ensureBuilt(); });
    // The reversal's message goes at the next change of the Output box.
    f_.SynEdit2()->addChangeHook([this] {
        // The Output box can change before any tool has been chosen, when Edit5 does not exist
        // yet, hence the null test.
        if (edit5_) edit5_->hide();
    });
    f_.onAction(QStringLiteral("Insortering1"), [this] { Insortering1Click(); });
    f_.onAction(QStringLiteral("Lexomv1"), [this] { Lexomv1Click(); });
    f_.onAction(QStringLiteral("LexList1"), [this] { LexList1Click(); });
    f_.onAction(QStringLiteral("Listomv1"), [this] { Listomv1Click(); });
    f_.onAction(QStringLiteral("Rknaord1"), [this] { Rknaord1Click(); });
    f_.onAction(QStringLiteral("Textkontroll1"), [this] { Textkontroll1Click(); });
    f_.onAction(QStringLiteral("SamList1"), [this] { SamList1Click(); });
}

// Creates the contents at their design coordinates and scales them in a last pass. A widget added
// to a panel must therefore be made before that loop, or it stays at its unscaled place.
void LexToolsUi::ensureBuilt() {
    if (built_) return;
    // Set before the building starts, so that a request arriving meanwhile returns at once and
    // does not make a second set of widgets.
    built_ = true;
    buildStatus();
    buildSamPanel();
    buildCheckPanel();
    buildMergePanel();
    for (QWidget* p : {panelSam_, panelTx_, panelList_}) placeChildrenAtScale(f_, p);
}

// Made with the panels, placed at the window's scale; shown by the tools only.
void LexToolsUi::buildStatus() {
    // The status line sits above the maintenance panel, so the panel's title
    // stays readable while both are shown, and grows to its message.
    edit3_ = edit(f_.client(), "Edit3", QString(), QRect(240, 0, 640, 22));
    edit3_->setReadOnly(true);
    edit3_->hide();
    // textChanged comes only when the text really differs, so showing the same message twice does
    // not fit the line again.
    connect(edit3_, &QLineEdit::textChanged, this, [this] { fitStatusLine(); });
    // The last merge message of a reversal, under the status line; it goes at
    // the next change of the Output box, so it never stays over other labels.
    edit5_ = edit(f_.client(), "Edit5", QString(), QRect(240, 24, 400, 22));
    edit5_->setReadOnly(true);
    edit5_->hide();
    // Looks for a bar of this name anywhere in the window first, so that the window keeps a single
    // one; a bar found this way keeps its parent.
    bar_ = f_.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    if (!bar_) {
        bar_ = new QProgressBar(f_.client());
        bar_->setObjectName(QStringLiteral("ProgressBar1"));
    }
    // The range makes the value a percentage. QProgressBar ignores a value outside it, so a tool
    // reporting 101 leaves the bar where it was.
    bar_->setRange(0, 100);
    bar_->resize(200, 16);
    bar_->hide();
    // These three are not children of a tool panel, so the scaling loop in ensureBuilt does not
    // reach them. The casts give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(edit3_), static_cast<QWidget*>(edit5_), static_cast<QWidget*>(bar_)})
        placeAtScale(f_, w);
}

// One set of widgets serves several tools. The labels made with an empty text here have wording
// that depends on the tool.
void LexToolsUi::buildSamPanel() {
    panelSam_->setFrameShape(QFrame::Panel);
    panelSam_->setAutoFillBackground(true);
    QWidget* p = panelSam_;
    labelPSam4_ = label(p, "LabelPSam4", QString(), 10, 4, true);
    labelPSam1_ = label(p, "LabelPSam1",
                        QStringLiteral("Skriv in namnet på den mapp där huvudlexikonet finns "
                                       "eller Bläddra"),
                        10, 24);
    editPSam1_ = edit(p, "EditPSam1", QStringLiteral("EditPSam1"), QRect(10, 42, 520, 22));
    buttonPSam1_ = button(p, "ButtonPSam1", QStringLiteral("Bläddra"), QRect(540, 41, 90, 24));
    labelPSam2_ = label(p, "LabelPSam2", QString(), 10, 68);
    editPSam2_ = edit(p, "EditPSam2", QStringLiteral("EditPSam2"), QRect(10, 84, 520, 22));
    buttonPSam2_ = button(p, "ButtonPSam2", QStringLiteral("Bläddra"), QRect(540, 83, 90, 24));
    // This row takes the same place as the row of LabelPSam3 below (y 68 to about 107), so only
    // one of the two can be shown at a time.
    for (QWidget* w : std::initializer_list<QWidget*>{labelPSam2_, editPSam2_, buttonPSam2_})
        w->hide();
    labelPSam3_ = label(p, "LabelPSam3", QString(), 10, 68);
    editPSam3_ = edit(p, "EditPSam3", QStringLiteral("EditPSam3"), QRect(10, 86, 520, 22));
    buttonPSam3_ = button(p, "ButtonPSam3", QStringLiteral("Bläddra"), QRect(540, 85, 90, 24));
    labelPSam7_ = label(p, "LabelPSam7", QString(), 10, 112);
    // At y 112 it would run into the separator heading at y 120, so it starts hidden.
    labelPSam7_->hide();
    labelPSam10_ = label(p, "LabelPSam10", QStringLiteral("Postskiljande tecken:"), 10, 120);
    const char* sepLabels[3] = {"LabelPSam11", "LabelPSam12", "LabelPSam13"};
    const char* sepEdits[3] = {"EditPSam4", "EditPSam5", "EditPSam6"};
    const QString sepTexts[3] = {QStringLiteral("Före uppslagen text"),
                                 QStringLiteral("Före kommentar"), QStringLiteral("Radförlängning")};
    // The spaces are for the eye: listSeparators removes them, so " / " gives the one byte "/".
    // The middle text holds a single backslash, and the three match the defaults of
    // ListSeparators.
    const QString sepDefaults[3] = {QStringLiteral(" / "), QStringLiteral(" \\ "),
                                    QStringLiteral("+")};
    // Rows lie 26 apart, and a field sits 3 above its label so that the texts line up: for i = 2
    // the label is at y 198 and the field at y 195.
    for (int i = 0; i < 3; ++i) {
        labelSep_[i] = label(p, sepLabels[i], sepTexts[i], 10, 146 + 26 * i);
        editSep_[i] = edit(p, sepEdits[i], sepDefaults[i], QRect(170, 143 + 26 * i, 50, 22));
    }
    checkComments_ = check(p, "CheckBoxPSam1", QStringLiteral("Med kommentarer"),
                           QRect(250, 144, 200, 22));
    checkUtf8_ = check(p, "CheckBoxPSam2", QStringLiteral("Omvandling till UTF8"),
                       QRect(250, 170, 200, 22));
    checkUtfList_ = check(p, "CheckBoxPSam3", QStringLiteral("UTF-lista"),
                          QRect(250, 196, 200, 22));
    buttonPSam4_ = button(p, "ButtonPSam4", QStringLiteral("Kör"), QRect(540, 184, 90, 26));
    buttonPSam5_ = button(p, "ButtonPSam5", QStringLiteral("Avbryt"), QRect(540, 216, 90, 26));

    connect(buttonPSam1_, &QPushButton::clicked, this, f_.guard([this] { ButtonPSam1Click(); }));
    connect(buttonPSam3_, &QPushButton::clicked, this, f_.guard([this] { ButtonPSam3Click(); }));
    connect(buttonPSam4_, &QPushButton::clicked, this, f_.guard([this] { ButtonPSam4Click(); }));
    connect(buttonPSam5_, &QPushButton::clicked, this, f_.guard([this] { ButtonPSam5Click(); }));
    // Connected after the fields got their first texts, so building the panel does not run the
    // change handlers. textChanged also fires when code sets the text, so a name filled in by a
    // program counts like a typed one.
    connect(editPSam1_, &QLineEdit::textChanged, this, [this] { EditPSam1Change(); });
    connect(editPSam3_, &QLineEdit::textChanged, this, [this] { EditPSam3Change(); });
    // A click leaves the text as it is and gives no textChanged, so the filter calls the same
    // handler for it.
    editPSam1_->installEventFilter(new ClickFilter(this, [this] { EditPSam1Change(); }));
    editPSam3_->installEventFilter(new ClickFilter(this, [this] { EditPSam3Change(); }));
}

// Widgets needed after the building are kept in members; the two fixed titles and the buttons are
// left to the panel, which owns them.
void LexToolsUi::buildCheckPanel() {
    panelTx_->setFrameShape(QFrame::Panel);
    panelTx_->setAutoFillBackground(true);
    QWidget* p = panelTx_;
    label(p, "LabelTx1", QStringLiteral("Denna procedure genomsöker en fil och listar"), 10, 8,
          true);
    label(p, "LabelTx2", QStringLiteral("alla ord som inte finns med i Lexikon1"), 10, 28, true);
    label(p, "LabelTx3", QStringLiteral("InfilNamn"), 10, 58);
    editTx1_ = edit(p, "EditTx1", QString(), QRect(10, 76, 350, 22));
    auto* browse = button(p, "ButtonTx3", QStringLiteral("Bläddra"), QRect(370, 75, 90, 24));
    checkTx1_ = check(p, "CheckBoxTx1", QStringLiteral("Töm Utfilruta och ange ord bara en gång "),
                      QRect(10, 108, 400, 22));
    checkTx2_ = check(p, "CheckBoxTx2", QStringLiteral("Omkoda till UTF8"),
                      QRect(10, 134, 400, 22));
    auto* cancel = button(p, "ButtonTx1", QStringLiteral("Avbryt"), QRect(270, 172, 90, 26));
    auto* run = button(p, "ButtonTx2", QStringLiteral("KÖR"), QRect(370, 172, 90, 26));
    connect(browse, &QPushButton::clicked, this, f_.guard([this] { ButtonTx3Click(); }));
    // Hiding the panel leaves the file name and the check boxes as they stand.
    connect(cancel, &QPushButton::clicked, this, [this] { panelTx_->hide(); });
    connect(run, &QPushButton::clicked, this, f_.guard([this] { ButtonTx2Click(); }));
}

// Built like the check panel: the four fields and the warning are kept in members, the rest
// belongs to the panel alone.
void LexToolsUi::buildMergePanel() {
    panelList_->setFrameShape(QFrame::Panel);
    panelList_->setAutoFillBackground(true);
    QWidget* p = panelList_;
    label(p, "LabelPSamList1", QStringLiteral("Sammanläggning av listor"), 10, 6, true);
    label(p, "LabelPSamList2",
          QStringLiteral("Läser en rad i första listan,stegar fram listans bredd,lägger"), 10, 26);
    label(p, "LabelPSamList3",
          QStringLiteral("till motsvarande rad i andra listan och lägger summan i Utfilrutan."),
          10, 42);
    label(p, "LabelPSamList9", QStringLiteral("Används endast för oformaterade listor"), 10, 60);
    label(p, "LabelPSamList4", QStringLiteral("Filen med första listan:"), 10, 82);
    editList1_ = edit(p, "EditPSamList1", QString(), QRect(10, 98, 420, 22));
    auto* b1 = button(p, "ButtonPSamList1", QStringLiteral("Bläddra"), QRect(440, 97, 90, 24));
    label(p, "LabelPSamList5", QStringLiteral("Filen med andra listan:"), 10, 124);
    editList2_ = edit(p, "EditPSamList2", QString(), QRect(10, 140, 420, 22));
    auto* b2 = button(p, "ButtonPSamList2", QStringLiteral("Bläddra"), QRect(440, 139, 90, 24));
    label(p, "LabelPSamList8", QStringLiteral("Listskiljande tecken"), 10, 170);
    // The leading space is part of this default.
    editListSep_ = edit(p, "EditPSamList4", QStringLiteral(" /"), QRect(310, 167, 60, 22));
    label(p, "LabelPSamList6", QStringLiteral("Första listans bredd i antal tecken:"), 10, 196);
    editListWidth_ = edit(p, "EditPSamList3", QStringLiteral("40"), QRect(310, 193, 60, 22));
    labelPSamList7_ = label(p, "LabelPSamList7",
                            QStringLiteral("Du måste ange filnamn för två listor."), 10, 226);
    // Red through the palette: a style sheet would keep the label's font
    // from following the window's.
    QPalette red = labelPSamList7_->palette();
    // WindowText is the colour role QLabel draws its text with. The change is made in a copy, so
    // it has no effect until setPalette.
    red.setColor(QPalette::WindowText, Qt::red);
    labelPSamList7_->setPalette(red);
    labelPSamList7_->hide();
    // The warning keeps the left of the bottom row; the buttons keep the right.
    auto* cancel = button(p, "ButtonPSamList3", QStringLiteral("Avbryt"), QRect(340, 224, 90, 26));
    auto* run = button(p, "ButtonPSamList4", QStringLiteral("KÖR"), QRect(440, 224, 90, 26));
    connect(b1, &QPushButton::clicked, this, f_.guard([this] { ButtonPSamList1Click(); }));
    connect(b2, &QPushButton::clicked, this, f_.guard([this] { ButtonPSamList2Click(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { panelList_->hide(); });
    connect(run, &QPushButton::clicked, this, f_.guard([this] { ButtonPSamList4Click(); }));
}

// toUtf8 gives the same bytes under any system locale. Bias is read at each call, so the one-byte
// form follows the code in use at that moment.
std::string LexToolsUi::fileName(const QString& utf8) const {
    // Names are UTF-8 as typed; a file made elsewhere under its one-byte name is found too.
    return nameOnDisk(utf8.toUtf8().toStdString(), f_.code.Bias);
}

// The lines go over as one text, "a", "b", "c" as "a\nb\nc". An empty list leaves the box
// untouched, and with it a message still shown in Edit5.
void LexToolsUi::appendOutput(const QStringList& lines) {
    if (lines.isEmpty()) return;
    f_.SynEdit2()->appendLine(lines.join(QLatin1Char('\n')));
}

// The sink keeps a reference to the list, so the list must outlive it. The text is converted at
// once, so the caller may reuse its buffer after the call.
LineSink LexToolsUi::collectInto(QStringList& lines) {
    return [&lines](std::string_view l) { lines.append(displayText(l)); };
}

// repaint draws at once, where update would wait for the event loop, which does not run while a
// tool keeps the window's thread busy. The bar must exist before the function is called, so
// ensureBuilt comes first.
ProgressFn LexToolsUi::progress() {
    return [this](int p) {
        bar_->setValue(p);
        bar_->repaint();
    };
}

// Keeps the line at its design place while the message fits, then moves it left, and cuts it only
// when it fills the window. At scale 1 in a window 900 wide, room is 895: a text of 300 gives left
// 240 and width 640, a text of 700 gives left 179 and width 716, and a text of 1000 gives left 0
// and width 895.
void LexToolsUi::fitStatusLine() {
    const int room = f_.width() - 5;
    const int want = std::max(f_.scale.x(640), edit3_->fontMetrics().horizontalAdvance(edit3_->text()) + 16);
    const int left = std::max(0, std::min(f_.scale.x(240), room - want));
    edit3_->setGeometry(left, edit3_->y(), std::min(want, room - left), edit3_->height());
}

// Takes design coordinates and scales them here. The value is reset before the bar is shown, so
// the end of an earlier run does not flash up, and raise brings it above the panels.
void LexToolsUi::placeBar(int left, int top) {
    bar_->move(f_.scale.x(left), f_.scale.y(top));
    bar_->setValue(0);
    bar_->show();
    bar_->raise();
}

// Lex2offClick is called only while Lexicon 2 is being searched, so a tool can ask for this
// without knowing the present state.
void LexToolsUi::switchLexicon2Off() {
    if (!f_.lex.Lex2Sok) return;
    lexicon_.Lex2offClick();
}

} // namespace vokabo
