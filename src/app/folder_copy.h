// Copies for filling the program folder. Every failure throws FileError with
// a Swedish sentence that names the file and the real reason (a full disk,
// a missing permission), never a run-time library's English text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vokabo {

// Makes the folder and its parents.
void makeFolders(const std::filesystem::path& folder);

// Copies a plain file's bytes, mode and modification time to a new file
// (replacing one that is there). Not flushed: the caller moves a whole folder
// into place at the end.
void copyPlainFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the files of the trees into `to`, the first tree's file where
// several have one, skipping names starting with "." and the entries whose
// path relative to their tree is in `skip`. Symbolic links are followed;
// pipes and devices are left out.
void copyMerged(const std::vector<std::filesystem::path>& trees, const std::filesystem::path& to,
                const std::vector<std::filesystem::path>& skip = {});

// Removes a tree; a missing one is fine.
void removeTree(const std::filesystem::path& p);

// Moves from onto to (both on one file system); throws with the reason.
void moveInto(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace vokabo
