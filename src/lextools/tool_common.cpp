#include "lextools/tool_common.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace vokabo {

std::ifstream openForReading(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(bytePath(path), ec)) throw FileError::cannotOpen(bytePath(path));
    std::ifstream in(bytePath(path), std::ios::binary);
    if (!in) throw FileError::cannotOpen(bytePath(path));
    return in;
}

std::vector<std::string> readFileLines(const std::string& path) {
    std::ifstream in = openForReading(path);
    std::vector<std::string> lines = readLines(in);
    if (in.bad()) throw FileError::cannotRead(bytePath(path));
    return lines;
}

std::string backupPath(const std::string& path) {
    std::string b = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0);
    const size_t name = b.find_last_of("/\\") + 1; // 0 without a folder
    return b.substr(0, name) + KodToUtf8(std::string_view(b).substr(name), 0) + "bak";
}

void writeWithBackup(AtomicBatch& batch, const std::string& path, const std::string& backupText,
                     const std::string& text) {
    batch.add(bytePath(backupPath(path)), backupText);
    batch.add(bytePath(path), text);
}

LexiconCode readLexiconCode(const std::string& folder, const std::string& sep) {
    LexiconCode code;
    std::string table = folder + sep + "teck.tab";
    if (!fileExists(table)) table = folder + sep + "teckx.tab";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(bytePath(table), ec)) return code;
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

SpillBuckets::SpillBuckets() = default;

SpillBuckets::~SpillBuckets() {
    for (auto& [letter, b] : buckets_)
        if (b.file) std::fclose(b.file);
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

namespace {

constexpr size_t kBufferedMax = 32u << 20; // bytes held in memory before spilling

void putU32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

bool getU32(const std::string& in, size_t& pos, uint32_t& v) {
    if (pos + sizeof v > in.size()) return false;
    std::memcpy(&v, in.data() + pos, sizeof v);
    pos += sizeof v;
    return true;
}

bool readRecord(const std::string& in, size_t& pos, std::vector<std::string>& fields) {
    uint32_t n = 0;
    if (!getU32(in, pos, n)) return false;
    fields.resize(n);
    for (auto& s : fields) {
        uint32_t len = 0;
        if (!getU32(in, pos, len) || pos + len > in.size()) return false;
        s.assign(in, pos, len);
        pos += len;
    }
    return true;
}

} // namespace

void SpillBuckets::add(const std::string& letter, const std::vector<std::string>& fields) {
    Bucket& b = buckets_[letter];
    const size_t before = b.buffer.size();
    putU32(b.buffer, static_cast<uint32_t>(fields.size()));
    for (const auto& s : fields) {
        putU32(b.buffer, static_cast<uint32_t>(s.size()));
        b.buffer += s;
    }
    ++b.count;
    buffered_ += b.buffer.size() - before;
    if (buffered_ > kBufferedMax) spill();
}

void SpillBuckets::spill() {
    if (dir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vokabo-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw FileError::cannotCreate(bytePath(pattern), errno);
        dir_ = pattern;
    }
    size_t index = 0;
    for (auto& [letter, b] : buckets_) {
        ++index;
        if (b.buffer.empty()) continue;
        if (!b.file) {
            b.path = (dir_ / std::to_string(index)).string();
            b.file = std::fopen(b.path.c_str(), "w+b");
            if (!b.file) throw FileError::cannotCreate(bytePath(b.path), errno);
        }
        if (std::fwrite(b.buffer.data(), 1, b.buffer.size(), b.file) != b.buffer.size())
            throw FileError::cannotCreate(bytePath(b.path), errno);
        b.inFile = b.count;
        b.buffer.clear();
        b.buffer.shrink_to_fit();
    }
    buffered_ = 0;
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
    Bucket& b = it->second;
    std::vector<std::string> fields;
    if (b.file) {
        // The spilled records come back a chunk at a time.
        std::fflush(b.file);
        std::rewind(b.file);
        std::string chunk;
        size_t pos = 0, done = 0;
        char buf[1 << 16];
        while (done < b.inFile) {
            if (readRecord(chunk, pos, fields)) {
                ++done;
                fn(fields);
                continue;
            }
            chunk.erase(0, pos);
            pos = 0;
            const size_t got = std::fread(buf, 1, sizeof buf, b.file);
            if (got == 0) throw FileError::cannotRead(bytePath(b.path));
            chunk.append(buf, got);
        }
        std::fclose(b.file);
        b.file = nullptr;
    }
    size_t pos = 0;
    while (readRecord(b.buffer, pos, fields)) fn(fields);
    buffered_ -= b.buffer.size();
    b.buffer.clear();
    b.buffer.shrink_to_fit();
}

} // namespace vokabo
