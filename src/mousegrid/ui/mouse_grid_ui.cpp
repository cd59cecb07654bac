#include "mousegrid/ui/mouse_grid_ui.h"

#include <cmath>

#include <QEnterEvent>
#include <QEvent>
#include <QFontInfo>
#include <QMouseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/font_panel.h"
#include "app/qt_text.h"
#include "app/tform1.h"
#include "input/ui/char_input.h"
#include "input/ui/widget_colours.h"
#include "textcode/files.h"

namespace vokabo {
namespace {

constexpr const char* kCell = "gridCell";
// The grid's design size: the cells and the mode buttons at their right, and
// one line for the character's name below.
// It ends where "Visa lexikon" begins.
constexpr int kPanelX = 334, kPanelWidth = 442, kPanelHeight = 156, kCellsHeight = 140;
constexpr int kButtonX = 372, kButtonWidth = 68;

} // namespace

MouseGridUi::MouseGridUi(TForm1& form, CharInput& input) : f_(form), in_(input) {
    panel_ = f_.addPanel(QStringLiteral("PanelMus"), QRect(kPanelX, 0, kPanelWidth, kPanelHeight));
    in_.setGridPanel(panel_);
    // Where the pointer was before it reached Sh: moves over the panel's gaps count too.
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);
    // What the panel holds comes when the grid or a board first uses it
    // (ensureBuilt), the 128 cells when the grid first shows them (buildCells).
    f_.buildWhenAsked([this] { buildCells(); });
    f_.onAction(QStringLiteral("Musskrift"), [this] { MusskriftClick(); });
    f_.onAction(QStringLiteral("MenuItem8"), [this] { MusskriftClick(); });
    // A board or a lexicon that loads other tables while the grid is open.
    in_.onLoaded([this] {
        if (cells_[0] && !panel_->isHidden()) FillMouseGrid();
    });
    in_.onPage([this](const std::vector<std::string>& page) {
        if (!cells_[0]) {
            page_ = page; // the cells show it when they are made
            return;
        }
        showPage(page);
    });
}

void MouseGridUi::ensureBuilt() {
    if (centre_) return;
    // Made first, so that the cells lie over it until a two-byte write hides it.
    info2_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditMusT000Str2"), QRect(32, 30, 80, 21),
                                      QStringLiteral("EditMusT000Str2"));
    centre_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditMusT0000"), QRect(175, 25, 42, 80));
    centre_->setReadOnly(true);
    centre_->setFocusPolicy(Qt::NoFocus);
    preview_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditMusT000a"), QRect(184, 40, 25, 21));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFocusPolicy(Qt::NoFocus);
    info_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditMusT000Str"), QRect(234, 90, 121, 21));
    info_->hide();
    sh_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelMusSh"), QRect(185, 10, 21, 15), QStringLiteral("Sh"));
    sh2_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelMusSh2"), QRect(185, 106, 21, 8));
    barLeft_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelMusTv"), QRect(161, 0, 10, 122));
    barRight_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelMusTh"), QRect(224, 10, 10, 122));
    for (QLabel* l : {sh_, sh2_}) colours::setBackground(l, colours::activeCaptionGradient());
    for (QLabel* l : {barLeft_, barRight_}) colours::setBackground(l, QColor(0xC0, 0xC0, 0xC0));
    for (QLabel* l : {sh_, sh2_, barLeft_, barRight_}) l->installEventFilter(this);
    mode_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonMus4"), QRect(kButtonX, 2, kButtonWidth, 25), QStringLiteral("MoveMod"));
    hex_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonMus3"), QRect(kButtonX, 27, kButtonWidth, 25), QStringLiteral("Hex"));
    tb2_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonMus5"), QRect(kButtonX, 52, kButtonWidth, 25), QStringLiteral("TB2"));
    close_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonMus1"), QRect(kButtonX, 112, kButtonWidth, 25), QStringLiteral("Stäng"));
    for (QPushButton* b : {hex_, close_}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    for (QPushButton* b : {mode_, hex_, tb2_, close_}) b->setFocusPolicy(Qt::NoFocus);
    name_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelMusNamn"), QRect(4, 139, kPanelWidth - 8, 15));
    name_->setProperty("fixedWidth", true);
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QWidget* w : {static_cast<QWidget*>(centre_), static_cast<QWidget*>(preview_)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(close_, &QPushButton::clicked, this, f_.guard([this] { ButtonMus1Click(); }));
    connect(hex_, &QPushButton::clicked, this, f_.guard([this] { ButtonMus3Click(); }));
    connect(mode_, &QPushButton::clicked, this, f_.guard([this] { ButtonMus4Click(); }));
    connect(tb2_, &QPushButton::clicked, this, f_.guard([this] { ButtonMus5Click(); }));
    connect(preview_, &QLineEdit::textChanged, this, f_.guard([this] { EditMusT000aChange(); }));
    for (QWidget* w : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        placeAtScale(f_, w);
        if (w != info_) w->show(); // the panel may be shown already
    }
}

void MouseGridUi::showPage(const std::vector<std::string>& page) {
    for (size_t k = 1; k <= page.size() && k < kGridCells; ++k)
        cells_[k]->setText(utf8(in_.shown(page[k - 1])));
}

void MouseGridUi::buildCells() {
    ensureBuilt();
    if (cells_[0]) return;
    for (int k = 1; k <= kGridCells; ++k) {
        auto* c = makeComponent<QLineEdit>(panel_, QStringLiteral("EditMusT%1").arg(k, 3, 10, QChar('0')),
                                           QRect(cellX(k), cellY(k), 17, 17));
        c->setFrame(false);
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setAlignment(Qt::AlignCenter);
        c->setTextMargins(0, 0, 0, 0);
        c->setMouseTracking(true);
        c->setProperty(kCell, k);
        c->installEventFilter(this);
        connect(c, &QLineEdit::textChanged, this, [this, c] { fitCell(c); });
        // Over the second info box and under the centre, as if made between them.
        c->stackUnder(centre_);
        placeAtScale(f_, c);
        c->show();
        cells_[k - 1] = c;
    }
    if (!page_.empty()) showPage(page_);
    page_.clear();
}

MouseGridUi::Cells& MouseGridUi::cells() {
    buildCells();
    return cells_;
}

QLineEdit* MouseGridUi::cell(int k) {
    buildCells();
    return cells_[k - 1];
}

void MouseGridUi::startUp() {
    st.KlickMod = true;
    st.HexMod = false;
}

bool MouseGridUi::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::Leave && watched == panel_) lastPointer_.reset(); // the next entry comes from outside
    if (t != QEvent::Enter && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return false;
    const QPointF at = static_cast<QSinglePointEvent*>(e)->globalPosition();
    f_.runGuarded([&] {
        if (const int k = watched->property(kCell).toInt(); k > 0) {
            if (t == QEvent::MouseButtonRelease)
                cellClick(k);
            else
                cellMouseMove(k);
        } else if (t == QEvent::Enter && (watched == sh_ || watched == sh2_)) {
            if (deliberateShiftEntry(at)) LabelMusShMouseEnter();
        } else if (t == QEvent::Enter && (watched == barLeft_ || watched == barRight_)) {
            centreBarEnter();
        } else if (t != QEvent::MouseButtonRelease && (watched == hex_ || watched == close_)) {
            cancelGesture();
        }
    });
    if (t != QEvent::MouseButtonRelease) lastPointer_ = at;
    return false;
}

bool MouseGridUi::deliberateShiftEntry(const QPointF& entry) const {
    if (!lastPointer_) return true; // from outside the grid
    const QPointF d = entry - *lastPointer_;
    return d.isNull() || std::abs(d.y()) > std::abs(d.x());
}

bool MouseGridUi::twoByteKind() const { return f_.lex.KodTyp == "255" || f_.lex.KodTyp == ".255"; }

// The grid's font: 11 pixels at the window's design font, grown with it.
void MouseGridUi::SetGridFont() {
    ensureBuilt();
    QFont font;
    font.setFamilies({QStringLiteral("Arial Unicode MS"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC")});
    fontScale_ = std::min(f_.scale.sx, f_.scale.sy);
    font.setPixelSize(qRound(11 * fontScale_));
    gridFont_ = font;
    setCellFont();
    preview_->setFont(font);
    info_->setFont(font);
    // The name is a caption: never smaller than the window's own.
    font.setPixelSize(std::max(font.pixelSize(), QFontInfo(f_.font()).pixelSize()));
    name_->setFont(font);
}

namespace {

// The width of the widest text's ink and advance, measured as shown: what the
// grid's font leaves open (the weight) is the window's.
int widest(const QFont& font, const QWidget* parent, std::initializer_list<QString> texts) {
    const QFontMetrics fm(font.resolve(parent->font()));
    int w = 0;
    for (const QString& t : texts) w = std::max({w, fm.horizontalAdvance(t), fm.boundingRect(t).width()});
    return w;
}

// The room a cell leaves for its text: a line edit keeps 2 px either side.
int textRoom(const QLineEdit* c) { return c->width() - 4; }

} // namespace

void MouseGridUi::setCellFont() {
    cellFont_ = gridFont_;
    if (st.HexMod) {
        // Every cell's two hex digits at one size.
        const int room = textRoom(cells()[0]);
        auto pairs = {QStringLiteral("AA"), QStringLiteral("BB"), QStringLiteral("CC"), QStringLiteral("DD"),
                      QStringLiteral("EE"), QStringLiteral("FF"), QStringLiteral("00"), QStringLiteral("88")};
        while (cellFont_.pixelSize() > 6 && widest(cellFont_, panel_, pairs) > room)
            cellFont_.setPixelSize(cellFont_.pixelSize() - 1);
    }
    for (QLineEdit* c : cells()) fitCell(c);
}

// A glyph wider or taller than its cell (‰, a ligature) is drawn smaller there.
void MouseGridUi::fitCell(QLineEdit* c) {
    if (cellFont_.pixelSize() <= 0) return; // the grid's font comes when it is first shown
    QFont font = cellFont_;
    const QString text = c->text().trimmed();
    while (font.pixelSize() > 6 && !text.isEmpty() &&
           (widest(font, panel_, {text}) > textRoom(c) ||
            QFontMetrics(font.resolve(panel_->font())).height() > c->height()))
        font.setPixelSize(font.pixelSize() - 1);
    if (c->font() != font) c->setFont(font);
}

int MouseGridUi::reservedTop() const {
    if (panel_->isHidden()) return 0;
    const int h = f_.scale.y(nameLineCovered() ? kCellsHeight : kPanelHeight);
    return panel_->y() + h + 2;
}

void MouseGridUi::outputLaidOut(const QRect&) {
    if (fontScale_ != 0 && fontScale_ != std::min(f_.scale.sx, f_.scale.sy)) SetGridFont(); // the window's font changed
    if (!panel_->isHidden()) fitPlace(); // a hidden grid is placed when it shows
}

// The name line lies below the cells. A board open below the grid keeps its
// top row in sight: the grid then ends at its cells, without the line.
bool MouseGridUi::nameLineCovered() const {
    const QWidget* board = f_.findChild<QWidget*>(QStringLiteral("PanelTBTang1"));
    const int full = f_.scale.y(kPanelHeight);
    const QRect line(panel_->x(), panel_->y() + f_.scale.y(kCellsHeight), panel_->width(), full - f_.scale.y(kCellsHeight));
    return board && !board->isHidden() && board->geometry().intersects(line);
}

// At a large font on a window that can grow no wider "Visa lexikon" moves
// left: the grid then moves left too, to end where the button begins, but
// not over the result boxes; and never past the window's right edge, where
// its buttons would be cut.
void MouseGridUi::fitPlace() {
    ensureBuilt();
    const bool covered = nameLineCovered();
    name_->setVisible(!covered);
    QRect g = panel_->geometry();
    g.setHeight(f_.scale.y(covered ? kCellsHeight : kPanelHeight));
    int x = f_.scale.x(kPanelX);
    if (const QWidget* visa = f_.findChild<QWidget*>(QStringLiteral("VisaLex1"))) x = std::min(x, visa->x() - g.width());
    if (const QWidget* results = f_.findChild<QWidget*>(QStringLiteral("PanelAlt1"))) x = std::max(x, results->geometry().right() + 2);
    if (const int room = f_.client()->width(); room > 0) x = std::min(x, room - g.width());
    g.moveLeft(std::max(0, x));
    if (g != panel_->geometry()) placeFitted(panel_, g, f_.scale);
}

const CharNames* MouseGridUi::names() {
    if (!namesRead_) {
        namesRead_ = true;
        const std::string file = f_.app.TillbDir + f_.app.Sep + kCharNamesFile;
        if (fileExists(file)) {
            try {
                names_ = std::make_unique<CharNames>(CharNames::read(file));
            } catch (const std::exception& e) {
                f_.showError(e); // told once; the grid goes on with the code points
            }
        }
    }
    return names_.get();
}

void MouseGridUi::showName(int k) {
    // In hex display a cell shows its code; the name is the character's.
    const std::string text = st.HexMod ? in_.shown(in_.tables().TeckenTab[cellCode(k, in_.two.ShiftMod)])
                                       : cells()[k - 1]->text().toStdString();
    const QString t = utf8(describeCharacters(text, names()));
    if (name_->text() != t) name_->setText(t);
}

void MouseGridUi::ClearGridColours() {
    for (QLineEdit* c : cells()) colours::setBackground(c, colours::window());
}

void MouseGridUi::FillMouseGrid() {
    const CharTables& t = in_.tables();
    for (int k = 1; k <= kGridCells; ++k) {
        const int code = cellCode(k, in_.two.ShiftMod);
        cells()[k - 1]->setText(st.HexMod ? QStringLiteral("%1").arg(code, 2, 16, QChar('0')).toUpper()
                                         : utf8(in_.shown(t.TeckenTab[code])));
    }
}

void MouseGridUi::MusskriftClick() {
    f_.clearWelcome();
    SetGridFont();
    ClearGridColours();
    // Loaded first, so that every cell shows what a click on it writes.
    in_.LoadCharTables();
    FillMouseGrid();
    panel_->show();
    panel_->raise();
    fitPlace();
    f_.layoutOutputBox();
}

void MouseGridUi::resetForCharacterTable() {
    st.HexMod = false;
    st.KlickMod = true;
    st.MusKlickad = false;
    if (!centre_) return; // made with the captions of these modes
    if (cells_[0] && gridFont_.pixelSize() > 0) setCellFont();
    hex_->setText(QStringLiteral("Hex"));
    tb2_->setText(QStringLiteral("TB2"));
    mode_->setText(QStringLiteral("MoveMod"));
    preview_->raise();
}

void MouseGridUi::ButtonMus1Click() {
    panel_->hide();
    f_.layoutOutputBox();
}

void MouseGridUi::ButtonMus3Click() {
    st.HexMod = !st.HexMod;
    hex_->setText(st.HexMod ? QStringLiteral("Tecken") : QStringLiteral("Hex"));
    if (gridFont_.pixelSize() > 0) setCellFont();
    FillMouseGrid();
}

void MouseGridUi::ButtonMus4Click() {
    st.KlickMod = !st.KlickMod;
    // As with the Hex button, the caption is the mode a click switches to.
    mode_->setText(st.KlickMod ? QStringLiteral("MoveMod") : QStringLiteral("KlickMod"));
}

void MouseGridUi::ButtonMus5Click() {
    CodeSettings& code = f_.code;
    if (code.AllaByteMod) {
        tb2_->setText(QStringLiteral("TB2"));
        code.AllaByteMod = false;
        // A two-byte kind needs TvaByteMod whatever this button says, so leaving the all-bytes
        // mode clears it only for other kinds.
        if (!twoByteKind()) code.TvaByteMod = false;
    } else {
        tb2_->setText(QStringLiteral("Normal"));
        code.AllaByteMod = true;
        code.TvaByteMod = true;
    }
}

void MouseGridUi::setCentreColour(bool armed) {
    colours::setBackground(centre_, armed ? QColor(255, 255, 0) : colours::window());
}

// Ends the gesture and empties the selection, so that nothing is left to type in one-byte mode.
// The previous zone is kept: after zone 5 and a cancel, entering zone 3 neither arms nor writes.
void MouseGridUi::cancelGesture() {
    gestureCancel(st);
    setCentreColour(false);
    setPreview({});
    in_.two.MusValTecken.clear();
}

void MouseGridUi::LabelMusShMouseEnter() {
    in_.two.ShiftMod = !in_.two.ShiftMod;
    const QColor c = in_.two.ShiftMod ? QColor(255, 0, 0) : colours::activeCaptionGradient();
    colours::setBackground(sh_, c);
    colours::setBackground(sh2_, c);
    FillMouseGrid();
    cancelGesture();
    colours::setBackground(cells()[0], in_.two.ShiftMod ? QColor(128, 0, 128) : colours::window());
}

void MouseGridUi::centreBarEnter() {
    if (st.KlickMod) {
        st.MusZon = 0;
        return;
    }
    // The write must come first, since the lines below clear the selection it uses.
    if (gestureAtCentre(st)) WriteMouseChar();
    in_.two.MusValTecken.clear();
    setPreview({});
    setCentreColour(false);
}

void MouseGridUi::selectCell(int k) {
    const int code = cellCode(k, in_.two.ShiftMod);
    in_.two.MusValTecken = in_.tables().TeckenTab[code];
    in_.two.MusValKod = static_cast<unsigned char>(code);
}

void MouseGridUi::cellMouseMove(int k) {
    showName(k);
    if (st.KlickMod) {
        selectCell(k);
        setPreview(in_.shown(in_.two.MusValTecken));
        return;
    }
    if (gestureOverCell(st, cellZone(k))) WriteMouseChar();
    selectCell(k);
    if (st.MusArmerad) {
        setPreview(in_.shown(in_.two.MusValTecken));
        setCentreColour(true);
        colours::setBackground(cells()[k - 1], QColor(0, 255, 255));
    } else {
        setPreview({});
        setCentreColour(false);
    }
}

void MouseGridUi::cellClick(int k) {
    if (!st.KlickMod) return;
    selectCell(k);
    // Set before the write, because a changed preview runs the handler that looks up the two-byte
    // code.
    setPreview(in_.shown(in_.two.MusValTecken));
    st.MusKlickad = true;
    WriteMouseChar();
}

void MouseGridUi::setPreview(const std::string& text) {
    ensureBuilt();
    const QString t = utf8(text);
    if (preview_->text() != t) preview_->setText(t); // the change handler runs
}

QString MouseGridUi::previewText() const { return preview_ ? preview_->text() : QString(); }

QLabel* MouseGridUi::LabelMusSh() {
    ensureBuilt();
    return sh_;
}

QLabel* MouseGridUi::LabelMusSh2() {
    ensureBuilt();
    return sh2_;
}

QLabel* MouseGridUi::LabelMusNamn() {
    ensureBuilt();
    return name_;
}

void MouseGridUi::placeInfo() {
    // Over the half opposite the selected code.
    const WindowScale& s = f_.scale;
    // Code 200 lies in the right half, so the field goes to the left at 41; code 65 puts it at
    // 234.
    info_->setGeometry(s.x(in_.two.MusValKod > 127 ? 41 : 234), s.y(90), s.x(121), info_->height());
}

void MouseGridUi::typeIntoOutput(const QString& text) {
    // One character at a time, so that a look-up sees each as a typed key.
    for (const char32_t c : text.toUcs4()) f_.SynEdit2()->typeText(QString::fromUcs4(&c, 1));
}

void MouseGridUi::WriteMouseChar() {
    ensureBuilt();
    TwoByteState& two = in_.two;
    CodeSettings& code = f_.code;
    if (two.TvaByteBuf.size() > 1) {
        two.TvaByteBuf.clear();
        code.TvaByteMod = false;
    }
    if (twoByteKind()) code.TvaByteMod = true;
    if (two.MusValKod == 0) {
        code.TvaByteMod = !code.TvaByteMod;
        two.TvaByteBuf.clear();
        two.MusValTecken.clear();
    }
    if (code.TvaByteMod) {
        if (two.TvaByteBuf.empty()) {
            infoText_ = QStringLiteral("Avvaktar next");
            info_->setText(infoText_);
            placeInfo();
        }
        info_->show();
        info_->raise();
        info2_->hide();
        if (two.MusValKod != 0) {
            std::string text;
            bool write = true;
            if (two.TvaByteKlar) {
                text = two.TvaByteRes;
            } else {
                two.TvaByteBuf.push_back(static_cast<char>(two.MusValKod));
                two.TvaByteRes = two.TvaByteBuf;
                write = two.TvaByteBuf.size() == 2;
                if (write) {
                    in_.LookupTwoByteCode();
                    text = two.TvaByteAlt.size() == 2 ? two.TvaByteAlt : two.TvaByteRes;
                }
            }
            if (write) {
                typeIntoOutput(utf8(displayText(text, 0)));
                // The character is written: nothing of it stays resolved for
                // the next click, which may show the same text (a group).
                two.TvaByteKlar = false;
                two.TvaByteBuf.clear();
                two.TvaByteRes.clear();
                two.TvaByteAlt.clear();
                two.TvaByteVis.clear();
                two.MusValTecken.clear();
            }
        }
    } else {
        const QString text = st.MusKlickad && !twoByteKind() ? utf8(in_.shown(two.MusValTecken))
                                                             : preview_->text();
        if (!two.MusValTecken.empty()) typeIntoOutput(text);
        st.MusKlickad = false;
        two.TvaByteBuf.clear();
        two.TvaByteRes.clear();
        two.TvaByteAlt.clear();
        two.TvaByteVis.clear();
    }
    st.MusArmerad = false;
    if (!st.KlickMod) ClearGridColours();
}

void MouseGridUi::EditMusT000aChange() {
    ensureBuilt();
    TwoByteState& two = in_.two;
    two.TvaByteKlar = false;
    info_->hide();
    const std::string preview = preview_->text().toStdString();
    const bool twoByte = f_.code.TvaByteMod;
    if (preview.size() > 2 || twoByte) {
        if (twoByte) {
            const int cs = f_.fontPanel().FontCharset;
            if ((cs == 134 || cs == 255 || twoByteKind()) && two.TvaByteBuf.size() == 1 && two.ShiftMod)
                in_.FillTwoBytePage();
            two.TvaByteRes = two.TvaByteBuf + static_cast<char>(two.MusValKod);
            in_.LookupTwoByteCode();
            infoText_ = utf8(displayText(two.TvaByteVis.empty() ? two.TvaByteRes : two.TvaByteVis, 0));
        } else {
            infoText_ = utf8(in_.shown(two.TvaByteBuf)) + preview_->text();
        }
        info_->setText(infoText_);
        placeInfo();
        if (twoByte) info_->show();
    }
    const CharTables& t = in_.tables();
    if (two.TvaByteBuf.empty() && twoByte && t.TeckenVisTab[two.MusValKod] != t.TeckenTab[two.MusValKod]) {
        placeInfo();
        infoText_ = utf8(in_.shown(t.TeckenVisTab[two.MusValKod]));
        info_->setText(infoText_);
        info_->show();
        info_->raise();
    }
}

} // namespace vokabo
