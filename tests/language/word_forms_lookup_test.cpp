// The look-up of a word that is no headword, over a small Swedish-English
// lexicon and the real Swedish dictionary: base forms, guessed forms,
// compounds, and what is never taken for a form.
#include "language/hunspell/hunspell_dictionary.h"
#include "lookup_rig.h"
#include "temp_lexicon.h"

#include "lexicon/letter_files.h"

#include <gtest/gtest.h>
#include <map>

namespace vokabo {
namespace {

using test::letterFile;

TEST(WordFormsLookup, BaseFormsGuessesAndCompoundsButNoNamesOrNonWords) {
    test::TempDir dir;
    dir.write("sv/balt.lex", letterFile("b", ".berg\nmountain\n.bil\ncar\n.bord\ntable\n"));
    dir.write("sv/halt.lex", letterFile("h", ".hund\ndog\n.hus\nhouse\n"));
    dir.write("sv/kalt.lex", letterFile("k", ".kaffe\ncoffee\n"));
    dir.write("sv/salt.lex", letterFile("s", ".snö\nsnow\n.springa\nrun\n"));
    dir.write("sv/sprak.txt", "sv_SE\nen_US\n");
    test::Rig r(dir / "sv", true);
    HunspellSource dicts({"/usr/share/hunspell"});
    r.lk.useDictionaries(&dicts);
    const struct {
        const char* word;
        const char* form; // "" when nothing is found
        const char* lead;
        const char* remark;
    } cases[] = {
        {"husen", "hus", "", "husen \xE2\x86\x92 hus"},          // the dictionary's base form
        {"Hundarna", "hund", "", "Hundarna \xE2\x86\x92 hund"},  // a capital at a sentence's start
        {"sprang", "springa", "", "sprang \xE2\x86\x92 springa"}, // the vowel turned back
        {"kaffebordet", "bord", "coffee", "kaffebordet \xE2\x86\x92 kaffe + bord: coffee table"},
        // Parted as the dictionary parts it, never taken for its first part
        {"bilhund", "hund", "car", "bilhund \xE2\x86\x92 bil + hund: car dog"},
        {"Husberg", "", "", ""},  // a name, though hus and berg are headwords
        {"hundt", "", "", ""},    // no word: no form of "hund"
    };
    for (const auto& c : cases) {
        r.lk.setEdit1(c.word);
        const FoundForm f = r.lk.lookUpBaseForm(c.word);
        EXPECT_EQ(f.form, c.form) << c.word;
        EXPECT_EQ(f.lead, c.lead) << c.word;
        if (*c.form) {
            EXPECT_TRUE(r.st.Exakt) << c.word;
            EXPECT_EQ(r.view.Edit1, c.form) << "the look-up stays at the form found";
            EXPECT_EQ(r.view.EditCom1, c.remark) << c.word;
        } else {
            EXPECT_EQ(r.view.Edit1, c.word) << "the word's own look-up is shown again";
            EXPECT_FALSE(r.st.Exakt) << c.word;
        }
    }
}

// Greek's dictionary knows each form as a word but gives no base forms: the
// regular endings lead the look-up to the headword.
TEST(WordFormsLookup, GreekEndingsLeadToTheHeadword) {
    test::TempDir dir;
    const std::pair<const char*, const char*> entries[] = {
        {"σπίτι", "hus"}, {"σκυλί", "hund"}, {"μεγάλος", "stor"}, {"τρέχω", "springa"}};
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const auto& [word, sv] : entries) files[FilBokstav(word, true, 0)][word] = sv;
    for (const auto& [letter, words] : files) {
        std::string lines;
        for (const auto& [word, sv] : words) lines += "." + word + "\n" + sv + "\n";
        dir.write("el/" + letterName(letter) + "alt.lex", letterFile(letter, lines));
    }
    dir.write("el/sprak.txt", "el_GR\nsv_SE\n");
    test::Rig r(dir / "el", true);
    HunspellSource dicts({"/usr/share/hunspell"});
    r.lk.useDictionaries(&dicts);
    const std::pair<const char*, const char*> cases[] = {
        {"σπίτια", "σπίτι"}, {"Σπίτια", "σπίτι"}, {"σκυλιά", "σκυλί"},
        {"μεγάλα", "μεγάλος"}, {"τρέχουν", "τρέχω"},
        {"σπίτιαα", ""}, // no word: no form of σπίτι
    };
    for (const auto& [word, form] : cases) {
        r.lk.setEdit1(word);
        const FoundForm f = r.lk.lookUpBaseForm(word);
        EXPECT_EQ(f.form, form) << word;
        EXPECT_EQ(r.st.Exakt, *form != 0) << word;
    }
}

} // namespace
} // namespace vokabo
