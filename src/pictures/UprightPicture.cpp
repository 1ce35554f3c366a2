#include "pictures/UprightPicture.h"

#include "formats/FileNames.h"
#include "pictures/BitmapScaling.h"
#include "pictures/ContainerPicture.h"

#include <QFile>
#include <QImageReader>

namespace chronoscribe {

QImage uprightPicture(const QString& path, std::optional<QSizeF> box)
{
    if (auto picture = ContainerPicture::read(path, box))
        return std::move(*picture);
    // Through the name's own bytes, UTF-8 or not, and never blocking on
    // something that is not a regular file.
    QFile device;
    FileNames::openForReading(path, device);
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (box) {
        // The stored size: the reader scales before it turns the picture.
        const QSize full = reader.size();
        if (const auto fitted = fittedBitmapSize(full, box->width(), box->height(), false); fitted && full.isValid())
            reader.setScaledSize(*fitted);
    }
    return reader.read();
}

} // namespace chronoscribe
