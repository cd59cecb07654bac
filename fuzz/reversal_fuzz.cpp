// Reversal: a source lexicon of two letter files reversed into a target with
// one letter file by the fast reversal gives the output, messages and files
// that the per-pair rewrite gives.
// Input: a byte of options, source "halt.lex", "\n====\n", source "aalt.lex",
// "\n====\n", target "talt.lex".
#include "fuzz_input.h"
#include "lextools/reversal.h"
#include "reference_tools.h"
#include "scratch_folder.h"

#include <filesystem>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFolder scratch;
    if (size < 1) return 0;
    const bool utf = data[0] & 1;
    const auto p = fuzz::parts(data + 1, size - 1, 3);
    const std::string src = scratch.fresh("src"), fast = scratch.fresh("fast"),
                      plain = scratch.fresh("plain");
    std::ofstream(src + "/halt.lex", std::ios::binary) << p[0];
    std::ofstream(src + "/aalt.lex", std::ios::binary) << p[1];
    for (const std::string& dir : {fast, plain})
        std::ofstream(dir + "/talt.lex", std::ios::binary) << p[2];
    ReversalJob job;
    job.source = src;
    job.target = fast;
    job.utfLex = utf;
    std::vector<std::string> out;
    const ToolResult r = Lexikonomvandning(job, [&](std::string_view l) { out.emplace_back(l); });
    const auto ref = reference::reverseLexicon(src, plain, utf, 0);
    if (out != ref.output) fuzz::fail("output");
    if (r.unplaced != ref.unplaced) fuzz::fail("unplaced");
    if (r.edit5 != ref.edit5) fuzz::fail("edit5");
    if (r.edit2 != ref.edit2) fuzz::fail("edit2");
    if (r.editPAlt1 != ref.editPAlt1) fuzz::fail("editPAlt1");
    for (const auto& e : std::filesystem::directory_iterator(plain)) {
        const std::string name = e.path().filename().string();
        const std::string a = fuzz::slurp(fast + "/" + name), b = fuzz::slurp(e.path().string());
        if (a != b) fuzz::failFiles(name, a, b);
    }
    return 0;
}
