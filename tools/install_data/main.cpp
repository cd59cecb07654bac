// vokabo-install-data FOLDER TREE...: lays the data trees into FOLDER by the
// program's own fill of a program folder (the first tree's file wins, each
// default lexicon folder is taken whole from the first tree that has it), so
// that the installed data is one tree that fills a user's folder as the build
// tree would. Over a folder that is there, the fill's update rules apply:
// new lexicon pairs and newer help texts come, default lexicons and files
// nobody changed follow the newer build, the files a user changed stay.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "app/program_folder.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Användning: vokabo-install-data MAPP DATAMAPP...\n");
        return 2;
    }
    std::vector<std::filesystem::path> trees(argv + 2, argv + argc);
    try {
        for (const std::string& note : vokabo::fillProgramFolder(argv[1], trees).notes)
            std::fprintf(stderr, "%s\n", note.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vokabo-install-data: %s\n", e.what());
        return 1;
    }
    return 0;
}
