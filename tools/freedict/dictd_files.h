// FreeDict's dictd files from disk: .index and .dict, or .dict.dz as Debian
// ships them. Throw FileError.
#pragma once

#include "freedict/pair_lists.h"

#include <string>
#include <vector>

namespace vokabo::freedict {

// The whole file in one read; a .dz file (dictzip, a gzip file) uncompressed.
std::string slurp(const std::string& path);

std::vector<IndexLine> loadIndex(const std::string& path);

// The dictionary named after its index: "swe-rus" for freedict-swe-rus.index.
Dictionary load(const std::string& index, const std::string& dict);

} // namespace vokabo::freedict
