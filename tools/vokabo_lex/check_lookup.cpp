// The look-up that check asks for each word: the entry file of the word's
// letter scanned from the top to the first headword not less than the word,
// the placeholder entry passed over.
#include "lextools_commands.h"

#include "lexicon/letter_files.h"
#include "lextools/tool_common.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <fstream>

namespace vokabo::cli {

CheckLookup makeCheckLookup(const std::string& folder) {
    const LexiconCode code = readLexiconCode(folder, "/");
    return [folder, code](const std::string& word) {
        CheckAnswer a;
        if (word.empty()) return a;
        const std::string key = code.utfLex ? word : Utf8ToKod(word, code.bias);
        const std::string letter = FilBokstav(key, code.utfLex, code.bias);
        if (letter == "?") return a;
        const std::string path = letterFilePath(folder, "/", letter, "alt.lex");
        if (!fileExists(path)) return a;
        std::ifstream in(bytePath(path), std::ios::binary);
        const std::string want = comparisonForm("." + key);
        std::string line;
        bool placeholder = true;
        while (readLine(in, line)) {
            if (line.empty() || line[0] != '.') continue;
            if (placeholder) {
                placeholder = false;
                continue;
            }
            if (comparisonForm(line) < want) continue;
            a.edit2 = code.utfLex ? line : KodToUtf8(line, code.bias);
            a.exaktNagon = comparisonForm(line) == want;
            break;
        }
        return a;
    };
}

} // namespace vokabo::cli
