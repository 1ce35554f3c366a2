#pragma once

#include "datetime/Date.h"
#include "formats/ContainerProbe.h"
#include "formats/DateField.h"
#include "metadata/IfdTypes.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace chronoscribe {

class ByteSource;
class Tiff;

// Reads the dates of a file whose TIFF structure lies inside a container
// (HEIF, AVIF, CR3, PNG, WebP) or that keeps its dates in a movie's headers.
namespace ContainerDateReader {
struct Found {
    std::shared_ptr<const Tiff> tiff;
    // A CR3's CMT2: the Exif IFD as a structure of its own.
    std::shared_ptr<const Tiff> exifIfd;
    std::vector<DateField> fields;
};

bool holdsDates(FileKind::Kind kind);
Found read(ByteSource& bytes, const ContainerProbe::Result& probe);

// The TIFF structure whose header begins the span; its offsets are taken
// from that header and no value is read beyond the span.
std::shared_ptr<const Tiff> tiffIn(ByteSource& bytes, ByteSpan span, uint32_t firstIfdID = Ifd::TIFF);
// The date one field holds as a TIFF text; empty for a field without one
// and for a movie's text dates, which follow its header's time.
QString textOf(const DateField& field);
// The DateTime of IFD1, the thumbnail's directory, where it is a copy of
// IFD0's: it is written with it.
std::vector<DateField> thumbnailFields(const Tiff& tiff);
// "YYYY-MM-DDTHH:MM:SS" (or with a space), as some programs write an Exif
// date, in the TIFF form "YYYY:MM:DD HH:MM:SS" that names the same clock;
// any other text as it is.
QString tiffFormOfIsoText(const QString& text);
// The TIFF text `tiff` in the form of `asRead`: ISO 8601's separators where
// the text as read had them, so that a date is written back in its form.
QByteArray inFormOf(const QByteArray& asRead, QByteArray tiff);
// The clock of a text date "YYYY-MM-DDTHH:MM:SS..." as written, its zone
// aside; nullopt for any other text.
std::optional<Date> isoClock(const QByteArray& text);
// The text with its clock moved by the seconds, at its length; nullopt
// when it is no such text or the year leaves four digits.
std::optional<QByteArray> movedIsoText(const QByteArray& text, int64_t seconds);
// Copies of the photo's dates, which a save writes with them; an entry
// that holds no date is none. The three dates of a JPEG's Exif that lies
// inside another photo (a Panasonic raw's JpgFromRaw) ...
std::vector<DateField> jpegExifFields(const Tiff& exif);
// ... and DateTimeOriginal and DateTimeDigitized where TIFF/EP puts them,
// in IFD0 (a NEF that Nikon Capture saved holds both there and in its
// Exif IFD).
std::vector<DateField> tiffEpFields(const Tiff& tiff);

} // namespace ContainerDateReader

} // namespace chronoscribe
