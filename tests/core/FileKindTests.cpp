/*
 * Checks how a file's kind is decided from its first bytes and its size, and how a name's
 * extension serves as a filter. Heads are built in memory or cut from fixture files and handed to
 * FileKind::kindOfHead, which gets no name. hasKnownExtension is tested apart from it and gets
 * nothing but the name.
 */
#include "formats/FileKind.h"

#include "TestContainers.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// A fileSize of 0 stands for the length of the head, so a row describes a complete tiny file. A
// smaller size hides bytes: a 3-byte JPEG magic in a file of 2 bytes is Unknown.
FileKind::Kind kindOf(const QByteArray& head, uint64_t fileSize = 0)
{
    return FileKind::kindOfHead(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()),
                                fileSize ? fileSize : uint64_t(head.size()));
}

// The payload is the major brand, four zero bytes and the compatible brands run together, 4
// characters each: "mif1heic" is two brands.
QByteArray ftyp(const QByteArray& major, const QByteArray& compatible)
{
    return testBox("ftyp", major + testBE(0, 4) + compatible);
}
}

// The kind need not follow the major brand: mif1 with avif among the compatible brands is Avif,
// and an unknown zzzz with mp42 is Movie.
TEST(FileKind, ContentDecides)
{
    struct Case {
        const char* what;
        QByteArray head;
        FileKind::Kind kind;
    };
    // Heads with zero bytes inside need an explicit length, or they would end at the first zero.
    // The two broken ftyp rows have 16 bytes: one claims 4096, more than the file, and one claims
    // 8, which leaves no room for the brands.
    const Case cases[] = {
        {"JPEG", QByteArray("\xFF\xD8\xFF\xE1", 4), FileKind::Jpeg},
        {"TIFF little-endian", QByteArray("II*\0\x08\0\0\0", 8), FileKind::Tiff},
        {"TIFF big-endian", QByteArray("MM\0*\0\0\0\x08", 8), FileKind::Tiff},
        {"BigTIFF little-endian", QByteArray("II+\0\x08\0\0\0", 8), FileKind::BigTiff},
        {"BigTIFF big-endian", QByteArray("MM\0+\0\x08\0\0", 8), FileKind::BigTiff},
        {"ORF IIRO", QByteArray("IIRO\x08\0\0\0", 8), FileKind::Orf},
        {"ORF IIRS", QByteArray("IIRS\x08\0\0\0", 8), FileKind::Orf},
        {"ORF MMOR", QByteArray("MMOR\0\0\0\x08", 8), FileKind::Orf},
        {"RW2", QByteArray("IIU\0\x08\0\0\0", 8), FileKind::Rw2},
        {"RAF", QByteArray("FUJIFILMCCD-RAW 0201"), FileKind::Raf},
        {"PNG", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16), FileKind::Png},
        {"WebP", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), FileKind::WebP},
        {"WAVE is no WebP", QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16), FileKind::Unknown},
        {"HEIC", ftyp("heic", "mif1heic"), FileKind::Heif},
        {"HEIF by mif1 alone", ftyp("mif1", "mif1miaf"), FileKind::Heif},
        {"AVIF", ftyp("avif", "mif1avifmiaf"), FileKind::Avif},
        {"AVIF under mif1", ftyp("mif1", "mif1avif"), FileKind::Avif},
        {"CR3", ftyp("crx ", "crx isom"), FileKind::Cr3},
        {"QuickTime", ftyp("qt  ", "qt  "), FileKind::Movie},
        {"MP4", ftyp("isom", "isomiso2mp41"), FileKind::Movie},
        {"M4V", ftyp("M4V ", "M4V M4A mp42isom"), FileKind::Movie},
        {"3GP", ftyp("3gp4", "3gp4isom"), FileKind::Movie},
        {"unknown major, movie compatible", ftyp("zzzz", "mp42"), FileKind::Movie},
        {"audio only", ftyp("M4A ", "M4A "), FileKind::Unknown},
        {"QuickTime without ftyp", testBox("moov", QByteArray(8, '\0')), FileKind::Movie},
        {"ftyp larger than the file", testBE(0x1000, 4) + "ftypheic" + testBE(0, 4), FileKind::Unknown},
        {"ftyp smaller than its fields", testBE(8, 4) + "ftypheic" + testBE(0, 4), FileKind::Unknown},
        {"a text file", QByteArray("hello, world\n"), FileKind::Unknown},
        {"empty", QByteArray(), FileKind::Unknown},
        {"cut JPEG magic", QByteArray("\xFF\xD8", 2), FileKind::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kindOf(c.head), c.kind) << c.what << " gave " << FileKind::name(kindOf(c.head));
    // the head is never read beyond the file's size
    EXPECT_EQ(kindOf(QByteArray("\xFF\xD8\xFF", 3), 2), FileKind::Unknown);
}

TEST(FileKind, FixturesByContentWhateverTheirName)
{
    struct Case {
        const char* file;
        FileKind::Kind kind;
    };
    const Case cases[] = {
        {"a.heic", FileKind::Heif}, {"iloc64.heic", FileKind::Heif}, {"a.avif", FileKind::Avif},
        {"a.cr3", FileKind::Cr3},   {"a.mov", FileKind::Movie},      {"a.mp4", FileKind::Movie},
        {"a.png", FileKind::Png},   {"a.webp", FileKind::WebP},      {"a.raf", FileKind::Raf},
    };
    for (const Case& c : cases) {
        // The whole file is read for its true size; the decision sees at most headLength bytes,
        // and left returns everything when the file is shorter.
        const QByteArray file = testReadFile(testContainerFixture(c.file));
        const QByteArray head = file.left(FileKind::headLength);
        EXPECT_EQ(FileKind::kindOfHead(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()),
                                       uint64_t(file.size())),
                  c.kind)
            << c.file;
    }
}

TEST(FileKind, ExtensionsAreAFirstFilterInAnyCase)
{
    for (const char* name : {"a.JPG", "b.jpeg", "c.Tif",  "d.DNG",  "e.nef",  "f.CR2", "g.cr3",  "h.ORF",
                             "i.rw2", "j.RAF",  "k.heic", "l.HEIF", "m.avif", "n.PNG", "o.webp", "p.MOV",
                             "q.mp4", "r.M4V",  "s.3gp",  "t.arw",  "u.3FR",  "v.iiq", "w.hif"})
        EXPECT_TRUE(FileKind::hasKnownExtension(name)) << name;
    // Only the suffix after the last dot of the last path part counts: c.jpg.part ends in "part",
    // jpg has no dot, and /dir.jpg/e has its dot in a directory.
    for (const char* name : {"a.txt", "b", "jpg", "c.jpg.part", "d.", "/dir.jpg/e"})
        EXPECT_FALSE(FileKind::hasKnownExtension(name)) << name;
    // A name lowered before the lookup could not match an extension listed with a capital.
    for (const QString& e : FileKind::extensions())
        EXPECT_EQ(e, e.toLower());
}
