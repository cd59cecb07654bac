// The insertion at a size that spills to disk: a list of N lines (1,500,000
// by default, about 30 MB) of the shape "w0000001 / t1" with a few lines of
// sample letters in between. Prints the run's time and peak memory, checks
// every entry of the big letter, and compares the sample letters' files with
// the per-entry process, which is too slow for the big letter itself.
//   big_insert [LINES]
#include "lextools/insertion.h"
#include "reference_tools.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace vokabo;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 1500000;
    const fs::path dir = fs::temp_directory_path() / ("vokabo-big-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "lex");
    fs::create_directories(dir / "ref");
    const char* samples = "qxz";
    long bigLines = 0;
    {
        std::ofstream all(dir / "big.lst", std::ios::binary), few(dir / "sample.lst", std::ios::binary);
        char line[64];
        for (long i = 1; i <= n; ++i) {
            if (i % 700 == 0) {
                // Sample letters, repeated headwords and comments included.
                std::snprintf(line, sizeof line, "%c%05ld / s%ld \\ c%ld\n", samples[i % 3],
                              (i * 7919) % 1000, i, i % 5);
                few << line;
            } else {
                std::snprintf(line, sizeof line, "w%07ld / t%ld\n", i, i);
                ++bigLines;
            }
            all << line;
        }
    }
    std::cout << "list: " << n << " lines, " << fs::file_size(dir / "big.lst") / 1000000.0
              << " MB\n";

    InsertionJob job;
    job.listFile = (dir / "big.lst").string();
    job.folder = (dir / "lex").string();
    const auto t0 = std::chrono::steady_clock::now();
    const ToolResult r = Insortering(job);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    std::cout << "insert: " << secs << " s, peak resident " << ru.ru_maxrss / 1024 << " MB, "
              << (r.stopped ? "stopped: " + r.status : "ok") << "\n";

    int bad = r.stopped || r.unplaced != 0;
    // Every entry of the big letter, in order, each with its translation.
    {
        std::ifstream in(dir / "lex/walt.lex", std::ios::binary);
        std::string line, prev;
        long heads = 0;
        while (std::getline(in, line)) {
            if (line.size() == 9 && line[0] == '.' && line[1] == 'w') {
                if (!prev.empty() && line <= prev) ++bad;
                prev = line;
                std::string t;
                std::getline(in, t);
                if (t != "t" + std::to_string(std::atol(line.c_str() + 2))) ++bad;
                ++heads;
            }
        }
        std::cout << "big letter: " << heads << " of " << bigLines << " entries\n";
        if (heads != bigLines) ++bad;
    }
    // The sample letters as the per-entry process leaves them.
    reference::insertList((dir / "sample.lst").string(), (dir / "ref").string(), false, 0);
    for (const char* s = samples; *s; ++s) {
        for (const char* kind : {"alt.lex", "com.lex", "alt.bak", "com.bak"}) {
            const std::string name = std::string(1, *s) + kind;
            const bool same = slurp(dir / "lex" / name) == slurp(dir / "ref" / name);
            if (!same) {
                std::cout << "differs from the per-entry process: " << name << "\n";
                ++bad;
            }
        }
    }
    std::cout << (bad ? "FAILED" : "sample letters match the per-entry process") << "\n";
    fs::remove_all(dir);
    return bad ? 1 : 0;
}
