// Reading and writing the Output box's files. The box hands its lines over as
// UTF-8; files are written whole beside their target and moved into place, so
// a failed save never leaves a half-written file. Unforeseen errors throw
// FileError.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textcode/textcode.h"

namespace vokabo {

// The one-byte form of a file name, cut to 255 bytes as the run-time's short
// strings hold it: the name under which files saved elsewhere are stored.
std::string kodFileName(std::string_view utf8Name, const CodeSettings& s);

// Splits bytes into lines ending at LF, CR or CR LF; the end markers are
// dropped and a final line without an end marker still counts.
std::vector<std::string> splitAnyLineEnds(std::string_view bytes);

// Every line followed by LF.
std::string joinWithLf(const std::vector<std::string>& lines);

// Above this size a load into the Output box asks first.
inline constexpr std::uintmax_t kOutputLoadAskAbove = 64u << 20;

// What a name to be loaded is, found without opening it, so that a FIFO or
// a device is refused before anything waits on it.
struct LoadTarget {
    enum Kind { Missing, NotPlain, Plain } kind = Missing;
    std::uintmax_t size = 0;
};
LoadTarget loadTarget(std::string_view name);

// Which file a name stands for and the state it was in: two windows that
// share a file see each other's writes as a changed stamp. Nothing when the
// name is not there.
struct FileStamp {
    std::uintmax_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(std::string_view name);

// Notes the file's present stamp as this window's own.
void noteFile(std::map<std::string, FileStamp>& known, std::string_view name);
// True when the file exists and is not as this window last noted it
// (written by another window or program, or never read or written here).
bool changedElsewhere(const std::map<std::string, FileStamp>& known, std::string_view name);

// Copies the file named (as given, or under its one-byte name when only that
// exists) into the mirror file with LF line ends and returns the mirror's
// lines; for an ANSI load each line is converted with ansiToUtf8 and the
// bias in force. An empty mirror path reads the file without the copy.
// Only a plain file is read: a FIFO or a device throws at once.
std::vector<std::string> LoadViaMirror(std::string_view utf8Name, bool loadAnsi,
                                       const CodeSettings& s,
                                       const std::string& mirrorPath = "VokaboTrans2Qvaolett.htm");

// ANSI text as UTF-8: one byte per character. A byte from 0xC0 on stands
// for byte + bias; every other byte, and one whose code would be no
// character, is the Latin-1 character of that value. Nothing reads as U+FFFD.
std::string ansiToUtf8(std::string_view bytes, int bias);

// Where an ANSI save with this bias first fails to hold the UTF-8 text: the
// byte offset of the first character that would not read back as itself,
// or npos when the whole text is held.
std::size_t ansiUnheld(std::string_view utf8, int bias);

// Reads an existing plain file as UTF-8 lines (any line ends).
std::vector<std::string> loadUtf8Lines(std::string_view name);

// The bytes of a UTF-8 save and of an ANSI save of the given lines.
std::string utf8SaveContent(const std::vector<std::string>& lines);
std::string ansiSaveContent(const std::vector<std::string>& lines, const CodeSettings& s);

void saveUtf8(std::string_view name, const std::vector<std::string>& lines);
// Writes the lines in the internal code under the file's name as given.
void SaveUtfilAnsi(std::string_view utf8Name, const std::vector<std::string>& lines,
                   const CodeSettings& s);

// The folder of a file name, cut to 255 bytes.
std::string utfilDirOf(std::string_view name);

} // namespace vokabo
