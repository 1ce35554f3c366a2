/*
 * Lets a test set the dates found by the program's Tiff reader beside exiftool's, and builds boxes
 * by hand. The byte-span overload of testTiffDates finds the TIFF structure and passes it to the
 * other overload. The box builders nest: testFullBox prepends a version and flags word and calls
 * testBox, which adds size and type.
 */
#include "TestContainers.h"

#include "TestCorpus.h"
#include "TestDatedPhotos.h"

#include "EntryText.h"
#include "Tiff.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace chronoscribe {

QString testContainerFixture(const QString& name)
{
    return QStringLiteral(CHS_FIXTURES_DIR "/containers/") + name;
}

QJsonObject testExiftoolTags(const QString& path)
{
    QProcess p;
    p.start("exiftool", {"-j", "-G1", "-a", "-time:all", "-xmp:all", path});
    if (!p.waitForFinished(60000))
        return {};
    const QJsonArray all = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}

QStringList testTiffDates(const QByteArray& bytes, ByteSpan span, bool ifd0IsExif)
{
    // Checked before the pointer is read; the one-item answer can't equal a list of three dates.
    if (!span.liesWithin(uint64_t(bytes.size())))
        return {"bad span"};
    const auto tiff = Tiff::exifWithPtr(reinterpret_cast<const uint8_t*>(bytes.constData()), span.offset, span.end());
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
    // Fills from the last byte back: 0x0102 at width 4 gives 00 00 01 02. The width must not
    // exceed 8, the bytes in value.
    for (int i = 0; i < width; ++i)
        out[width - 1 - i] = char(uint8_t(value >> (8 * i)));
    return out;
}

QByteArray testBox(const char* type, const QByteArray& payload)
{
    // The size counts its own 8-byte header, so a 4-byte payload gives 12.
    return testBE(uint64_t(payload.size()) + 8, 4) + QByteArray(type, 4) + payload;
}

QByteArray testFullBox(const char* type, uint8_t version, const QByteArray& payload, uint32_t flags)
{
    return testBox(type, testBE((uint64_t(version) << 24) | flags, 4) + payload);
}

} // namespace chronoscribe
