/*
 * Makes one JPEG hold a date in many forms: a plain picture is written first, then a single
 * exiftool run adds the Exif, XMP and IPTC entries in place.
 */
#include "TestMomentPhoto.h"

#include "TestExiftool.h"
#include "TestPhotoBuilder.h"

#include <QFile>
#include <QStringList>

QString testMomentPhoto(const QString& folder, const QString& name, bool offsetTags)
{
    const QString path = folder + '/' + name;
    // A new file does not take over the permissions of an earlier one of this name, as a truncated
    // one would.
    QFile::remove(path);
    testWriteFile(folder, name, testPlainJPEG());
    // Each date names its group, as exiftool would otherwise choose where to write it.
    // 15:56:01+01:00 and 14:56:01Z are the same moment. Without -overwrite_original a backup copy
    // would stay in the folder.
    QStringList arguments{"-q",
                          "-overwrite_original",
                          "-EXIF:DateTimeOriginal=2008:05:30 15:56:01",
                          "-EXIF:SubSecTimeOriginal=25",
                          "-EXIF:CreateDate=2008:05:30 15:56:01",
                          "-EXIF:ModifyDate=2008:06:01 10:00:00",
                          "-XMP-exif:DateTimeOriginal=2008:05:30 15:56:01.25+01:00",
                          "-IPTC:DateCreated=2008:05:30",
                          "-IPTC:TimeCreated=15:56:01+01:00",
                          "-XMP-photoshop:DateCreated=2008:05:30",
                          "-XMP-xmp:CreateDate=2008:05:30 14:56:01Z",
                          "-XMP-exif:DateTimeDigitized=2008:05:30 15:56+01:00",
                          "-IPTC:DigitalCreationDate=2008:05:30",
                          "-XMP-xmp:ModifyDate=2008:06:01 10:00:00"};
    if (offsetTags)
        arguments << "-OffsetTimeOriginal=+01:00" << "-OffsetTimeDigitized=+01:00" << "-OffsetTime=+01:00";
    testExiftoolOutput(arguments + QStringList{path});
    return path;
}
