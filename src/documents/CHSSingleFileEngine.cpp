#include "CHSSingleFileEngine.h"

#include "CHSDateValues.h"
#include "CHSSaveWorker.h"
#include "CHSSharedFormats.h"
#include "CHSSwapCommand.h"

#include <QCoreApplication>

namespace {
CHSDateStrings originalStrings(const CHSImageFile& photo)
{
    return {photo.originalDateTimeOriginalString(), photo.originalDateTimeDigitizedString(),
            photo.originalDateTimeString()};
}
}

CHSSingleFileEngine::CHSSingleFileEngine(std::shared_ptr<CHSImageFile> imageFile, CHSUndoHistory* history,
                                         QObject* parent)
    : QObject(parent), m_imageFile(std::move(imageFile)), m_history(history ? history : &m_noHistory)
{
    pLoadOriginals();
}

CHSSingleFileEngine::~CHSSingleFileEngine()
{
    m_history->clear();
}

bool CHSSingleFileEngine::hasDate(int date) const
{
    return !originalStrings(*m_imageFile)[size_t(date)].isNull();
}

bool CHSSingleFileEngine::hasAnyDate() const
{
    return hasDate(CHSDate::Original) || hasDate(CHSDate::Digitized) || hasDate(CHSDate::Edited);
}

void CHSSingleFileEngine::pLoadOriginals()
{
    const CHSDateStrings originals = originalStrings(*m_imageFile);
    for (int date = 0; date < CHSDate::Count; ++date)
        m_current[size_t(date)] = GVDate::dateWithDateTimeString(originals[size_t(date)]);
}

bool CHSSingleFileEngine::hasEditedFile() const
{
    const CHSDateStrings originals = originalStrings(*m_imageFile);
    for (int date = 0; date < CHSDate::Count; ++date) {
        const QString& original = originals[size_t(date)];
        const auto& current = m_current[size_t(date)];
        if (!original.isEmpty() && (!current || CHSSharedFormats::stringFromDate(*current) != original))
            return true;
    }
    return false;
}

// The interval sheet allows OK only while every shifted date is legal; a
// date outside the range could never be written, so it is refused here too.
bool CHSSingleFileEngine::changeDateWithYears(qint64 years, qint64 months, qint64 days, qint64 hours,
                                              qint64 minutes, qint64 seconds, bool forward, int targetMask)
{
    const qint64 sign = forward ? 1 : -1;
    CHSDateTimes shifted = m_current;
    for (int date = 0; date < CHSDate::Count; ++date) {
        auto& value = shifted[size_t(date)];
        if (!value || !CHSDate::inMask(targetMask, date))
            continue;
        value = value->dateByAddingWithYears(sign * years, sign * months, sign * days, sign * hours,
                                             sign * minutes, sign * seconds);
        if (!value || !CHSSharedFormats::isLegalDate(*value))
            return false;
    }
    return changeDateTimeOriginal(shifted, m_current);
}

bool CHSSingleFileEngine::datePickerValueDidChange(int date, const GVDate& value, bool linked)
{
    if (date < 0 || date >= CHSDate::Count || !CHSSharedFormats::isLegalDate(value))
        return false;
    CHSDateTimes changed = m_current;
    for (int other = 0; other < CHSDate::Count; ++other) {
        if (hasDate(other) && (other == date || linked))
            changed[size_t(other)] = value;
    }
    return changeDateTimeOriginal(changed, m_current);
}

bool CHSSingleFileEngine::changeDateTimeOriginal(const CHSDateTimes& newDates, const CHSDateTimes& oldDates)
{
    bool changed = false;
    for (int date = 0; date < CHSDate::Count; ++date) {
        const auto& old = oldDates[size_t(date)];
        changed |= old.has_value() && old != newDates[size_t(date)];
    }
    if (!changed)
        return false;
    m_history->push(std::make_unique<CHSSwapCommand<CHSDateTimes>>(
        QString(), newDates, oldDates, [this](const CHSDateTimes& dates) { pSetCurrent(dates); }));
    return true;
}

void CHSSingleFileEngine::pSetCurrent(const CHSDateTimes& dates)
{
    for (int date = 0; date < CHSDate::Count; ++date)
        m_current[size_t(date)] = hasDate(date) ? dates[size_t(date)] : std::nullopt;
    emit datesDidChange();
}

void CHSSingleFileEngine::restore()
{
    pLoadOriginals();
    m_history->clear();
    emit datesDidChange();
}

bool CHSSingleFileEngine::saveFile(QString* reason)
{
    CHSDateStrings strings;
    for (int date = 0; date < CHSDate::Count; ++date) {
        const auto& current = m_current[size_t(date)];
        if (!hasDate(date) || !current)
            continue;
        if (!CHSSharedFormats::isLegalDate(*current)) {
            *reason = QCoreApplication::translate("CHSDocument", "A date lies outside the years 1 to 9999.");
            return false;
        }
        strings[size_t(date)] = CHSSharedFormats::stringFromDate(*current);
    }
    if (!CHSSaveWorker::saveFile(*m_imageFile, strings, reason))
        return false;
    m_history->clear();
    emit datesDidChange();
    return true;
}
