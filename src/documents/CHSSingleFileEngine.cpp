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

// A date read from a text that is no well-formed date ("2008:02:30 10:00:00")
// holds the text's lenient reading; it is only changed once the user gives
// it another value, so opening and saving never rewrite the text itself.
bool CHSSingleFileEngine::pIsChanged(int date) const
{
    const QString original = originalStrings(*m_imageFile)[size_t(date)];
    return !original.isEmpty() && m_current[size_t(date)] != GVDate::dateWithDateTimeString(original);
}

bool CHSSingleFileEngine::isMalformedDate(int date) const
{
    const QString original = originalStrings(*m_imageFile)[size_t(date)];
    return !original.isEmpty() && !pIsChanged(date) && !CHSSharedFormats::dateFromString(original);
}

bool CHSSingleFileEngine::hasEditedFile() const
{
    for (int date = 0; date < CHSDate::Count; ++date) {
        if (pIsChanged(date))
            return true;
    }
    return false;
}

// The interval sheet allows OK only while every shifted date is legal; a
// date outside the range could never be written, so it is refused here too.
// A date that is no well-formed date and that the user has not set is left
// as it stands: shifting its lenient reading would turn a damaged text into a
// plausible but made-up date.
bool CHSSingleFileEngine::changeDateWithYears(qint64 years, qint64 months, qint64 days, qint64 hours,
                                              qint64 minutes, qint64 seconds, bool forward, int targetMask,
                                              int* skippedMask)
{
    const qint64 sign = forward ? 1 : -1;
    CHSDateTimes shifted = m_current;
    int skipped = 0;
    for (int date = 0; date < CHSDate::Count; ++date) {
        auto& value = shifted[size_t(date)];
        if (!value || !CHSDate::inMask(targetMask, date))
            continue;
        if (isMalformedDate(date)) {
            skipped |= CHSDate::targets[size_t(date)].bit;
            continue;
        }
        value = value->dateByAddingWithYears(sign * years, sign * months, sign * days, sign * hours,
                                             sign * minutes, sign * seconds);
        if (!value || !CHSSharedFormats::isLegalDate(*value))
            return false;
    }
    if (skippedMask)
        *skippedMask = skipped;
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

// Only the dates the user changed are written.
bool CHSSingleFileEngine::saveFile(QString* reason, QString* unconfirmed)
{
    CHSDateStrings strings;
    for (int date = 0; date < CHSDate::Count; ++date) {
        const auto& current = m_current[size_t(date)];
        if (!hasDate(date) || !current || !pIsChanged(date))
            continue;
        if (!CHSSharedFormats::isLegalDate(*current)) {
            *reason = QCoreApplication::translate("CHSDocument", "A date lies outside the years 1 to 9999.");
            return false;
        }
        strings[size_t(date)] = CHSSharedFormats::stringFromDate(*current);
    }
    QString why;
    const CHSSaveWorker::Result result = CHSSaveWorker::saveFile(*m_imageFile, strings, &why);
    if (result == CHSSaveWorker::Result::Failed) {
        *reason = why;
        return false;
    }
    if (unconfirmed && result == CHSSaveWorker::Result::Unconfirmed)
        *unconfirmed = why;
    pLoadOriginals();
    m_history->clear();
    emit datesDidChange();
    return true;
}
