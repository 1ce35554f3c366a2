#include "CHSUprightPicture.h"

#include "CHSBitmapScaling.h"

#include <QImageReader>

QImage uprightPicture(const QString& path, std::optional<QSizeF> box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (box) {
        // The stored size: the reader scales before it turns the picture.
        const QSize full = reader.size();
        if (const auto fitted = fittedBitmapSize(full, box->width(), box->height(), false); fitted && full.isValid())
            reader.setScaledSize(*fitted);
    }
    return reader.read();
}
