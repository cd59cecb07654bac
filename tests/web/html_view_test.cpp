// A page laid out and painted as the reader and the companion browser show
// it: every picture it names comes from the view, from a small regular file
// of the page's folder, or is the placeholder. Nothing else opens the name.
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "fifo_release.h"
#include "textcode/files.h"
#include "web/ui/html_view.h"

using namespace vokabo;

namespace {

QString qs(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A file of the given size that takes no room on the disk.
void sparseFile(const std::filesystem::path& p, std::uintmax_t size) {
    std::ofstream{p};
    std::filesystem::resize_file(p, size);
}

} // namespace

class HtmlViewTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPictureIsTheViewsOwn();
    void aRefusedStyleSheetIsNotLoadedElsewhere();
};

void HtmlViewTest::everyPictureIsTheViewsOwn() {
    QTemporaryDir tmp;
    const std::filesystem::path root = tmp.path().toStdString();
    const std::filesystem::path page = root / "sida", elsewhere = root / "annan";
    std::filesystem::create_directories(page);
    std::filesystem::create_directories(elsewhere);
    QImage blue(8, 6, QImage::Format_RGB32), red(3, 3, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    red.fill(Qt::red);
    QVERIFY(blue.save(qs(page / "hus.png")));
    // Only in the working folder, where Qt would look for a relative name.
    QVERIFY(red.save(qs(elsewhere / "bara-har.png")));
    QVERIFY(::mkfifo((page / "fifo.png").c_str(), 0600) == 0);
    std::ofstream(page / "text.png") << "ingen bild\n";
    sparseFile(page / "stor.png", kPictureMax + 1);
    std::filesystem::create_symlink("/dev/zero", page / "noll.png");

    const QString cwd = QDir::currentPath();
    QDir::setCurrent(qs(elsewhere));
    test::FifoRelease release({(page / "fifo.png").string()});
    const struct {
        QString src;
        QSize size;          // of the picture shown; 16x16 is the placeholder
        QString refusedName; // named in a message, or none
    } cases[] = {
        {QStringLiteral("hus.png"), {8, 6}, {}},
        {QStringLiteral("bara-har.png"), {16, 16}, {}},
        {QStringLiteral("saknas.png"), {16, 16}, {}},
        {QStringLiteral("http://example.org/a.png"), {16, 16}, {}},
        {QStringLiteral("fifo.png"), {16, 16}, QStringLiteral("fifo.png")},
        {QStringLiteral("file:///dev/zero"), {16, 16}, QStringLiteral("/dev/zero")},
        {QStringLiteral("noll.png"), {16, 16}, QStringLiteral("noll.png")},
        {QStringLiteral("text.png"), {16, 16}, QStringLiteral("text.png")},
        {QStringLiteral("stor.png"), {16, 16}, QStringLiteral("stor.png")},
        {QStringLiteral("/etc/passwd"), {16, 16}, QStringLiteral("/etc/passwd")},
    };
    QString html;
    for (const auto& c : cases) html += QStringLiteral("<p><img src=\"%1\"></p>").arg(c.src);

    HtmlView view;
    QSignalSpy refused(&view, &HtmlView::resourceRefused);
    view.resize(400, 300);
    view.showPage(html, qs(page));
    QImage shot(view.size(), QImage::Format_RGB32);
    view.render(&shot); // lays the page out and paints every picture
    QDir::setCurrent(cwd);
    for (const auto& c : cases) {
        const QVariant r = view.document()->resource(QTextDocument::ImageResource, QUrl(c.src));
        QVERIFY2(r.userType() == QMetaType::QImage, qPrintable(c.src));
        QCOMPARE(r.value<QImage>().size(), c.size);
    }

    QTRY_COMPARE(refused.size(), 6);
    QStringList messages;
    for (const auto& args : refused) messages << args.at(0).toString();
    for (const auto& c : cases)
        if (!c.refusedName.isEmpty())
            QVERIFY2(messages.filter(c.refusedName).size() == 1, qPrintable(c.src));
    QVERIFY(messages.filter(QStringLiteral("ingen vanlig fil")).size() == 3);
    QVERIFY(messages.filter(QStringLiteral("för stor")).size() == 1);

    // The same page again tells nothing new.
    view.showPage(html, qs(page));
    view.render(&shot);
    QTest::qWait(50);
    QCOMPARE(refused.size(), 6);
}

void HtmlViewTest::aRefusedStyleSheetIsNotLoadedElsewhere() {
    QTemporaryDir tmp;
    const std::filesystem::path page = tmp.path().toStdString();
    sparseFile(page / "stor.css", kLinkFileMax + 1);
    QVERIFY(::mkfifo((page / "fifo.css").c_str(), 0600) == 0);
    std::ofstream(page / "ok.css") << "p { color: red }";
    test::FifoRelease release({(page / "fifo.css").string()});
    HtmlView view;
    QSignalSpy refused(&view, &HtmlView::resourceRefused);
    view.showPage(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"stor.css\">"
                                 "<link rel=\"stylesheet\" type=\"text/css\" href=\"fifo.css\">"
                                 "<link rel=\"stylesheet\" type=\"text/css\" href=\"ok.css\"></head>"
                                 "<body><p>text</p></body></html>"),
                  qs(page));
    QTRY_COMPARE(refused.size(), 2);
    for (const char* name : {"stor.css", "fifo.css"})
        QCOMPARE(view.document()->resource(QTextDocument::StyleSheetResource, QUrl(name)).toString(),
                 QString());
    QCOMPARE(view.document()->resource(QTextDocument::StyleSheetResource, QUrl("ok.css")).toString(),
             QStringLiteral("p { color: red }"));
}

QTEST_MAIN(HtmlViewTest)
#include "html_view_test.moc"
