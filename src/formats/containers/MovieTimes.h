#pragma once

#include "datetime/Date.h"
#include "formats/ByteSpan.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace chronoscribe {

class ContainerReader;
struct IsoBox;

// The dates of a QuickTime or MP4-family movie (MOV, MP4, M4V, 3GP), where
// they lie in the file:
// - creation and modification times of the movie header (moov/mvhd), of every
//   track header (trak/tkhd) and every media header (trak/mdia/mdhd):
//   version 0 keeps them as 32-bit, version 1 as 64-bit big-endian seconds
//   since 1904-01-01 00:00:00 UTC, right after the version and flags;
// - text dates: udta's ©day (QuickTime text: length(2) language(2) text),
//   udta's date (the text alone, as some cameras write it),
//   ©day of an item list (ilst/©day/data) and the creation date that the
//   meta box's keys name com.apple.quicktime.creationdate (in ilst under its
//   1-based key index, as data: type(4) locale(4) text);
// - XMP (udta/XMP_ or Adobe's top-level uuid box) and Canon's Exif boxes.
namespace MovieTimes {
enum class Header {
    Movie,
    Track,
    Media
};
struct TimeField {
    Header header;
    bool creation = false; // else the modification time
    uint64_t offset = 0;
    unsigned width = 4;   // 4 or 8 bytes
    uint64_t seconds = 0; // since 1904; 0 is what writers leave when they know no time
    ByteSpan span() const { return {offset, width}; }
};
enum class TextSource {
    UserDataDay,
    UserDataDate,
    ItemListDay,
    CreationDateKey
};
struct TextField {
    TextSource source;
    ByteSpan span; // the text's bytes, which a rewrite keeps at this length
    QByteArray text;

    // "Movie user data", "Movie item list", "Movie keys".
    QString sourceName() const;
    // "©day", "date", "com.apple.quicktime.creationdate".
    QString name() const;
};
struct Location {
    std::vector<TimeField> times; // in file order
    std::vector<TextField> texts;
    std::optional<ByteSpan> xmp;
    std::optional<ByteSpan> ifd0Tiff; // Canon's CMT1
    std::optional<ByteSpan> exifTiff; // Canon's CMT2
    // The movie header's creation (or modification) time; nullptr without mvhd.
    const TimeField* movieTime(bool creation) const;
};

// nullopt when the file has no movie box or its boxes lie (the file is
// then no photo).
std::optional<Location> read(const ContainerReader& reader);

// Seconds since 1904 as a date; nullopt past 9999-12-31 23:59:59.
std::optional<Date> dateOfSeconds(uint64_t seconds);
// The whole seconds since 1904 of a date (a fraction is dropped); nullopt
// before 1904.
std::optional<uint64_t> secondsOfDate(const Date& date);
// The big-endian bytes that store the seconds in a field of the given
// width; nullopt when they do not fit (a 32-bit field ends at
// 2040-02-06 06:28:15 UTC) or the width is neither 4 nor 8.
std::optional<QByteArray> encodeSeconds(uint64_t seconds, unsigned width);
// The bytes that put the date into the field, at its width; nullopt when
// the date does not fit it.
std::optional<QByteArray> encodeDate(const TimeField& field, const Date& date);

constexpr uint64_t secondsFrom1904To1970 = 2082844800;
constexpr int maxTextLength = 256;

} // namespace MovieTimes

} // namespace chronoscribe
