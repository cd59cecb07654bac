// Letter files read once and kept with an index of their headwords, for a
// tool that looks many words up in a row (the text check). A look-up through
// the cache gives exactly what scanning the file from its top gives, in a
// binary search instead of a pass over the file.
#pragma once

#include "lexicon/lookup_state.h"
#include "lexicon/sok_lex.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vokabo {

// A letter file's content with the headwords the scan compares.
class LetterIndex {
public:
    LetterIndex(std::string content, bool utfLex);
    // As scanLetterFile over the content.
    bool scan(std::string_view key, LookupState& st, bool countLines,
              const ScanOptions& opt) const;

private:
    std::string content_;
    std::vector<size_t> heads_;      // the starts of the headword lines
    std::vector<std::string> forms_; // their comparison forms
    std::vector<uint32_t> maxSoFar_; // for each headword: the greatest form up to it
    bool lastOnLastLine_ = false;    // the last headword is the file's last line
};

class LetterFileCache {
public:
    // The file exists and is no folder; asked of the disk once.
    bool exists(const std::string& path);
    // As scanLetterFileAt; the file is read at its first scan.
    bool scan(const std::string& path, std::string_view key, LookupState& st, bool countLines,
              bool& hadEntry, const ScanOptions& opt);

private:
    std::unordered_map<std::string, bool> exists_;
    std::unordered_map<std::string, std::unique_ptr<LetterIndex>> files_; // null: no file
};

} // namespace vokabo
