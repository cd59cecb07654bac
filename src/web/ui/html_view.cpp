#include "web/ui/html_view.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>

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
    folder_ = folder;
    // Pictures are asked for anew: a changed picture file shows.
    document()->clear();
    setHtml(html);
    if (same) verticalScrollBar()->setValue(at);
}

QString HtmlView::localFile(const QUrl& url, const QString& folder) {
    QString path;
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = url.path(QUrl::FullyDecoded);
    else
        return {};
    if (path.isEmpty()) return {};
    if (QDir::isRelativePath(path)) path = QDir(folder).filePath(path);
    std::error_code ec;
    // is_regular_file follows a link to its target: a link to a FIFO is no file.
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), ec)) return {};
    return path;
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
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QString file = localFile(name, folder_);
    if (file.isEmpty()) return {};
    if (type == QTextDocument::ImageResource) {
        QImage img;
        if (!img.load(file)) return {};
        return img;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace vokabo
