// The settings file, the lexicon list, the code block of a character table,
// the code conversion table and the phrase tables, read from any bytes.
#include "input/code_conversion.h"
#include "input/physical_keys.h"
#include "lexicon/lexicon_choice.h"
#include "lexicon/settings_file.h"
#include "textcode/code_block.h"

#include <sstream>

using namespace vokabo;

// The same bytes go to one reader after another, each from a new stream, so no reader starts where
// another stopped. A broken range traps; where no result is checked, the reader only has to get
// through the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(text);
        for (const SettingsAction& a : LasInst(in)) {
            // A bias outside 0 to 0x10FFFF, the range of Unicode code points, must never come out
            // of the settings reader.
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
        // Whatever the code line says, the bias must be one of these three values.
        if (k.bias != 0 && k.bias != 720 && k.bias != 848) __builtin_trap();
        if (b.hasKeyboard) keyboardNumberOf(b.keyboard);
    }
    {
        std::istringstream in(text);
        KodOmvState s;
        LoadKodOmv(in, s);
    }
    // The table is searched with an empty code, a plain word and a code that begins with a dot.
    for (const char* code : {"", "hej", ".x"}) {
        std::istringstream in(text);
        const PhraseBlock b = readPhraseBlock(in, code);
        // back may equal the text's length but not pass it: a text of 5 bytes allows 0 to 5.
        if (b.back < 0 || b.back > static_cast<int>(b.text.size())) __builtin_trap();
    }
    {
        std::istringstream in(text);
        LookupOrdFras(in, 'A');
    }
    return 0;
}
