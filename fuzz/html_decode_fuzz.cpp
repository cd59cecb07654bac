// The HTML reader's decoding of a page from any bytes: the text is always
// valid UTF-16, a page that names no other charset and is valid UTF-8 reads
// as UTF-8, and a page read in the one-byte code gets no replacement
// character from the decoding.
// Input: a flag byte (the bias), then the page.
#include "document/output_files.h"
#include "web/ui/html_view.h"

#include <QStringConverter>

using namespace vokabo;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "disagreement: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int biases[] = {0, 720, 848, 0x4E00 - 0xC0, 0xD800 - 0xC0, 0x10FFFF};
    const int bias = biases[data[0] % 6];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    bool oneByteUsed = false;
    const QString page = HtmlView::decode(bytes, [&](const QByteArray& b) {
        oneByteUsed = true;
        return QString::fromStdString(ansiToUtf8(b.toStdString(), bias));
    });
    if (!page.isValidUtf16()) fail("the page is no valid UTF-16");
    const auto named = QStringConverter::encodingForHtml(bytes);
    if (named && *named != QStringConverter::Utf8) return 0;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError() && page != asUtf8) fail("a UTF-8 page read otherwise");
    if (oneByteUsed && page.contains(QChar(0xFFFD)))
        fail("a replacement character from the one-byte code");
    return 0;
}
