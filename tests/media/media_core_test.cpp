// Spelled speech's tokens and play lists, and the media links of a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "../app/fifo_release.h"
#include "../lextools/temp_folder.h"
#include "media/media_links.h"
#include "media/spelled_speech.h"
#include "textcode/files.h"

namespace vokabo {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

void touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

struct TokenCase {
    std::u32string text;
    int caret;
    bool found;
    std::u32string token;
    int newCaret;
    char32_t pending;
};

class TakeToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TakeToken, CutsAtDelimiters) {
    const TokenCase& c = GetParam();
    const NextToken t = takeToken(c.text, c.caret);
    EXPECT_EQ(t.found, c.found);
    EXPECT_EQ(t.token, c.token);
    if (c.found) {
        EXPECT_EQ(t.caret, c.newCaret);
        EXPECT_EQ(t.pending, c.pending);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, TakeToken,
    ::testing::Values(
        TokenCase{U"ab cd", 2, true, U"cd", 5, 0},        // the last word ends with the text
        TokenCase{U"ab cd\n", 2, true, U"cd", 5, U'\r'},  // a line end ends a word and is spoken next
        TokenCase{U"ab\ncd", 0, true, U"ab", 2, U'\r'},   // from the start, the first letter is kept
        TokenCase{U"ab\ncd", 2, true, U"cd", 5, 0},       // the line end after the caret is skipped
        TokenCase{U"ab  cd", 2, true, U"", 3, 0},         // two spaces: an empty token
        TokenCase{U"ab<cd", 0, true, U"ab", 2, U'<'},     // "<" ends a token and is spoken next
        TokenCase{U"ab cd", 5, false, U"", 0, 0},         // the end of the text
        TokenCase{U"", 0, false, U"", 0, 0}));

TEST(SoundName, NamesPerCharacter) {
    EXPECT_EQ(soundName(U'.'), "dot");
    EXPECT_EQ(soundName(U'?'), "frg");
    EXPECT_EQ(soundName(U' '), "paus1");
    EXPECT_EQ(soundName(U'\r'), "nyrad");
    EXPECT_EQ(soundName(U'ö'), "\xC3\xB6");
}

class SpeakLine : public ::testing::Test {
  protected:
    SpeakLine() {
        spsp = tmp.sub("spsp");
        folders.before = {spsp};
    }
    std::string rec(const std::string& name) {
        touch(spsp + "/" + name + ".wav");
        return spsp + "/" + name + ".wav";
    }
    SpokenLine speak(const std::string& line, bool fast = false, std::string ljud = {}) {
        return SpeakWorkLine(line, 0, folders, std::move(ljud), fast);
    }
    TempFolder tmp;
    std::string spsp;
    SpeechFolders folders;
};

TEST_F(SpeakLine, LongestRecordingWins) {
    const std::string s = rec("s"), k = rec("k"), sk = rec("sk"), a = rec("a");
    EXPECT_EQ(speak("sk").list, (std::vector<std::string>{sk}));
    EXPECT_EQ(speak("ska").list, (std::vector<std::string>{sk, a}));
    const std::string ska = rec("ska");
    // The longest join wins even when a shorter one has no recording of its own.
    fs::remove(sk);
    EXPECT_EQ(speak("ska").list, (std::vector<std::string>{ska}));
}

TEST_F(SpeakLine, NamedSoundsAndMissingOnes) {
    const std::string dot = rec("dot"), paus = rec("paus1"), nyrad = rec("nyrad"), o = rec("\xC3\xB6");
    // "x" has no recording: an empty entry that the player skips.
    EXPECT_EQ(speak("x. \xC3\xB6\r").list, (std::vector<std::string>{"", dot, paus, o, nyrad}));
}

TEST_F(SpeakLine, CharactersBeyondOneByteCodesAreSkipped) {
    const std::string paus = rec("paus1");
    rec("\x1C"); // what the low byte of U+201C would name
    // A quotation mark and a CJK character have no one-byte code and no recording.
    EXPECT_EQ(speak("\xE2\x80\x9C \xE4\xB8\xAD").list, (std::vector<std::string>{paus}));
}

TEST_F(SpeakLine, OneBytenamesAreFoundToo) {
    touch(spsp + "/\xF6.wav"); // "ö" made elsewhere under its one-byte name
    EXPECT_EQ(speak("\xC3\xB6").list, (std::vector<std::string>{spsp + "/\xF6.wav"}));
}

TEST_F(SpeakLine, PlayListHolds255Entries) {
    rec("a");
    EXPECT_EQ(speak(std::string(300, 'a')).list.size(), 255u);
}

TEST_F(SpeakLine, SoundFolderFollowsTheLastRecordingUnlessFixed) {
    const std::string other = tmp.sub("mine");
    touch(other + "/b.wav");
    rec("a");
    EXPECT_EQ(speak("a").LjudMapp, spsp);
    // The user's folder comes after the fixed ones and is searched.
    EXPECT_EQ(speak("b", false, other).list, (std::vector<std::string>{other + "/b.wav"}));
    EXPECT_EQ(speak("a", true, other).LjudMapp, other);
}

TEST_F(SpeakLine, WordsBesideTheOutputFileAreLookedUp) {
    folders.UtfilDir = tmp.sub("doc");
    rec("h");
    touch(folders.UtfilDir + "/ljud/h\xC3\xB6.wav");
    const SpokenLine r = speak("h\xC3\xB6");
    EXPECT_EQ(r.list, (std::vector<std::string>{folders.UtfilDir + "/ljud/h\xC3\xB6.wav"}));
    EXPECT_EQ(r.lookups, (std::vector<std::string>{"h\xC3\xB6"}));
}

class Links : public ::testing::Test {
  protected:
    Links() {
        f.Lex2Dir = tmp.sub("lex2");
        f.LexDir = tmp.sub("lex1");
        f.UtfilDir = tmp.sub("doc");
    }
    TempFolder tmp;
    MediaFolders f;
    MediaKey hus = mediaKey("hus  ", false, 0);
};

TEST_F(Links, SoundFolderIsTheLastWithAnySound) {
    touch(f.UtfilDir + "/ljud/hus.mp3");
    touch(f.Lex2Dir + "/ljud/hus.wav");
    const MediaLinks m = EntryMediaLinks(hus, f);
    EXPECT_EQ(m.OrdLjudMapp, f.UtfilDir + "/ljud");
    EXPECT_EQ(m.sound, f.UtfilDir + "/ljud/hus.mp3");
}

TEST_F(Links, TextLinkNamesASoundInItsFolder) {
    touch(f.Lex2Dir + "/ljud/ljudet.wav");
    std::ofstream(f.Lex2Dir + "/ljud/hus.txt") << "ljudet.wav\r\nrest\n";
    EXPECT_EQ(EntryMediaLinks(hus, f).sound, f.Lex2Dir + "/ljud/ljudet.wav");
    std::ofstream(f.Lex2Dir + "/ljud/hus.txt") << "saknas.wav\n";
    EXPECT_EQ(EntryMediaLinks(hus, f).sound, "");
}

TEST_F(Links, PicturesSeriesAndComments) {
    touch(f.LexDir + "/bild/hus.jpg");
    touch(f.UtfilDir + "/bild/hus.jpg");
    touch(f.UtfilDir + "/bild/0hus.bmp");
    touch(f.UtfilDir + "/bild/0!hus.bmp");
    touch(f.UtfilDir + "/kom/hus.rtf");
    const MediaLinks m = EntryMediaLinks(hus, f);
    EXPECT_EQ(m.OrdBildMapp, f.UtfilDir + "/bild");
    EXPECT_EQ(m.BildJpg, f.UtfilDir + "/bild/hus.jpg");
    EXPECT_EQ(m.BildSerie, f.UtfilDir + "/bild/0!hus.bmp");
    EXPECT_TRUE(m.BildPaus);
    EXPECT_EQ(m.OrdKomFil, f.UtfilDir + "/kom/hus.rtf");
    EXPECT_EQ(seriesFrame(m.OrdBildMapp, hus, 1, "/").path, f.UtfilDir + "/bild/1hus.bmp");
}

TEST_F(Links, WordsWithSwedishLettersFindBothNameForms) {
    // The look-up word in the internal code; one picture under its UTF-8
    // name, one sound under its one-byte name: each is found under its name.
    const MediaKey ho = mediaKey("h\xF6", false, 0);
    touch(f.LexDir + "/bild/h\xC3\xB6.jpg");
    touch(f.Lex2Dir + "/ljud/h\xF6.wav");
    const MediaLinks m = EntryMediaLinks(ho, f);
    EXPECT_EQ(m.BildJpg, f.LexDir + "/bild/h\xC3\xB6.jpg");
    EXPECT_EQ(m.sound, f.Lex2Dir + "/ljud/h\xF6.wav");
}

TEST_F(Links, WebListOfTheLastFolder) {
    touch(f.UtfilDir + "/web/web.txt");
    touch(f.LexDir + "/web/web.txt");
    touch(f.LexDir + "/web/weblista.txt");
    const MediaLinks m = EntryMediaLinks(hus, f);
    EXPECT_EQ(m.WebTxtFil, f.LexDir + "/web/web.txt");
    EXPECT_EQ(m.WebListaFil, f.LexDir + "/web/weblista.txt");
}

TEST(MediaKeys, PhraseKeyDropsSpacesAndDots) {
    EXPECT_EQ(phraseKey(".i dag", 0).first(), "idag");
    EXPECT_EQ(mediaKey("hus   ", false, 0).names, (std::vector<std::string>{"hus"}));
}

// A sound link file that is a pipe, a device or larger than 1 MB is refused
// at the look-up instead of hanging it or filling the memory; the word's
// picture, comment and web list are found all the same.
TEST_F(Links, ABrokenTextLinkIsRefused) {
    const std::string link = f.Lex2Dir + "/ljud/hus.txt";
    fs::create_directories(f.Lex2Dir + "/ljud");
    touch(f.LexDir + "/bild/hus.jpg");
    touch(f.Lex2Dir + "/kom/hus.rtf");
    touch(f.LexDir + "/web/web.txt");
    auto expectRefused = [&](const char* why) {
        const MediaLinks m = EntryMediaLinks(hus, f);
        EXPECT_EQ(m.brokenLink, link);
        EXPECT_NE(m.brokenLinkWhy.find(why), std::string::npos) << m.brokenLinkWhy;
        EXPECT_EQ(m.sound, "");
        EXPECT_EQ(m.BildJpg, f.LexDir + "/bild/hus.jpg");
        EXPECT_EQ(m.OrdKomFil, f.Lex2Dir + "/kom/hus.rtf");
        EXPECT_EQ(m.WebTxtFil, f.LexDir + "/web/web.txt");
    };
    ASSERT_EQ(::mkfifo(link.c_str(), 0600), 0);
    {
        test::FifoRelease release({link});
        expectRefused("ingen vanlig fil");
    }
    fs::remove(link);
    fs::create_symlink("/dev/zero", link);
    expectRefused("ingen vanlig fil");
    fs::remove(link);
    std::ofstream(link) << "ljudet.wav\n" << std::string(kLinkFileMax, ' ');
    expectRefused("för stor");
    fs::remove(link);
    std::ofstream(link) << "ljudet.wav\n";
    EXPECT_EQ(EntryMediaLinks(hus, f).brokenLink, "");
}

} // namespace
} // namespace vokabo
