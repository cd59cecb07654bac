// The settings file, the lexicon list and the code block of a character
// table, read from any bytes.
#include "lexicon/lexicon_choice.h"
#include "lexicon/settings_file.h"
#include "textcode/code_block.h"

#include <sstream>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(text);
        for (const SettingsAction& a : LasInst(in)) {
            if (a.kind == SettingsAction::TangbordBias && (a.number < 0 || a.number > 0x10FFFF))
                __builtin_trap();
        }
    }
    {
        std::istringstream in(text);
        const auto lines = lexlistaLines(in);
        lexlistaNames(lines);
        for (const auto& l : lines) lexlistaPair(l);
    }
    {
        std::istringstream in(text);
        const CodeBlock b = readCodeBlock(in);
        LexiconState lex;
        lex.LexDir = lex.Lex1Dir = "x";
        applyCodeLine(lex, b.KodTyp);
        const CodeKind k = codeKindOf(b.KodTyp);
        if (k.bias != 0 && k.bias != 720 && k.bias != 848) __builtin_trap();
    }
    return 0;
}
