/*
 * Builds JPEGs with chosen Exif dates, and compares and searches bytes so that a test can tell
 * what a save changed. The dates pass through datedBuilder() as TIFF entries, are laid out by its
 * build(), and end up as an Exif segment in front of a small real picture. The comparing,
 * searching and reading functions keep no state.
 */
#include "TestDatedPhotos.h"

#include "TestPhotoBuilder.h"

#include <QFile>

namespace {
TestTiffBuilder datedBuilder(const std::string& original, const std::string& digitized, const std::string& edited,
                             bool littleEndian)
{
    TestTiffBuilder b(littleEndian);
    b.ifd0 = {b.ascii(0x010F, "Chronoscribe Test Camera")};
    if (!edited.empty())
        b.ifd0.push_back(b.ascii(0x0132, edited));
    if (!original.empty())
        b.exif.push_back(b.ascii(0x9003, original));
    if (!digitized.empty())
        b.exif.push_back(b.ascii(0x9004, digitized));
    // Added even when both Exif dates are empty, so the Exif IFD and the pointer to it are there
    // in each photo.
    b.exif.push_back(b.bytes(0x9000, 7, {'0', '2', '3', '2'}));
    return b;
}
}

QByteArray testDatedJPEG(const std::string& original, const std::string& digitized, const std::string& edited,
                         bool littleEndian)
{
    const QByteArray tiff = datedBuilder(original, digitized, edited, littleEndian).build();
    return testJPEGWithSegments({{0xE1, testExifPayload(tiff)}});
}

std::vector<qsizetype> testDifferingBytes(const QByteArray& a, const QByteArray& b)
{
    std::vector<qsizetype> positions;
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            positions.push_back(i);
    }
    // Sizes 5 and 7 with an equal start give the positions 5 and 6.
    for (qsizetype i = common; i < std::max(a.size(), b.size()); ++i)
        positions.push_back(i);
    return positions;
}

qsizetype testPositionOf(const QByteArray& bytes, const char* text)
{
    return bytes.indexOf(text);
}

QByteArray testReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
