// How a page's bytes become its text: the charset the page names, else
// UTF-8 when it is valid, else the one-byte code, and always whole
// characters, so that nothing broken reaches the viewer.
#include <QTest>

#include "web/ui/html_view.h"

using namespace vokabo;

namespace {

QString decoded(const QByteArray& bytes) {
    return HtmlView::decode(bytes, [](const QByteArray& b) { return QString::fromLatin1(b); });
}

} // namespace

class HtmlDecodeTest : public QObject {
    Q_OBJECT
  private slots:
    void charsetUtf8OrOneByte();
    void brokenSequencesInANamedCharsetBecomeReplacementCharacters();
};

void HtmlDecodeTest::charsetUtf8OrOneByte() {
    QCOMPARE(decoded("<p>h\xC3\xA4r</p>"), QStringLiteral("<p>här</p>"));
    QCOMPARE(decoded("<p>h\xE4r</p>"), QStringLiteral("<p>här</p>"));
    const QByteArray latin1 = "<meta charset=\"iso-8859-1\"><p>\xC3\xA4</p>";
    QCOMPARE(decoded(latin1), QString::fromLatin1(latin1));
}

// Qt's UTF-16 and UTF-32 decoders let a lone surrogate through, and a
// stateful one drops a sequence cut off at the end (found by fuzzing).
void HtmlDecodeTest::brokenSequencesInANamedCharsetBecomeReplacementCharacters() {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("\xFF\xFE<\0\0\xD8p\0", 8), QStringLiteral("<\uFFFDp")},
        {QByteArray("\xFF\xFEp\0\0\xD8", 6), QStringLiteral("p\uFFFD")},
        {QByteArray("\xFF\xFEp\0\x3D\xD8\x00\xDE", 8), QStringLiteral("p") + QString::fromUcs4(U"\U0001F600", 1)},
        {QByteArray("\xFF\xFEp\0q", 5), QStringLiteral("p\uFFFD")},
        {QByteArray("\xFF\xFE\0\0p\0\0\0\0\xD8\0\0", 12), QStringLiteral("p\uFFFD")},
    };
    for (const auto& c : cases) {
        const QString text = decoded(c.bytes);
        QCOMPARE(text, c.text);
        QVERIFY(text.isValidUtf16());
    }
}

QTEST_MAIN(HtmlDecodeTest)
#include "html_decode_test.moc"
