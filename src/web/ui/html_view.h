// An HTML page shown from a file, as the HTML reader and the companion
// browser show it: the page's bytes decoded (its own charset, else UTF-8,
// else the one-byte code), and the pictures and style sheets it asks for
// read from regular files only, relative names taken from the page's folder.
// Every picture it does not give gets a placeholder, since Qt would otherwise
// open the raw name itself (a pipe, a device, a name beside the program).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <QTextBrowser>
#include <functional>

namespace vokabo {

class HtmlView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Shows the page; `folder` is where its relative names are looked up.
    // The scroll position stays when the same page is shown again.
    void showPage(const QString& html, const QString& folder);
    const QString& pageFolder() const { return folder_; }

    // The local file a resource name stands for, or empty when it names
    // something other than a regular file (a folder, a FIFO, a device, a
    // missing file, a web address).
    static QString localFile(const QUrl& url, const QString& folder);

    // The picture shown for one that is refused, missing or broken.
    static const QImage& placeholder();

    // Decodes a page: the charset it names, else UTF-8 when it is valid,
    // else `oneByte` (the program's one-byte code).
    static QString decode(const QByteArray& bytes,
                          const std::function<QString(const QByteArray&)>& oneByte);

  signals:
    // A picture or style sheet of the page that is no small regular file or
    // cannot be read, in a Swedish sentence naming it; once per name and
    // folder, after the page is laid out.
    void resourceRefused(const QString& message);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    QVariant picture(const QString& path);
    QVariant styleSheet(const QString& path);
    void refuse(const QString& message);

    QString folder_;
    QSet<QString> refused_;
};

} // namespace vokabo
