// The default lexicon folders of a program folder. Each built lexicon folder
// carries a stamp (".stamp": its files and their SHA-256, as sha256sum writes
// them). At every start, a default folder the program folder lacks is added;
// one that still matches its stamp is replaced by a newer build; one the
// user changed is kept, and a note says so once per newer build. Every
// default folder present gets its lines in the lexicon list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vokabo {

class KnownSums;
class StartRecord;

inline constexpr const char* kStampName = ".stamp";
// Beside a kept folder's stamp: the newer build's stamp the user was told about.
inline constexpr const char* kKeptStampName = ".stamp-kept";

// The stamp text of a folder: a line "SUM  NAME" for each plain file at its
// top level but the stamps, in the order of the names.
std::string stampOf(const std::filesystem::path& folder);

// True when the folder holds exactly the files of the stamp text, each with
// its sum (the stamps aside). The name of the first file that differs goes
// to `differs`. A file the stamp does not list counts as the build's own
// when the `newer` stamp lists it with its very sum: an earlier build wrote
// it after the stamp (the boards' teck.tab).
bool matchesStamp(const std::filesystem::path& folder, const std::string& stamp,
                  std::string* differs = nullptr, const std::string& newer = {});

// Brings the program folder's lex/ up to date with the lexicon folders of the
// data folders (the first data folder's copy of a folder wins; later ones add
// subfolders it lacks). Returns the notes for the user, in Swedish. What it
// looked at goes into the start's record, when given. The sums of the files
// it put in place or read are kept in `sums` (saved by the caller), or in a
// record of its own that it saves.
std::vector<std::string> updateLexiconFolders(const std::filesystem::path& programFolder,
                                              const std::vector<std::filesystem::path>& dataFolders,
                                              StartRecord* record = nullptr, KnownSums* sums = nullptr);

// Adds to the program folder's lexicon list every line of the data's list
// whose folders are in the program folder and that the list lacks; a folder
// without a list gets the data's. Returns how many lines were added. What it
// looked at goes into the start's record, when given.
int addLexiconListLines(const std::filesystem::path& programFolder,
                        const std::vector<std::filesystem::path>& dataFolders, StartRecord* record = nullptr);

} // namespace vokabo
