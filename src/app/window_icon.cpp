#include "app/window_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace vokabo {

QIcon windowIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        // Read as the PNG files they are: a reader left to tell the format
        // itself loads every image plugin Qt has, to ask them.
        QImageReader reader(QStringLiteral(":/icons/vokabo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace vokabo
