#pragma once

#include "formats/twins/DateTwinForm.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// A date outside the Exif IFDs that records the same moment as one of the
// three Exif dates (or, for xmp:MetadataDate, a moment of its own), located
// byte-exactly in the file so that it can follow a change in place.
//
// An XMP twin has one span, the date text without the whitespace around it.
// An IPTC twin has one span per dataset: the date (2:55 or 2:62), then the
// time (2:60 or 2:63) when there is one; its form reads them as one text.
struct DateTwin {
    enum class Source {
        Xmp,
        Iptc,
        Sidecar,
        ExtendedXmp, // a JPEG's extended XMP
    };

    // Why a twin that was found cannot be written.
    enum class Problem {
        None,
        // The value holds an entity or character reference, or is split by
        // markup: its bytes are not the text it reads, so no span is given.
        Unlocatable,
        // The text is no date in a form this reader can write back at the same length.
        NoDateForm,
    };

    struct Span {
        uint64_t offset = 0; // in the file
        QByteArray oldBytes; // exactly as they stand there
    };

    // How the text's characters stand in the file: a UTF-16 packet's take
    // two bytes each.
    enum class Encoding {
        Utf8,
        Utf16LE,
        Utf16BE,
    };

    // The index into Dates::targets of a twin that follows no Exif date.
    static constexpr int NoDate = -1;

    Source source = Source::Xmp;
    // The property or datasets, prefixed as they are usually written whatever
    // prefix the packet uses: "exif:DateTimeOriginal", "IPTC 2:55+2:60".
    QString name;
    // Dates::Original, Digitized or Edited, or NoDate.
    int followedDate = NoDate;
    std::vector<Span> spans;
    // The text as the file's own reader sees it (entities resolved; IPTC
    // date and time joined by a space), for listings.
    QString value;
    std::optional<DateTwinForm> form;
    Problem problem = Problem::None;
    Encoding encoding = Encoding::Utf8;

    // Bytes a character of the text takes in the file.
    int unitBytes() const { return encoding == Encoding::Utf8 ? 1 : 2; }

    bool isWritable() const { return problem == Problem::None && form.has_value() && followedDate != NoDate; }

    // The date-time as an Exif date reads it ("YYYY:MM:DD HH:MM:SS", the
    // clock as written, without its zone or fraction); null for a text that
    // names no time to the minute.
    QString dateTimeString() const;

    // "XMP", "IPTC", "sidecar".
    static QString sourceName(Source source);
    // The name after `source` ("XMP exif:DateTimeOriginal"); an IPTC name
    // carries its source already ("IPTC 2:55+2:60").
    QString titleWith(const QString& source) const;
};

} // namespace chronoscribe
