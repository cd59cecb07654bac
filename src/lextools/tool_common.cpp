#include "lextools/tool_common.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace vokabo {

std::string letterFilePath(const std::string& folder, const std::string& sep,
                           std::string_view letter, std::string_view kind) {
    return folder + sep + Utf8ToKod(letter, 0) + std::string(kind);
}

std::string backupPath(const std::string& path) {
    std::string b = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0);
    return b + "bak";
}

void writeWithBackup(const std::string& path, const std::string& backupText,
                     const std::string& text) {
    writeFileAtomic(bytePath(backupPath(path)), backupText);
    writeFileAtomic(bytePath(path), text);
}

LexiconCode readLexiconCode(const std::string& folder, const std::string& sep) {
    LexiconCode code;
    std::string table = folder + sep + "teck.tab";
    if (!fileExists(table)) table = folder + sep + "teckx.tab";
    if (!fileExists(table)) return code;
    std::ifstream in(bytePath(table), std::ios::binary);
    std::string line;
    bool inBlock = false;
    int after = 0;
    while (readLine(in, line)) {
        if (!inBlock) {
            inBlock = line == "Kodtext";
            continue;
        }
        if (++after < 11) continue;
        code.found = true;
        const std::string kind = !line.empty() && line[0] == '.' ? line.substr(1) : line;
        if (kind == "204") code.bias = 848;
        else if (kind == "161") code.bias = 720;
        else if (kind == "255" || kind == "UTF") code.utfLex = true;
        break;
    }
    return code;
}

SpillBuckets::SpillBuckets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vokabo-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw FileError::cannotCreate(bytePath(pattern), std::strerror(errno));
    dir_ = pattern;
}

SpillBuckets::~SpillBuckets() {
    for (auto& [letter, b] : buckets_)
        if (b.file) std::fclose(b.file);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

namespace {

void putU32(std::FILE* f, uint32_t v) { std::fwrite(&v, sizeof v, 1, f); }
bool getU32(std::FILE* f, uint32_t& v) { return std::fread(&v, sizeof v, 1, f) == 1; }

} // namespace

void SpillBuckets::add(const std::string& letter, const std::vector<std::string>& fields) {
    Bucket& b = buckets_[letter];
    if (!b.file) {
        b.path = (dir_ / std::to_string(buckets_.size())).string();
        b.file = std::fopen(b.path.c_str(), "w+b");
        if (!b.file) throw FileError::cannotCreate(bytePath(b.path), std::strerror(errno));
    }
    putU32(b.file, static_cast<uint32_t>(fields.size()));
    for (const auto& s : fields) {
        putU32(b.file, static_cast<uint32_t>(s.size()));
        std::fwrite(s.data(), 1, s.size(), b.file);
    }
    if (std::ferror(b.file)) throw FileError::cannotCreate(bytePath(b.path), "write error");
    ++b.count;
}

std::vector<std::string> SpillBuckets::letters() const {
    std::vector<std::string> out;
    for (const auto& [letter, b] : buckets_) out.push_back(letter);
    return out;
}

size_t SpillBuckets::count(const std::string& letter) const {
    auto it = buckets_.find(letter);
    return it == buckets_.end() ? 0 : it->second.count;
}

void SpillBuckets::read(const std::string& letter,
                        const std::function<void(std::vector<std::string>&)>& fn) {
    auto it = buckets_.find(letter);
    if (it == buckets_.end()) return;
    std::FILE* f = it->second.file;
    std::fflush(f);
    std::rewind(f);
    std::vector<std::string> fields;
    for (size_t r = 0; r < it->second.count; ++r) {
        uint32_t n = 0;
        if (!getU32(f, n)) throw FileError::cannotRead(bytePath(it->second.path));
        fields.resize(n);
        for (auto& s : fields) {
            uint32_t len = 0;
            if (!getU32(f, len)) throw FileError::cannotRead(bytePath(it->second.path));
            s.resize(len);
            if (len && std::fread(s.data(), 1, len, f) != len)
                throw FileError::cannotRead(bytePath(it->second.path));
        }
        fn(fields);
    }
    std::fclose(f);
    it->second.file = nullptr;
}

} // namespace vokabo
