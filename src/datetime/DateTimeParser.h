#pragma once

#include "datetime/ZoneOffset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace chronoscribe {

// The reader behind Date::getDateTimeStrings. One parser reads one text:
// it strips the zone off the end, splits the rest into year, month, day and
// up to three time pieces (the last of which may carry a fraction), and
// finally runs the numbers through lenient construction so that "2021-02-30"
// comes back as "2021-03-02".
class DateTimeParser {
public:
    struct Strings {
        QString ymd;
        QString hms;
        QString subsec;
        QString timeZone;
    };

    static std::optional<Strings> parse(const QString& text, bool allowedYMDH);

private:
    explicit DateTimeParser(bool allowedYMDH);

    std::optional<Strings> run(QString text);
    bool detectZone(QString& text);
    bool takeZuluZone(QString& text);
    bool takeOffsetZone(QString& text);
    bool readDate(QStringList& pieces);
    bool readTime(const QStringList& timePieces);
    bool readSexagesimal(const QString& piece, bool fractionAllowed, std::optional<int>& whole,
                         std::optional<int>& fromFraction);
    bool readSecond(const QString& piece);
    std::optional<Strings> normalized() const;

    bool m_allowedYMDH;
    bool m_negativeYear = false;
    ZoneOffset m_zone = ZoneOffset::gmt();
    QString m_zoneText;
    QString m_yearText;
    std::optional<int> m_month;
    std::optional<int> m_day;
    std::optional<int> m_hour;
    std::optional<int> m_minute;
    std::optional<int> m_second;
    QString m_subsec;
};

} // namespace chronoscribe
