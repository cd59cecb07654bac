// The plain process the fast tools must match: every list entry, every
// reversed pair, renames its letter file to the backup and rewrites it whole.
#pragma once

#include <string>
#include <vector>

namespace vokabo::reference {

struct Outcome {
    long unplaced = 0;
    std::string edit5, edit2, editPAlt1;
    std::vector<std::string> output;
};

Outcome insertList(const std::string& listFile, const std::string& folder, bool utfLex,
                   int bias);
Outcome reverseLexicon(const std::string& source, const std::string& target, bool utfLex,
                       int bias);

} // namespace vokabo::reference
