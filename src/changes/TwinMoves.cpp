/*
 * Keeps, for each date, the last set value and the nonzero shifts made after it.
 */
#include "changes/TwinMoves.h"

#include <algorithm>

namespace chronoscribe {

void TwinMoves::addShift(int date, const DateValues& interval)
{
    // A stored zero shift would make an unmoved date count as changed.
    if (!interval.isZero())
        m_courses[size_t(date)].shifts.push_back(interval);
}

void TwinMoves::addSet(int date, const QString& value)
{
    m_courses[size_t(date)] = Course{value, {}};
}

bool TwinMoves::isEmpty() const
{
    return std::all_of(m_courses.begin(), m_courses.end(), [](const Course& course) { return course.isEmpty(); });
}

} // namespace chronoscribe
