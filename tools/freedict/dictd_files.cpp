/*
 * Loads a dictionary into memory: load derives its name from the index path, parses the index into
 * lines and keeps the article text as one string for their offsets to point into.
 */
#include "freedict/dictd_files.h"

#include "textcode/files.h"

#include <zlib.h>

#include <filesystem>
#include <sstream>

namespace vokabo::freedict {

std::string slurp(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) throw FileError::cannotOpen(path);
    gzbuffer(f, 1 << 17);
    std::string s;
    char buf[1 << 16];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    gzclose(f);
    // n still holds the last gzread result, 0 at the end and negative on failure, so it can be
    // tested after the close.
    if (n < 0) throw FileError::cannotRead(path);
    return s;
}

std::vector<IndexLine> loadIndex(const std::string& path) {
    std::istringstream in(slurp(path));
    return readIndex(in);
}

Dictionary load(const std::string& index, const std::string& dict) {
    Dictionary d;
    std::string name = std::filesystem::path(index).stem().string();
    if (name.rfind("freedict-", 0) == 0) name = name.substr(9);
    d.name = name;
    d.index = loadIndex(index);
    d.text = slurp(dict);
    return d;
}

} // namespace vokabo::freedict
