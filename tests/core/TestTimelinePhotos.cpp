/*
 * Writes a small JPEG whose Exif data holds just the fields a timeline test sets. Each field goes
 * into its IFD in the builder, which is then built, wrapped as an Exif segment and written to
 * disk. An empty field leaves its tag out altogether, instead of writing an empty text.
 */
#include "TestTimelinePhotos.h"

#include "TestPhotoBuilder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

QString testWriteTimelinePhoto(const QString& dir, const QString& relativePath, const TestTimelinePhoto& photo)
{
    TestTiffBuilder tiff;
    if (!photo.make.isEmpty())
        tiff.ifd0.push_back(tiff.ascii(0x010F, photo.make.toStdString()));
    if (!photo.model.isEmpty())
        tiff.ifd0.push_back(tiff.ascii(0x0110, photo.model.toStdString()));
    if (!photo.original.isEmpty())
        tiff.exif.push_back(tiff.ascii(0x9003, photo.original.toStdString()));
    if (!photo.offset.isEmpty())
        tiff.exif.push_back(tiff.ascii(0x9011, photo.offset.toStdString()));
    if (!photo.serial.isEmpty())
        tiff.exif.push_back(tiff.ascii(0xA431, photo.serial.toStdString()));
    if (photo.gpsUtcSeconds) {
        // The moment is split in UTC into a clock and a date, each with its own tag: 13:05:09
        // becomes 13/1, 5/1, 9/1.
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(*photo.gpsUtcSeconds, QTimeZone::utc());
        tiff.gps.push_back(tiff.rationals(0x0007, {{uint32_t(utc.time().hour()), 1},
                                                   {uint32_t(utc.time().minute()), 1},
                                                   {uint32_t(utc.time().second()), 1}}));
        tiff.gps.push_back(tiff.ascii(0x001D, utc.date().toString("yyyy:MM:dd").toStdString()));
    }
    const QString path = dir + '/' + relativePath;
    // The relative path may name subfolders, which must exist before the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return testWriteFile(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
                         testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}}));
}
