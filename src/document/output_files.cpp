#include "document/output_files.h"

#include "textcode/files.h"

namespace vokabo {

std::string kodFileName(std::string_view utf8Name, const CodeSettings& s) {
    std::string name = Utf8ToKod(utf8Name, s);
    if (name.size() > 255) name.resize(255);
    return name;
}

std::vector<std::string> splitAnyLineEnds(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false; // bytes seen since the last end marker
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(std::move(line));
    return lines;
}

std::string joinWithLf(const std::vector<std::string>& lines) {
    std::string out;
    size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 1;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

std::vector<std::string> LoadViaMirror(std::string_view utf8Name, bool loadAnsi,
                                       const CodeSettings& s, const std::string& mirrorPath) {
    // The name as given first; an ANSI save made elsewhere has the one-byte name.
    std::string name(utf8Name);
    if (!fileExists(name)) name = kodFileName(utf8Name, s);
    std::vector<std::string> lines = splitAnyLineEnds(readFile(bytePath(name)));
    writeFileAtomic(bytePath(mirrorPath), joinWithLf(lines));
    if (loadAnsi)
        for (auto& l : lines)
            l = KodToUtf8(l, s);
    return lines;
}

std::vector<std::string> loadUtf8Lines(std::string_view name) {
    return splitAnyLineEnds(readFile(bytePath(name)));
}

std::string utf8SaveContent(const std::vector<std::string>& lines) {
    return joinWithLf(lines);
}

std::string ansiSaveContent(const std::vector<std::string>& lines, const CodeSettings& s) {
    std::string out;
    for (const auto& l : lines) {
        out += Utf8ToKod(l, s);
        out += '\n';
    }
    return out;
}

void saveUtf8(std::string_view name, const std::vector<std::string>& lines) {
    writeFileAtomic(bytePath(name), utf8SaveContent(lines));
}

void SaveUtfilAnsi(std::string_view utf8Name, const std::vector<std::string>& lines,
                   const CodeSettings& s) {
    // File names on this platform are UTF-8: the name is kept as it was chosen.
    writeFileAtomic(bytePath(utf8Name), ansiSaveContent(lines, s));
}

std::string utfilDirOf(std::string_view name) {
    std::string dir = extractFileDir(name);
    if (dir.size() > 255) dir.resize(255);
    return dir;
}

} // namespace vokabo
