/*
 * Turns the dates a photo lacks into byte edits, choosing the method by file kind. splices() only
 * plans them; withAddedDates() also applies them in memory and keeps the replaced pieces, so that
 * the rewrite can be undone. JPEG segments are walked here, while the other writable kinds go to
 * their own planners. Failure is nullopt, with a text in reason if the caller passed one. Success
 * with an empty added list means there is nothing to write.
 */
#include "formats/additions/DateAdditions.h"

#include "formats/additions/AdditionTexts.h"
#include "formats/additions/ChunkAdditions.h"
#include "formats/additions/HeifAddition.h"
#include "formats/additions/TiffAppender.h"

namespace chronoscribe {

namespace {
constexpr uint8_t markerSOS = 0xDA;
constexpr uint8_t markerEOI = 0xD9;
constexpr uint8_t markerAPP0 = 0xE0;
constexpr uint8_t markerAPP1 = 0xE1;
constexpr uint64_t maxSegment = 0xFFFF; // a JPEG segment's length field, itself included

// These markers carry no length field, so the walk must not read one after them.
bool isStandalone(uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

uint8_t byteAt(QByteArrayView file, uint64_t at)
{
    return uint8_t(file[qsizetype(at)]);
}

QByteArray app1(const QByteArray& exifHeader, const QByteArray& tiff)
{
    // The length counts its own two bytes but not the marker: 6 header bytes and 100 of TIFF give
    // 108.
    const auto length = uint16_t(2 + exifHeader.size() + tiff.size());
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return segment + exifHeader + tiff;
}

// Segments before the start of scan:
//   FF marker [length(2, big-endian, itself included) payload]
// with any number of FF fill bytes before a marker. The Exif APP1 is the
// first APP1 whose payload begins "Exif" (an XMP APP1 may come first), its
// TIFF header 6 bytes in.
std::optional<TiffAppender::Result> jpegAddition(QByteArrayView file, const AddedDates& dates, QString* reason)
{
    const auto fail = [&](const QString& why) -> std::optional<TiffAppender::Result> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const auto size = uint64_t(file.size());
    if (size < 4 || byteAt(file, 0) != 0xFF || byteAt(file, 1) != 0xD8)
        return fail(AdditionTexts::unreadable());
    uint64_t cursor = 2;
    // Without a leading APP0 the new segment goes right after the two-byte start marker.
    uint64_t insertAt = 2;
    bool leadingApp0 = true;
    for (;;) {
        if (cursor >= size || byteAt(file, cursor) != 0xFF)
            return fail(AdditionTexts::unreadable());
        while (cursor < size && byteAt(file, cursor) == 0xFF)
            ++cursor;
        if (cursor >= size)
            return fail(AdditionTexts::unreadable());
        // The last FF before the marker code. Fill bytes ahead of it stay outside the splice and
        // are kept.
        const uint64_t markerAt = cursor - 1;
        const uint8_t marker = byteAt(file, cursor++);
        if (marker == markerSOS)
            break;
        if (marker == markerEOI)
            return fail(AdditionTexts::unreadable());
        if (isStandalone(marker)) {
            leadingApp0 = false;
            continue;
        }
        if (size - cursor < 2)
            return fail(AdditionTexts::unreadable());
        const uint64_t length = uint64_t(byteAt(file, cursor)) << 8 | byteAt(file, cursor + 1);
        // A length below 2 could not cover its own field, and one past the end would take the
        // slices below out of range.
        if (length < 2 || length > size - cursor)
            return fail(AdditionTexts::unreadable());
        const uint64_t end = cursor + length;
        // Only an unbroken run of APP0 segments at the start moves the insertion point, so JFIF
        // data stays first and the new Exif follows directly. Any other marker ends the run for
        // good.
        leadingApp0 = leadingApp0 && marker == markerAPP0;
        if (leadingApp0)
            insertAt = end;
        // The 8 bytes are the length field and the six-byte Exif header. An APP1 of another kind
        // is stepped over like any segment.
        if (marker == markerAPP1 && length >= 8 && file.sliced(qsizetype(cursor + 2), 4) == "Exif") {
            const auto tiff = file.sliced(qsizetype(cursor + 8), qsizetype(length - 8));
            TiffAppender::Result result;
            // The same 8 bytes come off the segment limit, leaving 65527 for the TIFF data.
            const auto extended = TiffAppender::extended(tiff, dates, maxSegment - 8, reason, &result.added);
            if (!extended)
                return std::nullopt;
            if (!result.added.empty()) {
                // The six header bytes are copied from the photo rather than written anew.
                const QByteArray header = file.sliced(qsizetype(cursor + 2), 6).toByteArray();
                const QByteArray old = file.sliced(qsizetype(markerAt), qsizetype(end - markerAt)).toByteArray();
                result.splices.push_back({markerAt, old, app1(header, *extended)});
            }
            return result;
        }
        cursor = end;
    }
    // Reached only at the start of scan, with no Exif segment found before it.
    TiffAppender::Result result;
    const QByteArray tiff = TiffAppender::fresh(dates, &result.added);
    result.splices.push_back({insertAt, {}, app1(QByteArray("Exif\0\0", 6), tiff)});
    return result;
}

std::optional<TiffAppender::Result> plan(QByteArrayView file, FileKind::Kind kind, const AddedDates& dates,
                                         QString* reason)
{
    // Decided before the kind is looked at, so an empty request succeeds even for a raw or a
    // movie.
    if (dates.isEmpty())
        return TiffAppender::Result{};
    switch (kind) {
    case FileKind::Jpeg:
        return jpegAddition(file, dates, reason);
    case FileKind::Tiff:
        // The whole file is the TIFF structure here, so the limit is the reach of its 32-bit
        // offsets rather than a segment's size.
        return TiffAppender::extend(file, dates, 0xFFFFFFFFu, reason);
    case FileKind::Png:
        return ChunkAdditions::png(file, dates, reason);
    case FileKind::WebP:
        return ChunkAdditions::webp(file, dates, reason);
    case FileKind::Heif:
    case FileKind::Avif:
        return HeifAddition::splices(file, dates, reason);
    // Refused with a reason of their own, which points the user to the sidecar; the kinds below
    // fall through to the general one.
    case FileKind::Orf:
    case FileKind::Rw2:
    case FileKind::Raf:
    case FileKind::Cr3:
    case FileKind::Movie:
        if (reason)
            *reason = AdditionTexts::neverRewritten();
        return std::nullopt;
    case FileKind::Unknown:
    case FileKind::BigTiff:
        break;
    }
    if (reason)
        *reason = AdditionTexts::unreadable();
    return std::nullopt;
}
}

std::optional<std::vector<ByteSplice>> DateAdditions::splices(QByteArrayView file, FileKind::Kind kind,
                                                              const AddedDates& dates, QString* reason,
                                                              std::vector<AddedDates::Field>* added)
{
    auto result = plan(file, kind, dates, reason);
    if (!result)
        return std::nullopt;
    if (added)
        *added = result->added;
    return std::move(result->splices);
}

std::optional<DateAddition> DateAdditions::withAddedDates(QByteArrayView file, FileKind::Kind kind,
                                                          const AddedDates& dates, QString* reason)
{
    DateAddition addition;
    const auto splices = DateAdditions::splices(file, kind, dates, reason, &addition.added);
    if (!splices)
        return std::nullopt;
    // bytes and replaced stay empty here: the caller must look at added before taking bytes as the
    // new file.
    if (addition.added.empty())
        return addition;
    auto bytes = ByteSplices::apply(file, *splices);
    // apply() compares each original piece with the file, so a plan that does not match it ends
    // here instead of giving a damaged photo.
    if (!bytes) {
        if (reason)
            *reason = AdditionTexts::unreadable();
        return std::nullopt;
    }
    addition.bytes = std::move(*bytes);
    addition.replaced = ByteSplices::replacedRanges(*splices);
    return addition;
}

bool DateAdditions::rewrites(FileKind::Kind kind, const QString& fileName)
{
    switch (kind) {
    case FileKind::Jpeg:
    case FileKind::Png:
    case FileKind::WebP:
    case FileKind::Heif:
    case FileKind::Avif:
        return true;
    case FileKind::Tiff:
        // Many raws are TIFF files by structure, so the name decides. plan() takes no file name
        // and would treat such a raw as any other TIFF.
        return !FileKind::hasRawTiffExtension(fileName);
    default:
        return false;
    }
}

} // namespace chronoscribe
