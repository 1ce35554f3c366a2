/*
 * Reads dates from photos and movies in two independent ways, through ExifTool's JSON and through
 * the program's own TIFF reader, so that tests can compare them. The ExifTool helpers narrow one
 * tag listing down to the dates of interest, and the byte builders at the end nest into one
 * another to make boxes.
 */
#include "TestContainers.h"

#include "TestCorpus.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"

#include "datetime/Date.h"
#include "metadata/EntryText.h"
#include "metadata/Tiff.h"

#include <QFile>
#include <QJsonArray>

namespace chronoscribe {

QString testContainerFixture(const QString& name)
{
    return QStringLiteral(CHS_FIXTURES_DIR "/containers/") + name;
}

QJsonObject testExiftoolTags(const QString& path)
{
    const QJsonArray all = testExiftoolJson({"-j", "-G3:1", "-a", "-time:all", "-xmp:all", path});
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}

QJsonObject testExiftoolGroups(const QString& path, const QStringList& groups)
{
    const QJsonArray all = testExiftoolJson(QStringList{"-j", "-G1", "-a"} + groups + QStringList{path});
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}

bool testIsMovie(const QString& path)
{
    return path.endsWith(".mov", Qt::CaseInsensitive) || path.endsWith(".mp4", Qt::CaseInsensitive);
}

QStringList testExiftoolDates(const QString& path)
{
    const QJsonObject tags = testExiftoolTags(path);
    // The "-" in the movie list is a key that no tag has, so the digitized date stays "-" and the
    // list keeps its three places.
    const QStringList keys = testIsMovie(path)
        ? QStringList{"QuickTime:CreateDate", "-", "QuickTime:ModifyDate"}
        : QStringList{"ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate", "IFD0:ModifyDate"};
    QStringList dates;
    for (const QString& key : keys) {
        QString date = tags.value(key).toString();
        // Embedded documents are tried in order, Doc1 to Doc9, only while no date is found.
        for (int doc = 1; date.isEmpty() && doc <= 9; ++doc)
            date = tags.value(QStringLiteral("Doc%1:").arg(doc) + key).toString();
        dates << (date.isEmpty() ? QStringLiteral("-") : date);
    }
    return dates;
}

QJsonObject testShiftedTags(const QString& path, bool withXmp)
{
    QJsonObject tags = testExiftoolTags(path);
    // keys() returns a separate list, so removing tags does not disturb the loop.
    for (const QString& key : tags.keys()) {
        // The group is the last part but one, with or without a document prefix:
        // "Doc1:ExifIFD:CreateDate" gives "ExifIFD".
        const QString group = key.section(':', -2, -2);
        const QString value = tags.value(key).toString();
        const bool xmp = group.startsWith("XMP");
        // An ICC profile's date is the profile's; GPS time is UTC from the
        // satellites, never the camera's clock.
        const bool notTheClock = group.startsWith("ICC") || group == "GPS" || key.endsWith(":GPSDateTime");
        const bool left = group == "System" || notTheClock || (xmp && (!withXmp || key.endsWith(":MetadataDate")));
        if (left || !Date::fromTiffText(value.left(19)) || Date::isUnsetDateTimeString(value))
            tags.remove(key);
    }
    return tags;
}

QString testOneHourLater(const QString& text)
{
    const auto date = Date::fromTiffText(text.left(19));
    // The first 19 characters are the date and clock; the rest is put back unchanged, so
    // "2008:05:30 23:30:00+02:00" becomes "2008:05:31 00:30:00+02:00".
    return date ? date->dateByAddingWithYears(0, 0, 0, 1, 0, 0)->tiffString() + text.mid(19) : QString();
}

QStringList testTiffDates(const QByteArray& bytes, ByteSpan span, bool ifd0IsExif)
{
    // The span is checked before its offset and end are used. A failure comes back as a one-item
    // list, which cannot equal three dates and shows its reason in the test's output.
    if (!span.liesWithin(uint64_t(bytes.size())))
        return {"bad span"};
    const auto tiff = Tiff::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), span.offset, span.end());
    if (!tiff)
        return {"no TIFF"};
    return testTiffDates(*tiff, ifd0IsExif);
}

QStringList testTiffDates(const Tiff& tiff, bool ifd0IsExif)
{
    const auto text = [&](uint16_t tag, uint32_t ifd) {
        const auto entry = tiff.entryWithIFDTag(tag, ifd);
        const auto t = entry ? textOfASCIIOrUTF8Entry(*entry) : std::nullopt;
        return t ? *t : QStringLiteral("-");
    };
    const uint32_t exif = ifd0IsExif ? Ifd::TIFF : Ifd::Exif;
    return {text(0x9003, exif), text(0x9004, exif), text(0x0132, Ifd::TIFF)};
}

QByteArray testBE(uint64_t value, int width)
{
    QByteArray out(width, '\0');
    // The lowest byte goes last: 0x0102 in width 4 gives 00 00 01 02. Higher bytes that do not fit
    // are dropped, and the width must not exceed 8, the bytes of the value.
    for (int i = 0; i < width; ++i)
        out[width - 1 - i] = char(uint8_t(value >> (8 * i)));
    return out;
}

QByteArray testBox(const char* type, const QByteArray& payload)
{
    // The size counts its own 4 bytes and the 4 of the type, so a 4-byte payload gives 12.
    return testBE(uint64_t(payload.size()) + 8, 4) + QByteArray(type, 4) + payload;
}

QByteArray testFullBox(const char* type, uint8_t version, const QByteArray& payload, uint32_t flags)
{
    // The version takes the top byte and the flags the lower 24 bits: version 1 with flags 3 gives
    // 0x01000003.
    return testBox(type, testBE((uint64_t(version) << 24) | flags, 4) + payload);
}

} // namespace chronoscribe
