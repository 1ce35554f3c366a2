#pragma once

#include "formats/ByteSpan.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace chronoscribe {

// A date of a photo that lies outside the TIFF structure its table is read
// from: the Exif IFD of a Canon CR3 (a TIFF of its own in the CMT2 box), or a
// time field of a movie's headers. A save writes it at its own width.
struct DateField {
    enum class Form {
        Text,    // "YYYY:MM:DD HH:MM:SS", 19 bytes
        Seconds, // big-endian seconds since 1904, 4 or 8 bytes; 0 stands for no time
        // A movie's text date, "YYYY-MM-DDTHH:MM:SS" and whatever follows
        // (a zone, "Z"): its clock moves as its date does, the rest stays.
        IsoText,
    };
    // What holds it: a TIFF entry's text, or a movie's header of each kind
    // (their times are UTC by the format) or text date.
    enum class Holder : uint8_t {
        Entry,
        MovieHeader,
        TrackHeader,
        MediaHeader,
        MovieText,
    };
    int date = 0; // Dates::Original ...
    Form form = Form::Text;
    ByteSpan span;
    QByteArray asRead;
    Holder holder = Holder::Entry;
    // A movie text's box and key as a listing names them ("Movie user
    // data", "©day"); empty for the other fields.
    QString source;
    QString name;

    // Movie header times count seconds since 1904 in UTC.
    bool isUtc() const { return form == Form::Seconds; }

    // The seconds a Seconds field holds as read.
    uint64_t seconds() const
    {
        uint64_t value = 0;
        for (char byte : asRead)
            value = value << 8 | uint8_t(byte);
        return value;
    }
};

} // namespace chronoscribe
