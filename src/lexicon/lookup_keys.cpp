#include "lexicon/lookup_keys.h"

#include "lexicon/colour_codes.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

std::string utf8Of(char32_t c) {
    std::string s;
    appendUtf8(s, static_cast<long>(c));
    return s;
}

// The first n characters of a UTF-8 text.
std::string utf8Prefix(const std::string& s, size_t n) {
    size_t count = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) break;
            ++count;
        }
    }
    return s.substr(0, i);
}

bool isDigit07(char32_t c) { return c >= '0' && c <= '7'; }

} // namespace

bool LookupInput::typedRangeIntact() const {
    const LookupState& st = lk_.state();
    const int end = st.OrdStart + st.OrdLangd;
    if (ed_.textRange(st.OrdStart, st.OrdStart + 2) != ",,") return false;
    return !(st.OrdMod && paths_.LinuxMod && ed_.cursor() != end);
}

bool LookupInput::replacementIntact() const {
    const LookupState& st = lk_.state();
    const int n = st.OrdErsLangd, caret = ed_.cursor();
    return caret >= n + 1 && ed_.textRange(caret - n - 1, caret) == st.OrdErsText + " ";
}

void LookupInput::endLookupMode() {
    LookupState& st = lk_.state();
    st.OrdMod = st.OrdKvar = false;
    st.OrdLangd = 0;
}

void LookupInput::outputChangedElsewhere(int pos, int removed, int added) {
    LookupState& st = lk_.state();
    if (!st.OrdMod && !st.OrdKvar) return;
    const int start = st.OrdStart, end = st.OrdStart + st.OrdLangd;
    if (pos + removed <= start) {
        st.OrdStart += added - removed; // text before the commas
    } else if (pos > end || (pos == end && added == 0)) {
        // after the typed range: it stays where it is
    } else {
        endLookupMode(); // the range itself changed: it is no longer the typed word
    }
}

int LookupInput::chooseBox(int k) const {
    const int antal = lk_.state().AltAntal;
    if (k == 3 && antal <= 3) k = 2;
    if (k == 2 && antal <= 2) k = 1;
    return k;
}

char32_t LookupInput::SynEdit2KeyPress(char32_t key) {
    LookupState& st = lk_.state();
    LexiconState& lex = lk_.lexicon();
    // Delete removes text after the caret and types nothing: the typed range
    // of a look-up stays where it is.
    if (key == 0x7F) return key;
    // Escape types nothing into the box, so it is no letter of the word either.
    if (key == 0x1B) return 0;
    st.ForraTangent = st.Tangent;
    st.Tangent = key;
    lex.Lex2Sok = lex.Lex2Aktiv;
    if (!st.OrdMod) lex.PunktLex = false;
    ed_.clearWelcomeIfShown();
    // Typing elsewhere than at the end of the word, or into a range that no
    // longer holds it, is no look-up typing: the mode ends before the key.
    if ((st.OrdMod || st.OrdKvar) && !typedRangeIntact()) endLookupMode();
    listKey_ = !st.SokBytMod && wordListKey && wordListKey(key, st.OrdMod);
    if (st.SokBytMod) {
        const int s = ed_.selectionStart();
        ed_.setSelection(s, s);
        return key;
    }
    // Backspace in look-up mode takes the last character back from the word
    // too, so that a replacement removes exactly the typed range.
    if (key == '\b' && st.OrdMod) {
        if (st.OrdLangd > 2) {
            std::string w = lk_.view().Edit1;
            while (!w.empty() && (static_cast<unsigned char>(w.back()) & 0xC0) == 0x80) w.pop_back();
            if (!w.empty()) w.pop_back();
            --st.OrdLangd;
            lk_.setEdit1(w);
        } else {
            st.OrdMod = false; // the commas themselves are being removed
        }
        return key;
    }
    const bool digit = isDigit07(key);
    if (!digit) {
        st.ErsSenast = false;
        if (lex.Lex2Sok) st.MarkSokOk = true;
    }
    if (st.ErsSenast && digit) {
        if (replacementIntact()) return digitAfterReplacement(key);
        st.ErsSenast = false; // the replacement was edited or the caret moved away
    }
    if (st.MarkSokVantar) return keyAfterSelection(key);
    if (digit && st.PreMod && !st.OrdMod && !st.OrdKvar && key >= '1' && key <= '3')
        if (digitInPredictionMode(key) == 0) return 0;

    if (!digit) st.ErsOk = true;
    if (st.OrdKvar) {
        ed_.replaceRange(st.OrdStart, st.OrdLangd, "");
        st.OrdKvar = false;
    }
    if (!st.OrdMod && key >= 0x41 && key <= 0x7A) {
        lex.LexDir = lex.Lex2Dir;
        if (!st.FirstLetterSeen) {
            st.FirstLetterSeen = true;
            lk_.setEdit1("");
        }
    }
    if (st.OrdMod && key == ' ') {
        if (lex.PunktLex) {
            key = '1';
        } else {
            st.OrdMod = false;
            st.OrdKvar = true;
        }
    }
    if (st.ForraTangent == ',' && st.Tangent == ',') {
        st.PreMod = false;
        st.ForraInord = lk_.view().Edit1;
        st.OrdMod = true;
        lk_.setEdit1("");
        lex.LexDir = lex.Lex1Dir;
        st.OrdLangd = 1;
        st.OrdStart = ed_.cursor() - 1;
    }
    if (st.OrdMod && key >= '0' && key <= '9') key = digitInLookupMode(key);
    if (st.OrdMod && key != 0) {
        if (key == '_') key = ' ';
        static const std::u32string notWord = U",0489()";
        if (notWord.find(key) == std::u32string::npos)
            lk_.setEdit1(lk_.view().Edit1 + utf8Of(key));
        ++st.OrdLangd;
    }
    return key;
}

char32_t LookupInput::digitInLookupMode(char32_t key) {
    LookupState& st = lk_.state();
    ResultView& v = lk_.view();
    switch (key) {
    case '4':
        if (v.LabelPAlt2Visible) lk_.LabelPAlt2Click();
        if (!paths_.LinuxMod) ++st.OrdLangd;
        return key;
    case '0':
        if (v.LabelPAlt1Visible && !listKey_) lk_.LabelPAlt1Click();
        if (!paths_.LinuxMod) ++st.OrdLangd;
        return key;
    case '1': case '2': case '3': case '5': case '6': case '7': {
        if (!paths_.LinuxMod) ++st.OrdLangd;
        if (key <= '3') {
            const int k = chooseBox(static_cast<int>(key - '0'));
            st.OrdErsText = v.box[k - 1].text;
            st.OrdErsLangd = static_cast<int>(utf8Length(st.OrdErsText));
            if (EditPAltClick(k)) st.ErsSenast = true;
        } else if (key == '5') {
            replaceBy(v.Edit1, 0);
        } else if (key == '6') {
            replaceBy(",," + v.Edit1, 0);
        } else {
            replaceBy(v.Edit2.empty() ? std::string() : v.Edit2.substr(1), 0);
        }
        return ' ';
    }
    default:
        return key; // 8 and 9 belong to the word lists
    }
}

char32_t LookupInput::digitInPredictionMode(char32_t key) {
    const LookupState& st = lk_.state();
    const ResultView& v = lk_.view();
    const int k = static_cast<int>(key - '0');
    // A digit without its completion is typed as it is.
    if ((k == 2 && st.AltAntal <= 2) || (k == 3 && st.AltAntal <= 3)) return key;
    const BoxView& b = v.box[k - 1];
    // A link alternative left over from a look-up is never opened by a
    // digit typed as text.
    if (!b.visible || b.text.empty() || b.text[0] == '<' || b.text[0] == '>') return key;
    // The whole completion replaces the word; the digit types nothing.
    return replaceBy(b.text, k) ? 0 : key;
}

char32_t LookupInput::digitAfterReplacement(char32_t key) {
    LookupState& st = lk_.state();
    ResultView& v = lk_.view();
    st.MarkSokOk = false;
    const int n = st.OrdErsLangd;
    st.OrdLangd = n;
    st.OrdStart = ed_.cursor() - (n + 1);
    const bool ersOk = st.ErsOk, ordKvar = st.OrdKvar;
    st.ErsOk = st.OrdKvar = true;
    char32_t typed = 0;
    std::string t;
    bool replaced = false;
    switch (key) {
    case '1': case '2': case '3': {
        const int k = chooseBox(static_cast<int>(key - '0'));
        t = v.box[k - 1].text;
        replaced = EditPAltClick(k);
        break;
    }
    case '5': t = v.Edit1; replaced = replaceBy(t, 0); break;
    case '6': t = ",," + v.Edit1; replaced = replaceBy(t, 0); break;
    case '4': if (v.LabelPAlt2Visible) lk_.LabelPAlt2Click(); break;
    case '0': if (v.LabelPAlt1Visible) lk_.LabelPAlt1Click(); break;
    default: typed = key; break; // 7 has no action here
    }
    // The space after the replaced alternative stays and the caret after it,
    // so that a further digit finds the new alternative again.
    if (replaced) {
        st.OrdErsText = t;
        st.OrdErsLangd = static_cast<int>(utf8Length(t));
    }
    st.ErsOk = ersOk;
    st.OrdKvar = ordKvar;
    st.MarkSokOk = true;
    return typed;
}

char32_t LookupInput::keyAfterSelection(char32_t key) {
    LookupState& st = lk_.state();
    ResultView& v = lk_.view();
    LexiconState& lex = lk_.lexicon();
    lex.LexDir = lex.Lex1Dir;
    const int oldEnd = ed_.selectionEnd();
    bool handled = true;
    if (key >= '1' && key <= '3') {
        st.MarkSokVantar = false;
        lk_.setEdit1(v.box[key - '1'].text);
    } else if (key == '4') {
        if (v.LabelPAlt2Visible) lk_.LabelPAlt2Click();
    } else if (key == '0') {
        if (v.LabelPAlt1Visible) lk_.LabelPAlt1Click();
    } else {
        st.MarkSokVantar = false;
        handled = false;
    }
    if (handled) {
        // The digit is not typed: the text being read stays as it is. The
        // moved one-character selection is no new selection to look up.
        const int start = oldEnd > 0 ? oldEnd - 1 : 0;
        ed_.setSelection(start, start + 1);
        st.ForraMark = ed_.selectedText();
        return 0;
    }
    ed_.setSelection(oldEnd, oldEnd);
    st.ForraMark.clear();
    return key;
}

bool LookupInput::EditPAltClick(int k) {
    if (k < 1 || k > 3) return false;
    return replaceBy(lk_.view().box[k - 1].text, k);
}

bool LookupInput::replaceBy(const std::string& t, int slot) {
    LookupState& st = lk_.state();
    LexiconState& lex = lk_.lexicon();
    if (t.empty()) return false;
    if (t[0] == '<' || t[0] == '>') {
        if (openWebLink) openWebLink(t, slot);
        return false;
    }
    bool replaced = false;
    const bool predicting = st.PreMod && !st.OrdMod && !st.OrdKvar && (slot != 1 || st.PrePa);
    if (predicting) {
        int start = 0, length = 0;
        if (!predictionRange || !predictionRange(t, start, length)) return false;
        st.OrdStart = start;
        st.OrdLangd = length;
    }
    // Only the characters typed for the look-up are ever removed (a digit
    // right after a replacement has checked its range itself).
    if ((st.OrdMod || st.OrdKvar) && !st.ErsSenast && !typedRangeIntact()) endLookupMode();
    if (st.ErsOk) {
        if (st.OrdMod || st.OrdKvar || st.PreMod) {
            ed_.replaceRange(st.OrdStart, st.OrdLangd, t);
            st.OrdLangd = 0;
            st.OrdMod = st.OrdKvar = st.PreMod = false;
            replaced = true;
            if (predicting && predictionChosen) predictionChosen(t);
        } else if (!(slot == 1 && st.SokBytMod)) {
            ed_.appendToLastLine(" " + t);
        }
    }
    ed_.focus();
    lex.LexDir = lex.LexDir == lex.Lex1Dir ? lex.Lex2Dir : lex.Lex1Dir;
    lk_.setEdit1(t);
    return replaced;
}

void LookupInput::selectionMaybeChanged() {
    LookupState& st = lk_.state();
    const std::string sel = ed_.selectedText();
    if (sel == st.ForraMark) return;
    MarkSok();
    st.ForraMark = sel;
}

void LookupInput::MarkSok() {
    LookupState& st = lk_.state();
    LexiconState& lex = lk_.lexicon();
    const std::string sel = ed_.selectedText();
    // A click that only places the caret is no selection to look up.
    if (sel.empty()) return;
    if (st.SokBytMod || !st.MarkSokOk || st.OrdMod || utf8Length(sel) > 250) return;
    lk_.view().Label22 = "  " + std::to_string(ed_.cursor() + 1) + "   1";
    if (!lex.Lex2Sok && lex.Lex1Ok) return;
    lk_.setEdit1("");
    lex.LexDir = lex.Lex2Sok ? lex.Lex2Dir : lex.Lex1Dir;
    std::string built;
    bool started = false;
    for (size_t i = 0; i < sel.size();) {
        size_t len = 1;
        while (i + len < sel.size() && (static_cast<unsigned char>(sel[i + len]) & 0xC0) == 0x80)
            ++len;
        const std::string ch = sel.substr(i, len);
        i += len;
        if (!started) {
            if (static_cast<unsigned char>(ch[0]) <= '/') continue;
            started = true;
        }
        if (ch == " ") break;
        built += ch;
        lk_.setEdit1(built);
    }
    std::string whole = sel;
    const int s = ed_.selectionStart();
    if (s >= 2 && ed_.textRange(s - 2, s) == "&#") whole = "&#" + whole;
    lk_.setEdit1(utf8Prefix(whole, 255));
    const std::string selected = lk_.view().Edit1;
    lk_.lookUpBaseForm(selected);
    st.MarkSokVantar = true;
}

} // namespace vokabo
