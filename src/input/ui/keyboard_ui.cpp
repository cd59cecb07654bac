/*
 * Builds the on-screen keyboard panel, piece by piece as it is needed, and turns clicks and typed
 * keys into characters for the Output box. eventFilter() takes the mouse events of the read-only
 * key boxes, while EditTBTangChange() takes text from the typing box and maps it to a key number;
 * both end in keyClick(), so the two routes share the same code. The shift, level and page offsets
 * in st, with the group state in in_.two, decide which code a key stands for. The board is then
 * redrawn from that state, as a two-byte board from number 2000 upwards and as a one-byte board
 * below it. ensureBuilt() must run before the widgets inside the panel are touched, which keys()
 * does by itself.
 */
#include "input/ui/keyboard_ui.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTextCursor>
#include <utility>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/font_panel.h"
#include "app/qt_text.h"
#include "app/tform1.h"
#include "input/ui/arabic_memo.h"
#include "input/ui/char_input.h"
#include "input/ui/widget_colours.h"
#include "input/wubi.h"
#include "lexicon/ui/lexicon_ui.h"
#include "mousegrid/ui/mouse_grid_ui.h"

namespace vokabo {
namespace {

// The property that carries a key's number, counted from 1. A widget without it reads as 0, which
// is how eventFilter() tells the keys from the rest.
constexpr const char* kKey = "boardKey";

// Level 0, like a level outside 1 to 4, takes the plain window colour.
QColor levelColour(int level) {
    switch (level) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(0, 0, 255);
    case 3: return QColor(255, 0, 255);
    case 4: return QColor(0, 255, 255);
    default: return colours::window();
    }
}

} // namespace

// Only the panel and the Arabic memo are made here. The callbacks below can come before a board
// has been used, so what they call must build its own widgets or test for them.
KeyboardUi::KeyboardUi(TForm1& form, CharInput& input, MouseGridUi& grid)
    : f_(form), in_(input), grid_(grid) {
    buildPanel();
    // The choice panels and what they hold come when one is first opened.
    f_.buildWhenAsked([this] { buildChoices(); });
    in_.onLoaded([this] { onTablesLoaded(); });
    in_.onBiasShown([this] { showBiasControls(); });
    f_.onAction(QStringLiteral("Svenskt1"), [this] { Svenskt1Click(); });
    f_.onAction(QStringLiteral("Enbytesbord1"), [this] { Enbytesbord1Click(); });
    f_.onAction(QStringLiteral("Tvabytesbord1"), [this] { Tvabytesbord1Click(); });
}

void KeyboardUi::buildPanel() {
    panel_ = f_.addPanel(QStringLiteral("PanelTBTang1"), QRect(1, 140, 788, 116));
    panel_->installEventFilter(this); // the window's font changes reach the name
    // The keys, their legends and the controls come when a board is first
    // used (ensureBuilt), the side list when it is first filled (sideList).
    f_.buildWhenAsked([this] {
        ensureBuilt();
        sideList();
    });
    // Made at once, unlike the keys, because ShowTwoByteBoard() and ButtonTBTang2Click() hide it
    // without testing the pointer.
    memoArab_ = new ArabicMemo(f_);
}

// name_ doubles as the mark that the panel is built. It is set only after the key loop, so that
// loop must write keys_ directly: calling keys() there would enter this function again and start
// over.
void KeyboardUi::ensureBuilt() {
    if (name_) return;
    // The keys first: the panel's other components lie over them.
    for (int k = 1; k <= kBoardKeys; ++k) {
        const KeyPlace p = keyPlace(k);
        auto* e = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangT%1").arg(k, 3, 10, QChar('0')),
                                           QRect(p.x, p.y, 33, 29));
        e->setReadOnly(true);
        // A click on a key must leave the keyboard focus where it was, or the next typed character
        // would go to a read-only box.
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignCenter);
        // Without tracking, move events come only while a button is held, and the preview in
        // keyMouseMove() would not follow the pointer.
        e->setMouseTracking(true);
        e->setProperty(kKey, k);
        e->installEventFilter(this);
        keys_[k - 1] = e;
        // Three counts meet here: key 2 has its box in keys_[1], its legend in legends_[0] and the
        // label name ending in 1. Keys outside 2 to 42 get no legend.
        if (k >= 2 && k <= 42)
            legends_[k - 2] = makeComponent<QLabel>(panel_, QStringLiteral("LabelTBTang%1").arg(k - 1),
                                                    QRect(p.x - 12, p.y + 8, 11, 15),
                                                    utf8(std::string(keyLegend(k))));
    }
    name_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelTBTang45"), QRect(621, 45, 160, 20));
    fitNameFont();
    typing_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTang"), QRect(760, 0, 17, 21));
    // textChanged also fires when the program sets or clears the box, so EditTBTangChange() has to
    // cope with empty text and with calls that come from inside itself.
    connect(typing_, &QLineEdit::textChanged, this, f_.guard([this] { EditTBTangChange(); }));
    typing_->installEventFilter(this);
    shift_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangShift"), QRect(1, 34, 33, 21),
                                      QStringLiteral("Sh"));
    shift_->setReadOnly(true);
    shift_->setFocusPolicy(Qt::NoFocus);
    shift_->installEventFilter(this);
    colours::setBackground(shift_, QColor(0, 0, 255));
    str2_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangT000Str2"), QRect(607, 90, 168, 21));
    str2_->setReadOnly(true);
    str2_->setFocusPolicy(Qt::NoFocus);
    str2_->installEventFilter(this);
    t0000_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangT0000"), QRect(1, 60, 33, 29));
    t0000_->setReadOnly(true);
    t000_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangT000"), QRect(1, 90, 33, 21));
    t000_->hide();
    avvakt_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangAvvakt"), QRect(740, 66, 40, 21),
                                       QStringLiteral("Avv"));
    avvakt_->setReadOnly(true);
    // The caption is read from the state because ButtonTBTang1Click() can switch special typing
    // before this button exists.
    specTeck_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonTBTang1"), QRect(621, 0, 124, 22),
                                           st.SpecTeck ? QStringLiteral("Stäng spec-teck")
                                                       : QStringLiteral("Öppna spec-teck"));
    close_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonTBTang2"), QRect(621, 22, 124, 22),
                                        QStringLiteral("Stäng tangentb."));
    wubi_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonTBTang3"), QRect(621, 66, 110, 22),
                                       QStringLiteral("Öppna wubi"));
    wubi_->hide();
    // Room for the caption in the window's fixed-pitch font, between the
    // bottom row of keys and the field.
    biasLabel_ = makeComponent<QLabel>(panel_, QStringLiteral("LabelTBTangBias"), QRect(590, 92, 154, 18),
                                       QStringLiteral("Förskjutning (hex):"));
    bias_ = makeComponent<QLineEdit>(panel_, QStringLiteral("EditTBTangBias"), QRect(745, 90, 40, 21));
    next_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonTBNext"), QRect(621, 66, 50, 22),
                                       QStringLiteral("Next"));
    prev_ = makeComponent<QPushButton>(panel_, QStringLiteral("ButtonTBPrev"), QRect(673, 66, 50, 22),
                                       QStringLiteral("Prev"));
    for (QWidget* w : {static_cast<QWidget*>(biasLabel_), static_cast<QWidget*>(bias_),
                       static_cast<QWidget*>(next_), static_cast<QWidget*>(prev_)})
        w->hide();
    for (QPushButton* b : {specTeck_, close_, wubi_, next_, prev_}) b->setFocusPolicy(Qt::NoFocus);
    connect(specTeck_, &QPushButton::clicked, this, f_.guard([this] { ButtonTBTang1Click(); }));
    connect(close_, &QPushButton::clicked, this, f_.guard([this] { ButtonTBTang2Click(); }));
    connect(wubi_, &QPushButton::clicked, this, f_.guard([this] { ButtonTBTang3Click(); }));
    connect(next_, &QPushButton::clicked, this, f_.guard([this] { stepBias(1); }));
    connect(prev_, &QPushButton::clicked, this, f_.guard([this] { stepBias(-1); }));
    // The settingBias_ test keeps a value written while that flag is set from being sent back as
    // if the user had typed it. The validator below allows six hex digits, so a typed value is at
    // most FFFFFF, or 16777215.
    connect(bias_, &QLineEdit::textChanged, this, f_.guard([this] {
        if (!settingBias_) in_.setTangbordBias(static_cast<long>(HexToInt(bias_->text().toStdString())));
    }));
    // Hex digits in either case: the box shows its value in capitals.
    bias_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), bias_));
    connect(bias_, &QLineEdit::returnPressed, this, f_.guard([this] { EditTBTangBiasDblClick(); }));
    bias_->installEventFilter(this);
    // Made at the design place, as the window's start would have, then placed
    // at its scale; each shows with the panel unless hidden above.
    for (QWidget* w : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        placeAtScale(f_, w);
        // hide() sets this attribute as well as show(), so the boxes and buttons hidden above are
        // passed over. The others need the call, since a child added to a panel already on the
        // screen stays invisible until it is shown.
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
    }
}

// The list belongs to the client area and not to the panel, so hiding the panel does not hide it;
// ButtonTBTang2Click() does that separately.
QPlainTextEdit* KeyboardUi::sideList() {
    if (kinteck_) return kinteck_;
    kinteck_ = makeComponent<QPlainTextEdit>(f_.client(), QStringLiteral("SynEditKinteck"),
                                             QRect(800, 1, 150, 570));
    kinteck_->setReadOnly(true);
    kinteck_->hide();
    placeAtScale(f_, kinteck_);
    f_.fontPanel().fitTextBox(kinteck_); // the font chosen for the text boxes
    // Mouse events over the text go to the viewport, not to the text box itself, and their
    // positions are in the viewport's coordinates, as cursorForPosition() expects.
    kinteckView_ = kinteck_->viewport();
    kinteckView_->installEventFilter(this);
    return kinteck_;
}

// Builds the panel if need be, so callers can index at once. Key n is at n - 1.
KeyboardUi::Keys& KeyboardUi::keys() {
    ensureBuilt();
    return keys_;
}

// Puts the whole keyboard state back to its defaults, so shift, level, paging, special typing and
// Wubi mode do not survive this call.
void KeyboardUi::startUp() {
    panel_->resize(panel_->width(), 1);
    st = KeyboardState{};
    LabelKeyboardChoices();
}

void KeyboardUi::activate(bool first) {
    // The typing box's font, which it takes from the panel.
    if (first) TangFont = typing_ ? typing_->font() : panel_->font();
}

void KeyboardUi::outputChanged() {
    // While special typing is on, every change of the box gives the focus
    // back to the typing box, so that the next key (a Wubi code, say) goes
    // there; a look-up in progress keeps it in the Output box, and so does a
    // comma just written, which may be the first of the two that begin one.
    if (f_.lexicon().st.OrdMod) return;
    const QTextCursor c = f_.SynEdit2()->textCursor();
    if (c.position() > 0 && f_.SynEdit2()->document()->characterAt(c.position() - 1) == QLatin1Char(','))
        return;
    focusTypingBox();
}

// A closed board keeps a height of 1, as the layout has always counted it.
int KeyboardUi::reservedTop() const { return panel_->isHidden() ? 0 : f_.scale.y(260); }

bool KeyboardUi::twoByteKind() const { return f_.lex.KodTyp == "255" || f_.lex.KodTyp == ".255"; }

// The keyboard's name: bold, 16 pixels, or the window's size when that is larger.
void KeyboardUi::fitNameFont() {
    // A font change can reach the panel before the label exists; ensureBuilt() calls this again
    // once it does.
    if (!name_) return;
    QFont bold = panel_->font();
    bold.setBold(true);
    // QFontInfo gives the size in pixels even for a font set in points, where QFont::pixelSize()
    // would answer -1.
    bold.setPixelSize(std::max(16, QFontInfo(panel_->font()).pixelSize()));
    name_->setFont(bold);
}

// Returning false lets the widget handle the event as well, so Backspace still edits the typing
// box. Only the side list's double-click, and the release after it, are held back.
bool KeyboardUi::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (watched == panel_ && t == QEvent::FontChange) {
        fitNameFont();
        return false;
    }
    if (t != QEvent::MouseButtonRelease && t != QEvent::MouseMove && t != QEvent::Enter &&
        t != QEvent::MouseButtonDblClick && t != QEvent::KeyPress)
        return false;
    bool consumed = false;
    f_.runGuarded([&] {
        if (const int k = watched->property(kKey).toInt(); k > 0) {
            // Keys act on release. Qt sends a release for both halves of a double-click, so two
            // quick clicks count as two key presses.
            if (t == QEvent::MouseButtonRelease) keyClick(k);
            else if (t == QEvent::MouseMove || t == QEvent::Enter) keyMouseMove(k);
        } else if (watched == shift_ && t == QEvent::MouseButtonRelease) {
            EditTBTangShiftClick();
        } else if (watched == str2_ && t == QEvent::MouseButtonRelease) {
            EditTBTangT000Str2Click();
        } else if (watched == bias_ && t == QEvent::MouseButtonDblClick) {
            // Backspace is caught as a key press because in an empty box it changes no text, and
            // EditTBTangChange() would never hear of it.
            EditTBTangBiasDblClick();
        } else if (watched == typing_ && t == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
            typingBoxBackspace();
        } else if (watched == kinteckView_) {
            if (t == QEvent::MouseButtonDblClick) {
                blockListDblClick();
                skipRelease_ = true; // the release that ends the double-click
                consumed = true;
            } else if (t == QEvent::MouseButtonRelease && std::exchange(skipRelease_, false)) {
                // exchange() clears the flag as it reads it, so exactly one release is swallowed
                // and the next click works as usual.
                consumed = true;
            } else if (t == QEvent::MouseButtonRelease) {
                const auto* me = static_cast<QMouseEvent*>(e);
                // The row is counted from 0. The first release of a double-click also comes
                // through here, before blockListDblClick() runs.
                blockListClick(kinteck_->cursorForPosition(me->position().toPoint()).blockNumber());
            }
        } else if (const int c = watched->property("choice").toInt(); c > 0 &&
                                                                     t == QEvent::MouseButtonRelease) {
            chooseKeyboard(c);
        }
    });
    return consumed;
}

// Does nothing unless special typing is on and the panel is open, so callers need not test either.
void KeyboardUi::focusTypingBox() {
    if (!st.SpecTeck || panel_->isHidden()) return;
    ensureBuilt();
    typing_->setFocus();
}

void KeyboardUi::setKeyText(int key, const std::string& text) {
    const QString t = utf8(text);
    // A redraw writes the keys again even when little has changed; equal text returns here and
    // skips the font measuring.
    if (keys()[key - 1]->text() == t) return;
    keys()[key - 1]->setText(t);
    fitKeyText(key);
}

// A Wubi candidate with the rest of its code is wider than its key: the
// key's font shrinks until the whole text shows, from its first character.
void KeyboardUi::fitKeyText(int key) {
    QLineEdit* k = keys()[key - 1];
    k->setCursorPosition(0);
    // Key 35 shows the level and keeps its font. While keyFont_ has no family there is no full
    // size to start from.
    if (key == 35 || keyFont_.family().isEmpty()) return;
    // Starts from the full-size font and not from the key's present one, so a key that shrank for
    // a long text grows back for a short one.
    QFont font = keyFont_;
    const int room = keyTextRoom(k);
    int px = QFontInfo(font).pixelSize();
    // The floor is half the full size but at least 6 pixels: 20 gives 10, while 10 gives 6 and not
    // 5. Text still too wide at the floor is cut off at its end.
    const int least = std::max(6, px / 2);
    while (px > least && QFontMetrics(font).horizontalAdvance(k->text()) > room) font.setPixelSize(--px);
    if (k->font() != font) k->setFont(font);
}

int KeyboardUi::keyTextRoom(const QLineEdit* key) {
    // Qt keeps two pixels on either side of a line edit's text, within its frame.
    const int frame = key->hasFrame() ? key->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, key) : 0;
    const QMargins m = key->textMargins();
    // A key 33 pixels wide with a frame of 1 and no text margins leaves 33 - 2 - 4 = 27.
    return key->width() - 2 * frame - 4 - m.left() - m.right();
}

void KeyboardUi::layoutForBoard() {
    ensureBuilt();
    // Tall enough for the four rows of keys; the Output box starts below it.
    panel_->resize(panel_->width(), f_.scale.y(120));
    // The panel is shown before the Output box is laid out, since reservedTop() answers 0 for a
    // hidden panel.
    panel_->show();
    f_.layoutOutputBox();
}

void KeyboardUi::setLevelKeyColour() {
    setKeyText(35, std::to_string(st.TangNiva));
    colours::setBackground(keys()[34], levelColour(st.TangNiva));
}

void KeyboardUi::ShowOneByteBoard() {
    ensureBuilt();
    if (!st.TangShift) colours::setBackground(shift_, QColor(0, 0, 255));
    avvakt_->hide();
    wubi_->hide();
    // ButtonTBTang3Click() is a toggle, so it may be called only while Wubi is on; otherwise it
    // would open it.
    if (st.WubiPa) ButtonTBTang3Click(); // the wide yellow typing box goes with Wubi
    st.WubiFinns = false;
    layoutForBoard();
    const bool arabic = f_.lex.KodTyp == ".178";
    str2_->setVisible(arabic);
    if (arabic) str2_->setText(QStringLiteral("Stäng memoruta"));
    focusTypingBox();
    const int s = st.TangShiftOffs = tangShiftOffs(in_.st.TangbordNr, st.TangShift);
    const std::string& namn = in_.tables().TangbordNamn;
    name_->setText(namn.size() > 2 ? utf8(namn) : QStringLiteral("Enbytestecken"));
    t0000_->hide();
    t000_->hide();
    f_.code.Bias = f_.lex.TeckBias;
    const CharTables& t = in_.tables();
    if (st.TangNiva == 0) {
        st.TangBas = 191;
        st.TangSidBas = 0;
        in_.FillTwoBytePage();
        // Level 0 reads the table: with s at 0, k from 1 to 32 covers entries 192 to 223, and the
        // bottom row takes entries 18 to 24. familyClick() and bottomClick() work out the same
        // numbers, so a change here must be made there too.
        setKeyText(1, in_.shown(t.TeckenTab[191 + s]));
        for (int k = 1; k <= 32; ++k) setKeyText(familyKey(k), in_.shown(t.TeckenTab[191 + s + k]));
        for (int j = 18; j <= 24; ++j) setKeyText(j + 18, in_.shown(t.TeckenTab[s + j]));
        focusTypingBox();
    } else {
        for (int k = 1; k <= 32; ++k) {
            // The higher levels show the codes themselves. A sum above 255 has no one-byte
            // character, and char() would wrap 256 round to 0, so such a key is left empty.
            const int code = st.TangSidBas + s + k;
            setKeyText(familyKey(k), code <= 255 ? in_.shown(std::string(1, char(code))) : std::string());
        }
    }
    setLevelKeyColour();
    if (arabic) {
        ShowArabicMemo();
        f_.lex.UtfLex = true;
    } else {
        memoArab_->hide(); // its toggle is gone with it
    }
    // The size is counted in UTF-8 bytes, not characters: "abc" is 3 and stays plain, "åå" is 4
    // and turns yellow.
    for (int key = 2; key <= 33; ++key)
        colours::setBackground(keys()[key - 1], keys()[key - 1]->text().toUtf8().size() > 3
                                                   ? QColor(255, 255, 0)
                                                   : colours::window());
}

void KeyboardUi::ShowArabicMemo() { memoArab_->show(); }

void KeyboardUi::redrawKeepingFocus() {
    // QPointer turns null if the redraw destroys the widget, so the test below cannot reach a dead
    // one.
    QPointer<QWidget> had = QApplication::focusWidget();
    if (in_.st.TangbordNr >= 2000)
        ShowTwoByteBoard();
    else
        ShowOneByteBoard();
    // The bias, a phrase code or a tool's field keeps the keys that follow;
    // the Output box gives them to the typing box, as special typing wants.
    if (had && had != f_.SynEdit2() && QApplication::focusWidget() != had) had->setFocus();
}

// Keys 2 to 33 become k 1 to 32, and keys 36 to 42 become j 18 to 24. Keys 1, 34 and 35 do
// nothing.
void KeyboardUi::keyClick(int key) {
    if (key >= 2 && key <= 33) familyClick(key - 1);
    else if (key >= 36 && key <= 42) bottomClick(key - 18);
}

// On level 0 a click picks a character when a group is open, and otherwise chooses an entry from
// 191 + s upwards. On higher levels the code comes from the page base. MusValKod, the preview and
// ShiftMod are set before WriteMouseChar() is called.
void KeyboardUi::familyClick(int k) {
    TwoByteState& two = in_.two;
    const std::string t = keys()[familyKey(k) - 1]->text().toStdString();
    const int s = st.TangShiftOffs;
    two.MusValTecken = t;
    const QColor red(255, 0, 0);
    if (st.TangNiva == 0 && !two.TvaByteBuf.empty()) {
        two.MusValKod = static_cast<unsigned char>(s + k);
        // Giving the preview the text it already holds would be no change, so the same character
        // picked twice running goes through previewChangedAnyway() instead.
        if (grid_.previewText() != utf8(t)) grid_.setPreview(t);
        else grid_.previewChangedAnyway();
        two.ShiftMod = false;
        colours::setBackground(grid_.LabelMusSh(), colours::activeCaptionGradient());
        colours::setBackground(grid_.LabelMusSh2(), colours::activeCaptionGradient());
    } else if (st.TangNiva == 0) {
        two.MusValKod = static_cast<unsigned char>(s + 191 + k);
        grid_.setPreview(t);
        st.TvaByteForsta = t;
        two.ShiftMod = true;
        colours::setBackground(grid_.LabelMusSh(), red);
        colours::setBackground(grid_.LabelMusSh2(), red);
    } else {
        // Held at 255 because the cast would turn 256 into 0 and point at the wrong table entry.
        two.MusValKod = static_cast<unsigned char>(std::min(st.TangSidBas + s + k, 255));
        grid_.setPreview(t);
        const CharTables& tables = in_.tables();
        // An entry that differs from the plain character of its own code is taken as a group. The
        // code and t are read before pageKeyClick(36), which sets the page base to 0 and rewrites
        // the keys.
        if (in_.st.TangbordNr >= 2000 && two.TvaByteBuf.empty() &&
            tables.TeckenVisTab[two.MusValKod] != std::string(1, char(two.MusValKod))) {
            // A group of the table on a later page opens its characters on
            // the first page, as a group of the first page does.
            pageKeyClick(36);
            st.TvaByteForsta = t;
            two.ShiftMod = true;
            colours::setBackground(grid_.LabelMusSh(), red);
            colours::setBackground(grid_.LabelMusSh2(), red);
        }
    }
    grid_.WriteMouseChar();
    // Clearing fires EditTBTangChange() again, which returns on the empty text. With Wubi on, the
    // box holds an unfinished code and is left alone.
    if (!st.WubiPa) typing_->clear();
    // A group chosen by mouse lists its characters as one chosen by key does.
    if (in_.st.TangbordNr >= 2000 && two.TvaByteBuf.size() == 1) ListTwoBytePage();
    // Returns at once for a board number below 2000; there EditTBTangChange() does the redrawing
    // itself.
    ShowTwoByteBoard();
}

// On a one-byte board, or with Wubi on, the bottom row gives characters. On a two-byte board j 18
// to 20 are the page keys 36 to 38, and j 21 to 24 do nothing.
void KeyboardUi::bottomClick(int j) {
    if (in_.st.TangbordNr < 2000 || st.WubiPa) {
        TwoByteState& two = in_.two;
        two.MusValTecken = keys()[j + 17]->text().toStdString();
        two.MusValKod = static_cast<unsigned char>(st.TangShiftOffs + j);
        grid_.setPreview(two.MusValTecken);
        grid_.WriteMouseChar();
    } else if (j <= 20) {
        pageKeyClick(j + 18);
    }
}

void KeyboardUi::EditTBTangShiftClick() {
    ensureBuilt();
    st.TangShift = !st.TangShift;
    // Red has to be set here, because the two redraws only ever paint the shift key blue, when
    // shift is off. They also work out the code offset from TangShift, so it is flipped first.
    colours::setBackground(shift_, st.TangShift ? QColor(255, 0, 0) : QColor(0, 0, 255));
    if (in_.st.TangbordNr > 1999) ShowTwoByteBoard();
    else ShowOneByteBoard();
}

// Text that maps to a key is handled as a click on that key; text that does not goes to the Output
// box as typed. The box is emptied afterwards, so each change is normally one keystroke. With Wubi
// on, WubiInput() takes over and keeps the code between keystrokes.
void KeyboardUi::EditTBTangChange() {
    if (inTypingChange_) return;
    ensureBuilt();
    if (auto* b = f_.findChild<QPushButton*>(QStringLiteral("VisaLex1"))) {
        b->hide();
        b->setText(QStringLiteral("Visa lexikon"));
    }
    f_.clearWelcome();
    if (st.WubiPa) {
        WubiInput();
        return;
    }
    const QString text = typing_->text();
    if (text.isEmpty()) return;
    const std::string t = text.toStdString();
    const int nr = in_.st.TangbordNr;
    const bool twoByteBoard = nr >= 2000;
    UpdateKeyPaging(st, nr);
    TypedKey tk = typingBoxKey(t, twoByteBoard);
    const bool itself = nr == kIpaBoard && writesItselfOnIpaBoard(t);
    // During a look-up a digit on the two-byte board chooses a translation,
    // as it does in the Output box, instead of opening a group.
    const bool choice = twoByteBoard && f_.lexicon().st.OrdMod && t.size() == 1 && t[0] >= '0' &&
                        t[0] <= '9' && in_.two.TvaByteBuf.empty();
    // An emptied tk sends the character down the unmapped path: a "3" typed during a look-up with
    // no group open is written to the Output box and chooses no key.
    if (itself || choice) tk = {};
    if (tk.mapped) {
        LookupState& look = f_.lexicon().st; // a typed word after two commas ends
        look.OrdMod = look.OrdKvar = false;
        look.OrdLangd = 0;
        // A mapped character may have no key of its own and only raise the level, hence the test
        // for a number above 0.
        if (tk.key > 0) keyClick(tk.key);
        if (tk.raiseLevel) {
            ++st.TangNiva;
            ShowOneByteBoard();
        }
    }
    const char c = t[0];
    if (!twoByteBoard) {
        // Levels run from 0 to 4, so the fifth raise from 0 comes back to 0.
        if (st.TangNiva > 4) st.TangNiva = 0;
        ShowOneByteBoard();
        if (!tk.mapped && t != "@") {
            f_.SynEdit2()->setFocus();
            grid_.typeIntoOutput(text);
        }
        // The Output box took the focus for unmapped text. A mapped key, a character that writes
        // itself, a space or a full stop brings it back here for the next keystroke.
        if (tk.mapped || itself || c == ' ' || c == '.') typing_->setFocus();
    } else {
        TwoByteState& two = in_.two;
        // ListTwoBytePage() reads the first byte of TvaByteBuf without testing, so it must not be
        // called with the buffer empty.
        if (tk.mapped && two.TvaByteBuf.size() == 1) ListTwoBytePage();
        if (c == ' ') {
            if (two.TvaByteBuf.empty()) {
                grid_.typeIntoOutput(QStringLiteral(" "));
            } else {
                // A space with a group open writes the group's own text and closes the group. The
                // buffers are emptied before the redraw, which shows groups again only when
                // TvaByteBuf is empty.
                grid_.typeIntoOutput(utf8(st.TvaByteForsta));
                two.MusValTecken.clear();
                two.TvaByteBuf.clear();
                two.TvaByteAlt.clear();
                two.TvaByteVis.clear();
                two.TvaByteRes.clear();
                ShowTwoByteBoard();
                focusTypingBox();
            }
            if (t.size() > 1) ShowTwoByteBoard();
        }
        if (!tk.mapped && t != "§" && t != "@") {
            f_.SynEdit2()->setFocus();
            grid_.typeIntoOutput(text);
        }
    }
    if (!st.WubiPa) {
        // The flag makes the change signal from clear() return at the top, before it hides the
        // button or clears the welcome text a second time.
        inTypingChange_ = true;
        typing_->clear();
        inTypingChange_ = false;
    }
}

// On the Arabic board the box is a switch for the memo, with its caption as the only record of the
// state, so the texts compared and set must match exactly.
void KeyboardUi::EditTBTangT000Str2Click() {
    ensureBuilt();
    const std::string& kod = f_.lex.KodTyp;
    if (kod == ".178" || kod == "178") {
        str2_->show();
        if (str2_->text() == QStringLiteral("Memo on")) {
            str2_->setText(QStringLiteral("Stäng memoruta"));
            ShowArabicMemo();
        } else {
            str2_->setText(QStringLiteral("Memo on"));
            memoArab_->hide();
        }
        return;
    }
    // On other boards a click counts as a typed space: setting the text fires EditTBTangChange(),
    // which writes the text of an open group.
    typing_->setText(QStringLiteral(" "));
}

void KeyboardUi::ButtonTBTang1Click() {
    st.SpecTeck = !st.SpecTeck;
    if (specTeck_) specTeck_->setText(st.SpecTeck ? QStringLiteral("Stäng spec-teck") : QStringLiteral("Öppna spec-teck"));
}

// Boards 102 and 2002 are handed to the lexicon's own button and nothing is closed here. For the
// others the panel is hidden before the layout call, so that reservedTop() gives the space back.
void KeyboardUi::ButtonTBTang2Click() {
    const int nr = in_.st.TangbordNr;
    if (nr == 102 || nr == 2002) {
        f_.lexicon().ButtonPTab1Click();
        return;
    }
    panel_->resize(panel_->width(), 1);
    in_.st.TangbordNr = 0;
    panel_->hide();
    memoArab_->hide();
    // Tests the pointer instead of calling sideList(), which would build the list just to hide it.
    if (kinteck_) kinteck_->hide();
    f_.layoutOutputBox();
    f_.SynEdit2()->setFocus();
}

void KeyboardUi::Svenskt1Click() {
    // Set to 0 first so that the test for 102 and 2002 cannot match and the board is closed
    // whichever one was open.
    in_.st.TangbordNr = 0;
    ButtonTBTang2Click();
}

} // namespace vokabo
