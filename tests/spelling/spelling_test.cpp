#include "spelling/spell_check.h"

#include "textcode/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "../app/fifo_release.h"
#include "../lextools/temp_folder.h"

namespace vokabo {
namespace {

SpellingList listOf(const std::string& text) {
    std::istringstream in(text);
    return SpellingList::read(in);
}

PredictionList predictionsOf(const std::string& text) {
    std::istringstream in(text);
    return PredictionList::read(in);
}

std::vector<std::string> marked(const std::string& text, const SpellingList& list) {
    std::vector<std::string> out;
    for (const WordSpan& w : misspelledWords(text, list))
        out.push_back(text.substr(w.start, w.end - w.start));
    return out;
}

const SpellingList kList = listOf(" hus huset \n bröd \n åsa äpple Sverige \n e-post \n");

TEST(SpellingList, KnowsWholeWordsInEveryCase) {
    struct Case {
        const char* word;
        bool known;
    } cases[] = {
        {"hus", true},      {"Hus", true},      {"HUS", true},      {"huset", true},
        {"Åsa", true},      {"ÄPPLE", true},    {"Sverige", true},  {"e-post", true},
        {"hu", false},      {"use", false},     {"husets", false},  {"sverige", false},
        {"bröd", true},     {"BRÖD", true},     {"brööd", false},   {"hus bröd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(kList.knows(c.word), c.known) << c.word;
}

TEST(SpellingList, ListViewOpensAtAWholeWordOfTheList) {
    // Words are parted as reading parts them: tabs, CR and the start of the
    // text too (found by fuzzing).
    const struct {
        const char* list;
        const char* start;
        const char* word;
    } cases[] = {
        {" hus \n huset \n", "hu", "hus"},
        {" bil\thus \n", "hu", "hus"},
        {" hus\tbil \n", "hu", "hus"},
        {"hus\rhem\r", "he", "hem"},
        {"hus \n", "hu", "hus"},
        {" shus hus ", "hu", "hus"},
        {" shus ", "hu", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(listOf(c.list).firstWordBeginning(c.start), c.word) << c.list;
}

TEST(SpellingList, MissingFileIsReportedByName) {
    try {
        SpellingList::load("/nonexistent/lex/stavlista.txt");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("stavlista.txt"), std::string::npos);
    }
    EXPECT_THROW(PredictionList::load("/nonexistent/lex/prelista.txt"), FileError);
}

// The lists are refused at once when they are a pipe, a device, a link loop
// or larger than their limit, each with the reason, instead of hanging the
// window or filling the memory.
TEST(SpellingList, BrokenListFilesAreRefusedWithTheReason) {
    testing::TempFolder dir;
    const std::string fifo = dir.str() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    test::FifoRelease release({fifo});
    const std::string loop = dir.str() + "/loop";
    std::filesystem::create_symlink(loop, loop);
    const std::string big = dir.write("big", "");
    std::filesystem::resize_file(big, kListFileMax + 1);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "ingen vanlig fil"},
        {"/dev/zero", "ingen vanlig fil"},
        {loop, "slinga"},
        {big, "f\xC3\xB6r stor"},
    };
    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& p) { SpellingList::load(p); },
        [](const std::string& p) { PredictionList::load(p); },
    };
    for (const auto& read : readers)
        for (const auto& [path, reason] : cases) {
            try {
                read(path);
                ADD_FAILURE() << path;
            } catch (const FileError& e) {
                EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
            }
        }
}

TEST(WholeTextCheck, MarksEachUnknownWordOnce) {
    struct Case {
        const char* text;
        std::vector<std::string> marks;
    } cases[] = {
        // A fragment of a listed word is no word of the list.
        {"hu use hus", {"hu", "use"}},
        // A line end and the end of the text end a word.
        {"hus\nbröd\nhusx", {"husx"}},
        {"Hus, bröd. \"Åsa\" (äpple)!", {}},
        {"hus,husx;brödx:hus", {"husx", "brödx"}},
        {"BRÖD brööd 2026 12:30", {"brööd"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(marked(c.text, kList), c.marks) << c.text;
}

TEST(WholeTextCheck, SpansPointIntoTheText) {
    const std::string text = "«brööd» hus";
    const auto spans = misspelledWords(text, kList);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(text.substr(spans[0].start, spans[0].end - spans[0].start), "brööd");
}

TEST(Feeding, CollectsCharactersAndEndsWords) {
    SpellingState s;
    for (char32_t c : U"bil hux") feedCharacter(s, c);
    EXPECT_EQ(s.PreOrd, "hux");
    feedCharacter(s, '\b');
    feedCharacter(s, 's');
    EXPECT_EQ(s.PreOrd, "hus");
    EXPECT_EQ(s.StavOrd, "hus");

    s = {};
    for (char32_t c : U"brö") feedCharacter(s, c);
    feedCharacter(s, '\b');
    EXPECT_EQ(s.StavOrd, "br"); // a character, not a byte, goes back

    for (char32_t end : {U' ', U',', U'.', U'\n', U'\t'}) {
        s = {};
        feedCharacter(s, 'a');
        feedCharacter(s, 'b');
        const FeedResult r = feedCharacter(s, end);
        EXPECT_TRUE(r.wordEnded);
        EXPECT_EQ(r.word, "ab");
        EXPECT_EQ(s.PreOrd, "");
    }
    s = {};
    EXPECT_FALSE(feedCharacter(s, 0x1B).grew);
    EXPECT_EQ(s.StavOrd, "");
}

TEST(LiveSpelling, ChecksTheFinishedWord) {
    SpellingState s;
    EXPECT_FALSE(KollaStavning(s, "Hus", kList).misspelled);
    const LiveVerdict v = KollaStavning(s, "husx.", kList);
    EXPECT_TRUE(v.misspelled);
    EXPECT_EQ(v.word, "husx");
    EXPECT_EQ(s.StavFel, "husx");
    // The empty word after ", " checks nothing and keeps the last mistake.
    EXPECT_FALSE(KollaStavning(s, "", kList).misspelled);
    EXPECT_FALSE(KollaStavning(s, ",", kList).misspelled);
    EXPECT_EQ(s.StavFel, "husx");
    // One character is no mistake to keep, even when it takes two bytes.
    EXPECT_TRUE(KollaStavning(s, "ø", kList).misspelled);
    EXPECT_EQ(s.StavFel, "husx");
    s.StavX = true;
    EXPECT_TRUE(KollaStavning(s, "brööd", kList).addX);
}

TEST(PredictionList, LinesServeTheirFirstItem) {
    const PredictionList p = predictionsOf(" hu hus huset husen \n"
                                           " hus huset husen husets \n"
                                           " hu hum \n"
                                           " bi bil bilen\n"
                                           " ock också \r\n");
    SpellingState s;
    s.PreOrd = "hu";
    auto c = VisaForslag(s, p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count, 3);
    EXPECT_EQ(c->items[1], "huset"); // the first line for a beginning wins
    s.PreOrd = "hus";
    EXPECT_EQ(VisaForslag(s, p)->items[0], "huset");
    // An item with no space after it is not taken.
    s.PreOrd = "bi";
    c = VisaForslag(s, p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count, 1);
    s.PreOrd = "ock";
    EXPECT_EQ(VisaForslag(s, p)->items[0], "också");
    s.PreOrd = "huse";
    EXPECT_FALSE(VisaForslag(s, p));
    s.PreOrd = "";
    EXPECT_FALSE(VisaForslag(s, p));
}

std::vector<std::string> completionsOf(const PredictionList& p, const std::string& typed) {
    std::vector<std::string> out;
    SpellingState s;
    s.PreOrd = typed;
    if (const auto c = VisaForslag(s, p))
        for (int k = 0; k < c->count; ++k) out.push_back(c->items[k]);
    return out;
}

TEST(PredictionList, LinesMatchRegardlessOfCase) {
    const PredictionList p = predictionsOf(" hu hus huset Hult \n"
                                           " De Den Dess \n"
                                           " bi xyz bil \n");
    using V = std::vector<std::string>;
    EXPECT_EQ(completionsOf(p, "Hu"), (V{"Hus", "Huset", "Hult"}));
    EXPECT_EQ(completionsOf(p, "HU"), (V{"HUS", "HUSET", "HULT"}));
    EXPECT_EQ(completionsOf(p, "De"), (V{"Den", "Dess"})); // its own line first
    EXPECT_EQ(completionsOf(p, "de"), V{});
    // A completion that does not begin with the word keeps its own case.
    EXPECT_EQ(completionsOf(p, "Bi"), (V{"xyz", "Bil"}));
}

// The built form: words with their ranks, in any order when written by hand.
TEST(PredictionList, RankedWordsCompleteByRankInTheTypedCase) {
    const PredictionList p = predictionsOf("hus\t3\nHugo\t40\nhur\t1\nhum\t90\nhuv\t80\n"
                                           "Hur\t50\nutveckla\t10\nutveckling\t5\nutv\t7\n"
                                           "\xC3\xA5rs\t2\n\xC3\x85rhus\t9\nbad rank\t1\nbil\tx\n"
                                           "bilen\n\xD0\xB4\xD0\xBE\xD0\xBC\t4\n\xC4xab\t6\n");
    EXPECT_EQ(p.size(), 14u);
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"hu", {"hur", "hus", "Hugo"}}, // "Hur" is the same word as "hur"
        {"Hu", {"Hur", "Hus", "Hugo"}},
        {"HU", {"HUR", "HUS", "HUGO"}},
        {"hU", {"hur", "hus", "Hugo"}},
        {"utv", {"utveckling", "utveckla"}}, // never the typed word itself
        {"Utv", {"Utveckling", "Utveckla"}},
        {"\xC3\xA5r", {"\xC3\xA5rs", "\xC3\x85rhus"}},
        {"\xC3\x85r", {"\xC3\x85rs", "\xC3\x85rhus"}},
        {"\xD0\x94", {"\xD0\x94\xD0\xBE\xD0\xBC"}},
        {"b", {"bilen"}}, // a line without a rank comes last; a bad rank is no word
        {"\xC4X", {"\xC4xab"}}, // a broken byte is no capital
        {"hur", {}},
        {"x", {}},
        {"", {}},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(completionsOf(p, typed), expected) << typed;
    // Of words of one rank, the one first in the list's order.
    EXPECT_EQ(completionsOf(predictionsOf("hur\t1\nhugr\t1\nhus\t0\n"), "hu"), (V{"hus", "hugr", "hur"}));
}

TEST(PredictionList, EachLanguageHasItsList) {
    testing::TempFolder dir;
    for (const char* name : {"prelista.txt", "prelista_de_DE.txt", "prelista_nb_NO.txt", "prelista_nn_NO.txt"})
        dir.write(name, "hus\t1\n");
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "prelista_de_DE.txt"}, {"de_AT", "prelista_de_DE.txt"},
        {"nn_NO", "prelista_nn_NO.txt"}, {"nb", "prelista_nb_NO.txt"},   {"sv_SE", "prelista.txt"},
        {"sv_FI", "prelista.txt"},       {"fi_FI", "prelista.txt"},
        {"../de_DE", "prelista.txt"},    {"", "prelista.txt"},
    };
    for (const auto& [language, file] : cases) EXPECT_EQ(predictionListName(dir.str(), language), file) << language;
}

// A dictionary that knows words ending in "en" and counts what it is asked.
class CountingDictionary : public Dictionary {
public:
    mutable std::map<std::string, int> asked;
    bool accepts(std::string_view w) const override {
        ++asked[std::string(w)];
        return w.size() > 2 && w.ends_with("en");
    }
    std::vector<std::string> baseForms(std::string_view) const override { return {}; }
};

TEST(SpellingJudge, TheListOrTheDictionaryAndEachWordAskedOnce) {
    auto dict = std::make_shared<CountingDictionary>();
    SpellingJudge judge(&kList, dict);
    const std::string text = "hus husen, husen. båten hsu hsu Hus";
    std::vector<std::string> marked;
    for (const WordSpan& w : misspelledWords(text, judge)) marked.push_back(text.substr(w.start, w.end - w.start));
    EXPECT_EQ(marked, (std::vector<std::string>{"hsu", "hsu"}));
    EXPECT_EQ(dict->asked, (std::map<std::string, int>{{"husen", 1}, {"båten", 1}, {"hsu", 1}}));
    // Live spelling goes through the same judge.
    SpellingState s;
    EXPECT_FALSE(KollaStavning(s, "båten", judge).misspelled);
    EXPECT_TRUE(KollaStavning(s, "båtn", judge).misspelled);
    // Without a dictionary the list alone decides.
    SpellingJudge listOnly(&kList, nullptr);
    EXPECT_FALSE(listOnly.knows("husen"));
    EXPECT_FALSE(listOnly.hasDictionary());
}

} // namespace
} // namespace vokabo
