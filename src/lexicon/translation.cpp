#include "lexicon/translation.h"

#include "textcode/case_fold.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

bool partsWords(char c) { return c == ' ' || c == '\t' || c == ',' || c == ':' || c == ';'; }

} // namespace

std::string translationWord(std::string_view raw) {
    std::string w = TrimSkiljetecken(raw);
    // A lone separator is no word.
    if (w.size() == 1 && (w == "." || w == "/" || partsWords(w[0]))) return {};
    return lowerUtf8(w);
}

TranslationStep translateLines(std::string_view text, size_t pos, int maxLines,
                               const TranslationLookup& lookup) {
    TranslationStep step;
    int lines = 0;
    while (pos < text.size() && lines < maxLines) {
        size_t end = text.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string out;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && partsWords(line[i])) ++i;
            size_t j = i;
            while (j < line.size() && !partsWords(line[j])) ++j;
            const std::string w = translationWord(line.substr(i, j - i));
            i = j;
            if (w.empty()) continue;
            const TranslationAnswer a = lookup(w);
            if (!out.empty()) out += ' ';
            if (a.exact && !a.first.empty()) {
                out += a.first;
            } else {
                out += w;
                step.unknown.push_back(w);
            }
        }
        step.text += out;
        step.text += '\n';
        ++lines;
        pos = last ? text.size() : end + 1;
    }
    step.next = pos;
    step.done = pos >= text.size();
    return step;
}

} // namespace vokabo
