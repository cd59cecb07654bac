// The Hunspell adapter: the installed Hunspell dictionaries as the
// program's Dictionary. Dictionaries in a one-byte coding (German's
// ISO8859-1, Greek's ISO8859-7) get and give UTF-8 through iconv.
#pragma once

#include "language/language.h"

#include <map>
#include <string>
#include <vector>

namespace vokabo {

class HunspellSource : public DictionarySource {
public:
    // Folders searched for NAME.aff and NAME.dic, the first that has both wins.
    explicit HunspellSource(std::vector<std::string> folders = defaultFolders());
    std::shared_ptr<const Dictionary> open(const std::string& name) override;
    std::vector<std::string> installed() const override;
    bool has(const std::string& name) const override;

    // VOKABO_HUNSPELL_PATH (folders parted by ":") when set, else Debian's folders.
    static std::vector<std::string> defaultFolders();

private:
    std::string folderOf(const std::string& name) const; // empty: none
    std::vector<std::string> folders_;
    std::map<std::string, std::shared_ptr<const Dictionary>> opened_; // nullptr: none
};

} // namespace vokabo
