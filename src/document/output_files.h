// Reading and writing the Output box's files. The box hands its lines over as
// UTF-8; files are written whole beside their target and moved into place, so
// a failed save never leaves a half-written file. Unforeseen errors throw
// FileError.
#pragma once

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

// Copies the file named (as given, or under its one-byte name when only that
// exists) into the mirror file with LF line ends and returns the mirror's
// lines; for an ANSI load each line is converted to UTF-8 with the settings
// in force.
std::vector<std::string> LoadViaMirror(std::string_view utf8Name, bool loadAnsi,
                                       const CodeSettings& s,
                                       const std::string& mirrorPath = "VokaboTrans2Qvaolett.htm");

// Reads an existing file as UTF-8 lines (any line ends).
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
