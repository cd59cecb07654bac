/*
 * Turns the user's choice of lexicon into LexiconState and into the label the window shows. The
 * list functions split "lexlista.tab" into display names and folder pairs. The open functions take
 * a path, store its folder and then look for marker files there, and openLexicon1 also sets
 * TeckFil, which ButtonPTab1Click reads later. That click hands the table's code line to
 * applyCodeLine, which sets the biases and the text mode, so it has to come after a lexicon has
 * been opened.
 */
#include "lexicon/lexicon_choice.h"

#include "lexicon/colour_codes.h"
#include "textcode/files.h"

#include <sstream>

namespace vokabo {

// The line "Lista" itself is not returned, but a second one further down is, because inList is
// tested first. Without such a line the result is empty.
std::vector<std::string> lexlistaLines(std::istream& in) {
    std::vector<std::string> out;
    std::string line;
    bool inList = false;
    while (readLine(in, line)) {
        if (inList) out.push_back(line);
        else if (line == "Lista") inList = true;
    }
    return out;
}

std::vector<std::string> lexlistaLines(const std::string& path) {
    if (!fileExists(path)) return {};
    std::istringstream in(readSmallFile(bytePath(path), kSettingsFileMax));
    return lexlistaLines(in);
}

// Short lines are left out, so an index into the names is not always an index into the lines. A
// line without a quote loses its last byte: "abcd" gives "abc".
std::vector<std::string> lexlistaNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const auto& l : lines) {
        if (l.size() <= 2) continue;
        const auto q = l.find('"');
        names.push_back(KodToUtf8(q == std::string::npos ? l.substr(0, l.size() - 1)
                                                         : l.substr(0, q),
                                  0));
    }
    return names;
}

// Three quotes delimit the two fields, and the middle one both ends lex1 and begins lex2: N"sv"en"
// gives "sv" and "en". With two quotes only lex1 is set, with fewer neither.
LexlistaPair lexlistaPair(const std::string& line) {
    LexlistaPair p;
    const auto q1 = line.find('"');
    if (q1 == std::string::npos) return p;
    const auto q2 = line.find('"', q1 + 1);
    if (q2 == std::string::npos) return p;
    p.lex1 = line.substr(q1 + 1, q2 - q1 - 1);
    const auto q3 = line.find('"', q2 + 1);
    if (q3 == std::string::npos) return p;
    p.lex2 = line.substr(q2 + 1, q3 - q2 - 1);
    return p;
}

namespace {
bool has(const std::string& dir, const PathStyle& paths, const char* name) {
    return fileExists(dir + paths.Sep + name);
}
} // namespace

OpenLex1Result openLexicon1(LexiconState& lex, const std::string& editPLex1,
                            const PathStyle& paths) {
    OpenLex1Result r;
    const std::string path = nameOnDisk(editPLex1);
    lex.Lex1Dir = extractFileDir(path);
    // A path that does not end in ".lex" is taken as the folder itself. The test is exact, so
    // ".LEX" counts as a folder too.
    if (extractFileExt(path) != ".lex") {
        lex.Lex1Dir = path;
        lex.Lex1Ok = false;
    }
    lex.LexDir = lex.Lex1Dir;
    const std::string& dir = lex.Lex1Dir;
    r.label.caption = KodToUtf8(dir, 0);
    r.bild = has(dir, paths, "bild.jpg");
    lex.TeckFil = dir + paths.Sep + "teck.tab";
    // teck.tab wins over teckx.tab. With neither file, TeckFil still names teck.tab and both flags
    // stay false.
    if (fileExists(lex.TeckFil)) {
        r.askTeck = true;
    } else if (has(dir, paths, "teckx.tab")) {
        lex.TeckFil = dir + paths.Sep + "teckx.tab";
        r.runTeckNow = true;
    }
    if (lex.TeckFil.size() > 250) lex.TeckFil.resize(250);
    lex.Lex1Ok = has(dir, paths, "aalt.lex");
    if (has(dir, paths, "alist.lex")) lex.Lex1Lista = true;
    // The last test that holds decides the colour: a folder with both aalt.lex and alist.lex ends
    // in fuchsia, not black.
    r.label.font = kRed;
    if (fileExists(path)) r.label.font = kGreen;
    if (lex.Lex1Ok) r.label.font = kBlack;
    if (lex.Lex1Lista) r.label.font = kFuchsia;
    lex.ListFil.clear();
    if (fileExists(r.label.caption)) lex.ListFil = r.label.caption;
    if (has(dir, paths, "OrdFras.tab")) lex.OrdFrasFil = dir + paths.Sep + "OrdFras.tab";
    if (has(dir, paths, "OrdFras2.tab")) lex.OrdFras2Fil = dir + paths.Sep + "OrdFras2.tab";
    if (has(dir, paths, "KodOmv.tab")) {
        lex.KodOmvFil = dir + paths.Sep + "KodOmv.tab";
        r.kodOmv = true;
    }
    return r;
}

// Lexicon 1 comes last, so its table wins where both folders have one. The two tables are chosen
// separately and may come from different folders; one found in neither keeps its earlier path.
void pickPhraseTables(LexiconState& lex, const PathStyle& paths) {
    for (const std::string* dir : {&lex.Lex2Dir, &lex.Lex1Dir}) {
        if (has(*dir, paths, "OrdFras.tab")) lex.OrdFrasFil = *dir + paths.Sep + "OrdFras.tab";
        if (has(*dir, paths, "OrdFras2.tab"))
            lex.OrdFras2Fil = *dir + paths.Sep + "OrdFras2.tab";
    }
}

OpenLex2Result openLexicon2(LexiconState& lex, const std::string& editP2Lex1,
                            const PathStyle& paths) {
    OpenLex2Result r;
    const std::string path = nameOnDisk(editP2Lex1);
    lex.Lex2Dir = extractFileDir(path);
    if (extractFileExt(path) != ".lex") lex.Lex2Dir = path;
    r.label.caption = KodToUtf8(lex.Lex2Dir, 0);
    // Measured on the text as typed and in characters, so "åä" counts as 2 although it takes four
    // bytes.
    r.toggleSwitch = utf8Length(editP2Lex1) < 3;
    r.label.font = kGreen;
    if (fileExists(path)) r.label.font = kSilver;
    if (has(lex.Lex2Dir, paths, "aalt.lex")) r.label.font = kBlack;
    if (has(lex.Lex2Dir, paths, "alist.lex")) r.label.font = kFuchsia;
    // Needs the new Lex2Dir, so it must follow the assignment above.
    pickPhraseTables(lex, paths);
    return r;
}

// When nothing was picked the folders stay as they are, and only the label and the marker flags
// are worked out again.
LexLabel browseLexicon1(LexiconState& lex, const std::string& fileName, bool picked) {
    if (picked) {
        lex.Lex1Dir = extractFileDir(nameOnDisk(fileName));
        lex.LexDir = lex.Lex1Dir;
    }
    LexLabel l;
    l.caption = KodToUtf8(lex.Lex1Dir, 0);
    // The dialog's own separator is "/", whatever the program's path style.
    auto in = [&](const char* n) { return fileExists(lex.Lex1Dir + "/" + n); };
    lex.Lex1Ok = in("aalt.lex") || in("Aalt.lex");
    if (in("alist.lex") || in("Alist.lex")) lex.Lex1Lista = true;
    l.font = lex.Lex1Ok ? kBlack : kRed;
    if (lex.Lex1Lista) l.font = kFuchsia;
    lex.ListFil.clear();
    if (fileExists(l.caption)) lex.ListFil = l.caption;
    return l;
}

bool Lex2offClick(LexiconState& lex) {
    lex.Lex2Sok = !lex.Lex2Sok;
    lex.Lex2Aktiv = lex.Lex2Sok;
    return lex.Lex2Aktiv;
}

// If both lexicons share one folder, both biases are reset. A kind with neither a bias nor utf
// leaves UtfLex unchanged, so the caller has to clear it first.
void applyCodeLine(LexiconState& lex, const std::string& k) {
    if (lex.LexDir == lex.Lex1Dir) lex.Lex1Bias = 0;
    if (lex.LexDir == lex.Lex2Dir) lex.Lex2Bias = 0;
    const CodeKind kind = codeKindOf(k);
    if (kind.bias != 0) {
        lex.TeckBias = lex.Lex1Bias = lex.Lex2Bias = kind.bias;
        lex.UtfLex = false;
    }
    if (kind.utf) lex.UtfLex = true;
    lex.PunktLex = kind.punkt;
}

CodeBlock ButtonPTab1Click(LexiconState& lex, CodeSettings& code, const PathStyle& paths) {
    // Cleared before the table is read, so a table that is not found still leaves the text modes
    // off, while KodTyp and the biases keep their values.
    lex.UtfLex = false;
    code.TvaByteMod = code.AllaByteMod = false;
    const std::string path = paths.LinuxMod ? lex.TeckFil : Utf8ToKod(lex.TeckFil, 0);
    const CodeBlock b = readCodeBlock(path);
    if (!b.found) return b;
    // A table without a code line leaves the previous KodTyp, which is then applied again.
    if (b.hasKodTyp) lex.KodTyp = b.KodTyp;
    applyCodeLine(lex, lex.KodTyp);
    return b;
}

} // namespace vokabo
