/*
 * Plays keystrokes and selections through the look-up's key handler and checks the text, the
 * result boxes and the mode flags that come out, with an in-memory editor in place of a window.
 * Each simulated key goes to the handler, then the editor applies what the handler returned, and
 * last the selection check runs. The look-up, its state, the view and the editor are shared within
 * a test, so the steps of a test build on each other and their order matters. The expected words
 * come from the UTF-8 fixture lexicons, Swedish-English as Lexicon 1 and English-Swedish as
 * Lexicon 2.
 */
#include "lexicon/lookup_keys.h"

#include "textcode/textcode.h"

#include <gtest/gtest.h>


namespace vokabo {
namespace {

std::u32string u32(const std::string& s) {
    std::u32string r;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The first byte gives the length, and the mask below keeps its payload bits. For "å" (C3
        // A5), n is 2 and the mask 0x1F leaves 3; then (3 << 6) | 0x25 gives 0xE5.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) v = (v << 6) | (s[i + k] & 0x3F);
        r += v;
        i += n;
    }
    return r;
}
std::string u8(const std::u32string& s) {
    std::string r;
    for (char32_t c : s) appendUtf8(r, static_cast<long>(c));
    return r;
}

// The Output box as a string of characters with a caret and a selection.
class FakeEditor : public OutputEditor {
public:
    // Held as code points so that every position counts characters: "å" is one step for the caret,
    // though two bytes in UTF-8.
    std::u32string text;
    // Equal values mean that nothing is selected. Either may be the smaller one, so readers go
    // through selectionStart and selectionEnd.
    int caret = 0, anchor = 0;

    int cursor() const override { return caret; }
    void setCursor(int p) override { caret = anchor = p; }
    void replaceRange(int start, int length, const std::string& t) override {
        const int n = static_cast<int>(u32(t).size());
        // Replacing "Ett ,,hus" from 4 over 5 characters with "house " (n = 6) moves a caret at 9
        // to 10, just behind the new text. With length 0 at the caret this is plain typing.
        text.replace(start, length, u32(t));
        // The caret keeps its place in the text around the range.
        if (caret >= start + length) caret += n - length;
        else if (caret > start) caret = start + n;
        anchor = caret;
    }
    void appendToLastLine(const std::string& t) override { text += u32(t); }
    int selectionStart() const override { return std::min(caret, anchor); }
    int selectionEnd() const override { return std::max(caret, anchor); }
    void setSelection(int s, int e) override { anchor = s; caret = e; }
    std::string selectedText() const override {
        return u8(text.substr(selectionStart(), selectionEnd() - selectionStart()));
    }
    std::string textRange(int s, int e) const override { return u8(text.substr(s, e - s)); }
    void focus() override {}
    void clearWelcomeIfShown() override {}
    std::string str() const { return u8(text); }
};

struct TwoLexicons : ::testing::Test {
    LexiconState lex;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    // Members are built in the order they are declared, so what lk and input take must stand above
    // them.
    Lookup lk{lex, st, view, code, paths};
    FakeEditor ed;
    LookupInput input{lk, ed, paths};

    void SetUp() override {
        lex.Lex1Dir = lex.LexDir = std::string(VOKABO_FIXTURES) + "/lexutf/sven";
        lex.Lex2Dir = std::string(VOKABO_FIXTURES) + "/lexutf/ensv";
        lex.Lex1Ok = true;
        lex.UtfLex = true; // the lexicons' character table says UTF
    }
    // Types as a user does: the key handler first, then the editor, then key-up.
    void type(const std::string& keys) {
        for (char32_t c : u32(keys)) {
            // The editor acts on the returned character, not on the typed one; 0 means the handler
            // dealt with the key and the editor inserts nothing.
            const char32_t put = input.SynEdit2KeyPress(c);
            if (put == '\b') {
                if (ed.caret > 0) ed.replaceRange(ed.caret - 1, 1, "");
            } else if (put == 0x7F) {
                if (ed.caret < static_cast<int>(ed.text.size())) ed.replaceRange(ed.caret, 1, "");
            } else if (put) {
                std::u32string s(1, put);
                // A selection is overwritten; without one the length is 0 and the character goes
                // in at the caret.
                ed.replaceRange(ed.selectionStart(), ed.selectionEnd() - ed.selectionStart(), u8(s));
            }
            // Must follow the edit, so that the check sees the caret and selection the key left
            // behind.
            input.selectionMaybeChanged();
        }
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> r;
        // Hidden boxes are skipped, so a word with one alternative gives a list of one, not three
        // entries.
        for (const auto& b : view.box)
            if (b.visible) r.push_back(b.text);
        return r;
    }
};

TEST_F(TwoLexicons, CommasStartLookupLetterByLetter) {
    type("Ett ,,h");
    EXPECT_TRUE(st.OrdMod);
    EXPECT_EQ(view.Edit1, "h");
    // .hej, then the nearest entry of the extension folder svena
    EXPECT_EQ(boxes(), (std::vector<std::string>{"hello", "hi", ".hund"}));
    type("us");
    EXPECT_EQ(view.Edit1, "hus");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"house", "home", ".hus"}));
    EXPECT_EQ(view.box[0].font, kBlack);
    EXPECT_EQ(view.comments.front(), "Ett hus är en byggnad att bo i.");
    EXPECT_EQ(ed.str(), "Ett ,,hus");
}

TEST_F(TwoLexicons, DigitReplacesAndLooksUpInTheOtherLexicon) {
    type("Ett ,,hus1");
    EXPECT_EQ(ed.str(), "Ett house ");
    EXPECT_FALSE(st.OrdMod);
    // The digit also makes Lexicon 2 the current one, which is why the boxes now hold Swedish
    // words for "house".
    EXPECT_EQ(lex.LexDir, lex.Lex2Dir);
    EXPECT_EQ(view.Edit1, "house");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"hus", "bostad", "kåk"}));

    type("2"); // a digit right after: the back-translation replaces the word
    EXPECT_EQ(ed.str(), "Ett bostad ");
    type("x");
    EXPECT_EQ(ed.str(), "Ett bostad x");
}

TEST_F(TwoLexicons, FallbackDigitsAndEditBoxKeys) {
    type(",,katt3"); // one alternative: 3 acts as 1
    EXPECT_EQ(ed.str(), "cat ");
    type("a ,,bil5");
    EXPECT_EQ(ed.str(), "cat a bil ");
    type("b ,,bil6");
    EXPECT_EQ(ed.str(), "cat a bil b ,,bil ");
    type("c ,,hej7");
    EXPECT_EQ(ed.str(), "cat a bil b ,,bil c hej ");
}

TEST_F(TwoLexicons, SpaceLeavesTheWordWhichTheNextKeyDeletes) {
    type("a ,,hus x");
    // Two spaces remain: the one typed before the commas and the one that ended the look-up.
    EXPECT_EQ(ed.str(), "a  x");
    EXPECT_FALSE(st.OrdKvar);
}

TEST_F(TwoLexicons, BackspaceAndDeleteKeepTheTypedRange) {
    ed.text = u32(" end");
    type(",,husx\b");
    EXPECT_EQ(view.Edit1, "hus");
    type("\x7F"); // removes the space after the caret, the word stays
    EXPECT_EQ(ed.str(), ",,husend");
    type("1");
    // The space before "end" comes from the inserted "house ", since the original one was deleted
    // above.
    EXPECT_EQ(ed.str(), "house end");
    type(",,\b\bq");
    // Deleting both commas ends look-up mode, so q is ordinary text.
    EXPECT_FALSE(st.OrdMod);
    EXPECT_EQ(ed.str(), "house qend");
}

TEST_F(TwoLexicons, EscapeIsNoLetterOfTheWord) {
    type(",,hus\x1b");
    EXPECT_TRUE(st.OrdMod);
    EXPECT_EQ(view.Edit1, "hus");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"house", "home", ".hus"}));
    type("1");
    EXPECT_EQ(ed.str(), "house ");
}

TEST_F(TwoLexicons, FourAndZeroPage) {
    type(",,bra");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"good", "well", "fine"}));
    type("4");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"well", "fine", "nice"}));
    type("4");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"fine", "nice", "great"}));
    EXPECT_FALSE(view.LabelPAlt2Visible);
    type("0");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"well", "fine", "nice"}));
    // The digit counts visible boxes: after 4, 4 and 0 the first is "well", not "good".
    type("1"); // the paging digits are part of the replaced range
    EXPECT_EQ(ed.str(), "well ");
}

TEST_F(TwoLexicons, UnderscoreJoinsAPhrase) {
    // A real space would end look-up mode; the underscore puts a space into the word and keeps the
    // look-up going.
    type(",,god_m");
    EXPECT_EQ(view.Edit1, "god m");
    EXPECT_EQ(ed.str(), ",,god m");
    EXPECT_EQ(boxes(), std::vector<std::string>{"good morning"});
}

TEST_F(TwoLexicons, SelectionLooksUpInLexicon2) {
    ed.text = u32("I see a house here");
    // Positions count from 0 with the end excluded: 8 to 13 covers "house".
    ed.setSelection(8, 13);
    input.selectionMaybeChanged();
    EXPECT_EQ(view.Edit1, "house");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"hus", "bostad", "kåk"}));
    EXPECT_TRUE(st.MarkSokVantar);

    type("2"); // looks the second box up in Lexicon 1; the text stays
    EXPECT_EQ(ed.str(), "I see a house here");
    EXPECT_EQ(view.Edit1, "bostad");
    EXPECT_EQ(ed.selectionStart(), 12);
    EXPECT_EQ(ed.selectionEnd(), 13);

    lex.Lex2Aktiv = false; // Lexicon 2 switched off: a selection looks nothing up
    type("q");
    const std::string before = view.Edit1;
    ed.setSelection(0, 1);
    input.selectionMaybeChanged();
    EXPECT_EQ(view.Edit1, before);
    EXPECT_FALSE(st.MarkSokVantar);
}

TEST_F(TwoLexicons, LongSelectionAndCaretClicksLookNothingUp) {
    ed.text = u32(std::string(300, 'a'));
    view.Edit1 = "before";
    // 251 characters are too many for a look-up, so Edit1 keeps its marker text.
    ed.setSelection(0, 251);
    input.selectionMaybeChanged();
    EXPECT_EQ(view.Edit1, "before");
    ed.setSelection(5, 5);
    input.selectionMaybeChanged();
    EXPECT_EQ(view.Edit1, "before");
    EXPECT_FALSE(st.MarkSokVantar);
}

} // namespace
} // namespace vokabo
