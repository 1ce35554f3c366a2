#include "engines/SingleFileEngine.h"

#include "changes/DateValues.h"
#include "changes/SetValues.h"
#include "changes/SubSecondTags.h"
#include "changes/SwapStep.h"
#include "datetime/SharedFormats.h"
#include "formats/twins/PhotoTwins.h"
#include "saving/SaveWorker.h"

#include <QCoreApplication>

#include <cmath>

namespace chronoscribe {

namespace {
DateStrings fileStrings(const ImageFile& photo)
{
    return {photo.originalDateTimeOriginalString(), photo.originalDateTimeDigitizedString(),
            photo.originalDateTimeString()};
}

// The photo's dates as shown: a date the file lacks and its sidecar holds
// (a raw's, a movie's) is its date, changed through the sidecar's twins.
DateStrings originalStrings(const ImageFile& photo)
{
    DateStrings strings = fileStrings(photo);
    for (int date = 0; date < Dates::Count; ++date) {
        if (strings[size_t(date)].isNull())
            strings[size_t(date)] = photo.sidecarDateString(date);
    }
    return strings;
}

// A date's fraction of its second lies in its milliseconds' double; it is
// told in microseconds, which the double holds exactly for every year a
// photo may have, so that a date read and shown again compares equal.
double wholeSecondMillis(const Date& date)
{
    return std::floor(date.millis() / 1000.0) * 1000.0;
}

int64_t microsecondsOf(const Date& date)
{
    return std::min<int64_t>(std::llround((date.millis() - wholeSecondMillis(date)) * 1000.0), 999999);
}

Date withMicroseconds(const Date& date, int64_t microseconds)
{
    return Date(wholeSecondMillis(date) + double(microseconds) / 1000.0);
}
}

SingleFileEngine::SingleFileEngine(std::shared_ptr<ImageFile> imageFile, UndoHistory* history, QObject* parent)
    : QObject(parent), m_imageFile(std::move(imageFile)), m_history(history ? history : &m_noHistory)
{
    loadOriginals();
}

SingleFileEngine::~SingleFileEngine()
{
    m_history->clear();
}

bool SingleFileEngine::hasDate(int date) const
{
    return !fileStrings(*m_imageFile)[size_t(date)].isNull();
}

bool SingleFileEngine::hasSubSeconds(int date) const
{
    return hasDate(date) && !SubSecondTags::digitsOf(*m_imageFile, date).isNull();
}

std::optional<Date> SingleFileEngine::originalDate(int date) const
{
    const std::optional<Date> read = Date::fromText(originalStrings(*m_imageFile)[size_t(date)]);
    if (!read || !hasSubSeconds(date))
        return read;
    const int64_t nanoseconds = SubSecondTags::nanosecondsOf(SubSecondTags::digitsOf(*m_imageFile, date));
    return withMicroseconds(*read, (nanoseconds + 500) / 1000);
}

Date SingleFileEngine::withOwnFraction(int date, const Date& value) const
{
    return hasSubSeconds(date) ? value : withMicroseconds(value, 0);
}

bool SingleFileEngine::subSecondsToWrite(std::array<QString, 3>* digits, QString* reason) const
{
    *digits = {};
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& current = m_current[size_t(date)];
        const auto original = originalDate(date);
        if (!current || !original || !hasSubSeconds(date) || isMalformedDate(date))
            continue;
        const int64_t microseconds = microsecondsOf(*current);
        if (microseconds == microsecondsOf(*original))
            continue;
        const QString held = SubSecondTags::digitsOf(*m_imageFile, date);
        const auto fitted = SubSecondTags::digitsFor(microseconds * 1000, int(held.size()));
        if (!fitted) {
            QString wanted = QStringLiteral("%1").arg(microseconds, 6, 10, QLatin1Char('0'));
            while (wanted.endsWith(QLatin1Char('0')))
                wanted.chop(1);
            *reason = QCoreApplication::translate("chronoscribe::Document",
                                                  "The sub-seconds .%1 need more digits than %2 holds (.%3). "
                                                  "Nothing was written.")
                          .arg(wanted, SubSecondTags::nameOf(date), held);
            return false;
        }
        (*digits)[size_t(date)] = *fitted;
    }
    return true;
}

bool SingleFileEngine::isSidecarDate(int date) const
{
    return !hasDate(date) && !m_imageFile->sidecarDateString(date).isNull();
}

bool SingleFileEngine::hasAnyDate() const
{
    for (int date = 0; date < Dates::Count; ++date) {
        if (hasDate(date) || isSidecarDate(date))
            return true;
    }
    return false;
}

void SingleFileEngine::setLocalZone(const std::optional<ZoneOffset>& zone)
{
    m_localZone = zone;
    emit datesDidChange();
}

bool SingleFileEngine::isShownLocal(int date) const
{
    return m_localZone && SetValues::isUtc(*m_imageFile, date, false);
}

DateTimes SingleFileEngine::shownDates() const
{
    DateTimes shown = m_current;
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& held = m_current[size_t(date)];
        if (!held || !isShownLocal(date))
            continue;
        if (const auto local = Date::fromTiffText(
                SetValues::localOfUtc(SharedFormats::stringFromDate(*held), *m_localZone)))
            shown[size_t(date)] = local;
    }
    return shown;
}

DateStrings SingleFileEngine::shownStrings() const
{
    DateStrings strings = currentStrings();
    const DateTimes shown = shownDates();
    for (int date = 0; date < Dates::Count; ++date) {
        if (isShownLocal(date) && shown[size_t(date)])
            strings[size_t(date)] = SharedFormats::stringFromDate(*shown[size_t(date)]);
    }
    return strings;
}

// What a clock typed as shown is held as: for a date in UTC, the moment Set
// Time gives it; a clock whose moment cannot be told is taken as typed.
Date SingleFileEngine::heldOf(int date, const Date& shown) const
{
    if (!isShownLocal(date))
        return shown;
    const auto utc = Date::fromTiffText(SetValues::utcOfLocal(SharedFormats::stringFromDate(shown), *m_localZone));
    return utc.value_or(shown);
}

void SingleFileEngine::loadOriginals()
{
    const DateStrings originals = originalStrings(*m_imageFile);
    for (int date = 0; date < Dates::Count; ++date)
        m_current[size_t(date)] = originalDate(date);
}

// A date read from a text that is no well-formed date ("2008:02:30 10:00:00")
// holds the text's lenient reading; it is only changed once the user gives
// it another value, so opening and saving never rewrite the text itself.
// A date the photo lacks is changed once the user gives it a value: the
// save adds it.
bool SingleFileEngine::isChanged(int date) const
{
    const QString original = originalStrings(*m_imageFile)[size_t(date)];
    if (original.isEmpty())
        return m_current[size_t(date)].has_value();
    return m_current[size_t(date)] != originalDate(date);
}

bool SingleFileEngine::isMalformedDate(int date) const
{
    const QString original = originalStrings(*m_imageFile)[size_t(date)];
    return !original.isEmpty() && !isChanged(date) && !SharedFormats::dateFromString(original);
}

bool SingleFileEngine::hasEditedFile() const
{
    if (!m_imageFile->pendingOffsetText().isNull() || !m_twinMoves.isEmpty())
        return true;
    for (int date = 0; date < Dates::Count; ++date) {
        if (isChanged(date))
            return true;
    }
    return false;
}

// The interval sheet allows OK only while every shifted date is legal; a
// date outside the range could never be written, so it is refused here too.
// A date that is no well-formed date and that the user has not set is left
// as it stands: shifting its lenient reading would turn a damaged text into a
// plausible but made-up date.
bool SingleFileEngine::changeDateWithYears(const DateValues& amounts, bool forward, int targetMask, int* skippedMask)
{
    const DateValues interval = forward ? amounts : amounts.negated();
    // A date in UTC keeps its moment when the zone changes.
    if (m_localZone)
        targetMask &= ~Dates::maskOf([this](int date) { return isShownLocal(date); });
    const std::optional<DateTimes> shifted = shiftedDates(interval, targetMask, skippedMask);
    const QString words = QStringLiteral("shift %1%2")
                              .arg(forward ? QString() : QStringLiteral("--backward "),
                                   intervalWords(amounts));
    return shifted
        && changeState({*shifted, m_imageFile->pendingOffsetText(), movedTwins(interval, targetMask)}, words);
}

bool SingleFileEngine::changeZone(const DateValues& interval, const QString& offsetText, int targetMask,
                                  int* skippedMask)
{
    // A date in UTC keeps its moment when the zone changes.
    if (m_localZone)
        targetMask &= ~Dates::maskOf([this](int date) { return isShownLocal(date); });
    const std::optional<DateTimes> shifted = shiftedDates(interval, targetMask, skippedMask);
    const QString words = QStringLiteral("zone \u2192 %1").arg(offsetText);
    return shifted && changeState({*shifted, offsetText, movedTwins(interval, targetMask)}, words);
}

// The twins of the targeted dates the photo lacks move by the interval too.
TwinMoves SingleFileEngine::movedTwins(const DateValues& interval, int targetMask) const
{
    TwinMoves moves = m_twinMoves;
    for (int date = 0; date < Dates::Count; ++date) {
        if (Dates::inMask(targetMask, date) && !hasDate(date) && m_imageFile->twins()->follow(date))
            moves.addShift(date, interval);
    }
    return moves;
}

// One step for whatever of the dates, the offset text and the twins' moves
// changes; false when none does.
bool SingleFileEngine::changeState(const ZoneState& state, const QString& words)
{
    const QString& pending = m_imageFile->pendingOffsetText();
    const TwinMoves& moves = m_twinMoves;
    if (state.offsetText == pending && state.moves == moves)
        return changeDateTimeOriginal(state.dates, m_current, words);
    auto step = std::make_unique<SwapStep<ZoneState>>(QString(), state, ZoneState{m_current, pending, moves},
                                                      [this](const ZoneState& s) { setZoneState(s); });
    step->setWords(words);
    m_history->push(std::move(step));
    return true;
}

void SingleFileEngine::setZoneState(const ZoneState& state)
{
    m_imageFile->setPendingOffsetText(state.offsetText);
    m_twinMoves = state.moves;
    setCurrent(state.dates);
}

std::optional<DateTimes> SingleFileEngine::shiftedDates(const DateValues& amounts, int targetMask,
                                                        int* skippedMask) const
{
    DateTimes shifted = m_current;
    int skipped = 0;
    for (int date = 0; date < Dates::Count; ++date) {
        auto& value = shifted[size_t(date)];
        if (!value || !Dates::inMask(targetMask, date))
            continue;
        if (isMalformedDate(date)) {
            skipped |= Dates::targets[size_t(date)].bit;
            continue;
        }
        value = value->dateByAddingWithYears(amounts.years, amounts.months, amounts.days, amounts.hours,
                                             amounts.minutes, amounts.seconds);
        if (!value || !SharedFormats::isLegalDate(*value))
            return std::nullopt;
    }
    if (skippedMask)
        *skippedMask = skipped;
    return shifted;
}

bool SingleFileEngine::datePickerValueDidChange(int date, const Date& value, bool linked)
{
    if (date < 0 || date >= Dates::Count || !SharedFormats::isLegalDate(value))
        return false;
    DateTimes changed = m_current;
    TwinMoves moves = m_twinMoves;
    // The picker shows milliseconds: a finer fraction the tag holds stays
    // while the picker's milliseconds are its own.
    Date typed = value;
    if (const auto& current = m_current[size_t(date)];
        current && (microsecondsOf(*current) + 500) / 1000 == (microsecondsOf(value) + 500) / 1000)
        typed = withMicroseconds(value, microsecondsOf(*current));
    for (int other = 0; other < Dates::Count; ++other) {
        // A date the photo lacks gets a value only where it is typed.
        if (other != date && !(linked && hasDate(other)))
            continue;
        changed[size_t(other)] = withOwnFraction(other, heldOf(other, typed));
        // The twins of a date the file lacks are what the save writes.
        if (!hasDate(other) && m_imageFile->twins()->follow(other))
            moves.addSet(other, SharedFormats::stringFromDate(value));
    }
    const QString words = QStringLiteral("set ") + value.tiffString();
    if (moves != m_twinMoves)
        return changeState({changed, m_imageFile->pendingOffsetText(), moves}, words);
    return changeDateTimeOriginal(changed, m_current, words);
}

// Checked as the multi-photo window checks "Set Time"; the photo does not
// get a date it lacks.
PasteResult SingleFileEngine::pasteDates(const DateFields& fields)
{
    DateTimes changed = m_current;
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& field = fields[size_t(date)];
        if (!field)
            continue;
        const QString fixed = fixedDateTimeString(*field);
        if (fixed.isNull())
            return PasteResult::Refused;
        const std::optional<Date> value = Date::fromText(fixed);
        // A pasted text holds whole seconds: the fraction stays.
        if (hasDate(date) && value && changed[size_t(date)])
            changed[size_t(date)] = withMicroseconds(heldOf(date, *value), microsecondsOf(*changed[size_t(date)]));
        else if (hasDate(date) && value)
            changed[size_t(date)] = withOwnFraction(date, heldOf(date, *value));
    }
    return changeDateTimeOriginal(changed, m_current, QStringLiteral("paste")) ? PasteResult::Changed
                                                                                : PasteResult::Unchanged;
}

DateStrings SingleFileEngine::currentStrings() const
{
    const DateStrings originals = originalStrings(*m_imageFile);
    DateStrings strings;
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& current = m_current[size_t(date)];
        strings[size_t(date)] = !current || isMalformedDate(date) ? originals[size_t(date)]
                                                                  : SharedFormats::stringFromDate(*current);
    }
    return strings;
}

bool SingleFileEngine::changeDateTimeOriginal(const DateTimes& newDates, const DateTimes& oldDates,
                                              const QString& words)
{
    bool changed = false;
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& old = oldDates[size_t(date)];
        changed |= old != newDates[size_t(date)];
    }
    if (!changed)
        return false;
    auto step = std::make_unique<SwapStep<DateTimes>>(QString(), newDates, oldDates,
                                                      [this](const DateTimes& dates) { setCurrent(dates); });
    step->setWords(words);
    m_history->push(std::move(step));
    return true;
}

void SingleFileEngine::setCurrent(const DateTimes& dates)
{
    for (int date = 0; date < Dates::Count; ++date)
        m_current[size_t(date)] = dates[size_t(date)];
    emit datesDidChange();
}

void SingleFileEngine::restore()
{
    m_imageFile->setPendingOffsetText(QString());
    m_twinMoves = {};
    loadOriginals();
    m_history->clear();
    emit datesDidChange();
}

DateStrings SingleFileEngine::changedStrings() const
{
    // A new zone reaches the twins and text dates of every date, moved or
    // not (a movie's UTC header keeps its moment), as a multi-photo save
    // gives them all.
    const bool rezoned = !m_imageFile->pendingOffsetText().isNull();
    DateStrings strings;
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& current = m_current[size_t(date)];
        // A sidecar's date is written by its twins' moves, not added.
        if (current && !isSidecarDate(date) && (isChanged(date) || (rezoned && !isMalformedDate(date))))
            strings[size_t(date)] = SharedFormats::stringFromDate(*current);
    }
    return strings;
}

// Only the dates the user changed are written.
bool SingleFileEngine::saveFile(QString* reason, QString* unconfirmed, const SaveOptions& options)
{
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& current = m_current[size_t(date)];
        if (current && isChanged(date) && !SharedFormats::isLegalDate(*current)) {
            *reason = QCoreApplication::translate("chronoscribe::Document", "A date lies outside the years 1 to 9999.");
            return false;
        }
    }
    std::array<QString, 3> subSeconds;
    if (!subSecondsToWrite(&subSeconds, reason))
        return false;
    const DateStrings strings = changedStrings();
    m_imageFile->setPendingSubSeconds(subSeconds);
    QString why;
    const SaveWorker::Result result = SaveWorker::saveFile(
        SavePlan::ofPhoto(m_imageFile, strings, m_twinMoves, options), &why);
    // The digits follow the engine's values, which a failed save keeps.
    m_imageFile->setPendingSubSeconds({});
    if (result == SaveWorker::Result::Failed) {
        *reason = why;
        return false;
    }
    if (unconfirmed && result == SaveWorker::Result::Unconfirmed)
        *unconfirmed = why;
    m_twinMoves = {};
    loadOriginals();
    m_history->clear();
    emit datesDidChange();
    return true;
}

void SingleFileEngine::readAgain()
{
    // A file that cannot be read again keeps what was read before.
    m_imageFile->reload();
    m_twinMoves = {};
    loadOriginals();
    m_history->clear();
    emit datesDidChange();
}

} // namespace chronoscribe
