/*
 * Merges an insertion list into the letter files of a lexicon folder in two passes. The first
 * reads the list and groups its entries by letter file, each entry flattened to a row of strings.
 * The second takes one letter at a time, loads its alt.lex and com.lex where they exist, merges
 * that letter's rows in list order and adds the new texts and backups to a batch. The batch is
 * shared by all letters and committed once after the last, while the folder lock is still held.
 */
#include "lextools/insertion.h"

#include "lexicon/letter_files.h"
#include "lextools/letter_merge.h"
#include "lextools/word_list.h"
#include "textcode/files.h"

#include <fstream>
#include <memory>

namespace vokabo {

std::string unplacedNote(long count, std::string_view what) {
    return std::to_string(count) + " " + std::string(what) +
           " kunde inte placeras i lexikonet (ingen bokstavsfil eller ingen plats)";
}

namespace {

// Gives null when the letter has no such file. Otherwise bytes is handed to the reader along with
// the path, and the caller keeps it as the first candidate for the backup.
std::unique_ptr<InsertionFile> loadIfExists(const std::string& path, const InsertionJob& job,
                                            std::string& bytes) {
    if (!fileExists(path)) return nullptr;
    // An exact list names its headwords as the look-up will be asked for them.
    return std::make_unique<InsertionFile>(readFileLines(path, bytes), job.utfLex,
                                           HeadwordEquality{job.exactItems, job.bias});
}

// The backup is the file before the last merge: as read, when that merge is
// the first; the bytes are let go after the first merge.
void takeBackup(size_t seen, size_t last, std::string& original, const IndexedLetterFile& file,
                std::string& backup) {
    // Must run before the merge it counts, with seen starting at 1. With last = 3, calls 1 and 2
    // do nothing and call 3 takes the text as two merges left it.
    if (seen == last) backup = seen == 1 ? std::move(original) : file.text();
}

} // namespace

ToolResult Insortering(const InsertionJob& job, const ProgressFn& progress) {
    ToolResult r;
    auto report = [&](int p) {
        if (progress) progress(p);
    };
    // A bad separator only marks the result here; the return waits until SkapaLexFil has run, and
    // a busy lexicon is reported instead of it. Past that return seps holds a value, as the
    // dereferences below need.
    auto seps = listSeparators(job.sep1, job.sep2, job.sep3);
    if (seps) seps->exactItems = job.exactItems;
    if (!seps) {
        r.stopped = true;
        r.status = kSepMessageInsert;
    }
    const LexiconLock lock(job.folder);
    if (!lock.held()) return ToolResult::stop(lexiconBusyMessage(job.folder));
    removeKilledRunLeftovers(job.folder);
    SkapaLexFil(job.folder, job.sep, job.linuxMod, job.utfLex);
    if (r.stopped) return r;
    if (!fileExists(job.listFile)) return ToolResult::stop(std::string(kSourceMissing));
    std::ifstream in = openForReading(job.listFile);
    if (!looksLikeText(in, *seps)) return ToolResult::stop(std::string(kSourceNotText));
    const long total = countLines(in);

    // Group the entries by letter file, keeping their order.
    SpillBuckets buckets;
    std::map<std::string, size_t> withComments;
    ListReader reader(in, *seps);
    ListEntry e;
    int shown = -1;
    while (reader.next(e)) {
        const bool hasTranslations = !e.translations.empty();
        // Without a headword there is no letter to file under, so the entry is noted by its first
        // translation; one without translations is passed over uncounted.
        if (e.headword.empty()) {
            if (hasTranslations) {
                ++r.unplaced;
                r.unplacedWords.push_back(e.translations.front());
            }
            continue;
        }
        // One group per letter file, whichever form of its letter the rule gives.
        const std::string letter = letterName(FilBokstav(e.headword, job.utfLex, job.bias));
        // Two translations and one comment give the row headword, "2", t1, t2, c1; the count marks
        // where the comments begin.
        std::vector<std::string> fields;
        fields.reserve(2 + e.translations.size() + e.comments.size());
        fields.push_back(e.headword);
        fields.push_back(std::to_string(e.translations.size()));
        for (auto& t : e.translations) fields.push_back(std::move(t));
        for (auto& c : e.comments) fields.push_back(std::move(c));
        // Counts entries that have comments, not the comments, so that it matches comSeen in the
        // second pass.
        if (!e.comments.empty()) ++withComments[letter];
        buckets.add(letter, fields);
        const int p = total ? static_cast<int>(50.0 * reader.linesRead() / total + 0.5) : 50;
        if (p != shown) report(shown = p);
    }

    const auto letters = buckets.letters();
    size_t done = 0;
    AtomicBatch batch;
    for (const auto& letter : letters) {
        const std::string altPath = letterFilePath(job.folder, job.sep, letter, "alt.lex");
        const std::string comPath = letterFilePath(job.folder, job.sep, letter, "com.lex");
        std::string altOriginal, comOriginal;
        auto alt = loadIfExists(altPath, job, altOriginal);
        auto com = loadIfExists(comPath, job, comOriginal);
        const size_t altLast = buckets.count(letter);
        const size_t comLast = withComments[letter];
        size_t altSeen = 0, comSeen = 0;
        std::string altBackup, comBackup;
        buckets.read(letter, [&](std::vector<std::string>& f) {
            const std::string& h = f[0];
            const size_t nt = std::stoul(f[1]);
            std::vector<std::string> trans(f.begin() + 2, f.begin() + 2 + nt);
            std::vector<std::string> comments(f.begin() + 2 + nt, f.end());
            bool placed = false;
            if (alt) {
                takeBackup(++altSeen, altLast, altOriginal, *alt, altBackup);
                // An entry with comments but no translations may join an existing headword but not
                // create one.
                placed = alt->merge(h, std::move(trans), nt > 0);
                // Swapping with an empty string gives up the buffer, which clear() need not do.
                if (altSeen == 1) std::string().swap(altOriginal);
            }
            // Without an alt file placed stays false, so each entry with translations is counted
            // here.
            if (nt > 0 && !placed) {
                ++r.unplaced;
                r.unplacedWords.push_back(h);
            }
            if (com && !comments.empty()) {
                takeBackup(++comSeen, comLast, comOriginal, *com, comBackup);
                com->merge(h, std::move(comments), nt > 0);
                if (comSeen == 1) std::string().swap(comOriginal);
            }
        });
        if (alt) writeWithBackup(batch, altPath, altBackup, alt->text());
        // A comment file that no entry had comments for is left as it is, its backup too.
        if (com && comLast > 0) writeWithBackup(batch, comPath, comBackup, com->text());
        report(50 + static_cast<int>(50.0 * ++done / letters.size() + 0.5));
    }
    batch.commit();
    report(100);
    if (r.unplaced > 0) r.status = unplacedNote(r.unplaced, "poster");
    return r;
}

} // namespace vokabo
