// The look-up of a word that is no headword, over a small Swedish-English
// lexicon and the real Swedish dictionary: base forms, guessed forms,
// compounds, and what is never taken for a form.
#include "language/hunspell/hunspell_dictionary.h"
#include "lookup_rig.h"
#include "temp_lexicon.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vokabo
