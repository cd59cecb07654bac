/*
 * Checks how dictd dictionaries become word lists, from the digits of an index number up to merged
 * lists for both directions. Article text goes to parseArticle directly, or through dictionary()
 * into buildPairLists. The list lines that come out pass through readBack(), so the expectations
 * are stated on what ListReader makes of them and not on the raw lines. find() then picks an entry
 * by its exact headword. The tests share no state, but a test must use one ListSeps for building
 * and for reading back.
 */
#include "freedict/lexicon_order.h"
#include "freedict/line_language.h"
#include "freedict/pair_lists.h"
#include "freedict/translation_text.h"
#include "lextools/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace vokabo::freedict {
namespace {

using Strings = std::vector<std::string>;

// One row of the table for ArticleTest. The outer vectors of translations and notes run in
// parallel, one inner list per sense, and are compared whole. A sense without a gloss therefore
// still needs its empty list: two senses without notes are {{}, {}}, not {}.
struct ArticleCase {
    const char* name;
    const char* text; // a real dictd article, or a piece of one
    const char* headword;
    Strings pronunciations;
    const char* grammar;
    std::vector<Strings> translations; // per sense
    std::vector<Strings> notes;        // per sense
};

class ArticleTest : public ::testing::TestWithParam<ArticleCase> {};

TEST_P(ArticleTest, ReadsHeaderSensesAndNotes) {
    const ArticleCase& c = GetParam();
    const Article a = parseArticle(c.text);
    EXPECT_EQ(a.headword, c.headword);
    EXPECT_EQ(a.pronunciations, c.pronunciations);
    EXPECT_EQ(a.grammar, c.grammar);
    // The senses are split into two vectors of the same shape as the table's, so a sense too many
    // or too few fails the comparison as well as a wrong word does.
    std::vector<Strings> t, n;
    for (const auto& s : a.senses) {
        t.push_back(s.translations);
        n.push_back(s.notes);
    }
    EXPECT_EQ(t, c.translations);
    EXPECT_EQ(n, c.notes);
}

// A number opens a sense only when it continues the count. In "affär" the second "1." repeats a
// number and "4." skips one, so both lines become notes of the sense before them. In
// "accentuering" the "2." at the end of a line and the "3." on a line of its own open nothing, and
// both glosses stay with the one sense. The lambda at the end makes the test names, so the name of
// a new row must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Dictd, ArticleTest,
    ::testing::Values(
        ArticleCase{"SenseNumbers", "abnorm /abnˈɔrm/\n1. deformed\n2. abnormal\n", "abnorm",
                    {"abnˈɔrm"}, "", {{"deformed"}, {"abnormal"}}, {{}, {}}},
        ArticleCase{"SeveralTranslations", "huvudstad /hˈʉvɵdstˌad/\ncapital, capital city, metropolis\n",
                    "huvudstad", {"hˈʉvɵdstˌad"}, "", {{"capital", "capital city", "metropolis"}},
                    {{}}},
        ArticleCase{"FullStops", "fru /frˈʉː/\n1. lady\n2. madam, Mrs.\n", "fru", {"frˈʉː"}, "",
                    {{"lady"}, {"madam", "Mrs."}}, {{}, {}}},
        ArticleCase{"Ellipsis", "lika ... som /lˈiːka sɔm/\n1. as ... as\n2. so ... as\n",
                    "lika ... som", {"lˈiːka sɔm"}, "", {{"as ... as"}, {"so ... as"}}, {{}, {}}},
        ArticleCase{"GlossesAfterEachSense",
                    "accent /ˈaksənt/ <n, ut>\n1. акцент, ударение\nbetoning\n"
                    "2. акцент, произноше́ние\nbrytning eller dialekt\n",
                    "accent", {"ˈaksənt"}, "n, ut",
                    {{"акцент", "ударение"}, {"акцент", "произноше́ние"}},
                    {{"betoning"}, {"brytning eller dialekt"}}},
        ArticleCase{"StrayNumbersOfGlosses",
                    "accentuering /ˈaksəntˌʉeːrˌɪŋ/ <n, ut>\nакцентуация 2.\nbetoning\n 3.\nfonetik\n",
                    "accentuering", {"ˈaksəntˌʉeːrˌɪŋ"}, "n, ut", {{"акцентуация"}},
                    {{"betoning", "fonetik"}}},
        ArticleCase{"NumberedGlossOutOfCount",
                    "affär /afˈɛːr/ <n, ut>\n1. магазин, бутик, лавка\n1. handelslokal\n2. де́ло\n"
                    "4. politisk händelse\n",
                    "affär", {"afˈɛːr"}, "n, ut", {{"магазин", "бутик", "лавка"}, {"де́ло"}},
                    {{"handelslokal"}, {"politisk händelse"}}},
        ArticleCase{"UnnumberedThenNumberedGloss", "aktör /ˈaktøːr/ <n, ut>\nактёр, артист\n1. skådespelare\n",
                    "aktör", {"ˈaktøːr"}, "n, ut", {{"актёр", "артист"}}, {{"skådespelare"}}},
        ArticleCase{"TwoPronunciationsInDoubleSlashes",
                    "abacà //abaˈka*// //ˈabaka// <n>\nManillahampa, manilla, manillahampa\nfibra\n",
                    "abacà", {"abaˈka*", "ˈabaka"}, "n", {{"Manillahampa", "manilla", "manillahampa"}},
                    {{"fibra"}}},
        ArticleCase{"MarkupInPronunciation",
                    "aktualny /ˌaktuˈ<sup>w</sup>alnɨ/ <adj>\naktuell, nuvarande\ndotyczący teraźniejszości\n",
                    "aktualny", {"ˌaktuˈwalnɨ"}, "adj", {{"aktuell", "nuvarande"}},
                    {{"dotyczący teraźniejszości"}}},
        ArticleCase{"CapitalsAndCommasInBrackets",
                    "Bürgersteig /ˈbʏʁɡɐˌʃtaɪ̯k/ <n, masc>\ntrottoar (gata, väg), gångbana\n"
                    "(durch eine Bordsteinkante, erhöht) Weg für Fußgänger\n",
                    "Bürgersteig", {"ˈbʏʁɡɐˌʃtaɪ̯k"}, "n, masc", {{"trottoar (gata, väg)", "gångbana"}},
                    {{"(durch eine Bordsteinkante, erhöht) Weg für Fußgänger"}}},
        ArticleCase{"NoPronunciation", "ήλθον, είδον, ενίκησα\njag kom, jag såg, jag segrade\n",
                    "ήλθον, είδον, ενίκησα", {}, "", {{"jag kom", "jag såg", "jag segrade"}}, {{}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FreeDict, IndexNumbersAndHeadwordForms) {
    EXPECT_EQ(decodeNumber("A"), 0);
    EXPECT_EQ(decodeNumber("BA"), 64);
    // The digits are base 64 with the most significant first: S is 18, y is 50 and 0 is 52, which
    // gives 76980.
    EXPECT_EQ(decodeNumber("Sy0"), (18 * 64 + 50) * 64 + 52);
    // A character outside the digit alphabet spoils the whole number; the valid "A" before it does
    // not count.
    EXPECT_EQ(decodeNumber("A-"), -1);
    // Three kinds of line: a 00database line is about the dictionary itself and is left out, "hus"
    // is a normal entry with offset 64 and length 2, and "broken" has no number fields. The last
    // one is kept with offset -1, so two lines come back.
    std::istringstream index("00databaseshort\tA\tB\nhus\tBA\tC\nbroken\n");
    const auto lines = readIndex(index);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].offset, 64);
    EXPECT_EQ(lines[0].length, 2);
    EXPECT_EQ(lines[1].offset, -1);
    // Numbers beyond any dictionary are no numbers, instead of overflowing.
    EXPECT_EQ(decodeNumber("BAAAAAAAAA"), 1LL << 54);
    // Eleven digits would make 64^10 = 2^60, which a long long could still hold, so the limit lies
    // below the overflow of the type.
    EXPECT_EQ(decodeNumber("BAAAAAAAAAA"), -1);

    // Three full stops become the single character U+2026 before the remaining stops are dropped.
    // In the other order "lika ... som" would lose its gap.
    EXPECT_EQ(listHeadword("lika ... som"), "lika \xE2\x80\xA6 som");
    EXPECT_EQ(listHeadword("t.ex."), "tex");
    EXPECT_EQ(listHeadword("де́ло"), "дело");
    EXPECT_EQ(withoutStressMarks("де́ло, café"), "дело, café"); // only on Cyrillic letters
    EXPECT_EQ(entryKey("Hus"), entryKey("hus"));
    // The key is what the look-up compares: the first letter folded only.
    EXPECT_NE(entryKey("Nato"), entryKey("NATO"));
    // Folding the first letter turns US into uS, which still differs from us in its second letter.
    EXPECT_NE(entryKey("us"), entryKey("US"));
    EXPECT_EQ(entryKey("Πού"), entryKey("πού"));
    EXPECT_NE(entryKey("που"), entryKey("ΠΟΥ"));
}

TEST(FreeDict, TranslationsLoseTheirDebrisAndCannotReadAsHeadwords) {
    // Pairs of raw text and expected result. The loop passes "doping" as the headword for them
    // all, but only the bare anchor "#Ruotsi" falls back on it.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"<u>ε</u>ξω", "εξω"},                              // markup: its text stays
        {"pseudorabies#Ruotsi", "pseudorabies"},           // a wiki anchor goes
        {"#Ruotsi", "doping"},                             // alone it links to the headword
        {"C#", "C#"},                                      // a name with # stays
        {"\xCC\x81вы\xCC\x81бленка", "выбленка"},            // a stress mark on nothing
        {"... ago", "… ago"},                              // leading full stops
        {".ZIP", "…ZIP"},
        {"...", "…"},
        {"a < b", "a < b"},
    };
    for (const auto& [raw, want] : cases) EXPECT_EQ(cleanTranslation(raw, "doping").text, want) << raw;
    EXPECT_EQ(cleanTranslation("#Ruotsi").text, ""); // with no headword nothing is left
    EXPECT_FALSE(cleanTranslation("де\xCC\x81ло").changed); // stress marks are reported elsewhere
    // The flag is set even when nothing is left of the text, so an emptied translation can be told
    // from an untouched one.
    EXPECT_TRUE(cleanTranslation("#Ruotsi").changed);
}

TEST(FreeDict, TheLanguageOfANumberedLineTellsATranslationFromAnExplanation) {
    Vocabulary swedish, german;
    for (const char* w : {"ha kunskap om något", "uppfatta", "begripa", "tillsätta salt till",
                          "en maträtt för att framhäva smaker", "strö vägsalt eller tösalt på is"})
        swedish.addWords(w);
    for (const char* w : {"verstehen", "begreifen", "Salz", "streuen", "salzen", "auffassen"})
        german.addWords(w);
    struct Case {
        const char* line;
        LineLanguage want; // in a Swedish to German dictionary
    };
    // A line is judged by which vocabulary knows its words: "uppfatta" and "begripa" are only in
    // the Swedish one, and "xyz" is in neither, which gives Unknown and not a guess.
    for (const Case& c : {Case{"uppfatta, begripa", LineLanguage::Source},
                          Case{"Salz streuen, salzen", LineLanguage::Target},
                          Case{"begreifen", LineLanguage::Target},
                          Case{"xyz", LineLanguage::Unknown}})
        EXPECT_EQ(judgeLine(c.line, swedish, german), c.want) << c.line;

    // The sense count alone took "uppfatta, begripa" for German and "Salz
    // streuen" for an explanation.
    const LanguageJudge judge = [&](std::string_view l) { return judgeLine(l, swedish, german); };
    // The second "1." repeats a number and is a note by the count alone. "3. uppfatta, begripa"
    // does continue the count and would open a third sense, but the judge finds it Swedish, so it
    // becomes a note of sense 2.
    const Article a = parseArticle("förstå /fœˈʂtoː/ <v>\n1. verstehen\n1. ha kunskap om något\n"
                                   "2. begreifen\n3. uppfatta, begripa\n",
                                   judge);
    ASSERT_EQ(a.senses.size(), 2u);
    EXPECT_EQ(a.senses[1].translations, (Strings{"begreifen"}));
    EXPECT_EQ(a.senses[1].notes, (Strings{"uppfatta, begripa"}));
    // Here the number 2 comes twice. The first "2." line is in count but Swedish, so it must not
    // use up the number: the German "2. Salz streuen, salzen" after it still opens sense 2.
    const Article salta = parseArticle(
        "salta /sˈalta/ <v>\n1. salzen 2.\n1. tillsätta salt till en maträtt för att framhäva smaker\n"
        " 3.\n2. tillsätta salt till\n2. Salz streuen, salzen\n3. strö vägsalt eller tösalt på is\n",
        judge);
    ASSERT_EQ(salta.senses.size(), 2u);
    EXPECT_EQ(salta.senses[1].translations, (Strings{"Salz streuen", "salzen"}));
    EXPECT_EQ(salta.senses[1].notes, (Strings{"strö vägsalt eller tösalt på is"}));
    // Only lines where the language overruled the count are listed. The long "1. tillsätta salt
    // till en maträtt" line is missing because its repeated number already made it a note.
    EXPECT_EQ(salta.judgedNotes, (Strings{"tillsätta salt till", "strö vägsalt eller tösalt på is"}));
    // The same word in both languages is a translation, whatever a word list says.
    const Article beta = parseArticle("beta\n1. mangold\n2. Beta, Beta-Version\n",
                                      [](std::string_view) { return LineLanguage::Source; });
    // The judge calls every line Source here, yet the second line opens its sense, because Beta is
    // the headword beta apart from the capital.
    EXPECT_EQ(beta.senses.size(), 2u);
}

// The shorthand takes the numbered line after it along: "%h...ago" and "sedan" are one pair, and
// both are reported in placeholders. Dropping only the first would leave "sedan" as a translation
// of ZIP.
TEST(FreeDict, TheOldHeadwordShorthandAndItsTranslationAreDropped) {
    const Article a = parseArticle("ZIP /zipkoud/\n1. postnummer\n2. %h...ago\n3. sedan\n");
    ASSERT_EQ(a.senses.size(), 1u);
    EXPECT_EQ(a.senses[0].translations, (Strings{"postnummer"}));
    EXPECT_EQ(a.placeholders, (Strings{"%h...ago", "sedan"}));
}

// A list line goes back through the insertion's own reader.
std::vector<ListEntry> readBack(const std::vector<std::string>& lines, const ListSeps& s) {
    std::string text;
    for (const auto& l : lines) {
        // The limit is in bytes, so a letter such as å counts as two.
        EXPECT_LE(l.size(), 250u);
        (text += l) += '\n';
    }
    std::istringstream in(text);
    // These must be the separators the lines were built with, or the reader would split the items
    // in the wrong places.
    ListSeparators seps{s.translation, s.comment, s.continuation, true};
    ListReader reader(in, seps);
    std::vector<ListEntry> out;
    ListEntry e;
    while (reader.next(e)) out.push_back(e);
    return out;
}

// Builds a dictionary in memory, with the articles laid end to end in text and one index line for
// each. The index word is cut at the first space, so "lika ... som" is indexed as "lika"; the full
// headword has to come from the article itself.
Dictionary dictionary(const std::string& name, const std::vector<std::string>& articles) {
    Dictionary d;
    d.name = name;
    for (const auto& a : articles) {
        // The offset is the size of text before the article is added, so this must come before the
        // append below. The first article, for "hus", takes 19 bytes in UTF-8, so the next one
        // starts at 19.
        d.index.push_back({a.substr(0, a.find_first_of(" \n")), static_cast<long long>(d.text.size()),
                           static_cast<long long>(a.size())});
        d.text += a;
    }
    return d;
}

// Compares headwords exactly, capitals included, and gives null when there is none. The pointer
// leads into v, so the vector must outlive it; the callers keep the result of readBack() in a
// local variable.
const ListEntry* find(const std::vector<ListEntry>& v, const std::string& head) {
    for (const auto& e : v)
        if (e.headword == head) return &e;
    return nullptr;
}

TEST(FreeDict, BothSourcesInEachDirectionWithThePlainWordFirst) {
    const Dictionary sweEng = dictionary(
        "swe-eng", {"hus /hˈʉs/\nhouse\n", "husägare /hˈʉsəjˌarə/\nhouse‐owner\n",
                    "fru /frˈʉː/\n1. lady\n2. madam, Mrs.\n", "lika ... som /lˈiːka sɔm/\n1. as ... as\n",
                    "vatten /vˈatən/\nwater\n", "kyrka /ɕˈyrka/\nchurch\n"});
    const Dictionary engSwe = dictionary(
        "eng-swe", {"house /hˈaʊs/\nhusägare\n", "house /haus/\nhus\n", "house /hausɔfwəːʃip/\nkyrka\n",
                    "water /wɔːtər/\nfältflaska, vatten\n", "drink /driŋk/\ndricka\n", "Mrs /mz/\nfru\n",
                    "nothing /nʌθiŋ/\n\n"});
    const ListSeps seps;
    // The dictionary from Swedish comes first and the one into Swedish second. Swapping them would
    // file the words under the wrong language.
    const PairLists p = buildPairLists(sweEng, engSwe, seps);

    const auto en = readBack(p.toSwedish, seps);
    ASSERT_NE(find(en, "house"), nullptr);
    // hus translates back to house; husägare is a compound of it; kyrka
    // belongs to the collapsed "house of worship".
    EXPECT_EQ(find(en, "house")->translations, (Strings{"hus", "husägare", "kyrka"}));
    // eng-swe names fältflaska first, but swe-eng translates vatten back to water, and that moves
    // vatten to the front.
    EXPECT_EQ(find(en, "water")->translations, (Strings{"vatten", "fältflaska"}));
    // The reversal of swe-eng brings words eng-swe lacks; headwords lose
    // their full stops as every headword of a list does.
    EXPECT_EQ(find(en, "Mrs")->translations, (Strings{"fru"}));
    // The headword has the one-character ellipsis while the translation keeps its three full
    // stops, since only stops at the start of a translation are replaced.
    EXPECT_EQ(find(en, "as \xE2\x80\xA6 as")->translations, (Strings{"lika ... som"}));

    // The same ordering works in this direction: eng-swe leads from Mrs to fru, so "Mrs." passes
    // lady and madam although swe-eng has it last.
    const auto sv = readBack(p.toForeign, seps);
    // eng-swe's "Mrs" is the same translation as swe-eng's "Mrs.".
    EXPECT_EQ(find(sv, "fru")->translations, (Strings{"Mrs.", "lady", "madam"}));
    EXPECT_EQ(find(sv, "lika \xE2\x80\xA6 som")->translations, (Strings{"as ... as"}));
    EXPECT_EQ(find(sv, "dricka")->translations, (Strings{"drink"})); // only in eng-swe
    EXPECT_EQ(find(sv, "hus")->comments, (Strings{"Uttal: [hˈʉs]"}));
    EXPECT_EQ(find(sv, "hus")->translations, (Strings{"house"}));

    EXPECT_EQ(p.sweX.articles, 6);
    EXPECT_EQ(p.sweX.converted, 6);
    EXPECT_EQ(p.xSwe.articles, 7);
    EXPECT_EQ(p.xSwe.withoutTranslation, (Strings{"nothing"})); // counted and named
    // One pair for each translation in eng-swe: three under the house articles, two under water,
    // one each under drink and Mrs, and none under nothing.
    EXPECT_EQ(p.xSwe.reversedPairs, 7);
}

TEST(FreeDict, TheSmallLetterHeadwordComesBeforeItsCapitalisedNamesake) {
    // The lexicon files Essen and essen as one headword; one looks up a verb
    // in small letters.
    const Dictionary deuSwe = dictionary(
        "deu-swe", {"Essen /ˈɛsn̩/ <n, neut>\n1. mat, käk\neine zubereitete Speise\n",
                    "essen /ˈɛsn̩/ <v>\n1. äta, käka 2.\nfeste Nahrung oral einnehmen\n"});
    const Dictionary sweDeu = dictionary(
        "swe-deu", {"mat /mˈɑːt/ <n, ut>\nEssen, Nahrung\n", "äta /ˈɛːta/ <v>\nessen\n"});
    const ListSeps seps;
    const auto de = readBack(buildPairLists(sweDeu, deuSwe, seps).toSwedish, seps);
    const ListEntry* e = find(de, "Essen");
    ASSERT_NE(e, nullptr);
    // äta and mat come first because swe-deu translates both back to this headword; käka and käk
    // have no such support. Within each of the two groups the word from the small-letter article
    // leads.
    EXPECT_EQ(e->translations, (Strings{"äta", "mat", "käka", "käk"}));
    // Comments are not reordered like the translations: they follow the articles, the noun before
    // the verb. The pronunciation is the same in both articles and appears once.
    EXPECT_EQ(e->comments, (Strings{"Uttal: [ˈɛsn̩]", "Ordklass: substantiv, neutrum",
                                    "eine zubereitete Speise", "Ordklass: verb",
                                    "feste Nahrung oral einnehmen"}));
}

TEST(FreeDict, EntriesMergeOnlyWhereTheLookUpCannotTellThemApart) {
    // With the first letter folded, Us and us are the same key, while US becomes uS and stays
    // apart. So three articles give two entries.
    const Dictionary engSwe = dictionary(
        "eng-swe", {"US /juːɛs/\namerikansk\n", "us /ʌs/\noss\n", "Us /ʌs/\nvi\n", "...ago\nsedan\n"});
    const Dictionary sweEng = dictionary(
        "swe-eng", {"sedan /sˈeːdan/\n... ago\n", "NATO\nNATO\n", "Nato\nNato\n"});
    const ListSeps seps;
    const PairLists p = buildPairLists(sweEng, engSwe, seps);
    const auto en = readBack(p.toSwedish, seps);
    ASSERT_NE(find(en, "US"), nullptr);
    ASSERT_NE(find(en, "us"), nullptr);
    EXPECT_EQ(find(en, "US")->translations, (Strings{"amerikansk"}));
    EXPECT_EQ(find(en, "us")->translations, (Strings{"oss", "vi"}));
    // The merged article is named first, then the entry it went into.
    EXPECT_EQ(p.xSwe.mergedArticles, (Strings{"Us: us"}));
    const auto sv = readBack(p.toForeign, seps);
    ASSERT_NE(find(sv, "NATO"), nullptr);
    ASSERT_NE(find(sv, "Nato"), nullptr);
    // A translation beginning with "." would read as a headword in the letter file.
    Strings sedan = find(sv, "sedan")->translations;
    // The order of the two forms is not under test. Sorted, "… ago" comes first, because a space
    // sorts before the letter a. The two stay separate translations as they differ in that space.
    std::sort(sedan.begin(), sedan.end());
    EXPECT_EQ(sedan, (Strings{"… ago", "…ago"}));
}

// One article goes past two limits at once: the number of items in an entry, with 130 translations
// in its first sense, and the length of a line, with a gloss of more than 300 bytes.
TEST(FreeDict, CommentsAndLongEntriesKeepEveryCharacter) {
    std::string many = "ord /uːrd/ <n, ut>\n1. ";
    Strings words;
    for (int i = 0; i < 130; ++i) words.push_back("ordet" + std::to_string(i) + "\xC3\xA5");
    for (size_t i = 0; i < words.size(); ++i) many += (i ? ", " : "") + words[i];
    std::string gloss = "ab";
    while (gloss.size() < 300) gloss += " ab";
    many += "\n" + gloss + " slut.\n2. slovo\nsista\n";
    const ListSeps seps;
    const PairLists p = buildPairLists(dictionary("swe-rus", {many}), Dictionary{}, seps);
    // With an empty second dictionary there is no list into Swedish at all; the reversal of the
    // first does not make one by itself.
    EXPECT_TRUE(p.toSwedish.empty());
    const auto back = readBack(p.toForeign, seps);
    // More than the 103 items an entry takes: the rest follows in a second
    // entry of the same headword, which the insertion merges.
    ASSERT_EQ(back.size(), 2u);
    // Joining the two entries in order must give back the 131 words in their first order, so a
    // word lost, doubled or moved at the split would show.
    Strings all = back[0].translations;
    all.insert(all.end(), back[1].translations.begin(), back[1].translations.end());
    words.push_back("slovo");
    EXPECT_EQ(all, words);
    EXPECT_EQ(back[0].comments[0], "Uttal: [uːrd]");
    EXPECT_EQ(back[0].comments[1], "Ordklass: substantiv, utrum");
    // A long explanation goes over two comment lines, cut at a space.
    EXPECT_EQ(back[0].comments[2] + " " + back[0].comments[3], "1. ordet0\xC3\xA5: " + gloss + " slut.");
    // With several senses a gloss carries the number and first translation of its sense, so it can
    // still be placed once the senses share one entry. An article with a single sense has no such
    // prefix, as the comments of Essen show.
    EXPECT_EQ(back[0].comments[4], "2. slovo: sista");
}

TEST(FreeDict, ReversedEntriesPutThePlainWordFirst) {
    // дом heads hus's translations and stands second in bostad's;
    // bostadshus is a compound of hus.
    const Strings alts = {"bostad", "bostadshus", "hem", "hus"};
    // The second argument runs parallel to alts and holds the place of дом in each word's own
    // translations, 0 for the first. bostadshus has 0 too but goes last as a compound, while
    // bostad waits because of its 1. The result is a list of indexes into alts, here 2, 3, 0, 1.
    const auto idx = reversedOrder(alts, {1, 0, 0, 0});
    Strings got;
    for (size_t i : idx) got.push_back(alts[i]);
    EXPECT_EQ(got, (Strings{"hem", "hus", "bostad", "bostadshus"}));
}

} // namespace
} // namespace vokabo::freedict
