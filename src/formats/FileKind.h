#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace chronoscribe {

// What a file is, told by its first bytes. The name's extension is only a
// first filter for collecting files; the content decides.
namespace FileKind {
enum Kind {
    Unknown,
    Jpeg,
    Tiff,    // "II*\0" / "MM\0*": TIFF and the raws built on it (DNG, NEF, CR2, ARW ...)
    BigTiff, // "II+\0" / "MM\0+": 64-bit offsets, which the TIFF reader and the writer do not handle
    Orf,     // Olympus: "IIRO", "IIRS" or "MMOR" in place of TIFF's magic
    Rw2,     // Panasonic: "IIU\0"
    Raf,     // Fujifilm: a header pointing at an embedded JPEG
    Heif,    // ISO base media file with HEIF brands
    Avif,
    Cr3,   // ISO base media file of Canon ("crx ")
    Movie, // QuickTime or MP4-family movie
    Png,
    WebP,
};

// How many leading bytes kindOfHead looks at, at most; fewer are fine when
// the file is shorter.
constexpr size_t headLength = 64;

// The kind of a file whose first headLength bytes (or all of them, when it
// is shorter) are given; fileSize is the whole file's length.
Kind kindOfHead(const uint8_t* head, size_t length, uint64_t fileSize);

// A TIFF structure from the first byte, with IFDs as in TIFF; only the
// magic number after the byte order differs between these kinds.
inline bool isTiffStructure(Kind kind)
{
    return kind == Tiff || kind == Orf || kind == Rw2;
}
inline bool isIsoBaseMedia(Kind kind)
{
    return kind == Heif || kind == Avif || kind == Cr3 || kind == Movie;
}

// A short English name of the kind, for logs and tests.
const char* name(Kind kind);

// The extensions, in lower case without the dot, of every kind of file
// the program reads.
const QStringList& extensions();
// True when the file name ends in one of extensions(), in any case.
bool hasKnownExtension(const QString& fileName);
// True for a known extension of a raw built on TIFF (DNG, NEF, CR2 ...),
// whose first directory need not describe a picture.
bool hasRawTiffExtension(const QString& fileName);

} // namespace FileKind

} // namespace chronoscribe
