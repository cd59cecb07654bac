// The default files of a program folder outside its lexicon folders: help
// texts, tables, recordings, the spelling and prediction lists, the build's
// report. A default file the user never changed follows the newer build; one
// the user changed is kept, and a note says so once for each newer build.
//
// The folder's record (kDefaultsRecord) holds each default file as the
// program last saw it in the data: its size, modification time and, once
// computed, its SHA-256. A start reads a file only when the data's copy no
// longer has the recorded size and time, so an unchanged start hashes
// nothing. A folder that an earlier version filled has no record: its files
// are told by the sums of the defaults that earlier versions shipped
// (earlierDefaultSums()). docs/formats/default-files.md has the rules.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

class StartRecord;

inline constexpr const char* kDefaultsRecord = ".standardfiler";

// The sums of the default files that earlier versions put into program
// folders, as sha256sum writes them ("SUM  PATH", the path relative to the
// program folder), several lines for one path where versions differ.
std::string_view earlierDefaultSums();

// The default files of the data folders: each plain file under them but the
// lexicon folders (lex/NAME/), the lexicon list and names starting with ".",
// the first data folder's file where several have one. Relative paths with
// "/", sorted. The folders walked go into the start's record, when given.
std::vector<std::pair<std::string, std::filesystem::path>>
defaultFiles(const std::vector<std::filesystem::path>& dataFolders, StartRecord* record = nullptr);

// Adds each default file the program folder lacks and replaces each one the
// user never changed by a newer build's; a file the user changed is kept.
// Writes the record. Returns the Swedish notes for the user (none, or one
// naming the kept files the user has not yet been told of). The files it
// looked at go into the start's record, when given.
std::vector<std::string> updateDefaultFiles(const std::filesystem::path& programFolder,
                                            const std::vector<std::filesystem::path>& dataFolders,
                                            std::string_view earlierSums = earlierDefaultSums(),
                                            StartRecord* record = nullptr);

} // namespace vokabo
