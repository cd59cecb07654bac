// Writes the one-byte character tables of the on-screen keyboard and the
// mouse grid (mustecken.tab, musteck110.tab ... musteck190.tab) into a
// folder. Each layout places letters on the Swedish keys: the 32 keys of the
// digit, Q and A rows (codes 224..255, with shift 192..223) and the seven
// keys Z..M (codes 50..56, with shift 18..24).
//
//   vokabo-chartables FOLDER
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "textcode/files.h"


namespace {

struct Layout {
    int number; // 0: mustecken.tab
    const char* name;
    // Keys 1..32 then Z..M, as UTF-8 texts separated by spaces; "-" leaves a key alone.
    const char* lower;
    const char* upper;
    const char* comment;
};

const Layout kLayouts[] = {
    {110, "Ryska fonetiskt",
     "ё ъ ч щ ь 6 7 8 9 0 - я ш е р т ы у и о п ю а с д ф г х й к л э з ж ц в б н м",
     "Ё Ъ Ч Щ Ь % & / ( ) ? Я Ш Е Р Т Ы У И О П Ю А С Д Ф Г Х Й К Л Э З Ж Ц В Б Н М",
     "Ryska: bokstäverna ligger på de svenska tangenter som låter likadant (p ger п, r ger р)."},
    {120, "Ryska ЙЦУКЕН",
     "ё б ю э ъ 6 7 8 9 0 - й ц у к е н г ш щ з х ф ы в а п р о л д ж я ч с м и т ь",
     "Ё Б Ю Э Ъ % & / ( ) ? Й Ц У К Е Н Г Ш Щ З Х Ф Ы В А П Р О Л Д Ж Я Ч С М И Т Ь",
     "Ryska: standardtangentbordet ЙЦУКЕН på de svenska tangenterna."},
    {130, "Grekiska",
     "ά έ ή ί ό ύ ώ ϊ ϋ ΐ ΰ ; ς ε ρ τ υ θ ι ο π · α σ δ φ γ η ξ κ λ ΄ ζ χ ψ ω β ν μ",
     "Ά Έ Ή Ί Ό Ύ Ώ Ϊ Ϋ « » : Σ Ε Ρ Τ Υ Θ Ι Ο Π ¨ Α Σ Δ Φ Γ Η Ξ Κ Λ ΅ Ζ Χ Ψ Ω Β Ν Μ",
     "Grekiska: det grekiska standardtangentbordet."},
    {140, "Arabiska",
     "ذ ط ظ ز و ١ ٢ ٣ ٤ ٥ د ض ص ث ق ف غ ع ه خ ح ج ش س ي ب ل ا ت ن م ك ئ ء ؤ ر ى ة ﻻ",
     "َ ً ُ ٌ ِ ٍ ّ ْ ٦ ٧ ٨ ٩ ٠ ؟ ، ؛ ـ آ أ إ ﻷ ﻹ « » ٪ ٫ ٬ ﻵ ( ) [ ] ! ~ * + = < >",
     "Arabiska: det arabiska standardtangentbordet; skriver från höger till vänster."},
    {150, "Hebreiska",
     "1 2 3 4 5 6 7 8 9 0 ת / ' ק ר א ט ו ן ם פ ץ ש ד ג כ ע י ח ל ך ף ז ס ב ה נ מ צ",
     "! ? ₪ ״ ׳ ־ ְ ִ ֵ ֶ ַ ָ ֹ ֻ ּ ׁ ׂ ֿ ( ) [ ] { } : ; - + = < > « » \" ' , . ` ~",
     "Hebreiska: det hebreiska standardtangentbordet."},
    {160, "Armeniska",
     "է ժ թ ճ ձ ղ ջ շ չ ռ և ք ո ե ր տ ը ւ ի օ պ փ ա ս դ ֆ գ հ յ կ լ ծ զ խ ց վ բ ն մ",
     "Է Ժ Թ Ճ Ձ Ղ Ջ Շ Չ Ռ ԵՎ Ք Ո Ե Ր Տ Ը Ւ Ի Օ Պ Փ Ա Ս Դ Ֆ Գ Հ Յ Կ Լ Ծ Զ Խ Ց Վ Բ Ն Մ",
     "Armeniska: fonetiskt, bokstäverna på de svenska tangenter som låter likadant."},
    {170, "Georgiska",
     "ჭ შ ჟ ძ ჩ ღ თ 8 9 0 - ქ წ ე რ ტ ყ უ ი ო პ ღ ა ს დ ფ გ ჰ ჯ კ ლ თ ზ ხ ც ვ ბ ნ მ",
     "! \" # ¤ % & / ( ) = ? ქ ჭ ე ღ თ ყ უ ი ო პ ჰ ა შ დ ფ გ ჰ ჟ კ ლ ₾ ძ ხ ჩ ვ ბ ნ მ",
     "Georgiska: det georgiska standardtangentbordet (mchedruli)."},
    {180, "IPA",
     "ɪ ʏ ʊ ɨ ʉ ɯ ɘ ɵ ɤ ə ˈ ɛ œ ɜ ɞ ʌ ɔ æ ɐ ɶ ɑ ɒ ø ʃ ʒ ð θ ŋ ɲ ɳ ˌ ʔ ɾ ɹ ɻ ʀ ʁ ʋ ː",
     "ʈ ɖ ɟ ɢ ɱ ʙ ⱱ ɽ ɸ β ç ʝ ɣ χ ħ ʕ ɦ ɬ ɮ ʂ ʐ ɭ ʎ ʟ ɕ ʑ ɧ ʍ ɴ ʡ ɰ ɺ ʘ ǀ ǃ ǂ ǁ ɓ ɗ",
     "IPA: vokaler, konsonanter, betoningen ˈ ˌ och längden ː; a, e, i, o, u, y och de "
     "vanliga konsonanterna skrivs med vanliga bokstäver, också i skrivrutan."},
};

std::vector<std::string> split(const char* text) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = text;; ++p) {
        if (*p == ' ' || *p == 0) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            if (*p == 0) break;
        } else {
            cur.push_back(*p);
        }
    }
    return out;
}

// The code of key position i (0..38) with or without shift.
int codeOf(int i, bool shift) {
    if (i < 32) return (shift ? 192 : 224) + i;
    return (shift ? 18 : 50) + (i - 32);
}

bool writeLayout(std::ostream& out, const Layout& l) {
    out << "Tangentbordsnamn: " << l.name << "\n# " << l.comment << "\n";
    for (const bool shift : {false, true}) {
        const auto keys = split(shift ? l.upper : l.lower);
        if (keys.size() != 39) {
            std::cerr << l.name << ": " << keys.size() << " tangenter i stället för 39\n";
            return false;
        }
        for (int i = 0; i < 39; ++i) {
            if (keys[i] == "-" && i != 10) continue;
            char code[8];
            std::snprintf(code, sizeof code, "%03d", codeOf(i, shift));
            out << code << ' ' << keys[i] << '\n';
        }
    }
    return true;
}

// The "+" table: keys and grid cells from 192 show 64 code points from the
// keyboard bias on, so that "Next" and "Prev" page through Unicode.
void writeBrowser(std::ostream& out) {
    out << "Tangentbordsnamn: Unicodeblock\n"
           "# Varje tangent visar förskjutningen plus sitt nummer; Next och Prev bläddrar 64 tecken.\n";
    for (int i = 0; i < 64; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "%03d +%04X", 192 + i, i);
        out << line << '\n';
    }
}

// The general table: the grid's shifted halves (codes 1..63 and 128..191)
// hold punctuation and symbols that a Swedish keyboard lacks.
void writeGeneral(std::ostream& out) {
    out << "Tangentbordsnamn: Allmänna tecken\n";
    const auto low = split("– — ‘ ’ ‚ “ ” „ « » ‹ › … • · ° ± × ÷ ≈ ≠ ≤ ≥ ∞ √ ∑ π µ "
                           "€ £ ¥ ¢ § ¶ † ‡ © ® ™ ‰ ¹ ² ³ ¼ ½ ¾ ← → ↑ ↓ ↔ ⇒ ⇔ ♠ ♣ ♥ ♦ ★ ☆ ✓ ✗ ☺");
    for (size_t i = 0; i < low.size() && i < 63; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "%03zu", i + 1);
        out << code << ' ' << low[i] << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Användning: vokabo-chartables MAPP\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    auto write = [&](const std::string& name, auto&& body) {
        std::ostringstream out(std::ios::binary);
        if (!body(out)) return false;
        try {
            vokabo::writeFileAtomic(dir / name, out.str());
        } catch (const vokabo::FileError& e) {
            std::cerr << e.what() << "\n";
            return false;
        }
        return true;
    };
    bool ok = write("mustecken.tab", [](std::ostream& o) { writeGeneral(o); return true; });
    for (const Layout& l : kLayouts)
        ok = ok && write("musteck" + std::to_string(l.number) + ".tab",
                         [&](std::ostream& o) { return writeLayout(o, l); });
    ok = ok && write("musteck190.tab", [](std::ostream& o) { writeBrowser(o); return true; });
    return ok ? 0 : 1;
}
