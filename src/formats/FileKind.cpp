/*
 * Tells a file's kind from its leading bytes and filters file names by extension. kindOfHead
 * limits the length to the file's, tries the fixed signatures in turn, hands an ftyp box to
 * kindOfFtyp and leaves the looser test for old QuickTime files to the end. The extension checks
 * look at the name alone and share nothing with the content tests.
 */
#include "formats/FileKind.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace chronoscribe {

namespace {
bool startsWith(const uint8_t* head, size_t length, const char* magic, size_t magicLength, size_t at = 0)
{
    // The length test comes first so that memcmp stays inside head; the magic's length is passed
    // in because some signatures contain NUL bytes.
    return length >= at + magicLength && std::memcmp(head + at, magic, magicLength) == 0;
}

uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool isBrand(const uint8_t* brand, const char* name)
{
    // A brand is four bytes without a NUL, so shorter names are padded with spaces, as in "qt  ".
    return std::memcmp(brand, name, 4) == 0;
}

// The kind one brand names; Unknown for a brand that names none, or only the
// generic image brands (mif1, msf1) that the other brands then refine.
FileKind::Kind kindOfBrand(const uint8_t* brand)
{
    for (const char* b : {"heic", "heix", "heim", "heis", "hevc", "hevx", "heif"})
        if (isBrand(brand, b))
            return FileKind::Heif;
    for (const char* b : {"avif", "avis"})
        if (isBrand(brand, b))
            return FileKind::Avif;
    if (isBrand(brand, "crx "))
        return FileKind::Cr3;
    for (const char* b : {"qt  ", "isom", "iso2", "iso4", "iso5", "iso6", "mp41", "mp42", "M4V ", "M4VH", "M4VP",
                          "avc1", "MSNV", "XAVC", "3gp4", "3gp5", "3gp6", "3gp7", "3gs7", "3g2a", "3g2b", "3g2c"})
        if (isBrand(brand, b))
            return FileKind::Movie;
    return FileKind::Unknown;
}

// ftyp: size(4) "ftyp" major_brand(4) minor_version(4) compatible_brands(4 each).
// The major brand decides; when it is a generic one, the first compatible
// brand that names a kind does. A file that only claims the generic image
// brands is HEIF.
FileKind::Kind kindOfFtyp(const uint8_t* head, size_t length, uint64_t fileSize)
{
    const uint32_t boxSize = be32(head);
    // 16 bytes are the box header, major brand and minor version. The special sizes 0 and 1 of ISO
    // boxes fall below that and give Unknown.
    if (boxSize < 16 || boxSize > fileSize)
        return FileKind::Unknown;
    if (const auto kind = kindOfBrand(head + 8); kind != FileKind::Unknown)
        return kind;
    // The box may be longer than the bytes given, so the scan stops at the nearer end. A 32-byte
    // box with 64 bytes at hand has brands at 16, 20, 24 and 28.
    const size_t end = std::min<size_t>(boxSize, length);
    bool image = isBrand(head + 8, "mif1") || isBrand(head + 8, "msf1");
    for (size_t at = 16; at + 4 <= end; at += 4) {
        const auto kind = kindOfBrand(head + at);
        if (kind == FileKind::Heif || kind == FileKind::Avif)
            return kind;
        // A movie or CR3 brand counts only while no generic image brand has been seen. With major
        // brand mif1 and compatible brands isom and heic, isom is passed over and heic gives HEIF.
        if (kind != FileKind::Unknown && !image)
            return kind;
        image = image || isBrand(head + at, "mif1") || isBrand(head + at, "msf1");
    }
    return image ? FileKind::Heif : FileKind::Unknown;
}

// QuickTime movies from before ftyp begin with their movie or data box.
bool isBareQuickTime(const uint8_t* head, size_t length, uint64_t fileSize)
{
    if (length < 8)
        return false;
    const uint32_t boxSize = be32(head);
    // A size of 1 means that a 64-bit length follows the type, so it is let through although it is
    // smaller than a box header.
    if ((boxSize < 8 && boxSize != 1) || boxSize > fileSize)
        return false;
    for (const char* type : {"moov", "mdat", "wide", "pnot"})
        if (std::memcmp(head + 4, type, 4) == 0)
            return true;
    return false;
}
}

FileKind::Kind FileKind::kindOfHead(const uint8_t* head, size_t length, uint64_t fileSize)
{
    if (length > fileSize)
        length = size_t(fileSize);
    if (startsWith(head, length, "\xFF\xD8\xFF", 3))
        return Jpeg;
    if (startsWith(head, length, "II*\0", 4) || startsWith(head, length, "MM\0*", 4))
        return Tiff;
    // The six bytes include the 16-bit offset size, 8 in either byte order, so the version number
    // alone does not make a BigTIFF.
    if (startsWith(head, length, "II+\0\x08\0", 6) || startsWith(head, length, "MM\0+\0\x08", 6))
        return BigTiff;
    if (startsWith(head, length, "IIRO", 4) || startsWith(head, length, "IIRS", 4)
        || startsWith(head, length, "MMOR", 4))
        return Orf;
    if (startsWith(head, length, "IIU\0", 4))
        return Rw2;
    if (startsWith(head, length, "FUJIFILMCCD-RAW ", 16))
        return Raf;
    if (startsWith(head, length, "\x89PNG\r\n\x1A\n", 8))
        return Png;
    // Bytes 4 to 7 hold the RIFF size, which differs from file to file and is not compared.
    if (startsWith(head, length, "RIFF", 4) && startsWith(head, length, "WEBP", 4, 8))
        return WebP;
    // kindOfFtyp reads the major brand without a length check of its own, so the 16 bytes must be
    // assured here.
    if (startsWith(head, length, "ftyp", 4, 4))
        return length >= 16 ? kindOfFtyp(head, length, fileSize) : Unknown;
    if (isBareQuickTime(head, length, fileSize))
        return Movie;
    return Unknown;
}

const char* FileKind::name(Kind kind)
{
    switch (kind) {
    case Unknown:
        return "unknown";
    case Jpeg:
        return "JPEG";
    case Tiff:
        return "TIFF";
    case BigTiff:
        return "BigTIFF";
    case Orf:
        return "ORF";
    case Rw2:
        return "RW2";
    case Raf:
        return "RAF";
    case Heif:
        return "HEIF";
    case Avif:
        return "AVIF";
    case Cr3:
        return "CR3";
    case Movie:
        return "movie";
    case Png:
        return "PNG";
    case WebP:
        return "WebP";
    }
    // Reached only by a value outside the enum; with no default case above, compilers can warn
    // when a new kind has no name.
    return "unknown";
}

const QStringList& FileKind::extensions()
{
    static const QStringList list = {
        "jpg", "jpeg", "jpe",  "tif", "tiff", "dng", "nef",  "nrw", "cr2", "arw", "sr2",
        "srf", "pef",  "srw",  "3fr", "erf",  "mef", "mos",  "iiq", "orf", "rw2", "raf",
        "cr3", "heic", "heif", "hif", "avif", "png", "webp", "mov", "mp4", "m4v", "3gp",
    };
    return list;
}

bool FileKind::hasKnownExtension(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    // The suffix is what follows the last dot, so "a.b.NEF" is looked up as "NEF".
    return !suffix.isEmpty() && extensions().contains(suffix, Qt::CaseInsensitive);
}

bool FileKind::hasRawTiffExtension(const QString& fileName)
{
    // Of the raws in extensions(), raf and cr3 are left out because their files do not begin with
    // a TIFF structure.
    static const QStringList raws = {"dng", "nef", "nrw", "cr2", "arw", "sr2", "srf", "pef",
                                     "srw", "3fr", "erf", "mef", "mos", "iiq", "orf", "rw2"};
    const QString suffix = QFileInfo(fileName).suffix();
    return !suffix.isEmpty() && raws.contains(suffix, Qt::CaseInsensitive);
}

} // namespace chronoscribe
