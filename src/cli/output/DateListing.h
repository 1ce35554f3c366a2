#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace chronoscribe {

class ImageFile;
struct DateField;

// The dates of one photo as `dates` lists them. Without "all" the three Exif
// dates (a movie's from its movie header, in UTC; a raw's or a movie's that
// only its XMP sidecar holds, from there); with it every date the
// photo holds: the Exif dates first, then the movie's other header times,
// then their XMP and IPTC twins, then those of its sidecars under the
// sidecar's path.
class DateListing {
public:
    enum class Format {
        Text, // tab-separated lines, "-" for an Exif date that is absent
        Json, // one object: the path and each date with its source, text and zone
        Csv,  // rows under csvHeader()
    };

    static QByteArray of(const QString& path, const ImageFile& file, bool all, Format format);
    static QByteArray csvHeader(bool all);

private:
    struct Date {
        QString file; // the sidecar that holds it, else the photo
        QString source, name, text;
        QString zone; // "+09:00", "Z"; null where unknown
    };
    static Date fieldDate(const QString& path, const ImageFile& file, const DateField& field);
    static Date movieTextDate(const QString& path, const DateField& field);
    static Date sidecarDate(const ImageFile& file, int date);
    static std::vector<Date> datesOf(const QString& path, const ImageFile& file, bool all);
    static QByteArray text(const QString& path, const ImageFile& file, bool all, const std::vector<Date>& dates);
    static QByteArray json(const QString& path, const std::vector<Date>& dates);
    static QByteArray csv(const QString& path, const ImageFile& file, bool all, const std::vector<Date>& dates);
};

} // namespace chronoscribe
