/*
 * Checks how words are counted in texts and dictionaries and how the counts reorder translations.
 * The first tests follow text through splitting, counting by article, scoring, and writing and
 * reading a table. Others give commonFirst and reversedOrder plain vectors, in which the same
 * position belongs to the same alternative and the result is an order of positions. The rest build
 * small dictionaries and look at the finished pair lists. Many expectations rest on the ratio
 * between two counts, so changing one number can turn a case into a different one.
 */
#include "freedict/lexicon_order.h"
#include "freedict/pair_lists.h"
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

WordFrequency table(const std::vector<std::pair<std::string, long>>& counts) {
    WordFrequency f;
    for (const auto& [w, c] : counts) f.add(w, c);
    return f;
}

// Words come back in text order with repeats kept, since counting once per article is left to the
// table. An apostrophe splits a word, and digits make none, so a text of digits and punctuation
// gives an empty list.
TEST(WordFrequency, WordsAreLetterRunsInSmallLetters) {
    const std::vector<std::pair<const char*, Strings>> cases = {
        {"Book (volume), to book", {"book", "volume", "to", "book"}},
        {"l'eau, 3 Äpfel‐Baum…", {"l", "eau", "äpfel", "baum"}},
        {"Де́ло — ΟΞΙΆ", {"дело", "οξιά"}}, // stress marks go; Greek keeps its accent
        {" ,.; 42 ", {}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(wordsOf(text), words) << text;
}

TEST(WordFrequency, CountsArticlesAndScoresAPhraseByItsRarestWord) {
    WordFrequency f;
    f.addArticle({"book, book", "a book"}); // once per article
    f.addArticle({"Book of hours"});
    // A line with only % ends an article, also before \r\n. Two of these articles hold book, which
    // with the two added above makes 4, although the first one repeats the word.
    f.addText("the book\n%\nan old book\r\n%\n\n%\nbeech\n");
    EXPECT_EQ(f.count("BOOK"), 4);
    EXPECT_EQ(f.count("beech"), 1);
    EXPECT_EQ(f.count("hours"), 1);
    // The counts are 4 for book and 1 each for of and hours, so the lowest, 1, is the score. A
    // phrase with an unseen word, or with no words, scores 0.
    EXPECT_EQ(f.score("book of hours"), 1);
    EXPECT_EQ(f.score("nothing here"), 0);
    EXPECT_EQ(f.score("..."), 0);

    std::ostringstream out;
    f.write(out, 2);
    EXPECT_EQ(out.str(), "4\tbook\n");
    // The carriage return must not become part of book, and 7x must not be read as 7.
    std::istringstream in("4\tbook\r\n1\tbeech\nnot a line\n\t3\n7x\tbad\n");
    const WordFrequency back = WordFrequency::read(in);
    EXPECT_EQ(back.count("book"), 4);
    EXPECT_EQ(back.count("beech"), 1);
    EXPECT_EQ(back.count("bad"), 0);
    EXPECT_TRUE(WordFrequency::load("/nonexistent/freq.txt").empty());
}

TEST(WordFrequency, ADictionaryCountsItsHeadwordsAndExplanationsApartFromItsTranslations) {
    const Dictionary finIta = dictionary(
        "fin-ita", {"kirja /kˈirja/ <n>\nlibro\npainettu kirja\n", "pyökki /pˈyøkːi/\nfaggio\n"});
    WordFrequency fin, ita;
    // The explanation "painettu kirja" stands among the translations but is Finnish, so it has to
    // be counted in fin, not with libro.
    countDictionary(finIta, fin, ita);
    EXPECT_EQ(fin.count("kirja"), 1); // headword and explanation: one article
    EXPECT_EQ(fin.count("painettu"), 1);
    EXPECT_EQ(fin.count("libro"), 0);
    EXPECT_EQ(ita.count("libro"), 1);
    EXPECT_EQ(ita.count("faggio"), 1);
}

TEST(WordFrequency, OnlyAClearlyCommonerAlternativeGoesFirst) {
    struct Case {
        const char* name;
        std::vector<long> counts;
        // A lower rank is better. An empty vector here, or in links or back, leaves that criterion
        // out.
        std::vector<int> ranks;
        std::vector<size_t> order;
        std::vector<int> links = {}; // through English: 2 given among few, 1 linked, 0 not, -1 unknown
        std::vector<bool> back = {};
    };
    // A count must be clearly higher to pass: 250 stays behind 100, while in EachPlaceInTurn 30
    // passes 10 but not 40. Rank is weighed before link and link before count, so 1000 of rank 1
    // stays behind 10 of rank 0. With links -1, 0 and 1, 400 passes 100 by count because one link
    // is unknown, and 1300 passes 400 by its link and 100 by count.
    const std::vector<Case> cases = {
        {"ClearlyCommoner", {77, 1214}, {}, {1, 0}},
        {"NotClearlyCommoner", {100, 250}, {}, {0, 1}},
        {"NeverSeenIsPassed", {0, 5}, {}, {1, 0}},
        {"BothNeverSeen", {0, 0}, {}, {0, 1}},
        {"EachPlaceInTurn", {10, 40, 400, 30}, {}, {2, 1, 3, 0}},
        {"AWorseRankDoesNotPass", {10, 1000, 40}, {0, 1, 0}, {2, 0, 1}},
        // komma: the full stop is far commoner, English names "come".
        {"APlainerLinkPassesWhateverTheCount", {5000, 100}, {}, {1, 0}, {0, 1}},
        {"ALessPlainLinkNeverPasses", {100, 5000}, {}, {0, 1}, {1, 0}},
        {"GivenAmongFewPassesALink", {92, 52}, {}, {1, 0}, {1, 2}},
        {"TheSameLinkLeavesItToTheCounts", {100, 400}, {}, {1, 0}, {1, 1}},
        {"UnknownAgainstALinkLeavesItToTheCounts", {100, 400, 1300}, {}, {2, 1, 0}, {-1, 0, 1}},
        {"UnknownDoesNotPassGivenAmongFew", {100, 5000}, {}, {0, 1}, {2, -1}},
        {"GivenAmongFewPassesUnknown", {195, 230}, {}, {1, 0}, {-1, 2}},
        {"ARankStillComesFirst", {10, 1000}, {0, 1}, {0, 1}, {0, 2}},
        // man: άνδρας translates back, άνθρωπος (human) is commoner.
        {"CountsDoNotPassATranslationBack", {54, 226}, {}, {0, 1}, {2, 2}, {true, false}},
        {"CountsPassWhenBothTranslateBack", {54, 226}, {}, {1, 0}, {2, 2}, {true, true}},
        {"ALinkPassesATranslationBack", {54, 226}, {}, {1, 0}, {0, 1}, {true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commonFirst(c.counts, c.ranks, c.links, c.back), c.order) << c.name;
}

TEST(WordFrequency, ThePlainTranslationGoesAheadOfARareSense) {
    // bok is both the tree and the book, and both translate back; the
    // dictionary names the tree first. drink is to carouse before to drink.
    const Dictionary sweEng = dictionary(
        "swe-eng", {"bok /bˈuːk/\n1. beech\n2. book\n", "rumla /rˈɵmla/\ndrink\n",
                    "dricka /drˈɪka/\ndrink\n"});
    const Dictionary engSwe = dictionary(
        "eng-swe", {"beech /biːtʃ/\nbok\n", "book /bʊk/\nbok\n", "drink /drɪŋk/\nrumla, dricka\n"});
    const PairLists plain = buildPairLists(sweEng, engSwe);
    EXPECT_EQ(translationsOf(plain.toForeign, "bok"), (Strings{"beech", "book"}));
    EXPECT_EQ(translationsOf(plain.toSwedish, "drink"), (Strings{"rumla", "dricka"}));

    const WordFrequency eng = table({{"beech", 77}, {"book", 1214}});
    const WordFrequency swe = table({{"dricka", 400}, {"rumla", 3}});
    // Commonness takes the Swedish table first, then the foreign one. The foreign table orders
    // toForeign, where 1214 against 77 moves book ahead; the Swedish one orders toSwedish, where
    // 400 against 3 moves dricka ahead.
    const PairLists p = buildPairLists(sweEng, engSwe, {}, {}, Commonness{&swe, &eng});
    EXPECT_EQ(translationsOf(p.toForeign, "bok"), (Strings{"book", "beech"}));
    EXPECT_EQ(translationsOf(p.toSwedish, "drink"), (Strings{"dricka", "rumla"}));
}

TEST(WordFrequency, ACommonWordDoesNotPassTheSenseOfItsCapitalisedNamesake) {
    // Essen (food) is filed with essen (to eat), which one looks up in small
    // letters: the noun's translation stays behind however common it is.
    const Dictionary sweDeu = dictionary("swe-deu", {"sak /sɑːk/\nSache\n"});
    const Dictionary deuSwe =
        dictionary("deu-swe", {"Essen /ˈɛsn̩/\nmat\n", "essen /ˈɛsn̩/\näta, spisa\n"});
    // mat is 50 times as common as äta, so counts alone would put it first. The null foreign table
    // is enough here because only toSwedish is examined.
    const WordFrequency swe = table({{"mat", 5000}, {"äta", 100}, {"spisa", 1}});
    const auto de =
        translationsOf(buildPairLists(sweDeu, deuSwe, {}, {}, {&swe, nullptr}).toSwedish, "Essen");
    EXPECT_EQ(de, (Strings{"äta", "spisa", "mat"}));
}

TEST(WordFrequency, AReversedEntryPutsAClearlyCommonerWordFirst) {
    // собака gives hund second, byracka first; hundvalp is a compound.
    const Strings alts = {"hundvalp", "hund", "byracka"};
    Strings got;
    // The second argument is the place each word has in its own source entry. 900 against 40 lifts
    // hund over byracka despite its later place, while hundvalp goes last although its place is 0.
    for (size_t i : reversedOrder(alts, {0, 1, 0}, {3, 900, 40})) got.push_back(alts[i]);
    EXPECT_EQ(got, (Strings{"hund", "byracka", "hundvalp"}));
    got.clear();
    for (size_t i : reversedOrder(alts, {0, 1, 0})) got.push_back(alts[i]);
    EXPECT_EQ(got, (Strings{"byracka", "hund", "hundvalp"})); // without a table
    // silla: English links stol (chair), not sadel, as close in count.
    const Strings silla = {"sadel", "stol"};
    got.clear();
    // 104 against 100 is too close for the counts to decide, so the link of 1 against 0 puts stol
    // first.
    for (size_t i : reversedOrder(silla, {0, 0}, {100, 104}, {0, 1})) got.push_back(silla[i]);
    EXPECT_EQ(got, (Strings{"stol", "sadel"}));

}

} // namespace
} // namespace vokabo::freedict
