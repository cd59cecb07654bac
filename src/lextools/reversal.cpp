/*
 * Turns lexicons and word lists around. The reversal works in two passes: it reads the source
 * letter files and drops each pair of word and headword into buckets, by the letter file the word
 * belongs in, then merges one bucket at a time into that letter's target file in memory. Each pair
 * carries a running number, because the second pass goes by letter while the result must still
 * show the last pair in source order. The other two tools read their source and send lines
 * straight to the sink, with no target files.
 */
#include "lextools/reversal.h"

#include "lexicon/letter_files.h"
#include "lextools/insertion.h"
#include "lextools/letter_merge.h"
#include "lextools/word_list.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <unordered_map>

namespace vokabo {
namespace {

// A translation line of the source: empty lines and lines that begin with a
// control byte or space are passed over, trailing ones are cut.
bool translationLine(std::string& line) {
    // The cast keeps bytes from 128 up from counting as negative, and so as control bytes. Since
    // the first byte is above 32 once this test is passed, the trimming below cannot empty the
    // line.
    if (line.empty() || static_cast<unsigned char>(line[0]) <= 32) return false;
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= 32) line.pop_back();
    return true;
}

} // namespace

ToolResult Lexikonomvandning(const ReversalJob& job, const LineSink& out,
                             const ProgressFn& progress) {
    ToolResult r;
    auto report = [&](int p) {
        if (progress) progress(p);
    };
    // Taken before anything in the target is touched and held until the function returns, so it
    // also covers the commit at the end.
    const LexiconLock lock(job.target);
    if (!lock.held()) return ToolResult::stop(lexiconBusyMessage(job.target));
    removeKilledRunLeftovers(job.target);
    SkapaLexFil(job.target, job.sep, job.linuxMod, job.utfLex);
    SpillBuckets buckets;
    // Numbers the pairs in source order; when reading is over it equals the number of pairs, so
    // the last pair is the one whose number plus one is seq.
    size_t seq = 0;
    // Every letter file: in a UTF-8 lexicon the digit files hold letters too.
    const auto& letters = letterSequence();
    for (size_t li = 0; li < letters.size(); ++li) {
        // Reading fills the first half of the bar and merging the second; with 40 letters, index
        // 10 gives 12.5 + 0.5, cut to 13.
        report(static_cast<int>(50.0 * li / letters.size() + 0.5));
        const std::string name =
            letterFilePath(job.source, job.sep, std::string(1, static_cast<char>(letters[li])),
                           "alt.lex");
        if (!fileExists(name)) continue;
        std::ifstream in = openForReading(name);
        std::string line;
        bool any = false;
        // Passes over whatever stands before the first headword and leaves that headword in line,
        // where the entry loop expects it.
        while (readLine(in, line))
            if (!line.empty() && line[0] == '.') { any = true; break; }
        if (!any) {
            r.messages.push_back("Filen: " + displayName(name) + "har inget uppslagsord");
            continue;
        }
        std::string h;
        bool more = true, letterEntry = true;
        while (more) {
            // A copy, since the inner loop reads on into line until it holds the next headword.
            const std::string L = line;
            if (L.size() > 1) h = L.substr(1);
            std::vector<std::string> translations, words;
            more = false;
            // The letter entry's line of its letter is the file's own, no word.
            bool own = letterEntry;
            letterEntry = false;
            while (readLine(in, line)) {
                if (!line.empty() && line[0] == '.') { more = true; break; }
                if (!translationLine(line)) continue;
                translations.push_back(line);
                // Only the first line equal to the letter is left out of words; a second one is
                // kept as a word. The output line, made from translations, shows both.
                if (own && line == h) own = false;
                else words.push_back(line);
            }
            // Pairs are made only when another headword line follows, so the last entry of a file
            // gives an output line but no pairs.
            if (more) {
                // An entry holding its own headword in two cases (natt and
                // Natt under .Natt) is two words the look-up cannot tell
                // apart, merged: each of those goes back to itself.
                const std::string key = foldFirstLetter(h, job.utfLex, job.bias);
                std::vector<const std::string*> variants;
                for (const auto& t : words)
                    if (foldFirstLetter(t, job.utfLex, job.bias) == key) variants.push_back(&t);
                // Two equal lines are not enough: natt twice under .Natt leaves merged false, and
                // both go back to Natt as ordinary pairs.
                const bool merged = variants.size() >= 2 && std::any_of(
                    variants.begin(), variants.end(), [&](const std::string* v) { return *v != *variants[0]; });
                for (const auto& t : words) {
                    const bool own = merged && foldFirstLetter(t, job.utfLex, job.bias) == key;
                    // Filed by the letter of t, not of h, because t is the headword in the target.
                    buckets.add(letterName(FilBokstav(t, job.utfLex, job.bias)),
                                {t, own ? t : h, std::to_string(seq++)});
                }
            }
            std::string o = L + "      ";
            for (const auto& t : translations) {
                // The first translation that does not fit ends the line, even if a later, shorter
                // one would. At most 249 bytes pass the test and the slash makes 250.
                if (t.size() + o.size() >= 250) break;
                o += "/" + t;
            }
            out(o);
        }
    }

    // Merge the pairs into each target letter file; the boxes keep what the
    // last merge of the run showed.
    size_t lastEdit5 = 0, lastEdit2 = 0;
    // The flags are needed because 0 is a valid pair number. If pair 7 was merged under one letter
    // and pair 3 comes later under another, 3 does not replace 7.
    bool haveEdit5 = false, haveEdit2 = false;
    const auto targets = buckets.letters();
    size_t done = 0;
    AtomicBatch batch;
    for (const auto& letter : targets) {
        const std::string path = letterFilePath(job.target, job.sep, letter, "alt.lex");
        std::unique_ptr<ReversalFile> file;
        std::string original; // the backup when the first merge is the last
        // Without a target file the pointer stays null, and the pairs of this letter are counted
        // as unplaced below.
        if (fileExists(path))
            file = std::make_unique<ReversalFile>(readFileLines(path, original), job.utfLex, job.bias);
        const size_t last = buckets.count(letter);
        size_t seen = 0;
        std::string backup;
        buckets.read(letter, [&](std::vector<std::string>& f) {
            if (!file) {
                ++r.unplaced;
                r.unplacedWords.push_back(f[0]);
                if (std::stoul(f[2]) + 1 == seq) r.editPAlt1 = f[1];
                return;
            }
            // The backup is the file as it was just before its last merge, so the text must be
            // taken before merge is called. With a single pair that is the file as read, byte for
            // byte.
            if (++seen == last) backup = seen == 1 ? std::move(original) : file->text();
            const PairOutcome o = file->merge(f[0], f[1]);
            // The bytes serve only a run of one merge; swapping with an empty string gives their
            // memory back at once, which clear need not do.
            if (seen == 1) std::string().swap(original);
            const size_t s = std::stoul(f[2]);
            if (s + 1 == seq) r.editPAlt1 = o.edit5 == "Uppslagsordet och ordet fanns" ? "" : f[1];
            if (!o.placed) {
                ++r.unplaced;
                r.unplacedWords.push_back(f[0]);
            }
            if (!o.edit5.empty() && (!haveEdit5 || s > lastEdit5)) {
                haveEdit5 = true;
                lastEdit5 = s;
                r.edit5 = o.edit5;
            }
            if (o.newHeadword && (!haveEdit2 || s > lastEdit2)) {
                haveEdit2 = true;
                lastEdit2 = s;
                r.edit2 = "." + f[0];
            }
        });
        if (file) writeWithBackup(batch, path, backup, file->text());
        report(50 + static_cast<int>(50.0 * ++done / targets.size() + 0.5));
    }
    // Reached only when every letter has been merged; an exception on the way leaves the function
    // before it.
    batch.commit();
    report(100);
    if (r.unplaced > 0) r.status = unplacedNote(r.unplaced, "par");
    else if (!r.messages.empty()) r.status = r.messages.back();
    return r;
}

ToolResult LexikonTillLista(const ToListJob& job, const LineSink& out,
                            const ProgressFn& progress) {
    ToolResult r;
    // These stand in only for empty fields; the job's own default for the third separator is
    // another one.
    const std::string s1 = job.sep1.empty() ? " / " : job.sep1;
    const std::string s2 = job.sep2.empty() ? " \\ " : job.sep2;
    const std::string s3 = job.sep3.empty() ? " # " : job.sep3;
    auto conv = [&](const std::string& s) { return job.toUtf8 ? KodToUtf8(s, job.bias) : s; };
    const auto& letters = letterSequence();
    for (size_t li = 0; li < letters.size(); ++li) {
        if (progress) progress(static_cast<int>(100.0 * li / letters.size() + 0.5));
        const std::string L(1, static_cast<char>(letters[li]));
        const std::string altName = letterFilePath(job.source, job.sep, L, "alt.lex");
        const std::string comName = letterFilePath(job.source, job.sep, L, "com.lex");
        if (!fileExists(altName)) continue;
        const auto lines = readFileLines(altName);

        // The comments of a headword: the lines after the first line equal
        // to it, up to the next headword line; the file's last line is not taken.
        std::vector<std::string> comLines;
        std::unordered_map<std::string, size_t> comFirst;
        if (job.withComments && fileExists(comName)) {
            comLines = readFileLines(comName);
            // Runs backwards so that the earliest of several equal lines is stored last and wins:
            // with .ab at 2 and 9, index 2 remains.
            for (size_t i = comLines.size(); i-- > 0;) comFirst[comLines[i]] = i;
        }
        auto add = [&](std::string& o, const std::string& sepItem, const std::string& t) {
            // An item that would take the line too far first sends the line out, ended by s3, and
            // then opens the next one. With 240 bytes held, a 3-byte s2 and a 6-byte item make
            // 249, so the line goes.
            if (o.size() + s2.size() + t.size() > 248) {
                out(o + s3);
                o.clear();
            }
            o += sepItem + t;
        };
        size_t i = 0;
        while (i < lines.size()) {
            const std::string& H = lines[i];
            std::string o = conv(H);
            for (++i; i < lines.size() && !(!lines[i].empty() && lines[i][0] == '.'); ++i)
                if (!lines[i].empty()) add(o, s1, conv(lines[i]));
            if (job.withComments) {
                // Looked up by the line as it stands in the file, not by its converted form, since
                // the index holds unconverted lines.
                auto f = comFirst.find(H);
                if (f != comFirst.end()) {
                    for (size_t j = f->second + 1; j + 1 < comLines.size(); ++j) {
                        const std::string& c = comLines[j];
                        if (!c.empty() && c[0] == '.') break;
                        add(o, s2, c.empty() ? std::string(" ") : conv(c));
                    }
                }
            }
            out(o);
        }
    }
    if (progress) progress(100);
    return r;
}

ToolResult Listomvandning(const ListReverseJob& job, const LineSink& out,
                          const ProgressFn& progress) {
    ToolResult r;
    const ListSeparators defaults;
    auto seps = listSeparators(job.sep1, job.sep2, job.sep3, defaults);
    if (!seps) return ToolResult::stop(std::string(kSepMessageListReverse));
    if (!fileExists(job.listFile)) return ToolResult::stop(std::string(kSourceMissing));
    std::ifstream in = openForReading(job.listFile);
    if (!looksLikeText(in)) return ToolResult::stop(std::string(kSourceNotText));
    const long total = countLines(in);
    ListReader reader(in, *seps);
    ListEntry e;
    while (reader.next(e)) {
        // One line for each translation, with a fixed separator whatever the list itself uses:
        // hund with dog and hound gives "dog / hund" and "hound / hund".
        for (const auto& t : e.translations) out(t + " / " + e.headword);
        // A total of 0 would make the division meaningless, so progress is then not reported.
        if (progress && total) progress(static_cast<int>(100.0 * reader.linesRead() / total + 0.5));
    }
    return r;
}

} // namespace vokabo
