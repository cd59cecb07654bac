// Media attached to a lexicon word by file name: a sound in "ljud", a
// picture or picture series in "bild", a comment in "kom" and web link files
// in "web", below the lexicon folders or the folder of the Output box's file.
// Names on disk are UTF-8; a one-byte name made elsewhere is found too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// The names a word's files are looked for under, in order: its UTF-8 form,
// then its one-byte form when that differs.
struct MediaKey {
    std::vector<std::string> names;
    bool empty() const { return names.empty() || names.front().empty(); }
    const std::string& first() const { return names.front(); }
};

// The key of a looked-up word: `sokOrd` is the word as looked up (internal
// code, or UTF-8 in a UTF-8 lexicon), trailing spaces removed and cut to 255
// bytes (never inside a UTF-8 character).
MediaKey mediaKey(std::string_view sokOrd, bool utfLex, int bias);
// The key of a phrase: every space and "." removed.
MediaKey phraseKey(std::string_view phraseUtf8, int bias);

struct MediaFolders {
    std::string Lex2Dir, LexDir, ListMapp, UtfilDir;
    std::string Sep = "/";
};

struct MediaLinks {
    std::string OrdLjudMapp;
    std::string sound; // the sound file to play; empty when none exists
    std::string OrdBildMapp;
    std::string BildJpg, BildBmp, BildSerie; // existing names, or the UTF-8 name
    bool BildPaus = false;                   // the series starts with a "!" frame
    std::string WebTxtFil, WebListaFil;      // empty when not found
    std::string OrdKomMapp, OrdKomFil;       // OrdKomFil: the existing comment or empty
    // A sound link file that could not be read, and why; the other media of
    // the word are found all the same.
    std::string brokenLink, brokenLinkWhy;
};

// The existing file dir/prefix+KEY+ext under one of the key's names, or "".
std::string findKeyFile(const std::string& dir, const MediaKey& key, std::string_view prefix,
                        std::string_view ext, const std::string& sep);
// The name to show for a file that may not exist: the found one or the first.
std::string keyFileName(const std::string& dir, const MediaKey& key, std::string_view prefix,
                        std::string_view ext, const std::string& sep);

// Looks for every kind of media of the key (sound, pictures, web lists,
// comment) in the order the look-up uses them.
MediaLinks EntryMediaLinks(const MediaKey& key, const MediaFolders& f);

// Frame n (0..9) of the picture series in `dir`: the "!" frame (held
// longer) when it exists, otherwise the plain frame's name.
struct SeriesFrame {
    std::string path;
    bool pause = false;
};
SeriesFrame seriesFrame(const std::string& dir, const MediaKey& key, int n, const std::string& sep);

} // namespace vokabo
