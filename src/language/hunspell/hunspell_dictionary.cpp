/*
 * Answers spelling, base-form and compound questions about UTF-8 words from Hunspell's .aff/.dic
 * file pairs. HunspellSource finds the folder that holds both files of a name, opens them once and
 * keeps the result in opened_. In a dictionary each question goes through toDict first, which
 * refuses unfit words and recodes the others, and what Hunspell gives back returns through
 * fromDict_. Both converters stay null for a UTF-8 dictionary, and null means the bytes pass
 * unchanged.
 */
#include "language/hunspell/hunspell_dictionary.h"

#include <hunspell/hunspell.hxx>

#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace vokabo {

namespace {

// One direction of a coding conversion; empty optional result on a character
// the coding lacks.
class Converter {
public:
    // iconv_open takes the target coding first, hence the order of the parameters.
    Converter(const std::string& to, const std::string& from)
        : cd_(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open reports failure as the value -1, not as null, so a null test would not find it.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    bool convert(std::string_view in, std::string& out) const {
        // Four bytes out for each byte in, since no UTF-8 character is longer than four. For "hus"
        // the buffer has 16 bytes.
        out.assign(in.size() * 4 + 4, '\0');
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        // The descriptor is reused from word to word; this call puts it back in its initial state,
        // so that a conversion that stopped halfway leaves nothing behind for the next.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // On failure out still holds the zero-filled buffer, so callers may read it only after
        // true.
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
        // dstLeft counts the bytes not written: "hus" leaves 13 of 16, and out shrinks to 3.
        out.resize(out.size() - dstLeft);
        return true;
    }

private:
    iconv_t cd_;
};

class HunspellDictionary : public Dictionary {
public:
    HunspellDictionary(const std::string& aff, const std::string& dic)
        : h_(aff.c_str(), dic.c_str()) {
        std::string enc = h_.get_dict_encoding();
        // Upper case, so that "utf-8" also matches the names compared below.
        std::transform(enc.begin(), enc.end(), enc.begin(), ::toupper);
        if (enc != "UTF-8" && enc != "UTF8") {
            toDict_ = std::make_unique<Converter>(enc, "UTF-8");
            fromDict_ = std::make_unique<Converter>("UTF-8", enc);
            // Without both directions the object still exists, but toDict refuses every word:
            // nothing is accepted and the lists are empty.
            if (!toDict_->ok() || !fromDict_->ok()) usable_ = false;
        }
    }

    bool accepts(std::string_view word) const override {
        std::string w;
        return toDict(word, w) && h_.spell(w);
    }

    std::vector<std::string> baseForms(std::string_view word) const override {
        std::string w;
        std::vector<std::string> out;
        if (!toDict(word, w)) return out;
        // Compares in UTF-8, after the conversion, because word is UTF-8 while s is in the
        // dictionary's coding. Empty, unconvertible and repeated forms are dropped, and so is the
        // word itself.
        auto add = [&](const std::string& s) {
            if (s.empty()) return;
            std::string u;
            if (fromDict_ ? fromDict_->convert(s, u) : (u = s, true)) {
                if (u != word && std::find(out.begin(), out.end(), u) == out.end())
                    out.push_back(std::move(u));
            }
        };
        // A compound the dictionary puts together is analysed by its parts
        // ("pa:bil st:bil pa:hund"), and stem() then gives the first part's
        // stem ("bil"), no base form of the whole: the base form is the parts
        // with the last one's stem ("snöfläckar" → "snöfläcka").
        const std::vector<std::string> analyses = h_.analyze(w);
        bool compound = false;
        for (const std::string& a : analyses) {
            std::vector<std::pair<std::string, std::string>> parts = partsOf(a);
            if (parts.size() < 2) continue;
            compound = true;
            std::string whole;
            for (size_t i = 0; i + 1 < parts.size(); ++i) whole += parts[i].first;
            // A last part without a stem is taken as written: "pa:bil st:bil pa:hund" gives
            // "bilhund", which add drops when that was the word asked for.
            whole += parts.back().second.empty() ? parts.back().first : parts.back().second;
            add(whole);
        }
        // One compound analysis is enough to leave out stem() and the plain analyses, even when
        // whole gave nothing new.
        if (compound) return out;
        // Order matters: firstFoundBaseForm takes the first form that fits, so stem()'s answers go
        // ahead of those found in the analyses.
        for (const std::string& s : h_.stem(w)) add(s);
        // The analyses may name stems that stem() leaves out.
        for (const std::string& a : analyses)
            for (const std::string& st : fields(a, "st:")) add(st);
        return out;
    }

    std::vector<std::string> compoundParts(std::string_view word) const override {
        std::string w;
        if (!toDict(word, w)) return {};
        for (const std::string& a : h_.analyze(w)) {
            const std::vector<std::string> parts = fields(a, "pa:");
            // Fewer than two parts is no compound; the first analysis with two or more decides the
            // answer.
            if (parts.size() < 2) continue;
            std::vector<std::string> out;
            for (const std::string& p : parts) {
                std::string u;
                // One part that cannot be converted voids the whole answer, so a caller never gets
                // a split with a gap.
                if (!(fromDict_ ? fromDict_->convert(p, u) : (u = p, true))) return {};
                out.push_back(std::move(u));
            }
            return out;
        }
        return {};
    }

private:
    // The values of one kind of field in an analysis (" st:hus fl:D").
    static std::vector<std::string> fields(const std::string& a, std::string_view kind) {
        std::vector<std::string> out;
        for (size_t p = a.find(kind); p != std::string::npos; p = a.find(kind, p + kind.size())) {
            // The tag must open the analysis or follow a blank; otherwise the same letters inside
            // another value would match. In " st:hus fl:D" it is found at 1, the value runs from 4
            // up to the blank at 7: "hus".
            if (p > 0 && a[p - 1] != ' ' && a[p - 1] != '\t') continue;
            const size_t from = p + kind.size();
            const size_t e = a.find_first_of(" \t", from);
            std::string v = a.substr(from, e == std::string::npos ? std::string::npos : e - from);
            if (!v.empty()) out.push_back(std::move(v));
        }
        return out;
    }

    // The parts of a compound's analysis, each with its stem if it has one.
    static std::vector<std::pair<std::string, std::string>> partsOf(const std::string& a) {
        // One pass in order, since a stem belongs to the part before it. A stem ahead of the first
        // part is ignored, and only a part's first stem counts.
        std::vector<std::pair<std::string, std::string>> parts;
        size_t p = 0;
        while (p < a.size()) {
            while (p < a.size() && (a[p] == ' ' || a[p] == '\t')) ++p;
            // At the last field the search gives npos, which min turns into the end of the string.
            // Trailing blanks yield an empty field that matches neither tag, and the loop ends.
            const size_t e = std::min(a.find_first_of(" \t", p), a.size());
            const std::string_view field(a.data() + p, e - p);
            if (field.starts_with("pa:") && field.size() > 3)
                parts.emplace_back(std::string(field.substr(3)), std::string());
            else if (field.starts_with("st:") && field.size() > 3 && !parts.empty() &&
                     parts.back().second.empty())
                parts.back().second = std::string(field.substr(3));
            p = e;
        }
        return parts;
    }

    bool toDict(std::string_view word, std::string& out) const {
        // The limit is 200 bytes of UTF-8, not 200 letters.
        if (!usable_ || word.empty() || word.size() > 200) return false;
        if (!toDict_) {
            out.assign(word);
            return true;
        }
        return toDict_->convert(word, out);
    }

    // Hunspell's look-ups are not const, but change nothing a caller sees.
    mutable Hunspell h_;
    std::unique_ptr<Converter> toDict_, fromDict_;
    bool usable_ = true;
};

// The error_code overload makes a missing or unreachable path answer false instead of throwing.
bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// A dictionary name is letters, digits, "_" and "-": never a path.
bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    // The parameter is unsigned char because isalnum is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

} // namespace

HunspellSource::HunspellSource(std::vector<std::string> folders) : folders_(std::move(folders)) {}

std::vector<std::string> HunspellSource::defaultFolders() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VOKABO_HUNSPELL_PATH"); env && *env) {
        std::vector<std::string> out;
        std::string_view s(env);
        while (!s.empty()) {
            const size_t colon = s.find(':');
            // Empty entries are skipped: ":a::b" gives "a" and "b". A value of ":" alone gives an
            // empty list, not the default folders.
            if (colon != 0) out.emplace_back(s.substr(0, colon));
            if (colon == std::string_view::npos) break;
            s.remove_prefix(colon + 1);
        }
        return out;
    }
    return {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"};
}

std::string HunspellSource::folderOf(const std::string& name) const {
    // Must come before the name is joined to a folder: it keeps out "/" and ".", so the name
    // cannot lead elsewhere.
    if (!plainName(name)) return {};
    for (const std::string& f : folders_) {
        const std::filesystem::path base = std::filesystem::path(f) / name;
        if (isFile(base.string() + ".aff") && isFile(base.string() + ".dic")) return f;
    }
    return {};
}

bool HunspellSource::has(const std::string& name) const {
    // A name already opened is answered from memory, also when it had no dictionary. Other names
    // are looked up on disk at each call, as nothing is stored here.
    if (auto it = opened_.find(name); it != opened_.end()) return it->second != nullptr;
    return !folderOf(name).empty();
}

std::shared_ptr<const Dictionary> HunspellSource::open(const std::string& name) {
    if (auto it = opened_.find(name); it != opened_.end()) return it->second;
    std::shared_ptr<const Dictionary> dict;
    if (const std::string f = folderOf(name); !f.empty()) {
        const std::string base = (std::filesystem::path(f) / name).string();
        dict = std::make_shared<HunspellDictionary>(base + ".aff", base + ".dic");
    }
    // A miss is stored too, as nullptr, so the folders are searched once per name and a dictionary
    // installed later is not seen by this object. A non-null entry says that the files were found,
    // not that their coding is known to iconv.
    opened_[name] = dict;
    return dict;
}

std::vector<std::string> HunspellSource::installed() const {
    // The set names a dictionary once even if several folders have it, and gives the names in byte
    // order.
    std::set<std::string> names;
    for (const std::string& f : folders_) {
        std::error_code ec;
        // With ec a folder that cannot be read gives an empty range, and the search goes on with
        // the next.
        for (const auto& e : std::filesystem::directory_iterator(f, ec)) {
            const std::filesystem::path& p = e.path();
            if (p.extension() != ".aff") continue;
            std::filesystem::path dic = p;
            dic.replace_extension(".dic");
            if (isFile(p) && isFile(dic) && plainName(p.stem().string()))
                names.insert(p.stem().string());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace vokabo
