// The two-byte board: groups, then the characters of the chosen group; the
// page keys, the pointer preview, the page list and Wubi input.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "app/font_panel.h"
#include "app/qt_text.h"
#include "app/tform1.h"
#include "input/ui/arabic_memo.h"
#include "input/ui/char_input.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/widget_colours.h"
#include "input/wubi.h"
#include "mousegrid/ui/mouse_grid_ui.h"
#include "textcode/files.h"

namespace vokabo {
namespace {

// The first two characters of a text (the tag of an entry).
QString firstTwo(const QString& s) { return s.left(2); }

} // namespace

void KeyboardUi::ShowTwoByteBoard() {
    if (in_.st.TangbordNr < 2000) return;
    ensureBuilt();
    if (!st.TangShift) colours::setBackground(shift_, QColor(0, 0, 255));
    avvakt_->show();
    const std::string& sep = f_.app.Sep;
    if (fileExists(f_.lex.Lex1Dir + sep + "wubi" + sep + wubiFileName('a'))) {
        wubi_->show();
        st.WubiFinns = true;
    } else {
        wubi_->hide();
        if (st.WubiPa) ButtonTBTang3Click();
        st.WubiFinns = false;
    }
    layoutForBoard();
    focusTypingBox();
    memoArab_->hide(); // the right-to-left view belongs to the one-byte Arabic board
    str2_->show();
    const std::string& namn = in_.tables().TangbordNamn;
    name_->setText(namn.size() > 2 ? utf8(namn) : QStringLiteral("Tvåbytestecken"));
    t0000_->show();
    TwoByteState& two = in_.two;
    // The keys' codes follow the shift the board shows, typed or clicked.
    st.TangShiftOffs = tangShiftOffs(in_.st.TangbordNr, st.TangShift);
    st.TangBas = st.TangShift ? 32 : 0;
    if (st.TangNiva == 0 && two.TvaByteBuf.empty()) st.TangBas = st.TangShift ? 223 : 191;
    in_.FillTwoBytePage();
    const CharTables& t = in_.tables();
    for (int k = 1; k <= 32; ++k) {
        const int idx = st.TangBas + st.TangSidBas + k;
        QLineEdit* key = keys()[familyKey(k) - 1];
        if (idx > 255) { // past the table: an empty key
            setKeyText(familyKey(k), {});
            continue;
        }
        const std::string& e = t.TeckenSidTab[idx];
        setKeyText(familyKey(k), in_.shown(two.TvaByteBuf.empty() ? groupLabel(e) : e));
        QColor c = two.TvaByteBuf.empty() ? QColor(0, 255, 0) : colours::window();
        if (key->text().toUtf8().size() > 4) c = QColor(255, 255, 0);
        colours::setBackground(key, c);
    }
    if (!st.WubiPa) {
        // The bottom row is the page keys Z X C and nothing else: no text of
        // the board shown before may stay on it.
        const auto isLevel = [this](int key) {
            const QString t = keys()[key - 1]->text();
            return t.isEmpty() || (t.size() == 1 && t[0].isDigit());
        };
        if (!isLevel(36) || !isLevel(37) || !isLevel(38))
            for (int key = 36; key <= 38; ++key) setKeyText(key, "0");
        for (int key = 39; key <= 42; ++key) setKeyText(key, {});
    }
    focusTypingBox();
    str2_->setText(grid_.infoText());
    if (two.TvaByteBuf.empty()) {
        if (grid_.infoText().toUtf8().size() > 1) t000_->setText(firstTwo(grid_.infoText()));
        avvakt_->hide();
    } else {
        const std::string& vis = t.TeckenVisTab[two.MusValKod];
        if (vis.size() > 1) t000_->setText(firstTwo(utf8(in_.shown(vis))));
        t0000_->setText(utf8(st.TvaByteForsta));
    }
}

void KeyboardUi::keyMouseMove(int key) {
    if (key < 2 || key > 33 || in_.st.TangbordNr < 2000 || st.WubiPa) return;
    const int k = key - 1;
    if (k == 6) UpdateKeyPaging(st, in_.st.TangbordNr);
    TwoByteState& two = in_.two;
    const std::string t = keys()[key - 1]->text().toStdString();
    const int s = st.TangShiftOffs;
    if (st.TangNiva == 0) {
        two.MusValTecken = t;
        two.MusValKod = static_cast<unsigned char>(two.TvaByteBuf.empty() ? s + 191 + k : s + k);
    } else {
        two.MusValKod = static_cast<unsigned char>(std::min(st.TangSidBas + s + k, 255));
    }
    grid_.setPreview(t);
    if ((!two.TvaByteBuf.empty() || st.TangNiva > 0) && k >= 3 && grid_.infoText().toUtf8().size() >= 2)
        t000_->setText(firstTwo(grid_.infoText()));
    redrawKeepingFocus(); // the pointer passing over the keys moves no focus
}

void KeyboardUi::pageKeyClick(int key) {
    QLineEdit* z = keys()[35];
    QLineEdit* x = keys()[36];
    QLineEdit* c = keys()[37];
    const QColor red(255, 0, 0);
    if (key == 36) {
        st.TangNiva = 0;
        st.TangSidBas = 0;
        colours::setBackground(z, colours::activeCaption());
        for (QLineEdit* e : {x, c}) {
            colours::setBackground(e, colours::window());
            e->setText(QStringLiteral("0"));
        }
    } else if (key == 37) {
        const bool down = st.TangNiva == 2;
        st.TangNiva = down ? 1 : 2;
        st.TangSidBas = down ? 0 : 63;
        x->setText(QString::number(st.TangNiva));
        colours::setBackground(x, down ? red : colours::activeCaption());
        colours::setBackground(z, colours::window());
        colours::setBackground(c, colours::window());
        c->clear();
    } else {
        const bool down = st.TangNiva == 4;
        st.TangNiva = down ? 3 : 4;
        st.TangSidBas = down ? 127 : 191;
        c->setText(QString::number(st.TangNiva));
        colours::setBackground(c, down ? red : colours::activeCaption());
        colours::setBackground(z, colours::window());
        colours::setBackground(x, colours::window());
        x->clear();
    }
    ShowTwoByteBoard();
}

void KeyboardUi::typingBoxBackspace() {
    if (in_.st.TangbordNr >= 2000 && !in_.two.TvaByteBuf.empty()) {
        // The cancelled group leaves nothing resolved behind.
        in_.two.TvaByteBuf.clear();
        in_.two.TvaByteRes.clear();
        in_.two.TvaByteKlar = false;
        ShowTwoByteBoard();
    }
}

void KeyboardUi::ListTwoBytePage() {
    const int nr = in_.st.TangbordNr;
    sideList()->setVisible(nr >= 2000 && nr <= 2899);
    kinteckBlocks_ = false;
    const auto lines = listTwoBytePage(in_.tables().dotLines,
                                       static_cast<unsigned char>(in_.two.TvaByteBuf[0]), st.TangShift,
                                       f_.code.Bias);
    QStringList text;
    for (const std::string& l : lines) text << utf8(l);
    kinteck_->setPlainText(text.join('\n'));
    const int w = sideListWidth();
    placeSideList(f_.client()->width() - w, w);
    f_.layoutOutputBox();
}

// Key numbers follow the letter rows: key 13 is q, key 15 is e, key 24 is a and key 37 is x. Key
// 36, the Z page key, gets no text here.
void KeyboardUi::showWubiShortCodes() {
    for (int key = 13; key <= 22; ++key) setKeyText(key, wubiShortCode("qwertyuiop"[key - 13]));
    for (int key = 24; key <= 32; ++key) setKeyText(key, wubiShortCode("asdfghjkl"[key - 24]));
    for (int key = 37; key <= 42; ++key) setKeyText(key, wubiShortCode("xcvbnm"[key - 37]));
    for (int key : {12, 23, 33, 34}) setKeyText(key, "?");
}

void KeyboardUi::ButtonTBTang3Click() {
    ensureBuilt();
    st.WubiPa = !st.WubiPa;
    if (st.WubiPa) {
        wubi_->setText(QStringLiteral("Stäng wubi"));
        colours::setBackground(wubi_, QColor(255, 0, 0));
        wubi_->setAutoFillBackground(true);
        colours::setBackground(typing_, QColor(255, 255, 0));
        // Out to the panel's edge, never past it.
        const int x = f_.scale.x(703);
        typing_->setGeometry(x, typing_->y(), std::min(f_.scale.x(85), panel_->width() - x), typing_->height());
        // The widened box lies over the end of "Stäng spec-teck": the typed
        // code must stay readable.
        typing_->raise();
        showWubiShortCodes();
    } else {
        wubi_->setText(QStringLiteral("Öppna wubi"));
        colours::setBackground(wubi_, colours::buttonFace());
        colours::setBackground(typing_, colours::window());
        typing_->setGeometry(f_.scale.x(760), typing_->y(), f_.scale.x(17), typing_->height());
    }
    typing_->setFocus();
}

// Reads a letter's file once and keeps its lines. The full path is the key, so another Lexicon 1
// folder gets its own entries, while a file changed under the same path is not read again. If
// opening it throws, nothing is stored and the next call tries again.
const std::vector<std::string>& KeyboardUi::wubiLines(char letter) {
    const std::string path =
        f_.lex.Lex1Dir + f_.app.Sep + "wubi" + f_.app.Sep + wubiFileName(letter);
    auto it = wubiCache_.find(path);
    if (it != wubiCache_.end()) return it->second;
    SmallFileStream in(bytePath(path), kCharacterTableMax);
    return wubiCache_.emplace(path, readLines(in)).first->second;
}

void KeyboardUi::WubiInput() {
    ensureBuilt();
    const QString typed = typing_->text();
    if (typed.isEmpty()) return;
    std::string code = typed.toLower().toStdString();
    if (!isWubiCode(code)) {
        // No code holds it (a digit or sign first, a letter beyond a-z, a
        // sign within): it is text, as typed; a lone digit here would choose
        // among the last code's candidates, a sign would name no Wubi file.
        grid_.typeIntoOutput(typed);
        typing_->clear();
        return;
    }
    st.WubiKod = "." + code;
    const char last = st.WubiKod.back();
    const bool digit = last >= '0' && last <= '9';
    if (!digit) {
        wubiCandidates(wubiLines(wubiLetter(code)), st.WubiKod, st.WubiKand, st.WubiRest);
    }
    for (int i = 0; i < 10; ++i)
        setKeyText(2 + i, st.WubiRest[i].empty() ? st.WubiKand[i] : st.WubiKand[i] + " " + st.WubiRest[i]);
    if (digit) {
        const int d = last == '0' ? 10 : last - '0';
        grid_.typeIntoOutput(utf8(st.WubiKand[d - 1]));
        typing_->clear();
    }
}

} // namespace vokabo
