// List reading and merging: an insertion list merged into a letter file by
// the fast insertion gives the files, backups and count of entries without
// a place that the per-entry rewrite gives.
// Input: a byte of options, the letter file "halt.lex", "\n====\n", the
// comment file "hcom.lex", "\n====\n", the list.
#include "fuzz_input.h"
#include "lextools/insertion.h"
#include "reference_tools.h"
#include "scratch_folder.h"

#include <filesystem>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFolder scratch;
    if (size < 1) return 0;
    const bool utf = data[0] & 1;
    const auto p = fuzz::parts(data + 1, size - 1, 3);
    const std::string fast = scratch.fresh("fast"), plain = scratch.fresh("plain");
    for (const std::string& dir : {fast, plain}) {
        std::ofstream(dir + "/halt.lex", std::ios::binary) << p[0];
        if (data[0] & 2) std::ofstream(dir + "/hcom.lex", std::ios::binary) << p[1];
    }
    const std::string list = scratch.write("list.txt", p[2]);
    InsertionJob job;
    job.listFile = list;
    job.folder = fast;
    job.utfLex = utf;
    const ToolResult r = Insortering(job);
    if (r.stopped) return 0; // not a text list
    const auto ref = reference::insertList(list, plain, utf, 0);
    if (r.unplaced != ref.unplaced) fuzz::fail("unplaced");
    for (const auto& e : std::filesystem::directory_iterator(plain)) {
        const std::string name = e.path().filename().string();
        const std::string a = fuzz::slurp(fast + "/" + name), b = fuzz::slurp(e.path().string());
        if (a != b) fuzz::failFiles(name, a, b);
    }
    return 0;
}
