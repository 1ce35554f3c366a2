// Dates added to photos that lack them: JPEG, TIFF, PNG and WebP made here
// (by Qt's encoders, and changed by ExifTool where a case needs some Exif
// already), and HEIF and AVIF, each rewrite read back by ExifTool, its
// pixels decoded the same (a HEIF's coded items found byte for byte where
// its iloc now places them), every other segment or chunk kept byte for
// byte, and undone exactly.

#include "TestContainers.h"
#include "TestDatedPhotos.h"
#include "TestNames.h"
#include "TestPhotoBuilder.h"

#include "formats/ByteSource.h"
#include "formats/ImageFile.h"
#include "formats/additions/AdditionTexts.h"
#include "formats/additions/DateAdditions.h"
#include "formats/additions/TiffAppender.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace chronoscribe {
namespace {

using Field = AddedDates::Field;

// Gives every field its own value, so a text written to the wrong tag shows up when it is read
// back. The three date-times differ only in their last second, 00, 01 and 02. The sub-second texts
// vary in length on purpose: with the closing NUL of TIFF's ASCII type they take 2, 4 and 10
// bytes, and only the last is too long for the 4-byte value field of an IFD entry. A value changed
// here must change in exiftoolNames too.
AddedDates allDates()
{
    AddedDates dates;
    dates.set(AddedDates::DateTimeOriginal, "2023:07:14 15:02:00");
    dates.set(AddedDates::DateTimeDigitized, "2023:07:14 15:02:01");
    dates.set(AddedDates::DateTime, "2023:07:14 15:02:02");
    dates.set(AddedDates::OffsetTime, "+02:00");
    dates.set(AddedDates::OffsetTimeOriginal, "-05:30");
    dates.set(AddedDates::OffsetTimeDigitized, "+09:00");
    dates.set(AddedDates::SubSecTime, "5");
    dates.set(AddedDates::SubSecTimeOriginal, "123");
    dates.set(AddedDates::SubSecTimeDigitized, "123456789");
    return dates;
}

// ExifTool's names of the fields, and the values allDates gives them as it prints them.
const std::map<Field, std::pair<QString, QString>> exiftoolNames = {
    {AddedDates::DateTimeOriginal, {"ExifIFD:DateTimeOriginal", "2023:07:14 15:02:00"}},
    {AddedDates::DateTimeDigitized, {"ExifIFD:CreateDate", "2023:07:14 15:02:01"}},
    {AddedDates::DateTime, {"IFD0:ModifyDate", "2023:07:14 15:02:02"}},
    {AddedDates::OffsetTime, {"ExifIFD:OffsetTime", "+02:00"}},
    {AddedDates::OffsetTimeOriginal, {"ExifIFD:OffsetTimeOriginal", "-05:30"}},
    {AddedDates::OffsetTimeDigitized, {"ExifIFD:OffsetTimeDigitized", "+09:00"}},
    {AddedDates::SubSecTime, {"ExifIFD:SubSecTime", "5"}},
    {AddedDates::SubSecTimeOriginal, {"ExifIFD:SubSecTimeOriginal", "123"}},
    {AddedDates::SubSecTimeDigitized, {"ExifIFD:SubSecTimeDigitized", "123456789"}},
};

// Each channel follows the position, so a decode that is shifted or cropped cannot compare equal.
// Red reaches 230 and green 225; x * y reaches 23 * 15 = 345 and therefore needs the modulo. With
// alpha the values run from 128 to 151, so no pixel is opaque and an encoder cannot drop the
// channel unnoticed.
QImage picture(bool alpha)
{
    QImage image(24, 16, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 10, y * 15, (x * y) % 256, alpha ? 128 + x : 255));
    }
    return image;
}

// A quality of -1 leaves the choice to Qt's encoder. The format is named because a buffer has no
// file suffix to take it from. A failed write is reported here but does not stop the test, which
// then meets whatever bytes were written.
QByteArray encoded(const char* format, int quality = -1, bool alpha = false, bool icc = false)
{
    QImage image = picture(alpha);
    if (icc)
        image.setColorSpace(QColorSpace::SRgb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// The bytes after ExifTool wrote the tags given.
QByteArray withExiftool(const QByteArray& bytes, const char* extension, const QStringList& tags)
{
    // ExifTool edits a real file, so the bytes pass through a temporary directory that is deleted
    // on return, after the result has been read. The extension must fit the bytes.
    QTemporaryDir dir;
    const QString path = testWriteFile(dir.path(), QStringLiteral("p.") + extension, bytes);
    QProcess p;
    p.start("exiftool", QStringList{"-q", "-overwrite_original"} + tags + QStringList{path});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return testReadFile(path);
}

// ExifTool's warnings but those of tags that the Exif standard calls
// required (resolution, colour space ...), which no peer adds with a date.
QStringList warnings(const QString& path)
{
    QProcess p;
    // With -validate ExifTool also checks the structure of the metadata, -a keeps repeated
    // warnings and -s3 prints the values without tag names, one per line, which is what the loop
    // below splits.
    p.start("exiftool", {"-validate", "-warning", "-a", "-s3", path});
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList kept;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // The first line counts them ("3 Warnings", "OK").
        if (!line.contains("Missing required") && !line.contains(QRegularExpression("^(\\d+ Warnings?|OK)")))
            kept << line;
    }
    return kept;
}

// The pieces of a file a rewrite must keep, each as it lies: a JPEG's
// segments and its scan, a PNG's chunks, a WebP's chunks; the metadata's own
// piece (Exif, and WebP's VP8X, whose flags change) left out.
QList<QByteArray> keptPieces(const QByteArray& file, FileKind::Kind kind)
{
    // The walk trusts the lengths in the file, so it suits only well-formed files such as those
    // the test makes. A kind without a branch, TIFF among them, gives an empty list; for TIFF the
    // test looks at the replaced ranges instead.
    QList<QByteArray> pieces;
    if (kind == FileKind::Jpeg) {
        // Starts behind the two bytes of the SOI marker and stops at SOS (0xDA), the first marker
        // whose data goes on beyond its length field.
        qsizetype at = 2;
        while (at + 4 <= file.size() && uchar(file[at + 1]) != 0xDA) {
            // A segment's length counts its own two bytes but not the marker, so a JFIF APP0 with
            // length 16 takes 18 bytes in the file.
            const qsizetype length = qFromBigEndian<uint16_t>(file.constData() + at + 2);
            const QByteArray segment = file.mid(at, 2 + length);
            // XMP lies in an APP1 segment as well; the name at offset 4, behind marker and length,
            // tells the two apart, so XMP is still compared.
            if (!(segment.startsWith("\xFF\xE1") && segment.mid(4, 4) == "Exif"))
                pieces << segment;
            at += 2 + length;
        }
        // Everything from SOS to the end of the file is one piece, since compressed scan data has
        // no length to step over.
        pieces << file.mid(at);
    } else if (kind == FileKind::Png) {
        // Chunks start after the 8-byte signature. The stored length counts the data alone; 4
        // bytes each of length, type and CRC make up the other 12, so an IEND of length 0 takes 12
        // bytes.
        for (qsizetype at = 8; at + 12 <= file.size();) {
            const qsizetype length = qFromBigEndian<uint32_t>(file.constData() + at);
            if (file.mid(at + 4, 4) != "eXIf")
                pieces << file.mid(at, length + 12);
            at += length + 12;
        }
    } else if (kind == FileKind::WebP) {
        // The first chunk follows "RIFF", the file size and "WEBP", 12 bytes in all. The file size
        // is not compared, since it has to grow with the rewrite.
        for (qsizetype at = 12; at + 8 <= file.size();) {
            const qsizetype length = qFromLittleEndian<uint32_t>(file.constData() + at + 4);
            const QByteArray type = file.mid(at, 4);
            // A chunk of odd length is followed by a padding byte that its length leaves out: 5
            // bytes of data take 8 + 5 + 1 = 14 bytes. Without the length % 2 the walk would go
            // out of step at the first odd chunk.
            if (type != "EXIF" && type != "VP8X")
                pieces << file.mid(at, 8 + length + length % 2);
            at += 8 + length + length % 2;
        }
    }
    return pieces;
}

// A big-endian grey TIFF of 4 x 2 pixels whose strip comes before IFD0.
QByteArray bigEndianTiff()
{
    const auto be16 = [](uint16_t v) { return testBE(v, 2); };
    const auto be32 = [](uint32_t v) { return testBE(v, 4); };
    const auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
        // A SHORT (type 3) sits at the start of the 4-byte value field, so in big-endian order its
        // two bytes come first and two zero bytes fill the rest. Any other type here is written as
        // a LONG.
        return be16(tag) + be16(type) + be32(1) + (type == 3 ? be16(uint16_t(value)) + be16(0) : be32(value));
    };
    // The header takes 8 bytes and the strip 8 more, which puts IFD0 at offset 16.
    QByteArray tiff = "MM" + be16(42) + be32(16);
    // Eight grey samples, one byte each, are the whole 4 x 2 picture at offset 8, the place that
    // tag 273 names below.
    tiff += QByteArray::fromHex("10406080a0c0e0ff");
    tiff += be16(8);
    // Entries must stand in ascending order of their tags, and their number must match the 8
    // written just before. Tag 279, the strip's byte count, is 4 * 2 = 8.
    tiff += entry(256, 3, 4) + entry(257, 3, 2) + entry(258, 3, 8) + entry(259, 3, 1) + entry(262, 3, 1)
        + entry(273, 4, 8) + entry(278, 3, 2) + entry(279, 4, 8);
    // The zero ends the chain of directories: IFD0 is the only one.
    return tiff + be32(0);
}

// A HEIF of one coded item and no Exif, its iloc of the version and field
// widths given; the coded bytes in an mdat before or after the meta box.
QByteArray heifWithoutExif(bool metaFirst, uint8_t ilocVersion, unsigned offsetSize, unsigned baseSize)
{
    // With a 4-byte brand, a 4-byte version and two compatible brands the box is 8 + 16 = 24 bytes
    // long, so coded bytes in an mdat right behind it start at 32.
    const QByteArray ftyp = testBox("ftyp", "heic" + testBE(0, 4) + "mif1heic");
    const QByteArray hdlr = testFullBox("hdlr", 0, testBE(0, 4) + "pict" + QByteArray(12, '\0') + '\0');
    const QByteArray pitm = testFullBox("pitm", 0, testBE(1, 2));
    // The item entry is 21 bytes long: 12 of box header with version and flags, 2 for the item
    // number, 2 for the protection index, 4 for the type and 1 for the empty name. One refusal
    // case searches for that size, 0x15, so a change to this entry must be carried over there.
    const QByteArray iinf = testFullBox("iinf", 0, testBE(1, 2) + testFullBox("infe", 2, testBE(1, 2) + testBE(0, 2) + "hvc1" + '\0'));
    // Since 7 is odd, the 64 bytes all differ even after wrapping at 256, so an item read from one
    // byte too far cannot look right.
    QByteArray coded;
    for (int i = 0; i < 64; ++i)
        coded += char(i * 7);
    const QByteArray mdat = testBox("mdat", coded);
    // The position of the coded bytes goes into the base offset if that field has a width,
    // otherwise into the extent's offset, and the other one is zero. With both widths 0 the
    // position cannot be stored at all, which is what the refusal case without offset fields
    // needs.
    const auto iloc = [&](uint64_t at) {
        const uint64_t base = baseSize ? at : 0;
        const uint64_t offset = baseSize ? 0 : at;
        // Two packed bytes come first: the widths of offset and length, then the width of the base
        // with no index field. An offset width of 4 gives 0x44. Version 2 widens the item count
        // and item number from 2 to 4 bytes, and versions 1 and 2 add two bytes for the
        // construction method, here 0, meaning offsets into the file.
        QByteArray payload = testBE(offsetSize << 4 | 4, 1) + testBE(baseSize << 4, 1) + testBE(1, ilocVersion < 2 ? 2 : 4)
            + testBE(1, ilocVersion < 2 ? 2 : 4) + (ilocVersion ? testBE(0, 2) : QByteArray()) + testBE(0, 2)
            + testBE(base, int(baseSize)) + testBE(1, 2) + testBE(offset, int(offsetSize)) + testBE(uint64_t(coded.size()), 4);
        return testFullBox("iloc", ilocVersion, payload);
    };
    const auto meta = [&](uint64_t at) { return testFullBox("meta", 0, hdlr + pitm + iloc(at) + iinf); };
    // The mdat directly follows ftyp, so its contents start 8 bytes, the length of a box header,
    // after the end of ftyp.
    if (!metaFirst)
        return ftyp + mdat + meta(uint64_t(ftyp.size()) + 8);
    // With the meta box first, the position depends on the box's own size. The fields have fixed
    // widths, so a box built for position 0 has the final size and serves only to be measured.
    const QByteArray sized = meta(0);
    return ftyp + meta(uint64_t(ftyp.size() + sized.size()) + 8) + mdat;
}

// The bytes of every item ExifTool finds in the file, by its item number,
// from where its iloc places them ("Item 1: const_meth=0 base=0x251
// offset=0x0 len=0x33"); the Exif item and items in idat left out.
std::map<int, QByteArray> heifItems(const QString& path)
{
    // Works in two passes over one listing: item types first, then places, because the second pass
    // has to know which item is the Exif one. The bytes come from the file itself, cut out at the
    // places ExifTool reports.
    QProcess p;
    p.start("exiftool", {"-v2", path});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QByteArray file = testReadFile(path);
    const QString listing = QString::fromUtf8(p.readAllStandardOutput());
    std::map<int, QString> types;
    static const QRegularExpression type(R"(Item (\d+): Type=(\S+))");
    for (auto m = type.globalMatch(listing); m.hasNext();) {
        const auto found = m.next();
        types[found.captured(1).toInt()] = found.captured(2);
    }
    std::map<int, QByteArray> items;
    // The construction method may be 0 or blank. An item stored in idat has method 1, which does
    // not match and so drops out.
    static const QRegularExpression place(R"(Item (\d+): const_meth=0? base=0x([0-9a-f]+) offset=0x([0-9a-f]+) len=0x([0-9a-f]+))");
    for (auto m = place.globalMatch(listing); m.hasNext();) {
        const auto found = m.next();
        const int item = found.captured(1).toInt();
        if (types[item] == "Exif")
            continue;
        // The numbers are hexadecimal and the position is base plus offset: base 0x251, offset 0x0
        // and length 0x33 give the 51 bytes from 593 on.
        const qsizetype at = found.captured(2).toLongLong(nullptr, 16) + found.captured(3).toLongLong(nullptr, 16);
        items[item] = file.mid(at, found.captured(4).toLongLong(nullptr, 16));
    }
    return items;
}

// The file is made by a function so that encoders and ExifTool run inside the test that needs
// them, not while the table is built. The fields in held decide two things: they must be missing
// from the list of added fields, and they must read the same before and after.
struct AdditionCase {
    const char* name;
    const char* extension;
    FileKind::Kind kind;
    std::function<QByteArray()> make;
    std::vector<Field> held; // what the photo holds already
};

// Sets one of the nine dates, so that adding has to respect it, and an XMP title that the test
// compares before and after.
const QStringList partialTags = {"-DateTimeOriginal=2001:02:03 04:05:06", "-ExposureTime=1/100",
                                 "-XMP-dc:Title=Kept"};

// Each row is another starting point for the rewrite: no Exif at all, Exif without dates, or Exif
// with some of them. To drop the JPEG's APP0, its length is read at byte 4, behind SOI and marker,
// and 2 is added for the marker: length 16 removes 18 bytes. Qt's WebP writer encodes losslessly
// at quality 100. The HEIFs built here vary the iloc version, the field that holds the position
// and the order of meta and mdat, since bytes that move must be followed in each layout.
const AdditionCase additionCases[] = {
    {"jpeg with JFIF and ICC, no Exif", "jpg", FileKind::Jpeg, [] { return encoded("jpeg", 90, false, true); }, {}},
    {"jpeg without APP0", "jpg", FileKind::Jpeg,
     [] {
         QByteArray jpeg = encoded("jpeg", 90);
         const qsizetype app0 = qFromBigEndian<uint16_t>(jpeg.constData() + 4);
         return jpeg.remove(2, 2 + app0);
     },
     {}},
    {"jpeg with IFD0 only and XMP", "jpg", FileKind::Jpeg,
     [] { return withExiftool(encoded("jpeg", 90), "jpg", {"-Make=Cam", "-XMP-dc:Title=Kept"}); }, {}},
    {"jpeg with some dates", "jpg", FileKind::Jpeg,
     [] { return withExiftool(encoded("jpeg", 90, false, true), "jpg", partialTags); },
     {AddedDates::DateTimeOriginal}},
    {"little-endian tiff", "tif", FileKind::Tiff, [] { return encoded("tiff"); }, {}},
    {"big-endian tiff, strip before IFD0", "tif", FileKind::Tiff, bigEndianTiff, {}},
    {"tiff with an Exif IFD", "tif", FileKind::Tiff,
     [] { return withExiftool(encoded("tiff"), "tif", {"-ExposureTime=1/100", "-ModifyDate=2001:02:03 04:05:07"}); },
     {AddedDates::DateTime}},
    {"png without eXIf", "png", FileKind::Png, [] { return encoded("png", -1, true, true); }, {}},
    {"png with eXIf", "png", FileKind::Png, [] { return withExiftool(encoded("png"), "png", partialTags); },
     {AddedDates::DateTimeOriginal}},
    {"lossy webp (VP8)", "webp", FileKind::WebP, [] { return encoded("webp", 80); }, {}},
    {"lossless webp (VP8L)", "webp", FileKind::WebP, [] { return encoded("webp", 100, true); }, {}},
    {"webp with VP8X and XMP", "webp", FileKind::WebP,
     [] { return withExiftool(encoded("webp", 80, true), "webp", {"-XMP-dc:Title=Kept"}); }, {}},
    {"webp with EXIF", "webp", FileKind::WebP,
     [] { return withExiftool(encoded("webp", 80), "webp", partialTags); }, {AddedDates::DateTimeOriginal}},
    {"heic with an Exif item", "heic", FileKind::Heif, [] { return testReadFile(testContainerFixture("a.heic")); },
     {AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized, AddedDates::DateTime}},
    {"heic whose Exif item was emptied", "heic", FileKind::Heif,
     [] { return withExiftool(testReadFile(testContainerFixture("a.heic")), "heic", {"-exif:all="}); }, {}},
    {"avif with an Exif item", "avif", FileKind::Avif, [] { return testReadFile(testContainerFixture("a.avif")); },
     {AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized, AddedDates::DateTime}},
    {"heic of 64-bit offsets", "heic", FileKind::Heif, [] { return testReadFile(testContainerFixture("iloc64.heic")); },
     {AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized, AddedDates::DateTime}},
    {"heic without Exif, base offsets", "heic", FileKind::Heif, [] { return heifWithoutExif(true, 1, 0, 4); }, {}},
    {"heic without Exif, extent offsets", "heic", FileKind::Heif, [] { return heifWithoutExif(true, 0, 4, 0); },
     {}},
    {"heic without Exif, iloc version 2", "heic", FileKind::Heif, [] { return heifWithoutExif(true, 2, 8, 0); },
     {}},
    {"heic without Exif, meta after mdat", "heic", FileKind::Heif, [] { return heifWithoutExif(false, 1, 4, 0); },
     {}},
};

class DateAdditionFormats : public ::testing::TestWithParam<AdditionCase> {};

// Every case goes through the same steps: make the file, add all nine dates, compare what ExifTool
// reads before and after, compare the image data by the means its format allows, undo the change,
// read the dates with the program's own reader and finally add again. All later steps use the same
// original and rewritten bytes, so a missing result ends the test at once.
TEST_P(DateAdditionFormats, AddedReadBackSamePixelsOtherBytesKeptAndUndone)
{
    const AdditionCase& c = GetParam();
    const QByteArray original = c.make();
    ASSERT_FALSE(original.isEmpty());
    QString reason;
    const auto addition = DateAdditions::withAddedDates(original, c.kind, allDates(), &reason);
    ASSERT_TRUE(addition) << reason.toStdString();

    // The fields are expected in the order of their numbers, so the comparison also fixes the
    // order in which added lists them.
    std::vector<Field> expected;
    for (int i = 0; i < AddedDates::fieldCount; ++i) {
        if (std::find(c.held.begin(), c.held.end(), Field(i)) == c.held.end())
            expected.push_back(Field(i));
    }
    EXPECT_EQ(addition->added, expected);

    QTemporaryDir dir;
    const QString before = testWriteFile(dir.path(), QStringLiteral("before.") + c.extension, original);
    const QString after = testWriteFile(dir.path(), QStringLiteral("after.") + c.extension, addition->bytes);
    const QJsonObject tags = testExiftoolGroups(after, {"-exif:all", "-xmp:all"});
    const QJsonObject oldTags = testExiftoolGroups(before, {"-exif:all", "-xmp:all"});
    // A date the photo held must keep its value while the others get the new ones. In the JPEG
    // with some dates, DateTimeOriginal stays 2001:02:03 04:05:06 and CreateDate becomes
    // 2023:07:14 15:02:01.
    for (const auto& [field, name] : exiftoolNames) {
        SCOPED_TRACE(name.first.toStdString());
        const bool held = std::find(c.held.begin(), c.held.end(), field) != c.held.end();
        // Goes through QVariant because a text such as "5" can arrive as a JSON number, for which
        // QJsonValue::toString would give an empty string.
        EXPECT_EQ(tags.value(name.first).toVariant().toString(), held ? oldTags.value(name.first).toVariant().toString() : name.second);
    }
    EXPECT_EQ(tags.value("XMP-dc:Title"), oldTags.value("XMP-dc:Title"));
    // Only new warnings count: one that the original already draws is accepted.
    const QStringList oldWarnings = warnings(before);
    for (const QString& warning : warnings(after))
        EXPECT_TRUE(oldWarnings.contains(warning)) << warning.toStdString();

    if (FileKind::isIsoBaseMedia(c.kind)) {
        // The coded images are found where they now lie, byte for byte.
        const auto items = heifItems(before);
        // If the listing were not understood, both maps would be empty and equal, and the
        // comparison below would pass without comparing anything.
        EXPECT_FALSE(items.empty());
        EXPECT_EQ(heifItems(after), items);
    } else {
        const QImage oldPicture = QImage::fromData(original);
        // Two null images are equal, so a picture that cannot be decoded must stop the test here.
        ASSERT_FALSE(oldPicture.isNull());
        EXPECT_EQ(QImage::fromData(addition->bytes), oldPicture);
        EXPECT_EQ(keptPieces(addition->bytes, c.kind), keptPieces(original, c.kind));
    }
    if (c.kind == FileKind::Tiff) {
        // Strips and directories stay where they are: only a pointer of 4
        // bytes changes, and the rest is appended.
        ASSERT_EQ(addition->replaced.size(), 2u);
        EXPECT_EQ(addition->replaced[0].original.size(), 4);
        // An offset equal to the old file size, with no original bytes, marks a pure append.
        EXPECT_EQ(addition->replaced[1].offset, uint64_t(original.size()));
        EXPECT_TRUE(addition->replaced[1].original.isEmpty());
    }
    EXPECT_EQ(ByteSplices::restore(addition->bytes, addition->replaced), original);

    // The program reads the dates it added.
    auto source = ByteSource::fromBytes(addition->bytes);
    ImageFile photo;
    // The search for the Exif data comes before the source is handed over as the image data, and
    // it must succeed for the dates below to be read.
    ASSERT_TRUE(photo.searchImageDataAndMakeExifObject(source));
    photo.setImageData(source);
    // Checked only where every date is new; a photo that held some keeps its own values, which
    // ExifTool's reading has covered above.
    if (c.held.empty()) {
        EXPECT_EQ(photo.originalDateTimeOriginalString(), "2023:07:14 15:02:00");
        EXPECT_EQ(photo.originalDateTimeDigitizedString(), "2023:07:14 15:02:01");
    }

    // A second addition finds nothing missing: the photo is then changed in place.
    const auto again = DateAdditions::withAddedDates(addition->bytes, c.kind, allDates(), &reason);
    // Nothing to add is a result, not a refusal: the returned value exists, its list of fields is
    // empty and its bytes are null, not a copy of the file.
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->added.empty());
    EXPECT_TRUE(again->bytes.isNull());
}

// Google Test allows only letters, digits and underscores in these names, so case names with
// spaces and brackets are passed through testNameOf.
INSTANTIATE_TEST_SUITE_P(Formats, DateAdditionFormats, ::testing::ValuesIn(additionCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

// With one field set, the rewrite must not fill in related dates: neither ModifyDate nor
// CreateDate may appear. Passing a null reason shows that a caller need not ask for one.
TEST(DateAdditions, OnlyTheFieldsAskedForAreAdded)
{
    AddedDates dates;
    ASSERT_TRUE(dates.set(AddedDates::DateTimeOriginal, "1999:12:31 23:59:59"));
    const auto addition = DateAdditions::withAddedDates(encoded("jpeg", 90), FileKind::Jpeg, dates, nullptr);
    ASSERT_TRUE(addition);
    EXPECT_EQ(addition->added, std::vector<Field>{AddedDates::DateTimeOriginal});
    QTemporaryDir dir;
    const QJsonObject tags = testExiftoolGroups(testWriteFile(dir.path(), "a.jpg", addition->bytes), {"-exif:all"});
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal").toString(), "1999:12:31 23:59:59");
    EXPECT_FALSE(tags.contains("IFD0:ModifyDate"));
    EXPECT_FALSE(tags.contains("ExifIFD:CreateDate"));
}

// Covers each form by near misses: a day that February lacks, the wrong separators, hour 24,
// missing seconds, an offset without colon or beyond a day, and sub-seconds that are empty, hold a
// letter or have ten digits, one more than allDates uses with success.
TEST(DateAdditions, TextsNotOfTheFieldsFormAreRefused)
{
    AddedDates dates;
    for (const auto& [field, text] : std::vector<std::pair<Field, QByteArray>>{
             {AddedDates::DateTimeOriginal, "2023:02:30 10:00:00"},
             {AddedDates::DateTimeOriginal, "2023-07-14 10:00:00"},
             {AddedDates::DateTime, "2023:07:14 24:00:00"},
             {AddedDates::DateTime, "2023:07:14 10:00"},
             {AddedDates::OffsetTime, "+0200"},
             {AddedDates::OffsetTime, "+25:00"},
             {AddedDates::SubSecTime, ""},
             {AddedDates::SubSecTime, "12a"},
             {AddedDates::SubSecTime, "1234567890"},
         }) {
        EXPECT_FALSE(dates.set(field, text)) << text.constData();
    }
    // A refused text must leave no trace, or an empty or malformed field could be written later.
    EXPECT_TRUE(dates.isEmpty());
}

// The expected reason is a function, called when the test compares it and not while the table is
// built.
struct RefusalCase {
    const char* name;
    FileKind::Kind kind;
    std::function<QByteArray()> make;
    std::function<QString()> reason;
};

// Several rows damage a good file by replacing a box's size. The patterns hold zero bytes and so
// need their explicit lengths. The mdat size 0x48 is 8 + 64 coded bytes. The reference size 0x0e
// is 8 bytes of header and three 2-byte fields. In that row the Exif item's type is also changed,
// so that no Exif item is found. A pattern that no longer matched would leave the file good, and
// the test would fail because the dates were added. The PNG cut at 40 bytes keeps the signature
// and IHDR, 33 bytes, and 7 bytes of the next chunk.
const RefusalCase refusalCases[] = {
    {"heic with a movie box", FileKind::Heif,
     [] { return heifWithoutExif(true, 1, 4, 0) + testBox("moov", QByteArray(8, '\0')); },
     AdditionTexts::notInThisHeif},
    {"heic whose last box runs to the end", FileKind::Heif,
     [] { return heifWithoutExif(true, 1, 4, 0).replace(QByteArray("\0\0\0\x48mdat", 8), QByteArray("\0\0\0\0mdat", 8)); },
     AdditionTexts::notInThisHeif},
    // An entry of size 0 runs to the end of its list: the item entry or
    // reference appended after it would lie inside it, unread.
    {"heic whose last item entry runs to the end", FileKind::Heif,
     [] { return heifWithoutExif(true, 1, 4, 0).replace(QByteArray("\0\0\0\x15infe", 8), QByteArray("\0\0\0\0infe", 8)); },
     AdditionTexts::notInThisHeif},
    {"heic whose last reference runs to the end", FileKind::Heif,
     [] {
         return testReadFile(testContainerFixture("a.heic"))
             .replace(QByteArray("\0\x03\0\0Exif", 8), QByteArray("\0\x03\0\0Exix", 8))
             .replace(QByteArray("\0\0\0\x0e" "cdsc\0\x04", 10), QByteArray("\0\0\0\0cdsc\0\x04", 10));
     },
     AdditionTexts::notInThisHeif},
    {"heic without offset fields", FileKind::Heif, [] { return heifWithoutExif(true, 1, 0, 0); },
     AdditionTexts::notInThisHeif},
    {"heic without a meta box", FileKind::Heif, [] { return testBox("ftyp", "heic" + testBE(0, 4)) + testBox("mdat", "x"); },
     AdditionTexts::unreadable},
    {"movie", FileKind::Movie, [] { return testReadFile(testContainerFixture("a.mp4")); }, AdditionTexts::neverRewritten},
    {"cr3", FileKind::Cr3, [] { return testReadFile(testContainerFixture("a.cr3")); }, AdditionTexts::neverRewritten},
    {"jpeg cut before its scan", FileKind::Jpeg, [] { return encoded("jpeg", 90).left(40); },
     AdditionTexts::unreadable},
    {"jpeg segment longer than the file", FileKind::Jpeg, [] { return QByteArray::fromHex("ffd8ffe1ffff4578"); },
     AdditionTexts::unreadable},
    {"jpeg Exif whose IFD0 lies outside", FileKind::Jpeg,
     [] { return QByteArray::fromHex("ffd8ffe100104578696600004d4d002a00ffffffffda"); }, AdditionTexts::unreadable},
    {"jpeg Exif pointer of a wrong type", FileKind::Jpeg,
     [] {
         return QByteArray::fromHex("ffd8ffe1001c45786966000049492a000800000001006987020001000000080000000000ffda");
     },
     AdditionTexts::unreadable},
    {"png whose chunk lies", FileKind::Png, [] { return encoded("png").left(40); }, AdditionTexts::unreadable},
    {"png without IDAT", FileKind::Png, [] { return QByteArray("\x89PNG\r\n\x1A\n", 8); }, AdditionTexts::unreadable},
    {"webp of an unknown bitstream", FileKind::WebP,
     [] { return QByteArray("RIFF\x0c\0\0\0WEBPABCD\0\0\0\0", 20); }, AdditionTexts::unreadable},
    {"tiff of another magic", FileKind::Tiff, [] { return QByteArray::fromHex("49495500080000000000"); },
     AdditionTexts::unreadable},
    {"bigtiff", FileKind::BigTiff, [] { return QByteArray::fromHex("49492b0008000000"); }, AdditionTexts::unreadable},
};

class DateAdditionRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal must give no result and exactly the reason of its row, so a file turned away on other
// grounds than intended fails the test.
TEST_P(DateAdditionRefusals, GiveTheirReason)
{
    const RefusalCase& c = GetParam();
    const QByteArray file = c.make();
    ASSERT_FALSE(file.isEmpty());
    QString reason;
    EXPECT_FALSE(DateAdditions::withAddedDates(file, c.kind, allDates(), &reason));
    EXPECT_EQ(reason, c.reason());
}

INSTANTIATE_TEST_SUITE_P(Files, DateAdditionRefusals, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

TEST(DateAdditions, ExifThatWouldOutgrowItsSegmentIsRefused)
{
    // An Exif APP1 of nearly 64 KB: its structure has no room for more.
    QByteArray tiff = TiffAppender::fresh(AddedDates(), nullptr);
    // Pads the structure to 65517 bytes. With the length field and the Exif name, 8 bytes, the
    // segment's length is 65525, only 10 below the most that 16 bits can hold, while a single
    // further IFD entry takes 12.
    tiff += QByteArray(0xFFFF - 8 - tiff.size() - 10, '\0');
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe1") + testBE(uint64_t(tiff.size() + 8), 2)
        + QByteArray("Exif\0\0", 6) + tiff + QByteArray::fromHex("ffda");
    QString reason;
    EXPECT_FALSE(DateAdditions::withAddedDates(jpeg, FileKind::Jpeg, allDates(), &reason));
    EXPECT_EQ(reason, AdditionTexts::tooLarge());
}

// The kind alone does not decide: NEF and DNG have the kind Tiff here just as scan.tif does, and
// only the file name tells them apart. The suffix in capitals must count as well.
TEST(DateAdditions, RawsAndMoviesGoToTheirSidecar)
{
    EXPECT_TRUE(DateAdditions::rewrites(FileKind::Jpeg, "a.jpg"));
    EXPECT_TRUE(DateAdditions::rewrites(FileKind::Tiff, "scan.tif"));
    EXPECT_TRUE(DateAdditions::rewrites(FileKind::Heif, "a.heic"));
    EXPECT_FALSE(DateAdditions::rewrites(FileKind::Tiff, "a.NEF"));
    EXPECT_FALSE(DateAdditions::rewrites(FileKind::Tiff, "a.dng"));
    EXPECT_FALSE(DateAdditions::rewrites(FileKind::Movie, "a.mov"));
    EXPECT_FALSE(DateAdditions::rewrites(FileKind::Cr3, "a.cr3"));
    EXPECT_FALSE(DateAdditions::rewrites(FileKind::Raf, "a.raf"));
}

// A splice names an offset in the original, the bytes expected there and those that take their
// place; an empty expectation inserts and an empty replacement deletes.
TEST(ByteSplices, RestoreRefusesAFileOfAnotherLength)
{
    const QByteArray original = "0123456789";
    const std::vector<ByteSplice> splices = {{2, "23", "abcd"}, {5, "", "X"}, {8, "89", ""}};
    // Piece by piece: "01" is kept, "23" becomes "abcd", "4" is kept, "X" goes in before the 5,
    // "567" is kept and "89" is dropped. Ten bytes become 10 + 2 + 1 - 2 = 11.
    const auto rewritten = ByteSplices::apply(original, splices);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(*rewritten, "01abcd4X567");
    const auto ranges = ByteSplices::replacedRanges(splices);
    EXPECT_EQ(ByteSplices::restore(*rewritten, ranges), original);
    // The ranges fit only the file they were made for; a shortened one gives no result instead of
    // wrongly restored bytes.
    EXPECT_FALSE(ByteSplices::restore(rewritten->left(4), ranges));
    EXPECT_FALSE(ByteSplices::apply(original, {{5, "", "X"}, {2, "23", "ab"}})); // out of order
    EXPECT_FALSE(ByteSplices::apply(original, {{2, "xx", "ab"}}));               // not what the file holds
}

} // namespace
} // namespace chronoscribe
