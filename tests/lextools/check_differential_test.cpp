// The text check's look-up (the letter-file cache) against the plain look-up it
// replaces (each word read from the disk, comments too), on generated
// lexicons with extension folders, unsorted files, capitals and letter
// entries, in the one-byte code and in UTF-8.
#include "lexicon/letter_cache.h"
#include "lexicon/letter_files.h"
#include "lexicon/lookup.h"
#include "lextools/check_lookup.h"
#include "lextools/count_check.h"

#include "../lexicon/lookup_rig.h"
#include "../lexicon/temp_lexicon.h"

#include <gtest/gtest.h>

#include <random>

namespace vokabo {
namespace {

using test::Rig;

// Setting Edit1 runs the look-up, and its result is then read from the view and the state. The rig
// is passed by reference and keeps its state from word to word.
LookupAnswer ask(Rig& r, const std::string& w) {
    r.lk.setEdit1(w);
    return {r.view.Edit2, r.st.ExaktNagon};
}

// Every choice is drawn from the one generator, so a seed repeats the same folders and text with
// the same standard library. Adding or moving a pick changes all that is generated after it.
struct Gen {
    std::mt19937 rng;
    bool utf;
    Gen(unsigned seed, bool utf8) : rng(seed), utf(utf8) {}
    // Gives 0 to n - 1; n must be at least 1, as an empty range is undefined for the distribution.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Adds none to three characters from a set of seven to the first letter, so words often repeat
    // or begin one another, and some hold a "." or a capital inside.
    std::string word(const std::string& first) {
        static const std::vector<std::string> one = {"a", "b", "s", "\xE4", "\xC4", "A", "."};
        static const std::vector<std::string> u8 = {"a", "b", "s", "\xC3\xA4", "\xC3\x84", "A", "."};
        const auto& rest = utf ? u8 : one;
        std::string w = first;
        for (int n = pick(4); n > 0; --n) w += rest[static_cast<size_t>(pick(static_cast<int>(rest.size())))];
        return w;
    }
    // A letter file: mostly sorted, sometimes not; a letter entry that may
    // hold a merged one-letter word; "#?#" lines, empty lines, CR LF.
    std::string letterFile(const std::string& L, const std::vector<std::string>& firsts) {
        // None to eleven headwords; repeats are kept, so a file may hold the same entry twice.
        std::vector<std::string> heads;
        for (int n = pick(12); n > 0; --n) heads.push_back("." + word(firsts[static_cast<size_t>(pick(static_cast<int>(firsts.size())))]));
        // Three files in four are sorted, by comparisonForm and not by their raw bytes. The rest
        // keep the order they were drawn in.
        if (pick(4) > 0) {
            std::sort(heads.begin(), heads.end(), [&](const std::string& a, const std::string& b) {
                return comparisonForm(a, utf) < comparisonForm(b, utf);
            });
        }
        std::string f = pick(3) == 0 ? "Vokabo\n" : "";
        f += "." + L + "\n" + L + "\n";
        if (pick(3) == 0) f += "in\n";
        for (const auto& h : heads) {
            f += h + (pick(8) == 0 ? "\r\n" : "\n");
            // One to three lines follow each headword. Of twelve kinds one is "#?#", one is an
            // empty line and ten are "alt0" to "alt8".
            for (int k = 1 + pick(3); k > 0; --k) {
                const int kind = pick(12);
                f += kind == 0 ? "#?#" : kind == 1 ? "" : "alt" + std::to_string(pick(9));
                f += "\n";
            }
        }
        // About one file in six just stops, without an end marker.
        if (pick(6) > 0) f += endMarkerLine(L) + "\nFilslutsindikering\n";
        return f;
    }
    std::string text(int words, const std::vector<std::string>& firsts) {
        std::string t;
        for (int i = 0; i < words; ++i) {
            t += word(firsts[static_cast<size_t>(pick(static_cast<int>(firsts.size())))]);
            t += pick(10) == 0 ? "\n" : pick(6) == 0 ? ", " : " ";
        }
        return t;
    }
};

// The sink gets a view, so each line is copied before the call returns.
std::vector<std::string> check(const std::string& file, const LookupFn& lookup) {
    CheckJob job;
    job.file = file;
    std::vector<std::string> out;
    TextKontroll(job, lookup, [&](std::string_view l) { out.emplace_back(l); });
    return out;
}

TEST(CheckDifferential, CachedLookupListsWhatThePlainLookupLists) {
    for (int round = 0; round < 60; ++round) {
        // Even rounds use the one-byte code, odd ones UTF-8. The round is also the seed, so the
        // number in a failure message is enough to repeat it.
        const bool utf = round % 2;
        Gen g(static_cast<unsigned>(round), utf);
        test::TempDir dir;
        const std::vector<std::string> firsts =
            utf ? std::vector<std::string>{"h", "H", "a", "\xC3\xA4", "\xC3\x84", "\xD0\xBC", "\xD0\x9C", "-"}
                : std::vector<std::string>{"h", "H", "a", "\xE4", "\xC4", "-", "\xF6"};
        for (const std::string folder : {"sv", "sva", "svutv"}) {
            // The folder "sv" gets a file for each first letter. Each extension folder is left out
            // half the time, and so is each file in one that is kept, so a letter may be found in
            // one, two or three folders.
            if (folder != "sv" && g.pick(2)) continue;
            for (const std::string& f : firsts) {
                const std::string L = letterName(FilBokstav(f, utf, 0));
                if (folder != "sv" && g.pick(2)) continue;
                // The file for "h" mixes words in "h" and "H". Where two first letters give the
                // same file name, the later write replaces the earlier file.
                dir.write(folder + "/" + L + "alt.lex", g.letterFile(L, {f, f == "h" ? "H" : f}));
            }
        }
        const std::string text = dir.write("text.txt", g.text(300, firsts));
        // Both rigs read the same folder and differ only in the cache, so a difference in their
        // answers comes from it.
        Rig plain(dir / "sv", utf), cached(dir / "sv", utf);
        plain.st.OrdMod = cached.st.OrdMod = true;
        LetterFileCache cache;
        cached.lk.useCache(&cache, false);
        // "\xC3\xA4" is one letter in UTF-8 but two characters in the one-byte rounds; the answers
        // must agree there too.
        for (const std::string w : {"h", "H", "a", "hab", "Hab", "\xC3\xA4", "-a"}) {
            const LookupAnswer a = ask(plain, w), b = ask(cached, w);
            ASSERT_EQ(b.edit2, a.edit2) << round << " " << w;
            ASSERT_EQ(b.exaktNagon, a.exaktNagon) << round << " " << w;
            // Only the first AltAntal entries count. A different AltAntal fails here as well,
            // since the vectors then differ in length.
            ASSERT_EQ(std::vector<std::string>(cached.st.Alt.begin(), cached.st.Alt.begin() + cached.st.AltAntal),
                      std::vector<std::string>(plain.st.Alt.begin(), plain.st.Alt.begin() + plain.st.AltAntal))
                << round << " " << w;
        }
        // The check's own look-up, as the window and the command line run it.
        const auto fast = check(text, checkLookup(plain.lex, plain.code, plain.paths));
        // The slow run asks the plain rig anew for each word, with the state the words above left
        // in it.
        const auto slow = check(text, [&](const std::string& w) { return ask(plain, w); });
        // The sizes are compared first because the loop indexes both lists by the length of the
        // first.
        ASSERT_EQ(fast.size(), slow.size()) << round;
        for (size_t i = 0; i < fast.size(); ++i) ASSERT_EQ(fast[i], slow[i]) << round << " " << i;
    }
}

} // namespace
} // namespace vokabo
