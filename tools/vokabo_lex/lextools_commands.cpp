/*
 * Turns command-line arguments into jobs for the lexicon and list tools and runs them. Each
 * command follows the same path: parseArgs, then usage with the expected number of names, then,
 * inside guarded, a job filled from the options and from the character table of the lexicon folder
 * where one is involved, the tool itself, and finish for messages and exit status. Fields without
 * an option keep the job's own defaults. Status 1 stands for a file error, 2 for wrong arguments
 * or a stopped tool.
 */
#include "lextools_commands.h"

#include "cli_support.h"
#include "lextools/count_check.h"
#include "lextools/insertion.h"
#include "lextools/reversal.h"
#include "textcode/files.h"

#include <iostream>

namespace vokabo::cli {
namespace {

// Unforeseen file errors end the tool with the run-time's message.
int guarded(const std::function<int()>& body) {
    // The whole job runs inside body, so a file error in reading the character table, opening the
    // lexicon or writing a file ends up here alike. Other exceptions pass on to the caller.
    try {
        return body();
    } catch (const FileError& e) {
        std::cerr << "vokabo-lex: " << e.what() << "\n";
        return 1;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "vokabo-lex: " << e.what() << "\n";
        return 1;
    }
}

// The help texts spell å, ä and ö as UTF-8 bytes, for example \xC3\xA4 for ä. A hex escape goes on
// for as long as hex digits follow, so a letter from a to f right after one needs a break in the
// string literal.
const char* kInsertHelp =
    "Anv\xC3\xA4ndning: vokabo-lex insert [--sep1 S] [--sep2 S] [--sep3 S] [--utf] [--exact] LISTA "
    "MAPP\n"
    "Insortering: sorterar in insorteringslistan LISTA i lexikonet i MAPP.\n"
    "  --sep1 S  tecken f\xC3\xB6re \xC3\xB6versättning (standard \" / \")\n"
    "  --sep2 S  tecken f\xC3\xB6re kommentar (standard \" \\ \")\n"
    "  --sep3 S  radf\xC3\xB6rl\xC3\xA4ngning (standard \"+\")\n"
    "  --utf     listan och lexikonet \xC3\xA4r UTF-8 (annars enligt lexikonets teck.tab)\n"
    "  --exact   orden tas som de st\xC3\xA5r, bara mellanslag tas bort (inte . , : ; /),\n"
    "            och ett uppslagsord sl\xC3\xA5s ihop bara med det uppslag som uppslagningen\n"
    "            ger f\xC3\xB6r det (f\xC3\xB6rsta bokstaven utan skiftl\xC3\xA4ge, resten som det st\xC3\xA5r)\n"
    "Saknade bokstavsfiler skapas; varje omskriven bokstavsfil f\xC3\xA5r en .bak-kopia.\n";

const char* kReverseHelp =
    "Anv\xC3\xA4ndning: vokabo-lex reverse K\xC3\x84LLA M\xC3\x85L\n"
    "Lexikonomv\xC3\xA4ndning: l\xC3\xA4gger varje par (uppslagsord, \xC3\xB6vers\xC3\xA4ttning) i "
    "lexikonet K\xC3\x84LLA omv\xC3\xA4nt i lexikonet M\xC3\x85L\n"
    "och skriver en rad per uppslag p\xC3\xA5 standard ut.\n"
    "Saknar M\xC3\x85L teckentabell f\xC3\xA5r den K\xC3\x84LLAs (teck.tab eller teckx.tab).\n";

const char* kToListHelp =
    "Anv\xC3\xA4ndning: vokabo-lex to-list [--comments] [--utf8] [--sep1 S] [--sep2 S] [--sep3 S] "
    "K\xC3\x84LLA\n"
    "Lexikon till lista: skriver lexikonet K\xC3\x84LLA som insorteringslista p\xC3\xA5 standard ut.\n"
    "  --comments  med kommentarer\n"
    "  --utf8      omvandling till UTF8\n"
    "  --sep1 S, --sep2 S, --sep3 S  skiljetecken som de st\xC3\xA5r (standard \" / \", \" \\ \", \"+\")\n";

const char* kListReverseHelp =
    "Anv\xC3\xA4ndning: vokabo-lex list-reverse LISTA\n"
    "Listomv\xC3\xA4ndning: skriver \"\xC3\xB6vers\xC3\xA4ttning / uppslagsord\" f\xC3\xB6r varje "
    "\xC3\xB6vers\xC3\xA4ttning i LISTA.\n";

const char* kCountHelp =
    "Anv\xC3\xA4ndning: vokabo-lex count MAPP\n"
    "R\xC3\xA4kna ord: uppslagsord och \xC3\xB6vriga rader i varje bokstavsfil i lexikonet MAPP.\n";

const char* kCheckHelp =
    "Anv\xC3\xA4ndning: vokabo-lex check [--once] [--utf8] MAPP FIL\n"
    "Textkontroll: listar alla ord i FIL som inte finns i lexikonet MAPP.\n"
    "  --once  ange ord bara en g\xC3\xA5ng\n"
    "  --utf8  omkoda till UTF8\n";

const char* kMergeHelp =
    "Anv\xC3\xA4ndning: vokabo-lex merge [--width W] [--sep S] LISTA1 LISTA2\n"
    "Listsammanl\xC3\xA4ggning: l\xC3\xA4gger rad f\xC3\xB6r rad ihop tv\xC3\xA5 listor i tv\xC3\xA5 "
    "kolumner.\n"
    "  --width W  f\xC3\xB6rsta listans bredd i antal tecken, 0 till 1000 (standard 40)\n"
    "  --sep S    listskiljande tecken (standard \" /\")\n";

// A target folder named on the command line is made when missing.
void makeFolder(const std::string& folder) {
    // The error_code form does not throw, and a folder that already exists is no error. A folder
    // that cannot be made is left to the file work that follows.
    std::error_code ec;
    std::filesystem::create_directories(bytePath(folder), ec);
}

} // namespace

int runInsert(const Args& args) {
    const Parsed p = parseArgs(args, {"--sep1", "--sep2", "--sep3"}, {"--utf", "--exact"});
    // A result of 0 or more is a finished exit status. Past this line both names exist, so
    // positional[0] and positional[1] can be read without a further test.
    if (int rc = usage(kInsertHelp, p, 2); rc >= 0) return rc;
    return guarded([&] {
        InsertionJob job;
        job.listFile = p.positional[0];
        job.folder = p.positional[1];
        // The folder is made before its character table is read, so that a list can be inserted
        // into a lexicon that does not exist yet.
        makeFolder(job.folder);
        const LexiconCode code = readLexiconCode(job.folder, "/");
        job.bias = code.bias;
        // The flag can switch UTF-8 on but not off: a lexicon whose table already says UTF-8 stays
        // so without --utf.
        job.utfLex = code.utfLex || p.flags.count("--utf");
        job.exactItems = p.flags.count("--exact") > 0;
        // Separators are taken exactly as given, spaces included. An empty string also counts as
        // given and replaces the default.
        if (p.values.count("--sep1")) job.sep1 = p.values.at("--sep1");
        if (p.values.count("--sep2")) job.sep2 = p.values.at("--sep2");
        if (p.values.count("--sep3")) job.sep3 = p.values.at("--sep3");
        TerminalProgress bar;
        // The bar is a named local because the callback points back to it; it has to live until
        // the tool has returned.
        const ToolResult r = Insortering(job, bar.callback());
        return finish(r);
    });
}

int runReverse(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kReverseHelp, p, 2); rc >= 0) return rc;
    return guarded([&] {
        ReversalJob job;
        job.source = p.positional[0];
        job.target = p.positional[1];
        // The target must exist before a table can be copied into it, and a target that already
        // has a table keeps it.
        makeFolder(job.target);
        // A new target takes the source's character table: the pairs keep their code.
        if (!readLexiconCode(job.target, "/").found) {
            // The names are tried in this order and the first one found is copied, under the same
            // name. With neither in the source, nothing is copied.
            for (const char* table : {"teck.tab", "teckx.tab"}) {
                const std::string from = job.source + "/" + table;
                if (!fileExists(from)) continue;
                writeFileAtomic(bytePath(job.target + "/" + table), readFile(bytePath(from)));
                break;
            }
        }
        // The code is read again here, since the copy above may just have given the target its
        // table. Using the answer from before the copy would miss it.
        const LexiconCode code = readLexiconCode(job.target, "/");
        job.bias = code.bias;
        job.utfLex = code.utfLex;
        TerminalProgress bar;
        // The pairs go to standard output and the bar to standard error, so the list can be
        // redirected to a file while the bar still shows.
        const ToolResult r = Lexikonomvandning(job, stdoutSink(), bar.callback());
        return finish(r);
    });
}

int runToList(const Args& args) {
    const Parsed p = parseArgs(args, {"--sep1", "--sep2", "--sep3"}, {"--comments", "--utf8"});
    if (int rc = usage(kToListHelp, p, 1); rc >= 0) return rc;
    return guarded([&] {
        ToListJob job;
        if (p.values.count("--sep1")) job.sep1 = p.values.at("--sep1");
        if (p.values.count("--sep2")) job.sep2 = p.values.at("--sep2");
        if (p.values.count("--sep3")) job.sep3 = p.values.at("--sep3");
        job.source = p.positional[0];
        job.withComments = p.flags.count("--comments") > 0;
        job.toUtf8 = p.flags.count("--utf8") > 0;
        // The bias comes from the source's own table, while the conversion to UTF-8 follows the
        // flag alone.
        job.bias = readLexiconCode(job.source, "/").bias;
        TerminalProgress bar;
        return finish(LexikonTillLista(job, stdoutSink(), bar.callback()));
    });
}

int runListReverse(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kListReverseHelp, p, 1); rc >= 0) return rc;
    return guarded([&] {
        ListReverseJob job;
        job.listFile = p.positional[0];
        TerminalProgress bar;
        return finish(Listomvandning(job, stdoutSink(), bar.callback()));
    });
}

int runCount(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kCountHelp, p, 1); rc >= 0) return rc;
    return guarded([&] {
        CountJob job;
        job.folder = p.positional[0];
        // Counting needs just the bias from the table, and it runs without a progress bar.
        job.bias = readLexiconCode(job.folder, "/").bias;
        return finish(RaknaOrd(job, stdoutSink()));
    });
}

int runCheck(const Args& args) {
    const Parsed p = parseArgs(args, {}, {"--once", "--utf8"});
    if (int rc = usage(kCheckHelp, p, 2); rc >= 0) return rc;
    return guarded([&] {
        CheckJob job;
        job.file = p.positional[1];
        job.once = p.flags.count("--once") > 0;
        job.toUtf8 = p.flags.count("--utf8") > 0;
        // The folder is the first name and the text the second. The table is read here for the
        // job's bias, and makeCheckLookup opens the same folder on its own for the look-ups.
        job.bias = readLexiconCode(p.positional[0], "/").bias;
        const ToolResult r = TextKontroll(job, makeCheckLookup(p.positional[0]), stdoutSink());
        // A stopped check is told as a missing file before finish prints the tool's own messages
        // and returns 2.
        if (r.stopped) std::cerr << "vokabo-lex: " << displayName(job.file) << " finns inte\n";
        return finish(r);
    });
}

int runMerge(const Args& args) {
    const Parsed p = parseArgs(args, {"--width", "--sep"}, {});
    if (int rc = usage(kMergeHelp, p, 2); rc >= 0) return rc;
    return guarded([&] {
        MergeJob job;
        job.file1 = p.positional[0];
        job.file2 = p.positional[1];
        if (p.values.count("--width")) {
            job.width = p.values.at("--width");
            const long w = wholeNumber(job.width);
            // A width of 0 is accepted just when it is written "0"; any other text that
            // wholeNumber turns into 0 is refused. The test comes before the merge, so a bad width
            // prints no lines. The job gets the width as text, not as w.
            if (w < 0 || w > kMergeWidthMax || (w == 0 && job.width != "0")) {
                std::cerr << "vokabo-lex: --width ska vara ett heltal fr\xC3\xA5n 0 till "
                          << kMergeWidthMax << "\n";
                return 2;
            }
        }
        if (p.values.count("--sep")) job.sep = p.values.at("--sep");
        const ToolResult r = ListSammanlaggning(job, stdoutSink());
        // Either list can be the cause, so the message names neither; finish then returns 2.
        if (r.stopped) std::cerr << "vokabo-lex: en av listorna finns inte\n";
        return finish(r);
    });
}

} // namespace vokabo::cli
