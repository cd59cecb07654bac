/*
 * Joins the look-up widgets to the look-up itself and shows its results. A change in Edit1 goes to
 * lookup_, the outcome is left in view and st, and syncView copies view to the widgets; syncing_
 * keeps that copying from starting a new look-up. Clicks and mouse moves on the boxes and labels
 * arrive through eventFilter. The constructor makes widgets and helpers, startUp then opens the
 * two default lexicons, and activate reads the lexicon list the first time and the settings every
 * time. What is written to a widget but not to view lasts until the next syncView.
 */
#include "lexicon/ui/lexicon_ui.h"

#include "language/hunspell/hunspell_dictionary.h"

#include <QAction>
#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/tform1.h"
#include "lexicon/colour_codes.h"
#include "textcode/files.h"
#include "app/components.h"
#include "lexicon/ui/lookup_key_step.h"
#include "lexicon/ui/qt_output_editor.h"

namespace vokabo {

// A plain colour has red in the lowest byte, then green, then blue: 0x0000FF is full red. For a
// system colour the low byte is an index, and an index not listed gives the window colour.
QColor toQColor(Colour c) {
    if (isSystemColour(c)) {
        switch (c & 0xFF) {
        case 0x05: return QPalette().color(QPalette::Base);   // window
        case 0x0F: return QPalette().color(QPalette::Button); // button face
        case 0x1B: return QColor(0xD7, 0xE4, 0xF2);           // inactive caption gradient
        default: return QPalette().color(QPalette::Window);
        }
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {

void setColours(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    // syncView calls this for many widgets at each look-up; leaving an unchanged palette alone
    // spares the change event and repaint that setPalette brings.
    if (p.color(role) == c) return;
    p.setColor(role, c);
    w->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    // Labels are often made with no text; the least width of 20 gives them an area all the same.
    l->resize(std::max(l->sizeHint().width(), 20), 15);
    return l;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& g, const QString& text) {
    return makeComponent<QLineEdit>(parent, QString::fromLatin1(name), g, text);
}

} // namespace

LexiconUi::LexiconUi(TForm1& form) : QObject(&form), f_(form) {
    setObjectName(QStringLiteral("lexiconUi"));
    buildLookupWidgets();
    editor_ = std::make_unique<QtOutputEditor>(form);
    dictionaries_ = std::make_unique<HunspellSource>();
    // The objects are made in this order because each is handed earlier ones: the look-up gets the
    // dictionaries, and the input gets look-up and editor.
    lookup_ = std::make_unique<Lookup>(f_.lex, st, view, f_.code, paths());
    lookup_->useDictionaries(dictionaries_.get());
    input_ = std::make_unique<LookupInput>(*lookup_, *editor_, paths());
    // Must come before Edit1 is connected: it makes visaLex1_, which syncView uses without a null
    // check when there is a remark.
    buildPanels();

    // Edit1: whatever changes it, typing into it too, runs the look-up.
    connect(Edit1(), &QLineEdit::textChanged, this, f_.guard([this] { Edit1Change(); }));
    for (int k = 1; k <= 3; ++k) {
        QLineEdit* b = EditPAlt(k);
        // Without tracking, Qt reports mouse moves only while a button is held, and the boxes
        // would not widen under a moving mouse.
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    PanelAlt1()->setMouseTracking(true);
    // Needed for the panel colour set in syncView: without it the widget does not fill its ground
    // from the palette's Window role.
    PanelAlt1()->setAutoFillBackground(true);
    PanelAlt1()->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(LabelPAlt1()), static_cast<QWidget*>(LabelPAlt2()),
                       static_cast<QWidget*>(Label1()), static_cast<QWidget*>(Label2()),
                       static_cast<QWidget*>(Label13()), static_cast<QWidget*>(Label14())})
        w->installEventFilter(this);

    OutputBox* box = f_.SynEdit2();
    keyStep_ = std::make_unique<LookupKeyStep>(*this, *input_, *box);
    // The box gets a plain pointer while keyStep_ keeps the ownership, so the step must live as
    // long as keys can reach it.
    box->keys().add(KeyStage::Lookup, keyStep_.get());
    box->addMouseUpHook([this](Qt::MouseButton, ShiftState, QPoint) { keyStep_->selectionLookUp(); });
    box->addMouseEnterHook([this] { hideTransient(); });
}

// Defined here, where the classes held by the unique_ptr members are complete, as their deletion
// requires.
LexiconUi::~LexiconUi() = default;

void LexiconUi::buildLookupWidgets() {
    QWidget* client = f_.client();
    panelAlt1_ = new QFrame(client);
    panelAlt1_->setObjectName(QStringLiteral("PanelAlt1"));
    panelAlt1_->setFrameShape(QFrame::Panel);
    panelAlt1_->setFrameShadow(QFrame::Raised);
    panelAlt1_->setGeometry(1, 0, 215, 102);
    // "Återgå" above the three boxes and "Fler Alternativ" below them, all
    // inside the panel's frame.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = QStringLiteral("EditPAlt%1").arg(i + 1).toLatin1();
        // The boxes are 22 high and lie edge to edge: 16, 38 and 60, ending at 82. The lower label
        // at 83 is 15 high and still fits the panel's 102.
        const int tops[] = {16, 38, 60};
        editPAlt_[i] = makeEdit(panelAlt1_, name.constData(), QRect(15, tops[i], 200, 22),
                                QStringLiteral("Utordruta"));
    }
    labelPAlt1_ = makeLabel(panelAlt1_, "LabelPAlt1", 15, 0, QString());
    labelPAlt1_->hide();
    labelPAlt2_ = makeLabel(panelAlt1_, "LabelPAlt2", 15, 83, QString());

    edit1_ = makeEdit(client, "Edit1", QRect(1, 104, 99, 24), QStringLiteral("Inordruta"));
    edit2_ = makeEdit(client, "Edit2", QRect(104, 104, 104, 24), QStringLiteral("Uppslagsord"));

    synEdit3_ = new QPlainTextEdit(client);
    synEdit3_->setObjectName(QStringLiteral("SynEdit3"));
    synEdit3_->setGeometry(240, 1, 530, 96);
    synEdit3_->setPlainText(QStringLiteral("Kommentarer"));
    synEdit3_->setLineWrapMode(QPlainTextEdit::NoWrap);

    label1_ = makeLabel(client, "Label1", 240, 98, QString());
    label2_ = makeLabel(client, "Label2", 280, 98, QString());
    label13_ = makeLabel(client, "Label13", 240, 113, QString());
    label14_ = makeLabel(client, "Label14", 280, 113, QString());
    label22_ = makeLabel(client, "Label22", 600, 113, QString());
}

// Label2 and Label14 take the folders of the lexicons that the start opens
// right after; a caption measured for them first would never be seen.
void LexiconUi::SetCaptions() {
    TForm1::setLabelCaption(label1_, QStringLiteral("Lex1:"));
    TForm1::setLabelCaption(label22_, QString());
    TForm1::setLabelCaption(label13_, QStringLiteral("Lex2:"));
    TForm1::setLabelCaption(labelPAlt1_, QStringLiteral("Återgå"));
    TForm1::setLabelCaption(labelPAlt2_, QStringLiteral("Fler Alternativ"));
}

void LexiconUi::startUp() {
    SetCaptions();
    // The look-up state and the switches get their start values before any lexicon is opened
    // further down.
    st.SokBytMod = false;
    st.MarkSokOk = true;
    LexiconState& lex = f_.lex;
    lex.Lex2Sok = lex.Lex2Aktiv = true;
    lex.TeckBias = lex.Lex1Bias = lex.Lex2Bias = 0;

    const std::string& sep = paths().Sep;
    lex.OrdFrasFil = f_.app.TillbDir + sep + "OrdFras.tab";
    lex.OrdFras2Fil = f_.app.TillbDir + sep + "OrdFras2.tab";
    // The later folder wins: a phrase table beside Lexicon 1 replaces one beside Lexicon 2, which
    // replaces the one in TillbDir. Each of the two files is judged separately, so they may come
    // from different folders.
    for (const std::string& dir : {lex.Lex2Dir, lex.Lex1Dir}) {
        if (dir.empty()) continue; // no lexicon is open yet at start-up
        if (fileExists(dir + sep + "OrdFras.tab")) lex.OrdFrasFil = dir + sep + "OrdFras.tab";
        if (fileExists(dir + sep + "OrdFras2.tab")) lex.OrdFras2Fil = dir + sep + "OrdFras2.tab";
    }
    const QString qsep = QString::fromStdString(sep);
    // The handlers below open what these paths name, so both must be set first. They are relative
    // paths, such as lex/sven/aalt.lex where the separator is a slash.
    setLexPath(false, QStringLiteral("lex") + qsep + "sven" + qsep + "aalt.lex");
    setLexPath(true, QStringLiteral("lex") + qsep + "ensv" + qsep + "aalt.lex");
    if (panelTab1_) panelTab1_->hide();
    // Both flags are cleared before the opening; clearing them afterwards would wipe anything the
    // opening had set.
    lex.UtfLex = false;
    lex.PunktLex = false;
    ButtonPLex2Click();
    ButtonP2Lex2Click();

    edit2_->setFont(f_.font());
    for (QLineEdit* e : editPAlt_) e->setFont(f_.font());
}

void LexiconUi::activate(bool first) {
    if (first) {
        const std::string& sep = paths().Sep;
        const std::string& prog = f_.app.ProgDir;
        const std::string& tillb = f_.app.TillbDir;
        // The lexicon list: the first of these that exists.
        const std::string candidates[] = {prog + sep + "lex" + sep + "lexlista.tab",
                                          tillb + sep + "lexlista.tab", prog + "/lex/lexlistaU.tab",
                                          tillb + "/lexlistaU.tab"};
        for (const std::string& c : candidates) {
            if (!fileExists(c)) continue;
            f_.lex.LexlistaFil = c;
            // Reads the names without opening a pair. The search ends with the first file found,
            // so lists are not merged.
            LasLexlista(0);
            break;
        }
        for (QLabel* l : {label2_, label14_}) {
            l->setProperty("fixedWidth", true);
            l->resize(300, l->height());
        }
    }
    // Runs at every activation, so the window place and lexicons named in the settings are applied
    // again each time.
    LasInst();
}

void LexiconUi::hideTransient() {
    // Both pop-ups are made together, so one null check covers the two.
    if (!pathPopup1_) return;
    pathPopup1_->hide();
    pathPopup2_->hide();
}

// The comment box and its remark end before the buttons beside them, which
// a large font moves left into them when the window can grow no wider.
void LexiconUi::outputLaidOut(const QRect&) {
    // The box may reach its full 530, but ends 4 before a button to its right. Unscaled with the
    // box at 240, the limit is 770; a button at 776 allows 772 and changes nothing, while one at
    // 760 brings the end to 756.
    int right = synEdit3_->x() + f_.scale.x(530);
    for (QWidget* b : {static_cast<QWidget*>(visaLex1_),
                       f_.client()->findChild<QWidget*>(QStringLiteral("ButtonFindList"), Qt::FindDirectChildrenOnly)})
        if (b && b->x() > synEdit3_->x())
            right = std::min(right, b->x() - f_.scale.x(4));
    synEdit3_->resize(right - synEdit3_->x(), synEdit3_->height());
    if (editCom1_) editCom1_->resize(right - editCom1_->x(), editCom1_->height());
}

const PathStyle& LexiconUi::paths() const { return f_.app; }

void LexiconUi::showToolResult(const std::string& box1, const std::string& headword) {
    // Goes straight to the widgets and past view, so the next syncView puts the look-up's own
    // texts back.
    EditPAlt(1)->setText(QString::fromStdString(box1));
    if (!headword.empty()) {
        Edit2()->resize(f_.scale.x(128), Edit2()->height());
        Edit2()->setText(QString::fromStdString(headword));
    }
}

int LexiconUi::appendAlternatives(const std::vector<std::string>& lines) {
    const int first = lookup_->appendAlternatives(lines);
    // The added lines become visible only through this; the number returned is the one the look-up
    // gave.
    syncView();
    return first;
}

void LexiconUi::showPredictions(const std::array<std::string, 3>& items, int count) {
    // Boxes beyond count keep what they show, and a count above 3 is cut to the three boxes there
    // are.
    for (int i = 0; i < count && i < 3; ++i) {
        view.box[i].text = items[i];
        view.box[i].font = kBlack;
        view.box[i].visible = true;
    }
    // AltAntal is raised to one more than the number of predictions, 3 for two and 4 for three.
    // The max keeps a higher value from an earlier look-up.
    if (count >= 2) st.AltAntal = std::max(st.AltAntal, 3);
    if (count >= 3) st.AltAntal = std::max(st.AltAntal, 4);
    syncView();
}

void LexiconUi::clearPredictions(const std::array<std::string, 3>& items, int count) {
    bool changed = false;
    for (int i = 0; i < count && i < 3; ++i) {
        // A box is emptied only if it still holds the prediction put there; one that a look-up has
        // filled since keeps its text.
        if (view.box[i].text != items[i]) continue;
        view.box[i].text.clear();
        changed = true;
    }
    if (changed) syncView();
}

void LexiconUi::clearResultBoxes() {
    // Empties the widgets but not view, so the texts return with the next syncView unless view has
    // changed.
    for (int i = 1; i <= 3; ++i) EditPAlt(i)->clear();
}

void LexiconUi::Edit1Change() {
    // The first check stops the change signal that syncView itself causes. The second leaves a
    // text that the look-up already has without a new search.
    if (syncing_) return;
    const std::string text = Edit1()->text().toStdString();
    if (text == view.Edit1) return;
    lookup_->setEdit1(text);
    syncView();
}

void LexiconUi::showComment(const std::vector<std::string>& lines) {
    view.comments = lines;
    // These lines are plain text, so a mark left by an earlier rich comment must not remain.
    view.commentRich = false;
    syncView();
}

void LexiconUi::setCommentBoxVisible(bool visible) {
    // Kept in view as well, because syncView sets the visibility from there and would otherwise
    // undo this.
    view.SynEdit3Visible = visible;
    synEdit3_->setVisible(visible);
}

void LexiconUi::syncView() {
    // Set for the whole copying: setText on Edit1 emits textChanged at once, which would run the
    // look-up again from inside its own display.
    syncing_ = true;
    if (Edit1()->text().toStdString() != view.Edit1)
        Edit1()->setText(QString::fromStdString(view.Edit1));
    Edit2()->setText(QString::fromStdString(view.Edit2));
    setColours(Edit2(), QPalette::Base, toQColor(view.Edit2Colour));
    const QColor panel = toQColor(view.PanelColour);
    setColours(PanelAlt1(), QPalette::Window, panel);
    // The paging labels stay readable on the dark blue of Lexicon 2.
    const int luma = (299 * panel.red() + 587 * panel.green() + 114 * panel.blue()) / 1000;
    const QColor ink = luma < 128 ? Qt::white : Qt::black;
    for (QLabel* l : {LabelPAlt1(), LabelPAlt2()}) setColours(l, QPalette::WindowText, ink);
    for (int k = 0; k < 3; ++k) {
        QLineEdit* b = EditPAlt(k + 1);
        const BoxView& v = view.box[k];
        const QString t = QString::fromStdString(v.text);
        // Setting the same text again would move the cursor. For a new text the cursor goes to the
        // front, so that a long translation shows its beginning.
        if (b->text() != t) {
            b->setText(t);
            b->setCursorPosition(0);
        }
        b->setVisible(v.visible);
        setColours(b, QPalette::Text, toQColor(v.font));
        setColours(b, QPalette::Base, toQColor(v.background));
    }
    LabelPAlt1()->setVisible(view.LabelPAlt1Visible);
    LabelPAlt2()->setVisible(view.LabelPAlt2Visible);

    QPlainTextEdit* com = SynEdit3();
    com->setVisible(view.SynEdit3Visible);
    QStringList lines;
    for (const auto& l : view.comments) lines << QString::fromStdString(l);
    const QString text = lines.join(QLatin1Char('\n'));
    // An unchanged comment is left alone, so the user's scroll position and selection last through
    // other updates.
    if (com->toPlainText() != text) {
        com->setPlainText(text);
        com->moveCursor(QTextCursor::Start);
    }
    // The remark line is made with the first remark.
    if (QLineEdit* e = view.EditCom1Visible ? ensureRemarkLine() : editCom1_) {
        e->setText(QString::fromStdString(view.EditCom1));
        e->setVisible(view.EditCom1Visible);
        if (view.EditCom1Visible) {
            e->raise();
            // At a large font "Visa lexikon" reaches over the remark's end.
            if (!visaLex1_->isHidden()) visaLex1_->raise();
        }
    }
    // The remark lies over the top of the comment box; the box then starts
    // below it, so that no comment line is hidden behind the remark.
    const int top = view.EditCom1Visible ? editCom1_->y() + editCom1_->height() : 1;
    const QRect g = com->geometry();
    // The lower edge stays at 97 while the top moves. Unscaled, a remark from 1 to 25 leaves the
    // box 72 high; without one it is 96.
    if (g.y() != top) com->setGeometry(g.x(), top, g.width(), f_.scale.y(97) - top);
    // The mouse grid stays in front of a look-up's remark while the user writes with it.
    if (auto* grid = f_.component<QWidget>(QStringLiteral("PanelMus")); grid && !grid->isHidden()) grid->raise();
    keepWebListInFront();
    // A message for Label22 is shown once: it is emptied here so that later updates do not raise
    // the label again.
    if (!view.Label22.empty()) {
        TForm1::setLabelCaption(Label22(), QString::fromStdString(view.Label22));
        Label22()->raise();
        view.Label22.clear();
    }
    // Cleared before the hook below runs, so that a change of Edit1 made there is taken as a real
    // one.
    syncing_ = false;
    // A new look-up from Edit1 brings the media of the word.
    if (st.lookups != lookupsSeen_) {
        // Noted before the hook is called; a syncView from inside it then finds nothing new and
        // does not call it a second time.
        lookupsSeen_ = st.lookups;
        // A media file that cannot be read is told about; the key that made
        // the look-up still goes into the text.
        if (st.OrdUppslag && afterLookUp) f_.runGuarded(afterLookUp);
    }
}

void LexiconUi::EditPAltClick(int k) {
    keyStep_->ownEdit([&] { input_->EditPAltClick(k); });
    syncView();
}

void LexiconUi::LabelPAlt1Click() {
    lookup_->LabelPAlt1Click();
    syncView();
}

void LexiconUi::LabelPAlt2Click() {
    lookup_->LabelPAlt2Click();
    syncView();
}

void LexiconUi::boxMouseMove(int k) {
    QLineEdit* b = EditPAlt(k);
    // Pointing at a box is enough to give it the focus, also when its text is short and nothing is
    // widened.
    b->setFocus();
    // Up to 20 characters the panel keeps its size. A longer text widens panel and boxes together
    // and brings the panel in front of its neighbours.
    if (b->text().size() < 21) return;
    QFrame* p = PanelAlt1();
    p->resize(f_.scale.x(680), p->height());
    p->raise();
    for (int i = 1; i <= 3; ++i) EditPAlt(i)->resize(f_.scale.x(650), EditPAlt(i)->height());
    keepWebListInFront();
}

// The web list, open over the result boxes, stays in front of the widened
// result panel and the remark line until a choice, Escape or a click closes it.
void LexiconUi::keepWebListInFront() {
    // The list may not exist or may be hidden, and is then left alone.
    if (auto* list = f_.findChild<QWidget*>(QStringLiteral("ListBoxWebLista")); list && !list->isHidden())
        list->raise();
}

// The panel gets moves of its own when the mouse is beside the boxes. That narrows what
// boxMouseMove widened, with the boxes at 220 inside a panel of 253.
void LexiconUi::panelMouseMove() {
    QFrame* p = PanelAlt1();
    p->resize(f_.scale.x(253), p->height());
    for (int i = 1; i <= 3; ++i) EditPAlt(i)->resize(f_.scale.x(220), EditPAlt(i)->height());
}

// Returns false in every case, so the widgets still handle the events themselves, such as placing
// the cursor in a clicked box.
bool LexiconUi::eventFilter(QObject* w, QEvent* e) {
    const QEvent::Type t = e->type();
    auto run = [this](auto&& f) { f_.runGuarded(f); };
    for (int k = 1; k <= 3; ++k) {
        if (w != EditPAlt(k)) continue;
        if (t == QEvent::MouseButtonRelease) run([this, k] { EditPAltClick(k); });
        else if (t == QEvent::MouseMove || t == QEvent::Enter) boxMouseMove(k);
        return false;
    }
    if (w == PanelAlt1() && t == QEvent::MouseMove) panelMouseMove();
    if (t == QEvent::MouseButtonRelease) {
        // Clicks act on release. The labels of a lexicon, name and folder alike, open that
        // lexicon's panel.
        if (w == LabelPAlt1()) run([this] { LabelPAlt1Click(); });
        else if (w == LabelPAlt2()) run([this] { LabelPAlt2Click(); });
        else if (w == Label1() || w == Label2()) run([this] { Lex1ValClick(); });
        else if (w == Label13() || w == Label14()) run([this] { Lex2ValClick(); });
        else if (w->property("acceptsLex2").toBool()) run([this] { LabelP2Lex2Click(); });
    }
    if (t == QEvent::Enter) {
        if (w == Label2()) showPathPopup(Label2(), false);
        else if (w == Label14()) showPathPopup(Label14(), true);
    }
    return false;
}

void LexiconUi::showPathPopup(QLabel* label, bool second) {
    // Captions of up to 20 characters get no pop-up. For longer ones the boxes are made at the
    // first need, and hideTransient takes them away when the mouse enters the output box.
    if (label->text().size() <= 20) return;
    ensureHiddenEdits();
    QLineEdit* e = second ? pathPopup2_ : pathPopup1_;
    e->move(label->x(), label->y() - 10);
    e->setText(label->text());
    e->show();
    e->raise();
}

void LexiconUi::focusOutputBox() { editor_->focus(); }

} // namespace vokabo
