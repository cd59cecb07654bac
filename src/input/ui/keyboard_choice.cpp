// The choice of keyboard (menu "Tangentbord"), the bias controls that move
// the "+" entries through Unicode, and the list of Unicode blocks.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QtMath>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/qt_text.h"
#include "app/tform1.h"
#include "input/ui/arabic_memo.h"
#include "input/ui/char_input.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/widget_colours.h"
#include "textcode/files.h"

namespace vokabo {
namespace {

constexpr const char* kBlocks[] = {
    "40 Latinskt",    "370 Grekiskt",      "400 Ryskt",        "530 Armeniskt",
    "590 Hebreiskt",  "600 Arabiskt",      "730 Syriskt",      "750 Arab tillägg",
    "900 Devanagari", "980 Bengali",       "b80 Tamil",        "c00 Telugu",
    "e00 Thai",       "f00 Tibetan",       "1040 Georgian",    "1100 Hangul",
    "1640 (Runor)",   "2070 Sub/Super",    "20a0 Valuta",      "2150 Nummer",
    "2190 Pilar",     "2200 Matematik",    "2300 Teknik",      "2500 Boxdrawing",
    "25a0 Div symboler", "2800 Braille",   "3040 Hiragama",    "4e00 Kinesiskt",
};

constexpr long kBiasMax = 63488; // F800: the step buttons stay below it

} // namespace

void KeyboardUi::buildChoices() {
    if (choice1_) return;
    // The labels through which a character table opens its keyboard; the
    // panel itself is never shown.
    QFrame* tang1 = f_.addPanel(QStringLiteral("PanelTang1"), QRect(800, 300, 200, 100));
    makeComponent<QLabel>(tang1, QStringLiteral("LabelPTang221"), QRect(8, 8, 180, 18),
                          QStringLiteral("Enbytesbord"));
    makeComponent<QLabel>(tang1, QStringLiteral("LabelPTang121"), QRect(8, 40, 180, 18),
                          QStringLiteral("Tvåbytesbord"));
    placeAtScale(f_, tang1);
    choice1_ = f_.addPanel(QStringLiteral("PanelTB1Val"), QRect(1144, 360, 208, kChoice1Height));
    choice2_ = f_.addPanel(QStringLiteral("PanelTB2Val"), QRect(1158, 376, 206, kChoice2Height));
    const auto& numbers = keyboardNumbers();
    for (QFrame* p : {choice1_, choice2_}) {
        const int height = p == choice1_ ? kChoice1Height : kChoice2Height;
        makeComponent<QLabel>(p, p == choice1_ ? QStringLiteral("LabelTB11") : QStringLiteral("LabelTB21"),
                              QRect(8, 4, 190, 18), QStringLiteral("Klicka på ett alternativ"));
        auto* close = makeComponent<QPushButton>(
            p, p == choice1_ ? QStringLiteral("ButtonTB11") : QStringLiteral("ButtonTB21"),
            QRect(8, height - 30, 75, 25), QStringLiteral("Stäng"));
        connect(close, &QPushButton::clicked, p, f_.guard([p] { p->hide(); }));
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const bool two = numbers[i] >= 2000;
        const int row = two ? int(i) - 9 : int(i);
        // Nine boxes between the label and the "Stäng" button: the two-byte
        // panel is lower, so its boxes sit closer together.
        QFrame* p = two ? choice2_ : choice1_;
        const int pitch = std::min(25, ((two ? kChoice2Height : kChoice1Height) - 30 - 26 - 2) / 9);
        auto* box = makeComponent<QLineEdit>(p, QStringLiteral("EditTB%1").arg(numbers[i]),
                                             QRect(8, 26 + pitch * row, 190, pitch - 2),
                                             QString::number(numbers[i]));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::PointingHandCursor);
        box->setProperty("choice", numbers[i]);
        box->installEventFilter(this);
        choices_[i] = box;
    }
    // Made at their design places, as the window's start would have, then
    // placed at its scale, each panel with what it holds.
    for (QFrame* p : {choice1_, choice2_}) {
        placeAtScale(f_, p);
        for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
    }
    showChoiceLabels();
}

// The names read at start (LabelKeyboardChoices) on the boxes, once they are made.
void KeyboardUi::showChoiceLabels() {
    if (!choices_[0]) return;
    for (size_t i = 0; i < choices_.size(); ++i) {
        const ChoiceLabel& c = choiceLabels_[i];
        if (!c.read) continue;
        if (!c.name.isNull()) choices_[i]->setText(c.name);
        colours::setBackground(choices_[i], c.grey ? QColor(128, 128, 128) : colours::window());
    }
}

void KeyboardUi::Enbytesbord1Click() {
    buildChoices();
    choice1_->move(f_.scale.x(300), f_.scale.y(20));
    choice1_->show();
    choice1_->raise();
}

void KeyboardUi::Tvabytesbord1Click() {
    buildChoices();
    choice2_->move(f_.scale.x(300), f_.scale.y(20));
    choice2_->show();
    choice2_->raise();
}

void KeyboardUi::LabelKeyboardChoices() {
    const auto& numbers = keyboardNumbers();
    bool failed = false;
    for (size_t i = 0; i < numbers.size(); ++i) {
        ChoiceLabel& c = choiceLabels_[i];
        c.read = true;
        c.grey = true;
        const std::string path = keyboardFile(numbers[i], f_.app.TillbDir, f_.app.Sep);
        if (!fileExists(path)) continue;
        // A broken table greys its own choice only: the window still comes up,
        // and the first such file is named in the error box.
        try {
            SmallFileStream in(bytePath(path), kCharacterTableMax);
            if (const auto name = keyboardChoiceName(in)) c.name = utf8(*name);
            c.grey = false;
        } catch (const FileError& e) {
            if (!failed) f_.showError(e);
            failed = true;
        }
    }
    showChoiceLabels();
}

void KeyboardUi::PrepareKeyboard() {
    ensureBuilt();
    bias_->hide();
    biasLabel_->hide();
    // The block list and the page list belong to the board they were made
    // for; the Unicode board fills its list again as it loads.
    if (kinteck_) kinteck_->hide();
    keysPrepared_ = true;
    applyKeyFont();
}

// The keys' font: the typing box's font as the window was first shown, grown
// with the window's font.
void KeyboardUi::applyKeyFont() {
    ensureBuilt();
    QFont font = TangFont;
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * f_.scale.sy);
    else if (font.pixelSize() > 0) font.setPixelSize(qRound(font.pixelSize() * f_.scale.sy));
    keyFontScale_ = f_.scale.sy;
    keyFont_ = font;
    for (int key = 2; key <= 42; ++key)
        if (key != 35) {
            keys()[key - 1]->setFont(font);
            fitKeyText(key);
        }
    t000_->setFont(font);
    t0000_->setFont(font);
    str2_->setFont(font);
}

void KeyboardUi::LabelPTang221Click() {
    PrepareKeyboard();
    in_.LoadCharTables();
    colours::setBackground(keys()[35], colours::window());
    f_.code.TvaByteMod = false;
    ShowOneByteBoard();
    focusTypingBox();
}

void KeyboardUi::LabelPTang121Click() {
    PrepareKeyboard();
    in_.LoadCharTables();
    in_.LookupTwoByteCode();
    colours::setBackground(keys()[35], colours::inactiveCaption());
    f_.code.TvaByteMod = true;
    ShowTwoByteBoard();
    focusTypingBox();
}

void KeyboardUi::chooseKeyboard(int nr) {
    in_.st.TangbordNr = nr;
    if (nr == 2200) f_.lex.KodTyp = "UTF";
    // The code kind is known before the board is shown, so that the Arabic
    // view comes with the Arabic board and goes with the next one: every
    // other board of the choice writes UTF-8.
    if (nr < 2000) {
        if (nr == 140) f_.lex.KodTyp = ".178";
        else if (nr <= 190) f_.lex.KodTyp = "UTF";
    }
    EditTBTangBiasDblClick();
    if (choice1_) {
        choice1_->hide();
        choice2_->hide();
    }
}

void KeyboardUi::onTablesLoaded() {
    // The mouse grid loads tables too: a board not made yet gets its
    // colours and name when it is first shown.
    if (!name_) return;
    for (int key = 1; key <= 8; ++key) colours::setBackground(keys()[key - 1], colours::window());
    next_->hide();
    prev_->hide();
    const std::string& namn = in_.tables().TangbordNamn;
    if (!namn.empty()) name_->setText(utf8(namn));
}

void KeyboardUi::showBiasControls() {
    ensureBuilt();
    settingBias_ = true;
    bias_->setText(QStringLiteral("%1").arg(in_.st.TangbordBias, 4, 16, QChar('0')).toUpper());
    settingBias_ = false;
    for (QWidget* w : {static_cast<QWidget*>(bias_), static_cast<QWidget*>(biasLabel_),
                       static_cast<QWidget*>(next_), static_cast<QWidget*>(prev_)})
        w->show();
    FillBlockList();
}

// Loads the current keyboard's tables and shows its board: a choice, and a
// new bias, do the same.
void KeyboardUi::EditTBTangBiasDblClick() {
    const int nr = in_.st.TangbordNr;
    PrepareKeyboard();
    in_.LoadCharTables();
    if (nr >= 2000) in_.LookupTwoByteCode();
    colours::setBackground(keys()[35], colours::window());
    if (nr < 2000) {
        f_.code.TvaByteMod = false;
        ShowOneByteBoard();
    } else {
        f_.code.TvaByteMod = true;
        ShowTwoByteBoard();
    }
    focusTypingBox();
}

void KeyboardUi::stepBias(int direction) {
    const long step = in_.st.TangbordNr < 2000 ? 64 : 2048;
    in_.st.TangbordBias = std::clamp(in_.st.TangbordBias + direction * step, 0L, kBiasMax);
    EditTBTangBiasDblClick();
}

void KeyboardUi::FillBlockList() {
    QStringList lines;
    for (const char* b : kBlocks) lines << QString::fromUtf8(b);
    sideList()->setPlainText(lines.join('\n'));
    const int w = sideListWidth();
    placeSideList(f_.client()->width() - w, w);
    kinteckBlocks_ = true;
    kinteck_->show();
    f_.layoutOutputBox();
}

void KeyboardUi::blockListClick(int line) {
    if (kinteck_->width() <= 3) {
        // The folded strip: a click opens the list again and picks nothing.
        const int w = sideListWidth();
        placeSideList(f_.client()->width() - w, w);
        f_.layoutOutputBox();
        return;
    }
    biasBeforePick_.reset();
    // A block's line moves the bias to the block's start and shows it.
    if (!kinteckBlocks_ || line < 0 || line >= int(std::size(kBlocks))) return;
    biasBeforePick_ = in_.st.TangbordBias;
    const std::string start = QString::fromUtf8(kBlocks[line]).section(' ', 0, 0).toStdString();
    in_.setTangbordBias(static_cast<long>(HexToInt(start)));
    EditTBTangBiasDblClick();
}

void KeyboardUi::blockListDblClick() {
    // The double-click's first click picked a block: the fold takes it back.
    if (biasBeforePick_) {
        in_.setTangbordBias(*std::exchange(biasBeforePick_, std::nullopt));
        EditTBTangBiasDblClick();
    }
    kinteck_->setGeometry(f_.client()->width() - 3, kinteck_->y(), 2, kinteck_->height());
    f_.layoutOutputBox();
}

int KeyboardUi::reservedWidth() const { return !kinteck_ || kinteck_->isHidden() ? 0 : kinteck_->width(); }

// As wide as the list's longest line at its font needs (a large font would
// break its lines), from its design width up to a third of the window.
int KeyboardUi::sideListWidth() const {
    const QFontMetrics fm(kinteck_->font());
    int longest = 0;
    for (QTextBlock b = kinteck_->document()->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, fm.horizontalAdvance(b.text()));
    const int need = longest + 2 * qCeil(kinteck_->document()->documentMargin()) + 2 * kinteck_->frameWidth() +
                     kinteck_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, kinteck_) + 2;
    const int least = f_.scale.x(150);
    int most = std::max(least, f_.client()->width() / 3);
    // Where the list at its design width stands beside the board, it stays
    // there, from the window's top, rather than below the board.
    const int room = f_.client()->width() - panel_->geometry().right() - 2;
    if (!panel_->isHidden() && room >= least) most = std::min(most, room);
    return std::clamp(need, least, most);
}

// The list stands at the window's right edge from the top. Where the board,
// or a box or caption above the Output box, reaches under that edge (at a
// large font), the list starts below it.
void KeyboardUi::placeSideList(int x, int width) {
    int top = 1;
    const QRect board = panel_->geometry();
    if (!panel_->isHidden() && board.height() > 1 && board.right() >= x) top = board.bottom() + 2;
    const int boxTop = f_.SynEdit2()->y();
    for (QObject* o : f_.client()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Panels come and go (the board is taken above).
        if (!w || w->isWindow() || w->isHidden() || w == kinteck_ || w->metaObject() == &QFrame::staticMetaObject)
            continue;
        const QRect g = w->geometry();
        if (g.right() >= x && g.bottom() < boxTop) top = std::max(top, g.bottom() + 2);
    }
    const int height = f_.client()->height() - 30 - (top - 1);
    kinteck_->setGeometry(x, top, width, std::max(height, f_.scale.y(40)));
}

void KeyboardUi::outputLaidOut(const QRect& box) {
    memoArab_->follow(box);
    if (kinteck_ && !kinteck_->isHidden()) placeSideList(kinteck_->x(), kinteck_->width());
    if (keysPrepared_ && keyFontScale_ != f_.scale.sy) applyKeyFont(); // the window's font changed
}

} // namespace vokabo
