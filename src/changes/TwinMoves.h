#pragma once

#include "changes/DateValues.h"
#include "metadata/DateTarget.h"

#include <QString>

#include <array>
#include <vector>

namespace chronoscribe {

// How the twins of the dates a photo lacks move at the next save. Such a
// twin has no Exif date whose new value it could follow, so the changes
// made to that date since the last save are kept as they were made: the
// value of the last "Set Time", then every shift after it, in order. Only
// the dates a change targeted are listed, so a twin never follows a change
// that left its date out.
class TwinMoves {
public:
    struct Course {
        QString setValue;               // "YYYY:MM:DD HH:MM:SS", or null when none was set
        std::vector<DateValues> shifts; // the signed intervals, in order

        bool isEmpty() const { return setValue.isNull() && shifts.empty(); }
        bool operator==(const Course&) const = default;
    };

    void addShift(int date, const DateValues& interval);
    // A set value replaces whatever came before it.
    void addSet(int date, const QString& value);

    const Course& of(int date) const { return m_courses[size_t(date)]; }
    bool isEmpty() const;
    bool operator==(const TwinMoves&) const = default;

private:
    std::array<Course, Dates::Count> m_courses;
};

} // namespace chronoscribe
