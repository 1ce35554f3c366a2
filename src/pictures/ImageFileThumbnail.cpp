#include "pictures/ImageFileThumbnail.h"

#include "formats/ImageFile.h"
#include "pictures/PhotoThumbnail.h"
#include "pictures/ThumbnailCache.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace chronoscribe {

namespace {
// Scaled photos carry an alpha channel that is opaque everywhere; only the
// error picture is really transparent.
bool hasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (line[x] != 255)
                return true;
        }
    }
    return false;
}
}

QImage thumbnail(const ImageFile& file)
{
    const QByteArray bytes = file.thumbnailBytes();
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

// Ten thousand photos keep their thumbnails in tens of megabytes compressed,
// instead of hundreds as pictures.
void setThumbnail(ImageFile& file, const QImage& image)
{
    QByteArray bytes;
    if (!image.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool alpha = hasTransparency(image);
        if (!image.save(&buffer, alpha ? "PNG" : "JPG", alpha ? -1 : 90))
            bytes.clear();
    }
    file.setThumbnailBytes(bytes);
}

void makeThumbnail(ImageFile& file)
{
    if (!file.thumbnailBytes().isEmpty() || file.filePath().isEmpty() || !file.ownerDocument())
        return;
    const QImage picture = PhotoThumbnail::make(file, ThumbnailCache::standard());
    setThumbnail(file, picture.isNull() ? errorImage() : picture);
}

QImage errorImage()
{
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey = QColor::fromRgbF(0.35f, 0.35f, 0.35f, 1.0f);
    painter.setPen(QPen(grey, 1.0));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(4, 4, 92, 52), 4, 4);
    painter.drawPath(frame);
    QFont font = painter.font();
    font.setPixelSize(30);
    painter.setFont(font);
    const QString text = QStringLiteral("Error");
    const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    painter.drawText(QRectF(50 - textSize.width() / 2, 30 - textSize.height() / 2, textSize.width(), textSize.height()),
                     Qt::AlignCenter, text);
    return image;
}

} // namespace chronoscribe
