/*
 * Finds the sound, picture, web list and comment files that belong to a dictionary entry. mediaKey
 * or phraseKey turns the text into a key of one or two possible file names, UTF-8 first and the
 * one-byte form second, and findKeyFile tries them in that order in a given folder.
 * EntryMediaLinks uses this to choose a folder for each kind of media and then the files in it;
 * seriesFrame picks single pictures of a numbered series.
 */
#include "media/media_links.h"

#include <algorithm>
#include <sstream>

#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

// Cuts a UTF-8 text to at most n bytes without splitting a character.
std::string cutUtf8(std::string s, size_t n) {
    // Past this test s[n] exists. If it is a continuation byte, the cut moves back to the lead
    // byte: with a two-byte "å" at 254 and 255 and n = 255, the text ends at 254 and the letter
    // goes whole.
    if (s.size() <= n) return s;
    size_t end = n;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.resize(end);
    return s;
}

MediaKey keyOf(std::string utf8, int bias) {
    MediaKey k;
    utf8 = cutUtf8(std::move(utf8), 255);
    k.names.push_back(utf8);
    std::string kod = Utf8ToKod(utf8, bias);
    // The second name is added only when it differs, so plain texts do not cost a second search on
    // disk.
    if (kod != utf8 && !kod.empty()) k.names.push_back(kod.substr(0, 255));
    return k;
}

// An unset folder must stay empty; otherwise "" and "ljud" would become a path from the root of
// the file system.
std::string in(const std::string& dir, const std::string& sub, const std::string& sep) {
    return dir.empty() ? std::string() : dir + sep + sub;
}

} // namespace

// utfLex tells which encoding the word is in. A one-byte word is converted, and since that can
// lengthen it, the limit is applied again afterwards.
MediaKey mediaKey(std::string_view sokOrd, bool utfLex, int bias) {
    std::string w(sokOrd);
    while (!w.empty() && w.back() == ' ') w.pop_back();
    if (utfLex) return keyOf(w, bias);
    w = w.substr(0, 255);
    MediaKey k;
    const std::string utf8 = KodToUtf8(w, bias);
    k.names.push_back(cutUtf8(utf8, 255));
    if (w != k.names.front()) k.names.push_back(w);
    return k;
}

// Phrase files are named without spaces and full stops: "God dag." is looked up as "Goddag".
MediaKey phraseKey(std::string_view phraseUtf8, int bias) {
    std::string w;
    for (char c : phraseUtf8)
        if (c != ' ' && c != '.') w += c;
    return keyOf(w, bias);
}

std::string findKeyFile(const std::string& dir, const MediaKey& key, std::string_view prefix,
                        std::string_view ext, const std::string& sep) {
    if (dir.empty() || key.empty()) return {};
    for (const std::string& name : key.names) {
        const std::string p = dir + sep + std::string(prefix) + name + std::string(ext);
        if (fileExists(p)) return p;
    }
    return {};
}

// Unlike findKeyFile, this also answers when no file exists, with the path the file would have
// under the key's first name. A non-empty result is therefore no proof that the file is there.
std::string keyFileName(const std::string& dir, const MediaKey& key, std::string_view prefix,
                        std::string_view ext, const std::string& sep) {
    std::string p = findKeyFile(dir, key, prefix, ext, sep);
    if (!p.empty() || key.empty() || dir.empty()) return p;
    return dir + sep + std::string(prefix) + key.first() + std::string(ext);
}

// For frame 3 of "hus", "3!hus.bmp" is tried first and sets pause; otherwise the path is that of
// "3hus.bmp", whether it exists or not. Numbers outside 0 to 9 are clamped to keep the prefix one
// digit.
SeriesFrame seriesFrame(const std::string& dir, const MediaKey& key, int n, const std::string& sep) {
    const std::string digit(1, static_cast<char>('0' + std::clamp(n, 0, 9)));
    SeriesFrame fr;
    fr.path = findKeyFile(dir, key, digit + "!", ".bmp", sep);
    if (!fr.path.empty()) {
        fr.pause = true;
        return fr;
    }
    fr.path = keyFileName(dir, key, digit, ".bmp", sep);
    return fr;
}

MediaLinks EntryMediaLinks(const MediaKey& key, const MediaFolders& f) {
    MediaLinks m;
    const std::string& sep = f.Sep;
    if (key.empty()) return m;
    static constexpr std::string_view kSoundExts[] = {".wav", ".mid", ".txt", ".cda", ".mp3"};

    // Sound folder: the last folder with any sound of the key wins.
    m.OrdLjudMapp = in(f.Lex2Dir, "ljud", sep);
    // There is no break on a hit, so the order of the folders is their rising priority: ListMapp
    // beats UtfilDir, and Lex2Dir remains when neither has a sound. A ".txt" link counts as a
    // sound here.
    for (const std::string* dir : {&f.UtfilDir, &f.ListMapp}) {
        if (dir->empty()) continue;
        const std::string d = in(*dir, "ljud", sep);
        for (std::string_view ext : kSoundExts)
            if (!findKeyFile(d, key, "", ext, sep).empty()) m.OrdLjudMapp = d;
    }
    // Only the chosen folder is searched, and the first type found wins: a ".wav" is taken before
    // an ".mp3".
    for (std::string_view ext : {".wav", ".mid", ".cda", ".mp3"}) {
        m.sound = findKeyFile(m.OrdLjudMapp, key, "", ext, sep);
        if (!m.sound.empty()) break;
    }
    if (m.sound.empty()) {
        // A link file: its first line names the sound, as given or in the folder.
        const std::string link = findKeyFile(m.OrdLjudMapp, key, "", ".txt", sep);
        std::string first;
        if (!link.empty()) {
            // A link that cannot be read is noted with its reason and the search goes on, so the
            // entry still gets its pictures and comment.
            try {
                std::istringstream inFile(readSmallFile(bytePath(link), kLinkFileMax));
                readLine(inFile, first);
            } catch (const FileError& e) {
                m.brokenLink = link;
                m.brokenLinkWhy = e.what();
            }
            if (!first.empty()) {
                if (fileExists(first)) m.sound = first;
                else if (fileExists(m.OrdLjudMapp + sep + first)) m.sound = m.OrdLjudMapp + sep + first;
            }
        }
    }

    // Pictures: the last folder with any picture of the key wins.
    m.OrdBildMapp = in(f.Lex2Dir, "bild", sep);
    // The priority differs from that for sounds: here UtfilDir comes last and wins.
    for (const std::string* dir : {&f.LexDir, &f.ListMapp, &f.UtfilDir}) {
        if (dir->empty()) continue;
        const std::string d = in(*dir, "bild", sep);
        // A series counts through its frame 0 only; a folder with just later frames is not chosen.
        const std::pair<std::string_view, std::string_view> names[] = {
            {"", ".jpg"}, {"", ".bmp"}, {"0", ".bmp"}, {"0!", ".bmp"}};
        for (auto [prefix, ext] : names)
            if (!findKeyFile(d, key, prefix, ext, sep).empty()) m.OrdBildMapp = d;
    }
    m.BildBmp = keyFileName(m.OrdBildMapp, key, "", ".bmp", sep);
    m.BildJpg = keyFileName(m.OrdBildMapp, key, "", ".jpg", sep);
    const SeriesFrame first = seriesFrame(m.OrdBildMapp, key, 0, sep);
    m.BildSerie = first.path;
    m.BildPaus = first.pause;

    // Web list: the last folder holding web/web.txt wins.
    for (const std::string* dir : {&f.ListMapp, &f.UtfilDir, &f.LexDir}) {
        if (dir->empty()) continue;
        const std::string web = in(*dir, "web", sep);
        if (!fileExists(web + sep + "web.txt")) continue;
        m.WebTxtFil = web + sep + "web.txt";
        // Assigned for each folder with a web.txt, also to empty, so the two paths cannot come
        // from different folders.
        m.WebListaFil = fileExists(web + sep + "weblista.txt") ? web + sep + "weblista.txt" : "";
    }

    // Comment.
    m.OrdKomMapp = in(f.Lex2Dir, "kom", sep);
    if (!f.UtfilDir.empty() && !findKeyFile(in(f.UtfilDir, "kom", sep), key, "", ".rtf", sep).empty())
        m.OrdKomMapp = in(f.UtfilDir, "kom", sep);
    // Empty when there is no comment file, though OrdKomMapp still names the folder.
    m.OrdKomFil = findKeyFile(m.OrdKomMapp, key, "", ".rtf", sep);
    return m;
}

} // namespace vokabo
