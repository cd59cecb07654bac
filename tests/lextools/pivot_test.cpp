#include "freedict/pair_lists.h"
#include "freedict/pivot.h"
#include "freedict/word_frequency.h"
#include "lextools/word_list.h"

#include <gtest/gtest.h>

#include "order_fixtures.h"

#include <sstream>

namespace vokabo::freedict {
namespace {

using testing::dictionary;
using testing::Strings;
using testing::translationsOf;

TEST(EnglishPivot, LinksBothWaysAndComparesWordsInSmallLetters) {
    EnglishLinks swe, spa;
    swe.addDictionary(dictionary("swe-eng", {"komma /kˈɔma/\n1. to come\n2. comma\n"}), false);
    // The flag tells which side is English: false when the articles translate into English, true
    // when the headwords are English.
    swe.addDictionary(dictionary("eng-swe", {"Arrive /əˈɹaɪv/\nkomma, anlända\n"}), true);
    spa.addDictionary(dictionary("spa-eng", {"venir\ncome, arrive\n", "coma\ncomma\n"}), false);
    spa.addDictionary(dictionary("eng-spa", {"come\nLlegar\n"}), true);
    struct Case {
        const char *a, *b;
        int shared;
    };
    // komma gathers come, comma and, from the reversed dictionary, arrive; venir has come and
    // arrive, hence 2. anlända has arrive alone, so it meets venir once and coma not at all.
    const std::vector<Case> cases = {
        {"komma", "venir", 2}, // come ("to come") and arrive
        {"Komma", "coma", 1},
        {"komma", "llegar", 1},
        {"anlända", "venir", 1},
        {"anlända", "coma", 0},
        {"okänd", "venir", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(sharedEnglish(swe, c.a, spa, c.b), c.shared) << c.a << c.b;
}

TEST(EnglishPivot, AnAlternativeEnglishConfirmsGoesAheadOfOneItDoesNot) {
    // stol is a chair and a saddle; both translate back, the dictionary
    // names the saddle first and the counts are too close to tell. English
    // confirms silla (chair) as stol, and in the other direction stol as silla.
    const Dictionary sweSpa = dictionary(
        "swe-spa", {"stol /stuːl/\n1. sillín\n2. silla\n", "sadel\nsillín, silla\n"});
    const Dictionary spaSwe = dictionary("spa-swe", {"silla\nsadel, stol\n", "sillín\nstol\n"});
    EnglishLinks swe, spa;
    swe.addDictionary(dictionary("swe-eng", {"stol\nchair\n", "sadel\nsaddle\n"}), false);
    spa.addDictionary(dictionary("spa-eng", {"silla\nchair\n"}), false);
    spa.addDictionary(dictionary("eng-spa", {"saddle\nsillín\n"}), true);
    WordFrequency sweCounts, spaCounts;
    for (const auto& [w, n] : {std::pair{"sillín", 100}, {"silla", 200}}) spaCounts.add(w, n);
    for (const auto& [w, n] : {std::pair{"sadel", 100}, {"stol", 250}}) sweCounts.add(w, n);
    Commonness common{&sweCounts, &spaCounts};
    // Without English links the dictionary's own order stands, which gives the later result
    // something to differ from.
    const PairLists before = buildPairLists(sweSpa, spaSwe, {}, {}, common);
    EXPECT_EQ(translationsOf(before.toForeign, "stol"), (Strings{"sillín", "silla"}));
    EXPECT_EQ(translationsOf(before.toSwedish, "silla"), (Strings{"sadel", "stol"}));
    // Common holds pointers, so both link sets must outlive the call. Chair joins stol to silla,
    // while saddle joins sadel to sillín, and so both lists turn round.
    common.swedishEnglish = &swe;
    common.foreignEnglish = &spa;
    const PairLists p = buildPairLists(sweSpa, spaSwe, {}, {}, common);
    EXPECT_EQ(translationsOf(p.toForeign, "stol"), (Strings{"silla", "sillín"}));
    EXPECT_EQ(translationsOf(p.toSwedish, "silla"), (Strings{"stol", "sadel"}));
}

TEST(EnglishPivot, TheLexiconsWithEnglishNameAPlainEnglishWordBothOfThemGive) {
    // A word's plain English word is its first alternative that gives the
    // word back first: flicka is listed as patch first, but patch gives lapp.
    EnglishLinks swe;
    swe.addEntry("bok", {"book", "beech"}, false);
    swe.addEntry("flicka", {"patch", "girl"}, false);
    swe.addEntry("röd", {"#x red", "red"}, false);
    swe.addEntry("buss", {"friend"}, false);
    for (const auto& [en, sv] : std::vector<std::pair<std::string, std::string>>{
             {"book", "bok"}, {"beech", "bok"}, {"patch", "lapp"}, {"girl", "flicka"},
             {"red", "röd"}, {"friend", "vän"}})
        swe.addEntry(en, {sv}, true);
    struct Case {
        const char* word;
        const char* plain; // "": none
    };
    for (const Case c : {Case{"bok", "book"}, {"Flicka", "girl"}, {"röd", "red"}, {"buss", ""},
                         {"okänd", ""}}) {
        const std::string* got = swe.plainEnglishOf(c.word);
        EXPECT_EQ(got ? *got : std::string(), c.plain) << c.word;
    }
}

TEST(EnglishPivot, APlainEnglishWordTellsHowPlainlyAnAlternativeTranslates) {
    EnglishLinks swe, ell;
    swe.addEntry("röd", {"red"}, false);
    swe.addEntry("ge", {"give"}, false);
    swe.addEntry("buss", {"friend"}, false);
    swe.addEntry("stol", {"chair"}, false);
    for (const auto& [en, sv] : std::vector<std::pair<std::string, std::string>>{
             {"red", "röd"}, {"give", "ge"}, {"friend", "vän"}, {"chair", "stol"}})
        swe.addEntry(en, {sv}, true);
    ell.addDictionary(dictionary("ell-eng", {"κόκκινο\nred\n", "ερυθρός\nruddy\n", "δίνω\ngive\n",
                                             "φίλος\nfriend\n", "καρέκλα\nchair\n"}),
                      false);
    // An English to Greek source that gives red one word, give five.
    ell.addDictionary(dictionary("eng-ell", {"red\nκόκκινος\n", "give\nδίνω, παρέχω, δωρίζω, "
                                                                "χαρίζω, προσφέρω\n"}),
                      true);
    struct Case {
        const char *a, *b;
        int link;
    };
    const std::vector<Case> cases = {
        {"röd", "κόκκινος", 2}, // given for red among few
        {"röd", "κόκκινο", 1},  // translates only into red
        {"röd", "ερυθρός", 0},  // English of its own, not red
        {"ge", "δίνω", 1},      // give has too many words to tell
        {"röd", "άγνωστο", -1}, // no English for the Greek word
        // buss names no plain English word: any shared one links.
        {"buss", "φίλος", 1},
        {"buss", "κόκκινο", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(plainEnglishLink(swe, c.a, ell, c.b), c.link) << c.a << c.b;
    // A Greek headword has no plain English word: any shared one links.
    EXPECT_EQ(plainEnglishLink(ell, "καρέκλα", swe, "stol"), 1);
    EXPECT_EQ(plainEnglishLink(ell, "καρέκλα", swe, "röd"), 0);
}

TEST(EnglishPivot, ThePlainEnglishWordPutsThePlainTranslationFirst) {
    // bok is the book and the beech; the dictionary names the beech first
    // and counts it commoner. English names the book.
    const Dictionary sweSpa = dictionary("swe-spa", {"bok /buːk/\nhaya, libro\n"});
    EnglishLinks swe, spa;
    swe.addEntry("bok", {"book", "beech"}, false);
    swe.addEntry("book", {"bok"}, true);
    spa.addDictionary(dictionary("spa-eng", {"libro\nbook\n", "haya\nbeech\n"}), false);
    WordFrequency spaCounts;
    for (const auto& [w, n] : {std::pair{"haya", 300}, {"libro", 260}}) spaCounts.add(w, n);
    Commonness common{nullptr, &spaCounts};
    EXPECT_EQ(translationsOf(buildPairLists(sweSpa, {}, {}, {}, common).toForeign, "bok"),
              (Strings{"haya", "libro"}));
    common.swedishEnglish = &swe;
    common.foreignEnglish = &spa;
    EXPECT_EQ(translationsOf(buildPairLists(sweSpa, {}, {}, {}, common).toForeign, "bok"),
              (Strings{"libro", "haya"}));
}

} // namespace
} // namespace vokabo::freedict
