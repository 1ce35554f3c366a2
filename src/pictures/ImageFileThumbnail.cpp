#include "pictures/ImageFileThumbnail.h"

#include "formats/ImageFile.h"
#include "pictures/PhotoThumbnail.h"
#include "pictures/ThumbnailCache.h"

#include <QBuffer>
#include <QPainter>
#include <QPolygonF>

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
    if (!file.thumbnailBytes().isEmpty() || file.filePathCopy().isEmpty() || !file.ownerDocument())
        return;
    const QImage picture = PhotoThumbnail::make(file, ThumbnailCache::standard());
    setThumbnail(file, picture.isNull() ? errorImage() : picture);
}

// Quiet, with no frame or word that could be taken for a button: the
// outline of a picture, struck through, in a faint grey.
QImage errorImage()
{
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgbF(0.5f, 0.5f, 0.5f), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF picture(32, 16, 36, 28);
    painter.drawRect(picture);
    // A mountain and a sun, as a picture is drawn.
    painter.drawPolyline(QPolygonF({QPointF(34, 41), QPointF(44, 30), QPointF(51, 37), QPointF(56, 32),
                                    QPointF(66, 41)}));
    painter.drawEllipse(QPointF(59, 23), 2.5, 2.5);
    painter.drawLine(QPointF(28, 48), QPointF(72, 12));
    // Faded as a whole, so that crossing strokes are no darker.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), QColor::fromRgbF(0, 0, 0, 0.55f));
    return image;
}

} // namespace chronoscribe
