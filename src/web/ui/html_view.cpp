#include "web/ui/html_view.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>

#include "textcode/files.h"

namespace vokabo {

namespace {

// Qt's UTF-16 and UTF-32 decoders pass a lone surrogate through; the page
// gets U+FFFD in its place, as for any other broken sequence.
QString withoutLoneSurrogates(QString s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            s[i] = QChar::ReplacementCharacter;
    }
    return s;
}

} // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HtmlView::showPage(const QString& html, const QString& folder) {
    const bool same = folder == folder_;
    const int at = verticalScrollBar()->value();
    if (!same) refused_.clear(); // the same page shown again does not tell again
    folder_ = folder;
    // Pictures are asked for anew: a changed picture file shows.
    document()->clear();
    setHtml(html);
    if (same) verticalScrollBar()->setValue(at);
}

namespace {

// The path a resource name stands for, relative names taken from the page's
// folder; empty for a web address or an empty name.
QString resolvedPath(const QUrl& url, const QString& folder) {
    QString path;
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = url.path(QUrl::FullyDecoded);
    else
        return {};
    if (path.isEmpty()) return {};
    if (QDir::isRelativePath(path)) path = QDir(folder).filePath(path);
    return path;
}

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

} // namespace

QString HtmlView::localFile(const QUrl& url, const QString& folder) {
    const QString path = resolvedPath(url, folder);
    if (path.isEmpty()) return {};
    std::error_code ec;
    // is_regular_file follows a link to its target: a link to a FIFO is no file.
    if (!std::filesystem::is_regular_file(fsPath(path), ec)) return {};
    return path;
}

const QImage& HtmlView::placeholder() {
    static const QImage img = [] {
        QImage i(16, 16, QImage::Format_RGB32);
        i.fill(QColor(224, 224, 224));
        QPainter p(&i);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(0, 0, 15, 15);
        p.drawLine(0, 0, 15, 15);
        return i;
    }();
    return img;
}

QString HtmlView::decode(const QByteArray& bytes,
                         const std::function<QString(const QByteArray&)>& oneByte) {
    // A page that names no charset counts as UTF-8 here; it is checked below.
    if (const auto named = QStringConverter::encodingForHtml(bytes);
        named && *named != QStringConverter::Utf8) {
        // Stateless: a sequence cut off at the end becomes U+FFFD, not nothing.
        QStringDecoder d(*named, QStringConverter::Flag::Stateless);
        return withoutLoneSurrogates(d.decode(bytes));
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return oneByte ? oneByte(bytes) : QString::fromLatin1(bytes);
}

QVariant HtmlView::loadResource(int type, const QUrl& name) {
    // Every answer is a value: a null one would make Qt open the name itself.
    const QString path = resolvedPath(name, folder_);
    if (type == QTextDocument::ImageResource) return path.isEmpty() ? placeholder() : picture(path);
    if (type == QTextDocument::StyleSheetResource && !path.isEmpty()) return styleSheet(path);
    return QString(QLatin1String(""));
}

QVariant HtmlView::picture(const QString& path) {
    std::error_code ec;
    // A missing picture is common on a page and gets no message; anything
    // else is first looked at without opening it, so a pipe is never opened.
    const auto st = std::filesystem::status(fsPath(path), ec);
    if (!std::filesystem::exists(st)) return placeholder();
    if (!std::filesystem::is_regular_file(st)) {
        refuse(QString::fromUtf8(FileError::notAFile(fsPath(path)).what()));
        return placeholder();
    }
    try {
        const std::string bytes = readSmallFile(fsPath(path), kPictureMax);
        QImage img;
        if (img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
            return img;
        refuse(QStringLiteral("Filen \"%1\" kan inte visas som bild.").arg(path));
    } catch (const FileError& e) {
        refuse(QString::fromUtf8(e.what()));
    }
    return placeholder();
}

QVariant HtmlView::styleSheet(const QString& path) {
    std::error_code ec;
    const auto st = std::filesystem::status(fsPath(path), ec);
    if (!std::filesystem::exists(st)) return QString(QLatin1String(""));
    try {
        if (!std::filesystem::is_regular_file(st)) throw FileError::notAFile(fsPath(path));
        return QString::fromUtf8(readSmallFile(fsPath(path), kLinkFileMax));
    } catch (const FileError& e) {
        refuse(QString::fromUtf8(e.what()));
    }
    return QString(QLatin1String(""));
}

void HtmlView::refuse(const QString& message) {
    if (refused_.contains(message)) return;
    refused_.insert(message);
    // Told after the layout that asked for the file, never from inside it.
    QMetaObject::invokeMethod(this, [this, message] { emit resourceRefused(message); },
                              Qt::QueuedConnection);
}

} // namespace vokabo
