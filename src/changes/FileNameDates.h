#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace chronoscribe {

// The date a file's name gives: the names cameras, phones and messengers
// give their files (IMG_20230714_150200.jpg, PXL_20230714_150200123.jpg,
// Screenshot_2023-07-14-15-02-00.png, IMG-20230714-WA0003.jpg ...), or a
// pattern of the user's own. A name matches only where its numbers are a
// real date and time: 2023-02-30 or a running number is no date.
class FileNameDates {
public:
    struct Match {
        QDate date;
        std::optional<QTime> time; // none when the name gives the day alone
        QString subSeconds;        // the digits after the seconds, when the name has them
        // The clock of the name is UTC, not the camera's (Pixel phones).
        bool utc = false;
        QString pattern; // the name of the pattern that matched, or the user's pattern
        qsizetype start = 0;
        qsizetype length = 0; // of what matched in the name

        // "YYYY:MM:DD HH:MM:SS", as Exif holds it; null for a day alone.
        QByteArray exifDateTime() const;
    };

    // By the first pattern of the table that matches the name (a file name
    // without its folder).
    static std::optional<Match> fromName(const QString& fileName);
    // By the user's pattern: %Y (4 digits), %m, %d, %H, %M, %S (2 digits
    // each), %f (sub-seconds, any digits), * (anything), %% (a "%"); any
    // other character stands for itself. It must match the whole name, or
    // the name without its extension. nullopt and *error for a pattern
    // without %Y, %m and %d, or with a field it does not know.
    static std::optional<Match> fromName(const QString& fileName, const QString& pattern, QString* error);
    static bool isValidPattern(const QString& pattern, QString* error);

    // The names of the table's patterns, in the order they are tried, each
    // with a name it reads.
    struct Example {
        QString pattern;
        QString example;
    };
    static std::vector<Example> examples();
};

} // namespace chronoscribe
