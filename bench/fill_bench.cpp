// Fills a new program folder from data folders, as the first start does:
// bench/first_start.sh times it beside a plain copy of the same files.
// Usage: bench_fill FOLDER DATA...
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "app/program_folder.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "bench_fill: MAPP DATA...\n");
        return 2;
    }
    std::vector<std::filesystem::path> data(argv + 2, argv + argc);
    try {
        vokabo::fillProgramFolder(argv[1], data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_fill: %s\n", e.what());
        return 1;
    }
    return 0;
}
