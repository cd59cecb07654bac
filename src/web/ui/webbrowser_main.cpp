// webbrowser: Vokabo's companion browser. It reads WebBrowser.ini (its path
// as the first argument, else the folder above its own): line 2 is the file
// or address to show, lines 3 to 6 the window's top, left, height and width.
// A web address goes to the desktop's browser (xdg-open); a local file is
// shown in a window of its own and shown again when the file changes. While
// the window is open it counts itself on line 1, and it closes when line 1
// reads "-2".
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <string>

#include "textcode/files.h"
#include "web/browser_ini.h"
#include "web/ui/html_view.h"

namespace {

using namespace vokabo;

bool isWebAddress(const QString& a) {
    const QString scheme = QUrl(a).scheme().toLower();
    for (const char* s : {"http", "https", "ftp", "mailto"})
        if (scheme == QLatin1String(s)) return true;
    return a.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

// Hands an address to the desktop's browser as one argument, never a shell line.
bool openOnDesktop(const QString& address) {
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {address})) return true;
    QMessageBox::warning(
        nullptr, QStringLiteral("Webbläsare"),
        QStringLiteral("Skrivbordets webbläsare (xdg-open) kunde inte startas för %1.")
            .arg(address));
    return false;
}

std::vector<std::string> readIni(const std::string& ini) {
    try {
        return readBrowserIni(ini);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "webbrowser: %s\n", e.what());
        return {};
    }
}

// Adds `delta` to the count of open windows on line 1 (a count below 0 is
// taken as 0), written beside the file and renamed into place, since Vokabo
// reads the same file. A "-2" that closes every window is left in place.
void count(const std::string& ini, int delta) {
    try {
        std::vector<std::string> lines = readBrowserIni(ini);
        const std::string c = browserCount(lines);
        if (c == "-2" && delta < 0) return;
        int n = 0;
        try {
            n = std::stoi(c);
        } catch (const std::exception&) {
        }
        const int next = std::max(0, std::max(0, n) + delta);
        writeFileAtomic(bytePath(ini), withBrowserCount(lines, std::to_string(next)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "webbrowser: %s\n", e.what());
    }
}

class Window : public HtmlView {
  public:
    Window(std::string ini, const QString& file) : ini_(std::move(ini)) {
        setObjectName(QStringLiteral("WebBrowser"));
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { follow(url); });
        connect(&poll_, &QTimer::timeout, this, [this] { check(); });
        connect(this, &HtmlView::resourceRefused, this, [this](const QString& message) {
            QMessageBox::warning(this, QStringLiteral("Webbläsare"), message);
        });
        poll_.start(2000);
        showFile(file);
        count(ini_, +1);
    }
    ~Window() override { count(ini_, -1); }

  private:
    void follow(const QUrl& url) {
        if (isWebAddress(url.toString())) {
            openOnDesktop(url.toString());
        } else if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
            scrollToAnchor(url.fragment());
        } else if (const QString f = localFile(url, pageFolder()); !f.isEmpty()) {
            showFile(f);
        }
    }

    void showFile(const QString& file) {
        file_ = QFileInfo(file).absoluteFilePath();
        setWindowTitle(QStringLiteral("Webbläsare – %1").arg(QFileInfo(file_).fileName()));
        const QString folder = QFileInfo(file_).absolutePath();
        if (localFile(QUrl::fromLocalFile(file_), folder).isEmpty()) {
            stamp_ = {};
            showPage(QStringLiteral("<p>Filen %1 finns inte.</p>").arg(file_.toHtmlEscaped()),
                     folder);
            return;
        }
        QByteArray bytes;
        try {
            bytes = QByteArray::fromStdString(
                readSmallFile(std::filesystem::path(file_.toStdString()), kPageMax));
        } catch (const FileError& e) {
            stamp_ = {};
            showPage(QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(e.what()).toHtmlEscaped()),
                     folder);
            return;
        }
        stamp_ = QFileInfo(file_).lastModified();
        const QString suffix = QFileInfo(file_).suffix().toLower();
        QString html;
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
            suffix == QLatin1String("png") || suffix == QLatin1String("bmp") ||
            suffix == QLatin1String("gif")) {
            html = QStringLiteral("<img src=\"%1\">")
                       .arg(QUrl::fromLocalFile(file_).toString().toHtmlEscaped());
        } else {
            const QString text =
                decode(bytes, [](const QByteArray& b) { return QString::fromLatin1(b); });
            const bool page = suffix.startsWith(QLatin1String("htm")) ||
                              suffix == QLatin1String("xhtml") || Qt::mightBeRichText(text);
            html = page ? text : QStringLiteral("<pre>%1</pre>").arg(text.toHtmlEscaped());
        }
        showPage(html, folder);
    }

    void check() {
        const std::vector<std::string> lines = readIni(ini_);
        if (!lines.empty() && lines[0] == "-2") {
            close();
            return;
        }
        const QFileInfo info(file_);
        if (info.exists() && info.lastModified() != stamp_) showFile(file_);
    }

    std::string ini_;
    QString file_;
    QDateTime stamp_;
    QTimer poll_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const std::string ini = args.size() > 1 ? args[1].toStdString()
                                            : QDir(QApplication::applicationDirPath())
                                                  .filePath(QStringLiteral("../WebBrowser.ini"))
                                                  .toStdString();
    const std::vector<std::string> lines = readIni(ini);
    QString address = lines.size() > 1 ? QString::fromStdString(lines[1]).trimmed() : QString();
    if (address.isEmpty()) {
        std::fprintf(stderr, "webbrowser: ingen adress på rad 2 i %s\n", ini.c_str());
        return 1;
    }
    if (isWebAddress(address)) return openOnDesktop(address) ? 0 : 1;
    if (address.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        address = QUrl(address).toLocalFile();

    Window w(ini, address);
    auto value = [&](size_t i) { return i < lines.size() ? std::atoi(lines[i].c_str()) : 0; };
    const int top = value(2), left = value(3), height = value(4), width = value(5);
    if (width >= 200 && height >= 150)
        w.setGeometry(left, top, width, height);
    else
        w.resize(800, 500);
    w.setAttribute(Qt::WA_QuitOnClose);
    w.show();
    return app.exec();
}
