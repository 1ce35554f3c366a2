#include "changes/DateSpread.h"

#include <algorithm>
#include <numeric>

namespace chronoscribe::DateSpread {

namespace {
// The spread is capped so that i * span stays far inside 64 bits: a
// million photos over ten thousand years.
constexpr int maxCount = 1'000'000;

QDateTime wallClock(const QDateTime& time)
{
    const QTime clock = time.time();
    return QDateTime(time.date(), QTime(clock.hour(), clock.minute(), clock.second()), Qt::UTC);
}

// A run of digits or of anything else, from `at`.
QStringView runAt(const QString& text, qsizetype at)
{
    const bool digits = text[at].isDigit();
    qsizetype end = at;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    return QStringView(text).mid(at, end - at);
}

// -1, 0 or 1 for runs of digits by their values.
int compareNumbers(QStringView a, QStringView b)
{
    const auto significant = [](QStringView run) {
        qsizetype zeros = 0;
        while (zeros + 1 < run.size() && run[zeros] == '0')
            ++zeros;
        return run.mid(zeros);
    };
    const QStringView x = significant(a);
    const QStringView y = significant(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    const int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
}

std::vector<QDateTime> evenlySpaced(const QDateTime& start, const QDateTime& end, int count)
{
    if (count < 1 || count > maxCount || !start.isValid() || !end.isValid())
        return {};
    // Counted on the clock the times are read in, never through a zone's changes.
    const QDateTime first = wallClock(start);
    const qint64 span = first.secsTo(wallClock(end));
    if (span < 0)
        return {};
    std::vector<QDateTime> times;
    times.reserve(size_t(count));
    const qint64 steps = count - 1;
    for (qint64 i = 0; i < count; ++i) {
        // Rounded to the nearest second, a half up: (2 i span + steps) / (2 steps).
        times.push_back(first.addSecs(steps == 0 ? 0 : (2 * i * span + steps) / (2 * steps)));
    }
    return times;
}

bool naturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView x = runAt(a, i);
        const QStringView y = runAt(b, j);
        const bool numbers = x[0].isDigit() && y[0].isDigit();
        const int c = numbers ? compareNumbers(x, y) : x.compare(y, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        i += x.size();
        j += y.size();
    }
    if ((i < a.size()) != (j < b.size()))
        return j < b.size(); // the shorter name, which the longer continues, first
    // Equal as people read them: the exact text decides ("IMG_01" and "IMG_1", "a" and "A").
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::vector<int> naturalOrder(const QStringList& names)
{
    std::vector<int> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return naturalLess(names[x], names[y]); });
    return order;
}

} // namespace chronoscribe::DateSpread
