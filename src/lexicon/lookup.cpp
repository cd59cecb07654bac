/*
 * Looks a word up in a lexicon folder and in the further folders named by suffixes, and fills the
 * view with headword, alternatives and comments. Setting the input word runs Edit1Change, which
 * resets the state and goes from folder to folder; in each one SokLex scans the letter file into
 * the slots and KomSok reads the comment file. The passes share st_: SistaLex says whether another
 * folder follows, and AltStart where its alternatives go. The boxes are a window of three slots
 * over that list, moved by the two label clicks. Colour codes are applied after the boxes are
 * filled, because applying them strips the code from the box text.
 */
#include "lexicon/lookup.h"

#include "lexicon/colour_codes.h"
#include "lexicon/letter_cache.h"
#include "lexicon/letter_files.h"
#include "lexicon/sok_lex.h"
#include "textcode/case_fold.h"
#include "textcode/files.h"

#include <algorithm>
#include <sstream>

namespace vokabo {

namespace {

// The letter a word would get without the special cases of the letter rule:
// its first character (after the bias adjustment), lower-cased.
std::string plainLetter(std::string_view w, int lex1Bias) {
    auto at = [&](size_t i) -> unsigned char {
        return i < w.size() ? static_cast<unsigned char>(w[i]) : 0;
    };
    // Up to two leading full stops are skipped, so "..ä" and "ä" begin at the same letter.
    size_t off = w.substr(0, 2) == ".." ? 2 : (!w.empty() && w[0] == '.' ? 1 : 0);
    unsigned char c = at(off);
    // Turns a two-byte UTF-8 letter into its Latin-1 byte: "ä" is C3 A4, and A4 + 40 gives E4.
    if (c == 0xC3) c = static_cast<unsigned char>(at(off + 1) + 0x40);
    if (c >= 0x80 && lex1Bias == 848) c = static_cast<unsigned char>(at(0) - 127);
    else if (c >= 0x80 && lex1Bias == 720) c = static_cast<unsigned char>(at(0) - 128);
    return std::string(1, static_cast<char>(Gemener(c)));
}

// Takes a letter as FilBokstav writes it: one byte goes through Gemener, while the UTF-8 capitals
// Å, Ä and Ö are two bytes and are mapped here. Anything else comes back unchanged.
std::string lowerLetter(std::string L) {
    if (L.size() == 1) return Gemener(L);
    if (L == "\xC3\x85") return "\xC3\xA5";
    if (L == "\xC3\x84") return "\xC3\xA4";
    if (L == "\xC3\x96") return "\xC3\xB6";
    return L;
}


} // namespace

// An unchanged word starts no new look-up, so the results in st_ still belong to it and isHeadword
// can read Exakt right after the call.
void Lookup::setEdit1(const std::string& utf8) {
    if (view_.Edit1 == utf8) return;
    view_.Edit1 = utf8;
    Edit1Change();
}

// Outside TvaByteMod the comparison form drops the first letter's first byte. The test therefore
// relies on the slot coming from the letter file that was chosen for the same word.
bool Lookup::exactX(const std::string& slot, const std::string& dotWord) const {
    if (code_.TvaByteMod) return slot == dotWord;
    // The headword matches with its first letter in any case, as it sorts.
    return comparisonForm(slot, lex_.UtfLex) == comparisonForm(dotWord, lex_.UtfLex);
}

void Lookup::Edit1Change() {
    st_.FrasFlagga = false;
    st_.entriesRead = 0;
    view_.PanelColour = kClInactiveGradient;
    view_.Edit2.clear();
    st_.Exakt = st_.ExaktNagon = false;
    st_.SokForsok = 1;
    st_.TillaggAntal = 0;
    st_.TillaggFunnen = st_.UtvFunnen = false;
    st_.LexTillagg.clear();
    st_.AltStart = 0;
    st_.SokIgen = true;
    st_.OrdUppslag = st_.BildAuto = true;
    ++st_.lookups;

    // The bias must be set before the conversion, which reads it from code_.
    code_.Bias = lexBias();
    st_.SokOrd = lex_.UtfLex ? view_.Edit1 : Utf8ToKod(view_.Edit1, code_);

    // The folder walk ends by itself (at most "a".."z" and "utv"); the bound
    // only guards against a state it cannot reach.
    for (int pass = 0; st_.SokIgen && pass < 40; ++pass) {
        // Cleared before the scan; SokLex sets it again when SistaLex is false, and that alone
        // brings another pass.
        st_.SokIgen = false;
        st_.SokBokstav = FilBokstav(st_.SokOrd, lex_.UtfLex, lex_.Lex1Bias);
        const std::string folder = lex_.LexDir + st_.LexTillagg;
        // Both paths are fixed before LexTillagg moves on: from here SokFil is the file of this
        // pass, while LexTillagg names the folder of the next.
        st_.SokFil = letterPath(folder, st_.SokBokstav, "alt.lex");
        st_.KomFil = letterPath(folder, st_.SokBokstav, "com.lex");
        if (!st_.LexTillagg.empty()) st_.TillaggFunnen = true;

        // Picks the next suffix. If the main folder, "a" and "utv" hold the letter's file but "b"
        // does not, the passes read main, "a" and "utv". A main folder without the file goes
        // straight to "utv", and so does a gap in the letters: "c" is not tried when "b" is
        // missing.
        if (st_.TillaggBokstav != 'z' && st_.LexTillagg != "utv" && exists(st_.SokFil)) {
            st_.TillaggBokstav = st_.LexTillagg.empty() ? 'a' : st_.TillaggBokstav + 1;
            st_.LexTillagg = std::string(1, static_cast<char>(st_.TillaggBokstav));
        } else if (st_.LexTillagg != "utv") {
            st_.LexTillagg.clear();
        }
        st_.SistaLex = true;
        auto letterFileIn = [&](const std::string& suffix) {
            return exists(letterPath(lex_.LexDir + suffix, st_.SokBokstav, "alt.lex"));
        };
        if (st_.LexTillagg.size() == 1 && letterFileIn(st_.LexTillagg)) {
            st_.SistaLex = false;
            ++st_.TillaggAntal;
        }
        if (st_.SistaLex && st_.LexTillagg != "utv") {
            st_.LexTillagg = "utv";
            if (letterFileIn("utv")) {
                st_.SistaLex = false;
                st_.UtvFunnen = true;
                ++st_.TillaggAntal;
            }
        }
        if (lex_.Lex1Lista && lex_.LexDir == lex_.Lex1Dir)
            lex_.ListFil = letterPath(lex_.LexDir, st_.SokBokstav, "list.lex");
        // An empty word stops here, after the reset and the file names but before any scan.
        if (st_.SokOrd.empty()) break;

        if (lex_.LexDir != lex_.Lex1Dir || lex_.Lex1Ok) {
            if (st_.SokBokstav != "?") SokLex();
            if (lex_.UtfLex && view_.Edit2.empty() && st_.entriesRead > 0) {
                view_.Edit2 = st_.Alt[0];
                // The box was coloured while it was still empty.
                const std::string dot = "." + view_.Edit1;
                view_.Edit2Colour = (view_.Edit2 == dot || view_.Edit2 + " " == dot)
                                        ? kClWindow : kYellow;
            }
            if (view_.Edit2 == "." + view_.Edit1) {
                // A colour-coded box keeps the text colour of its code.
                for (int k = 0; k < 3; ++k)
                    if (!coded_[k]) view_.box[k].font = kBlack;
                baseFont_ = kBlack;
            }
            KomSok();
        } else if (st_.SokOrd.size() > 2) {
            view_.comments.clear(); // the word lists search here once they exist
        }
        // Media links of the entry would run here.
    }
}

void Lookup::SokLex() {
    // Kept now because the fallback to a one-byte file name may rewrite SokFil before the
    // comparison at the end.
    const std::string searched = st_.SokFil;
    // Once Edit2 holds a headword, RadNrFil and the line count stay with the file they were taken
    // from, and later folders do not overwrite them.
    const bool countLines = view_.Edit2.empty();
    if (countLines) {
        st_.RadNrFil = st_.SokFil;
        st_.RadNrBytes = 0;
    }
    const std::string key = lookupKey(st_.SokOrd, lex_.UtfLex);
    ScanOptions opt;
    opt.utfLex = lex_.UtfLex;
    opt.bias = lex_.Lex1Bias;
    const std::string& w = st_.SokOrd;
    const bool oneLetter = lex_.UtfLex ? utf8CharLength(w, 0) == w.size() : w.size() == 1;
    if (oneLetter && !w.empty()) opt.oneLetter = foldFirstLetter(w, lex_.UtfLex, lex_.Lex1Bias);
    bool hadEntry = false;
    bool have = scanAt(st_.SokFil, key, countLines, hadEntry, opt);
    if (!have) {
        st_.SokFil = Utf8ToKod(st_.SokFil, lexBias());
        if (countLines) st_.RadNrFil = st_.SokFil;
        have = scanAt(st_.SokFil, key, countLines, hadEntry, opt);
    }
    // A file without the word's entry (the word lies after its last entry)
    // shows nothing, as a missing file does.
    if (have && hadEntry) {
        ++st_.entriesRead;
        if (st_.TillaggAntal < 2)
            view_.PanelColour = lex_.LexDir == lex_.Lex1Dir ? kClInactiveGradient : kBlue;
        view_.LabelPAlt1Visible = view_.LabelPAlt2Visible = false;
        cleanUpResult(st_, st_.LexTillagg == "utv");
        // The slot in front of a further folder's entry shows its headword.
        if (st_.AltStart < kAltSlots) st_.Alt[st_.AltStart] = st_.Alt[0];
        fillBoxes();
    }
    const std::string& r = st_.LexRad;
    // A space or semicolon before the last character marks a phrase: ".ge upp" sets the flag,
    // ".hus;" does not. Without a match find_first_of gives npos, which fails the test. The flag
    // stays set for the remaining folders.
    if (r.size() > 1 && r.find_first_of(" ;") < r.size() - 1) st_.FrasFlagga = true;
    if (st_.FrasFlagga) view_.PanelColour = kYellow;

    const std::string dotEdit1 = "." + view_.Edit1;
    view_.Edit2Colour =
        (view_.Edit2 == dotEdit1 || view_.Edit2 + " " == dotEdit1) ? kClWindow : kYellow;

    // Headwords are compared with the word in the lexicon's own code.
    const std::string dotWord = "." + st_.SokOrd;
    // After the last folder the whole list is searched for the word. Before that, AltStart moves
    // past the slots just filled, so that the next folder's entry is added behind them; the cap
    // keeps the start inside the array.
    if (st_.SistaLex) {
        st_.AltStart = 0;
        for (int i = 0; i < st_.AltAntal && !st_.ExaktNagon; ++i)
            if (exactX(st_.Alt[i], dotWord)) st_.ExaktNagon = true;
    } else {
        st_.AltStart = std::min(st_.AltStart + st_.AltNy, kAltSlots - 2);
        st_.SokIgen = true;
    }
    applyColourCodes();

    // Exakt speaks of the headword in slot 0 alone, ExaktNagon of a match in any slot.
    if (view_.Edit2 == dotEdit1) st_.Exakt = true;
    if (exactX(st_.Alt[0], dotWord)) st_.Exakt = st_.ExaktNagon = true;

    st_.SokForsok = std::min(st_.SokForsok + 1, 1000);
    // Edit1Change sets the counter to 1, so it is 2 in the first call of a look-up. The nested
    // call below makes it 3, which limits the recursion to one level.
    if (st_.SokForsok == 2 && !st_.Exakt && !st_.SokOrd.empty()) {
        const unsigned char c0 = static_cast<unsigned char>(st_.SokOrd[0]);
        if (c0 < 0x41 || c0 > 0x7A) {
            const std::string L = FilBokstav(st_.SokOrd, lex_.UtfLex, lex_.Lex1Bias);
            if (L != plainLetter(st_.SokOrd, lex_.Lex1Bias)) {
                const std::string letter = lowerLetter(L);
                const std::string again = letterPath(lex_.LexDir, letter, "alt.lex");
                // Searching the file just searched again would only repeat
                // its entry after itself in the result list.
                if (again != searched) {
                    st_.LexTillagg.clear();
                    st_.SokBokstav = letter;
                    st_.SokFil = again;
                    st_.KomFil = letterPath(lex_.LexDir, letter, "com.lex");
                    SokLex();
                }
            }
        }
    }
}

std::string Lookup::slotText(int slot) {
    if (slot < 0 || slot >= kAltSlots) return {};
    code_.Bias = lexBias();
    return lex_.UtfLex ? st_.Alt[slot] : KodToUtf8(st_.Alt[slot], code_);
}

// The font tells how well the word was met: red for another headword, blue when slot 0 equals the
// word in the lexicon's code, black when the shown headword equals the input. Box k - 1 shows slot
// k, since slot 0 is the headword line.
void Lookup::fillBoxes() {
    baseFont_ = kRed;
    if (st_.Alt[0] == "." + st_.SokOrd) baseFont_ = kBlue;
    if (view_.Edit2 == "." + view_.Edit1) baseFont_ = kBlack;
    for (auto& b : view_.box) {
        b.text.clear();
        b.font = baseFont_;
        b.background = kClWindow;
    }
    view_.box[1].visible = view_.box[2].visible = false;
    for (int k = 1; k <= 3; ++k) {
        if (st_.AltNy + st_.AltStart > k && !st_.Alt[k].empty()) {
            view_.box[k - 1].visible = true;
            view_.box[k - 1].text = slotText(k);
        }
    }
    if (st_.AltVisa < st_.AltAntal && st_.AltVisa > 3) view_.LabelPAlt2Visible = true;
}

// AltVisa is one past the last slot shown: 4 shows slots 1 to 3, 5 shows slots 2 to 4. Colours are
// reset here, so callers apply the colour codes afterwards.
void Lookup::showWindow() {
    for (int k = 0; k < 3; ++k) {
        auto& b = view_.box[k];
        b.text = slotText(st_.AltVisa - 3 + k);
        b.font = baseFont_;
        b.background = kClWindow;
    }
}

void Lookup::applyColourCodes() {
    for (int k = 0; k < 3; ++k) applyColourCode(k);
}

// The code is removed from the box but stays in the slot, so refilling the box and calling this
// again restores the colour.
void Lookup::applyColourCode(int k) {
    auto& b = view_.box[k];
    coded_[k] = false;
    if (k == 0 ? utf8Length(b.text) <= 1 : (!b.visible || b.text.empty())) return;
    const ColourCode cc = FargKodning(b.text);
    if (!cc.coded) return;
    coded_[k] = true;
    st_.FargKod = cc.background;
    b.background = cc.background;
    b.font = cc.font;
    b.text = cc.text;
}

// Returns the first slot used for the new lines. Slot 100 is the last one filled, and further
// lines are dropped without notice. With AltAntal 2 and three lines, slots 2 to 4 are filled, the
// second and third boxes show slots 2 and 3, and the forward label leads to slot 4.
int Lookup::appendAlternatives(const std::vector<std::string>& lines) {
    st_.AltAntal = std::max(st_.AltAntal, 1); // slot 0 is the headword line
    const int first = st_.AltAntal;
    for (const std::string& l : lines) {
        if (st_.AltAntal + 1 >= 102) break;
        st_.Alt[st_.AltAntal++] = l;
    }
    st_.AltVisa = std::min(st_.AltAntal, 4);
    for (int k = first; k <= 3 && k < st_.AltAntal; ++k) {
        auto& b = view_.box[k - 1];
        b.visible = true;
        b.text = slotText(k);
        b.font = baseFont_;
        b.background = kClWindow;
        applyColourCode(k - 1);
    }
    if (st_.AltAntal > st_.AltVisa && st_.AltVisa > 3) view_.LabelPAlt2Visible = true;
    return first;
}

// Has no bounds check of its own: hiding the label once the last slot is shown is what ends the
// movement. LabelPAlt1Click does the same at AltVisa 4.
void Lookup::LabelPAlt2Click() {
    ++st_.AltVisa;
    showWindow();
    view_.LabelPAlt1Visible = true;
    if (st_.AltVisa >= st_.AltAntal) view_.LabelPAlt2Visible = false;
    applyColourCodes();
}

void Lookup::LabelPAlt1Click() {
    --st_.AltVisa;
    showWindow();
    view_.LabelPAlt2Visible = true;
    if (st_.AltVisa <= 4) view_.LabelPAlt1Visible = false;
    applyColourCodes();
}

// With a cache the first answer is kept, so a file created later goes unnoticed by that cache.
bool Lookup::exists(const std::string& path) {
    return cache_ ? cache_->exists(path) : fileExists(path);
}

std::string Lookup::letterPath(const std::string& folder, const std::string& letter,
                               std::string_view kind) {
    return letterFilePath(folder, paths_.Sep, letter, kind,
                          [this](const std::string& p) { return exists(p); });
}

// False means that the file could not be read; a file read without finding an entry gives true
// with hadEntry false.
bool Lookup::scanAt(const std::string& path, std::string_view key, bool countLines,
                    bool& hadEntry, const ScanOptions& opt) {
    if (cache_) return cache_->scan(path, key, st_, countLines, hadEntry, opt);
    return scanLetterFileAt(path, buf_, key, st_, countLines, hadEntry, opt);
}

void Lookup::KomSok() {
    if (!comments_) return;
    view_.SynEdit3Visible = true;
    // Further folders add their comments to those already collected, so only the main folder's
    // pass clears them.
    if (!st_.TillaggFunnen) {
        view_.comments.clear();
        view_.EditCom1.clear();
        view_.EditCom1Visible = false;
    }
    // The main folder is searched for the headword shown, which may differ from the input; further
    // folders are searched for the word as typed.
    const std::string key = st_.TillaggFunnen ? "." + view_.Edit1 : view_.Edit2;
    if (key.empty()) return;
    std::string file = st_.KomFil;
    if (!fileExists(file)) file = Utf8ToKod(file, lexBias());
    if (!readLetterFile(file, buf_)) return;
    code_.Bias = lexBias();
    std::istringstream in(buf_);
    std::string line;
    bool inEntry = false;
    while (readLine(in, line)) {
        const bool head = !line.empty() && line[0] == '.';
        if (head) {
            // Reading goes on after the entry ends, so a headword that occurs twice gives the
            // comments of both places.
            inEntry = KodToUtf8(line, code_) == key;
            continue;
        }
        if (!inEntry) continue;
        std::string text = KodToUtf8(line, code_);
        // A line marked "@@" goes to the remark line instead of the comment list; if there are
        // several, the last one stays.
        if (text.size() >= 2 && text[0] == '@' && text[1] == '@') {
            text[0] = text[1] = ' ';
            view_.EditCom1 = text;
            view_.EditCom1Visible = true;
        } else {
            view_.comments.push_back(text);
        }
    }
    if (st_.MarkSokOk && !view_.comments.empty() && view_.comments[0] == "QFZ") {
        view_.commentRich = true;
        cleanRichComment(view_.comments, st_.Alt.data(), st_.AltAntal);
    }
}

} // namespace vokabo
