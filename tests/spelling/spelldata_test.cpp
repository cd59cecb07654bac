// The words of a built prediction list: which words, in which spelling, and
// their ranks; and the running text counted from an HTML page.
#include "spelldata/prediction_words.h"

#include <gtest/gtest.h>

namespace vokabo::spelldata {
namespace {

freedict::WordFrequency tableOf(std::initializer_list<std::pair<const char*, long>> counts) {
    freedict::WordFrequency t;
    for (const auto& [w, c] : counts) t.add(w, c);
    return t;
}

std::vector<std::string> byRank(const std::vector<RankedWord>& ranked) {
    std::vector<std::string> out(ranked.size());
    for (const RankedWord& w : ranked) out.at(w.rank - 1) = w.word;
    return out;
}

TEST(PredictionWords, CommonWordsFirstThenShortThenBaseWords) {
    const auto dictionary = tableOf({{"hus", 30}, {"huvud", 30}, {"hur", 10}, {"vara", 5}});
    const auto prose = tableOf({{"hur", 90}, {"vara", 10}});
    const std::vector<std::string> words = {"huvud", "Hus", "hus", "Vara", "vara", "hur", "humla",
                                            "hum", "humor", "huv", "06", "två ord", "Hugo", "HUGO"};
    const auto ranked = rankWords(words, {&dictionary, &prose}, 100);
    using V = std::vector<std::string>;
    // hur leads by the prose; hus and huvud tie, the shorter first. Of the
    // words never counted, the short ones come first, and among those the
    // one that begins others (hum: humla, humor). Each word once, in the
    // spelling with the fewest capitals; no word without a letter or with a space.
    EXPECT_EQ(byRank(ranked), (V{"hur", "hus", "huvud", "vara", "hum", "huv", "Hugo", "humla", "humor"}));
    // Written in the order of their small letters.
    for (size_t i = 1; i < ranked.size(); ++i) EXPECT_LT(ranked[i - 1].key, ranked[i].key);
    EXPECT_EQ(ranked.front().key, "hugo");
    // The limit keeps the commonest.
    EXPECT_EQ(byRank(rankWords(words, {&dictionary, &prose}, 3)), (V{"hur", "hus", "huvud"}));
    EXPECT_EQ(byRank(rankWords(words, {}, 2)), (V{"hum", "huv"})); // no counts: short, then base words
}

TEST(PredictionWords, HtmlGivesItsRunningTextInPieces) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p>N&aring;gon <b>skul</b>le</p>", "\n%\nNågon skulle\n%\n"},
        {"a<br>b<LI>c</h2>d", "a\n%\nb\n%\nc\n%\nd"},
        {"&#229;&#xC5;&Ouml; &bogus;x &#0;y &#x110000;z", "åÅÖ  x  y  z"},
        {"AT&T &T; &amp; <!-- <p> --> r\xE4v", "AT&T   &  räv"}, // a one-byte letter read as Latin-1
        {"cut <p", "cut "},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(htmlPieces(html), text) << html;
}

} // namespace
} // namespace vokabo::spelldata
