// The web links of a lexicon and WebBrowser.ini, read and written in memory.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <sys/stat.h>

#include "../app/fifo_release.h"
#include "../lextools/temp_folder.h"
#include "textcode/files.h"
#include "textcode/textcode.h"
#include "web/browser_ini.h"
#include "web/web_links.h"

using namespace vokabo;

namespace {

// Lines of a one-byte lexicon become UTF-8 as the lexicon's code says.
std::string latin1(const std::string& raw) {
    return KodToUtf8(raw, 0);
}

WebLinks webTxt(const std::string& text, int altAntal = 3) {
    std::istringstream in(text);
    return readWebTxt(in, altAntal, latin1);
}

struct LinkCase {
    const char* link;
    const char* word;
    WebPairs pairs;
    const char* address;
};

} // namespace

TEST(BuildLink, QuotedPartsAndTheWord) {
    const LinkCase cases[] = {
        {R"(<"A"x"B")", "hus", {}, "AhusB"},
        {R"(<"A"x"B"y")", "hus", {}, "AhusBhus"},
        {R"(<"https://sv.wiktionary.org/wiki/"ord"")",
         "år",
         {{"å", "%E5"}},
         "https://sv.wiktionary.org/wiki/%E5r"},
        {R"(<"q="x"")", "rock & roll", {}, "q=rock%20%26%20roll"},
        {R"(<"q="x"")", "C#", {}, "q=C%23"},
        {R"(<"q="x"")", "a?b", {}, "q=a%3Fb"},
        {R"(<"q="x"")", "hö", {}, "q=h%C3%B6"},
        {"<\"q=\"x\"\"", "two\r\nlines", {}, "q=twolines"},
        {"<\"a\r\nb\"x\"\"", "w", {}, "abw"},
        {R"(>"bilder/"x".htm")", "år", {}, "bilder/år.htm"}, // a file name keeps its letters
        {"<no quotation marks", "hus", {}, ""},
        // A byte that begins no whole character hides no control byte after
        // it, in the link or in the word (found by fuzzing).
        {"<\"a\xC1\rb\"x\"\"", "w", {}, "a\xC1" "bw"},
        {">\"d/\"x\"\"", "h\xC3\x01s", {}, "d/h\xC3s"},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(buildLink(c.link, c.word, c.pairs), c.address) << c.link << " / " << c.word;
}

TEST(ReadWebTxt, KindsOfLines) {
    // A replacement run (one-byte å), a link, a new run, a link naming
    // record 1, a blank line, and the end line before a link never read.
    const WebLinks w = webTxt("\xE5=%E5\n"
                              "?=%3F\n"
                              "<\"http://a/\"x\"\"\n"
                              "\n"
                              "x\n"
                              "\xF6=o\n"
                              "<1\"http://b/\"x\"\"\n"
                              "\xFF\xFF\xFF\xFF\xFF\n"
                              "<\"http://c/\"x\"\"\n");
    ASSERT_EQ(w.records.size(), 2u);
    EXPECT_EQ(w.records[0].S, "<\"http://a/\"x\"\"");
    EXPECT_EQ(w.records[0].pairs, (WebPairs{{"å", "%E5"}, {"?", "%3F"}}));
    EXPECT_EQ(w.records[1].pairs, (WebPairs{{"ö", "o"}}));
    EXPECT_EQ(w.records[1].raw, "<1\"http://b/\"x\"\"");
    EXPECT_EQ(namedRecord(w.records[1].S, 2), 1);
    EXPECT_EQ(w.WebA, 0); // "x" and the blank line are no numbers
}

TEST(ReadWebTxt, NumbersAndLimits) {
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += "<\"http://a/\"x\"" + std::to_string(i) + "\"\n";
    EXPECT_EQ(webTxt(eleven).records.size(), 10u) << "ten records at most";
    EXPECT_EQ(webTxt(eleven, 99).records.size(), 2u) << "101 alternatives at most";
    // The first number limits the alternatives, the next sets the word's source.
    const WebLinks limited = webTxt("5\n2\n" + eleven, 3);
    EXPECT_EQ(limited.records.size(), 2u);
    EXPECT_EQ(limited.records[0].A, 5);
    EXPECT_EQ(limited.records[0].B, 2);
    EXPECT_TRUE(webTxt("100\n7\n" + eleven).records.empty())
        << "a source of 5 or more takes no link";
    // Eleven replacement lines: the eleventh is no link.
    std::string pairs;
    for (int i = 0; i < 11; ++i)
        pairs += std::string(1, char('a' + i)) + "=z\n";
    const WebLinks p = webTxt(pairs + "<\"h/\"x\"\"\n");
    ASSERT_EQ(p.records.size(), 1u);
    EXPECT_EQ(p.records[0].pairs.size(), 10u);
    EXPECT_TRUE(webTxt("").records.empty());
}

TEST(NamedRecord, StaysInsideTheRecords) {
    EXPECT_EQ(namedRecord("<2\"a\"", 3), 2);
    EXPECT_EQ(namedRecord("<12\"a\"", 12), 12);
    EXPECT_EQ(namedRecord("<12\"a\"", 10), 0);
    EXPECT_EQ(namedRecord("<0\"a\"", 10), 0);
    EXPECT_EQ(namedRecord("<\"a\"", 10), 0);
    EXPECT_EQ(namedRecord("<2", 10), 0); // not longer than 3 characters
}

TEST(ReadWebList, LinksBeginWithAnArrow) {
    std::istringstream in("Ordböcker\n"
                          "\xE5=aa\n"
                          "<\"http://a/\"x\"\"\n"
                          "4\n"
                          ">\"sidor/\"x\".htm\"\n"
                          "\xF6=o\n"
                          "<1#\"http://b/\"x\"\"\n");
    const WebLinks l = readWebList(in, 3, latin1);
    ASSERT_EQ(l.records.size(), 3u);
    EXPECT_EQ(l.records[1].B, 4) << "with WebA in force every number sets the source";
    EXPECT_EQ(l.records[1].pairs, (WebPairs{{"å", "aa"}}));
    EXPECT_EQ(l.records[2].pairs, l.records[0].pairs)
        << "the item named takes the place of the run";
}

TEST(BrowserIni, LinesKeepTheirPlaces) {
    const BrowserPlace at{700, 50, 120, 940};
    // A fresh file: the count 0 on line 1, the address on line 2.
    EXPECT_EQ(browserIniContent({}, "/p/a.htm", at), "0\n/p/a.htm\n700\n50\n120\n940\n");
    // Empty lines and lines past 6 stay where they were; a line break
    // cannot get into the file.
    std::istringstream in("2\n\n1\n2\n3\n4\n\nseven\r\neight\n");
    const std::vector<std::string> read = readBrowserIni(in);
    EXPECT_EQ(browserIniContent(read, "http://x/a\r\nb", at),
              "2\nhttp://x/ab\n700\n50\n120\n940\n\nseven\neight\n");
    EXPECT_EQ(withBrowserCount(read, "0"), "0\n\n1\n2\n3\n4\n\nseven\neight\n");
    EXPECT_EQ(browserCount(read), "2");
    // A line that ends in several CRs is read without them, so that what is
    // written reads back as written (found by fuzzing).
    std::istringstream crs("1\r\r\n\n\n\n\n\n\r\r\r\nseven\r\r\n");
    const std::vector<std::string> crRead = readBrowserIni(crs);
    EXPECT_EQ(browserCount(crRead), "1");
    const std::string written = browserIniContent(crRead, "a", at);
    EXPECT_EQ(written, "1\na\n700\n50\n120\n940\n\nseven\n");
    std::istringstream again(written);
    EXPECT_EQ(browserIniContent(readBrowserIni(again), "a", at), written);
    EXPECT_EQ(browserCount({}), "0");
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "x\n";
    std::istringstream big(many);
    EXPECT_EQ(readBrowserIni(big).size(), 100u);
}

TEST(BrowserIni, PlaceBelowTheWindow) {
    const BrowserPlace p = browserPlaceBelow(20, 50, 950, 600, 900);
    EXPECT_EQ(p.top, 650);
    EXPECT_EQ(p.left, 50);
    EXPECT_EQ(p.height, 200);
    EXPECT_EQ(p.width, 940);
    EXPECT_EQ(browserPlaceBelow(200, 0, 950, 700, 900).top, 820); // at most 80 above the bottom
}

TEST(Utf8, WellFormed) {
    EXPECT_TRUE(isValidUtf8("hus och år ✓ 𝄞"));
    for (const char* bad :
         {"\xE5r", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
}

// WebBrowser.ini, web.txt and weblista.txt are refused at once when they are
// a pipe, a device or larger than 1 MB, instead of hanging or filling the
// memory; at the limit they are read.
TEST(WebFiles, RefusePipesDevicesAndLargeFiles) {
    vokabo::testing::TempFolder dir;
    const std::string fifo = dir.str() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    vokabo::test::FifoRelease release({fifo});
    const std::string big = dir.write("big", std::string(kLinkFileMax + 1, '\n'));
    const std::string full = dir.write("full", "1\n" + std::string(kLinkFileMax - 2, '\n'));
    const auto utf8 = [](const std::string& s) { return s; };
    const std::function<size_t(const std::string&)> readers[] = {
        [](const std::string& p) { return readBrowserIni(p).size(); },
        [&](const std::string& p) { return readWebTxt(p, 1, utf8).records.size() + 1; },
        [&](const std::string& p) { return readWebList(p, 0, utf8).records.size() + 1; },
    };
    for (const auto& read : readers) {
        for (const std::string& p : {fifo, std::string("/dev/zero"), big})
            EXPECT_THROW(read(p), FileError) << p;
        EXPECT_GE(read(full), 1u);
    }
}
