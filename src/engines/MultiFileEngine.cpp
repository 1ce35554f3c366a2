#include "engines/MultiFileEngine.h"

#include "changes/OffsetTags.h"
#include "changes/SetValues.h"
#include "changes/SwapStep.h"
#include "changes/ZoneChange.h"
#include "datetime/DateFunctions.h"
#include "datetime/SharedFormats.h"
#include "formats/twins/PhotoTwins.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

namespace chronoscribe {

namespace {
QString modeName(ActionMode mode)
{
    switch (mode) {
    case ActionMode::Backward:
        return QCoreApplication::translate("chronoscribe::MultiPhotoWindow", "Backward");
    case ActionMode::Forward:
        return QCoreApplication::translate("chronoscribe::MultiPhotoWindow", "Forward");
    case ActionMode::SetTime:
        break;
    }
    return QCoreApplication::translate("chronoscribe::MultiPhotoWindow", "Set Time");
}

DateValues signedAmounts(ActionMode mode, const DateValues& fields)
{
    return mode == ActionMode::Backward ? fields.negated() : fields;
}
}

MultiFileEngine::MultiFileEngine(UndoHistory* history, QObject* parent)
    : QObject(parent), m_history(history ? history : &m_noHistory)
{
}

MultiFileEngine::~MultiFileEngine()
{
    m_history->clear();
}

MultiFileEngine::ItemList MultiFileEngine::editTargetDocuments() const
{
    ItemList targets;
    for (const ItemRef& item : m_items) {
        if (isEditTarget(*item))
            targets.push_back(item);
    }
    return targets;
}

bool MultiFileEngine::hasEditedFile() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const ItemRef& item) { return item->isEdited(); });
}

int MultiFileEngine::editedFileCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const ItemRef& item) { return item->isEdited(); }));
}

// A date that cannot be shifted at all counts as leaving the range: Apply
// would otherwise skip it without a word. A text that is no well-formed date
// is never shifted (Apply names it), so it cannot leave the range.
int MultiFileEngine::illegalTargets(const DateValues& values, int targetMask, const PhotoItem& item) const
{
    if (!isEditTarget(item))
        return 0;
    int illegal = 0;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString& current = item.dateString(date);
        if (!Dates::inMask(targetMask, date) || current.isEmpty() || !isShiftable(current))
            continue;
        const auto value = Date::fromText(current);
        const auto shifted = value ? shiftedDate(*value, values) : std::nullopt;
        if (!shifted || !SharedFormats::isLegalDate(*shifted))
            illegal |= Dates::targets[size_t(date)].bit;
    }
    return illegal;
}

// Dates are read and shifted for every item at once: a thousand photos take
// a few milliseconds instead of a noticeable pause.
std::vector<int> MultiFileEngine::illegalTargetsOfItems(const DateValues& values, int targetMask) const
{
    return QtConcurrent::blockingMapped<std::vector<int>>(
        m_items, [&](const ItemRef& item) { return illegalTargets(values, targetMask, *item); });
}

std::vector<IllegalDate> MultiFileEngine::illegalDates(const DateValues& values, int targetMask) const
{
    const std::vector<int> illegal = illegalTargetsOfItems(values, targetMask);
    std::vector<IllegalDate> dates;
    for (size_t i = 0; i < m_items.size(); ++i) {
        for (int date = 0; date < Dates::Count; ++date) {
            if (Dates::inMask(illegal[i], date))
                dates.push_back({m_items[i], date});
        }
    }
    return dates;
}

ApplyState MultiFileEngine::checkDateChanged(ActionMode mode, const DateValues& fields, int targetMask,
                                             bool fieldsComplete) const
{
    ApplyState state;
    bool outOfRange = false;
    if (mode == ActionMode::SetTime) {
        state.illegal = fixedDateTimeString(fields).isNull();
    } else if (fields.isZero()) {
        state.illegal = true; // nothing to apply, and nothing to warn about
    } else {
        const std::vector<int> illegal = illegalTargetsOfItems(signedAmounts(mode, fields), targetMask);
        outOfRange = std::any_of(illegal.begin(), illegal.end(), [](int mask) { return mask != 0; });
        state.illegal = outOfRange;
    }
    // An unfinished field cannot be applied, but the amounts typed so far
    // still tell whether they would leave the range.
    state.illegal |= !fieldsComplete;
    state.beep = outOfRange;
    state.applyEnabled = !state.illegal;
    state.warningVisible = outOfRange;
    return state;
}

// Only the 19 characters of a date count: a tail beyond them survives a change.
bool MultiFileEngine::isShiftable(const QString& current)
{
    return SharedFormats::dateFromString(current.left(19)).has_value();
}

// The old strings of the targeted dates, and what each becomes (null where
// the date cannot change): its fixed date-time, or without one the shift by
// the values. A shift leaves a text that is no well-formed date as it is:
// moving its lenient reading would write a made-up date; setting a fixed date
// replaces it. A targeted date the photo lacks moves the twins that follow
// it; a fixed date-time is given to it too, and the save adds it. A shift
// gives it nothing.
MultiFileEngine::ItemChange MultiFileEngine::itemChange(const PhotoItem& item, const DateValues& values,
                                                        const DateStrings& fixed, int targetMask) const
{
    ItemChange change;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString& current = item.dateString(date);
        const QString& fixedDate = fixed[size_t(date)];
        if (!Dates::inMask(targetMask, date))
            continue;
        if (!item.hasDate(date))
            addTwinMove(item, date, values, fixedDate, &change);
        if (current.isNull()) {
            if (!fixedDate.isNull() && m_givesMissingDates) {
                change.oldStrings[size_t(date)] = PhotoItem::noDate();
                change.newStrings[size_t(date)] = fixedDate;
            }
            continue;
        }
        if (fixedDate.isNull() && !isShiftable(current)) {
            change.skippedMask |= Dates::targets[size_t(date)].bit;
            continue;
        }
        change.oldStrings[size_t(date)] = current;
        change.newStrings[size_t(date)] = fixedDate.isNull() ? shiftedDateTimeString(current, values) : fixedDate;
    }
    return change;
}

// A clock typed or set for the photo: every date gets it, those in UTC by
// their format the same moment in UTC.
DateStrings MultiFileEngine::setValuesOf(const ImageFile& photo, const QString& fixed) const
{
    if (m_localMovieTimes)
        return {fixed, fixed, fixed};
    return SetValues::of(photo, fixed, m_setZone.value_or(ZoneOffset::system()));
}

namespace {
// A date-time set in a named zone tells the zone of a photo without offset
// tags whose XMP dates and IPTC times name one: they come to name the typed
// clock's moment in that zone, and the photo gains its offset tags, as a
// zone change gives them.
void addSetZone(BatchChange* change, const MultiFileEngine::ItemList& targets, const QString& fixed,
                const ZoneOffset& zone)
{
    const std::optional<int> east = zone.secondsEastAtLocal(fixed);
    const QString text = east ? ZoneOffset::offsetText(*east) : QString();
    for (const auto& item : targets) {
        const ImageFile& photo = *item->imageFile();
        const QString& path = item->filePath();
        if (text.isNull() || !change->newSet.count(path) || photo.kind() == FileKind::Movie
            || OffsetTags::hasAny(photo) || !ZoneChange::namesZoneOutsideTags(photo))
            continue;
        change->newOffsets[path] = text;
        change->oldOffsets[path] = photo.pendingOffsetText();
    }
}
}

BatchChange MultiFileEngine::batchChange(ActionMode mode, const DateValues& fields, int targetMask) const
{
    BatchChange change;
    if (fields.isZero() || (targetMask & Dates::AllTargets) == 0)
        return change;
    const QString fixed = mode == ActionMode::SetTime ? fixedDateTimeString(fields) : QString();
    if (mode == ActionMode::SetTime && fixed.isNull())
        return change;
    const DateValues values = signedAmounts(mode, fields);
    const ItemList targets = editTargetDocuments();
    const auto changes = QtConcurrent::blockingMapped<std::vector<ItemChange>>(targets, [&](const ItemRef& item) {
        const DateStrings set = fixed.isNull() ? DateStrings() : setValuesOf(*item->imageFile(), fixed);
        return itemChange(*item, values, set, targetMask);
    });
    for (size_t i = 0; i < targets.size(); ++i)
        addItemChange(&change, targets[i], changes[i]);
    if (!fixed.isNull() && m_setZone && !m_localMovieTimes)
        addSetZone(&change, targets, fixed, *m_setZone);
    change.actionName = mode == ActionMode::SetTime ? QStringLiteral("%1 %2").arg(modeName(mode), fixed)
                                                    : modeName(mode);
    change.words = mode == ActionMode::SetTime ? QStringLiteral("set ") + fixed
        : mode == ActionMode::Backward         ? QStringLiteral("shift --backward ") + intervalWords(fields)
                                               : QStringLiteral("shift ") + intervalWords(fields);
    return change;
}

// The fields are checked as Apply checks "Set Time"; a photo lacking a date
// gets it, as from Set Time.
PasteResult MultiFileEngine::pasteDates(const ItemList& items, const DateFields& fields, int targetMask)
{
    DateStrings fixed;
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& field = fields[size_t(date)];
        if (!field)
            continue;
        fixed[size_t(date)] = fixedDateTimeString(*field);
        if (fixed[size_t(date)].isNull())
            return PasteResult::Refused;
    }
    const int mask = targetMask & Dates::maskOf([&](int date) { return !fixed[size_t(date)].isNull(); });
    BatchChange change;
    for (const ItemRef& item : items) {
        // Each pasted clock is local time, as the windows show and copy it.
        DateStrings set = fixed;
        for (int date = 0; date < Dates::Count; ++date) {
            if (!fixed[size_t(date)].isNull())
                set[size_t(date)] = setValuesOf(*item->imageFile(), fixed[size_t(date)])[size_t(date)];
        }
        addItemChange(&change, item, itemChange(*item, {}, set, mask));
    }
    if (!changesSomeDate(change) && change.newMoves.empty())
        return PasteResult::Unchanged;
    change.actionName = pasteName();
    change.words = QStringLiteral("paste");
    applyBatchChange(std::move(change));
    return PasteResult::Changed;
}

bool MultiFileEngine::changesSomeDate(const BatchChange& change) const
{
    for (const auto& [path, strings] : change.newSet) {
        const ItemRef item = itemWithPath(path);
        for (int date = 0; item && date < Dates::Count; ++date) {
            if (!strings[size_t(date)].isNull() && strings[size_t(date)] != item->dateString(date))
                return true;
        }
    }
    return false;
}

void MultiFileEngine::setItems(ItemList items)
{
    m_items = std::move(items);
    m_itemsByPath.clear();
}

QString MultiFileEngine::pasteName()
{
    return QCoreApplication::translate("chronoscribe::MultiPhotoWindow", "Paste");
}

void MultiFileEngine::addTwinMove(const PhotoItem& item, int date, const DateValues& values, const QString& fixed,
                                  ItemChange* change)
{
    if (!item.imageFile()->twins()->follow(date))
        return;
    if (!change->moves)
        change->moves = item.twinMoves();
    if (fixed.isNull())
        change->moves->addShift(date, values);
    else
        change->moves->addSet(date, fixed);
}

void MultiFileEngine::addItemChange(BatchChange* change, const ItemRef& item, const ItemChange& itemChange) const
{
    const auto& [oldStrings, newStrings, skippedMask, moves] = itemChange;
    change->oldSet[item->filePath()] = oldStrings;
    if (moves && *moves != item->twinMoves()) {
        change->newMoves[item->filePath()] = *moves;
        change->oldMoves[item->filePath()] = item->twinMoves();
    }
    if (std::any_of(newStrings.begin(), newStrings.end(), [](const QString& s) { return !s.isNull(); }))
        change->newSet[item->filePath()] = newStrings;
    for (int date = 0; date < Dates::Count; ++date) {
        if (Dates::inMask(skippedMask, date))
            change->skipped.push_back({item, date});
    }
}

BatchChange MultiFileEngine::batchChange(const ItemIntervals& intervals, int targetMask,
                                         const QString& actionName) const
{
    return batchChange(intervals, targetMask, actionName, editTargetDocuments());
}

BatchChange MultiFileEngine::batchChange(const ItemIntervals& intervals, int targetMask, const QString& actionName,
                                         const ItemList& items) const
{
    BatchChange change;
    for (const ItemRef& item : items) {
        const QString& path = item->filePath();
        const auto interval = intervals.intervals.find(path);
        if (interval != intervals.intervals.end() && !interval->second.isZero() && (targetMask & Dates::AllTargets))
            addItemChange(&change, item, itemChange(*item, interval->second, {}, targetMask));
        const auto fixed = intervals.fixedDates.find(path);
        if (fixed != intervals.fixedDates.end()) {
            const int mask = targetMask
                & Dates::maskOf([&](int date) { return !fixed->second[size_t(date)].isNull(); });
            addItemChange(&change, item, itemChange(*item, {}, fixed->second, mask));
        }
        const auto offset = intervals.offsetTexts.find(path);
        if (offset != intervals.offsetTexts.end() && offset->second != item->imageFile()->pendingOffsetText()) {
            change.newOffsets[path] = offset->second;
            change.oldOffsets[path] = item->imageFile()->pendingOffsetText();
            change.oldSet.try_emplace(path);
        }
    }
    change.actionName = actionName;
    return change;
}

std::vector<IllegalDate> MultiFileEngine::illegalDates(const std::map<QString, DateValues>& intervals,
                                                       int targetMask) const
{
    std::vector<IllegalDate> dates;
    for (const ItemRef& item : m_items) {
        const auto interval = intervals.find(item->filePath());
        const int illegal = interval == intervals.end() ? 0 : illegalTargets(interval->second, targetMask, *item);
        for (int date = 0; date < Dates::Count; ++date) {
            if (Dates::inMask(illegal, date))
                dates.push_back({item, date});
        }
    }
    return dates;
}

void MultiFileEngine::applyBatchChange(BatchChange change)
{
    if (change.newOffsets.empty() && change.newMoves.empty()) {
        changeDateWithNewDateTimeSet(std::move(change.newSet), std::move(change.oldSet), change.actionName,
                                     change.words);
        return;
    }
    // The dates a photo keeps are listed with null strings, which set nothing.
    ClockState newState{std::move(change.newSet), std::move(change.newOffsets), std::move(change.newMoves)};
    ClockState oldState{std::move(change.oldSet), std::move(change.oldOffsets), std::move(change.oldMoves)};
    auto step = std::make_unique<SwapStep<ClockState>>(change.actionName, std::move(newState), std::move(oldState),
                                                       [this](const ClockState& state) { applyClockState(state); });
    step->setWords(change.words);
    m_history->push(std::move(step));
}

void MultiFileEngine::applyClockState(const ClockState& state)
{
    for (const ItemRef& item : m_items) {
        const auto offset = state.offsets.find(item->filePath());
        if (offset != state.offsets.end())
            item->imageFile()->setPendingOffsetText(offset->second);
        const auto moves = state.moves.find(item->filePath());
        if (moves != state.moves.end())
            item->setTwinMoves(moves->second);
    }
    applyChangeSet(state.dates);
}

int BatchChange::photoCount() const
{
    int count = int(newSet.size());
    for (const auto& [path, moves] : newMoves)
        count += !newSet.count(path);
    return count;
}

bool MultiFileEngine::applyToAllFiles(ActionMode mode, const DateValues& fields, int targetMask,
                                      std::vector<ItemDate>* skipped, int* photos)
{
    BatchChange change = batchChange(mode, fields, targetMask);
    if (skipped)
        *skipped = change.skipped;
    if (photos)
        *photos = change.photoCount();
    if (change.isEmpty())
        return false;
    applyBatchChange(std::move(change));
    return true;
}

void MultiFileEngine::changeDateWithNewDateTimeSet(ChangeSet newSet, ChangeSet oldSet, const QString& actionName,
                                                   const QString& words)
{
    if (oldSet.empty())
        return;
    // Pushing applies the new set; undo applies the old one.
    auto step = std::make_unique<SwapStep<ChangeSet>>(actionName, std::move(newSet), std::move(oldSet),
                                                      [this](const ChangeSet& set) { applyChangeSet(set); });
    step->setWords(words);
    m_history->push(std::move(step));
}


void MultiFileEngine::applyChangeSet(const ChangeSet& set)
{
    for (const ItemRef& item : m_items) {
        const auto found = set.find(item->filePath());
        if (found != set.end())
            item->setDateStrings(found->second);
    }
    emit datesDidChange();
}

TypedDateResult MultiFileEngine::changeTypedDate(const ItemRef& item, int date, const QVariant& typed, bool shiftHeld)
{
    // Leaving a No Date-Time cell empty changes nothing.
    if (item && date >= 0 && date < Dates::Count && item->dateString(date).isNull() && typed.toString().trimmed().isEmpty())
        return TypedDateResult::Unchanged;
    const QString normalized = normalizedTiffDateTimeString(typed, nullptr);
    if (normalized.size() != 19)
        return TypedDateResult::Rejected;
    if (!item || date < 0 || date >= Dates::Count || (!item->hasDate(date) && !m_givesMissingDates)
        || !SharedFormats::dateFromString(normalized))
        return TypedDateResult::Unchanged;
    // The typed clock is local time, as the table shows a date in UTC.
    const DateStrings typedValues = setValuesOf(*item->imageFile(), normalized);
    if (typedValues[size_t(date)] == item->dateString(date))
        return TypedDateResult::Unchanged;
    // A date the photo lacks gets a value only where it is typed.
    DateStrings strings = item->dateStrings();
    int typedMask = 0;
    for (int other = 0; other < Dates::Count; ++other) {
        if (other == date || (shiftHeld && item->hasDate(other))) {
            strings[size_t(other)] = typedValues[size_t(other)];
            typedMask |= Dates::targets[size_t(other)].bit;
        }
    }
    // The twins that follow a date the file lacks (a raw's sidecar) take
    // the typed date as from Set Time: they are what the save writes.
    if (!item->hasDate(date) && item->imageFile()->twins()->follow(date)) {
        const ItemChange typedChange = itemChange(*item, {}, typedValues, typedMask);
        using Typed = std::pair<DateStrings, TwinMoves>;
        auto step = std::make_unique<SwapStep<Typed>>(
            QString(), Typed{typedChange.newStrings, typedChange.moves.value_or(item->twinMoves())},
            Typed{typedChange.oldStrings, item->twinMoves()}, [this, item](const Typed& typed) {
                item->setTwinMoves(typed.second);
                setItemStrings(item, typed.first);
            });
        step->setWords(typedWords(item, normalized));
        m_history->push(std::move(step));
        return TypedDateResult::Changed;
    }
    changeWithImageFile(item, strings);
    return TypedDateResult::Changed;
}

// A date typed into a cell: the step names the value and the photo.
void MultiFileEngine::changeWithImageFile(const ItemRef& item, const DateStrings& strings)
{
    auto step = std::make_unique<SwapStep<DateStrings>>(
        QString(), strings, item->restoring(item->dateStrings()),
        [this, item](const DateStrings& values) { setItemStrings(item, values); });
    const auto typed = std::find_if(strings.begin(), strings.end(), [](const QString& s) { return !s.isNull(); });
    if (typed != strings.end())
        step->setWords(typedWords(item, *typed));
    m_history->push(std::move(step));
}

QString MultiFileEngine::typedWords(const ItemRef& item, const QString& typed)
{
    return QStringLiteral("set %1 in %2").arg(typed, QFileInfo(item->filePath()).fileName());
}

void MultiFileEngine::setItemStrings(const ItemRef& item, const DateStrings& strings)
{
    item->setDateStrings(strings);
    emit itemDatesDidChange(item.get());
}

void MultiFileEngine::restoreDocuments(const ItemList& items)
{
    if (items.empty())
        return;
    BatchChange change;
    for (const ItemRef& item : items) {
        change.oldSet[item->filePath()] = item->dateStrings();
        change.newSet[item->filePath()] = item->restoring(item->originalStrings());
        // The offset tags go back to what the file holds with the dates.
        if (const QString& pending = item->imageFile()->pendingOffsetText(); !pending.isNull()) {
            change.newOffsets[item->filePath()] = QString();
            change.oldOffsets[item->filePath()] = pending;
        }
        if (const TwinMoves& moves = item->twinMoves(); !moves.isEmpty()) {
            change.newMoves[item->filePath()] = {};
            change.oldMoves[item->filePath()] = moves;
        }
    }
    change.words = QStringLiteral("revert");
    // Edit > Undo names the step, as it names every change.
    change.actionName = QCoreApplication::translate("chronoscribe::MultiPhotoWindow", "Revert to Saved");
    applyBatchChange(std::move(change));
}

MultiFileEngine::ItemList MultiFileEngine::itemsToSave(bool all, const ItemList& selected) const
{
    ItemList toSave;
    for (const ItemRef& item : m_items) {
        if (item->isEdited() && (all || std::find(selected.begin(), selected.end(), item) != selected.end()))
            toSave.push_back(item);
    }
    return toSave;
}

void MultiFileEngine::readAgain(const ItemList& items, QList<OpenError>* failures)
{
    for (const ItemRef& item : items) {
        Error error;
        if (!item->imageFile()->reload(&error) && failures)
            failures->append({item->filePath(), error});
        item->setDateStrings(item->restoring(item->originalStrings()));
        item->setTwinMoves({});
    }
    afterSaving();
}

void MultiFileEngine::afterSaving()
{
    m_history->clear();
    emit datesDidChange();
}

// Asked once for each photo of a paste or a clock correction: the items are
// looked up by their paths, indexed once after each setItems, instead of
// searched one by one.
MultiFileEngine::ItemRef MultiFileEngine::itemWithPath(const QString& path) const
{
    if (m_itemsByPath.isEmpty() && !m_items.empty()) {
        m_itemsByPath.reserve(qsizetype(m_items.size()));
        for (const ItemRef& item : m_items) {
            if (!m_itemsByPath.contains(item->filePath()))
                m_itemsByPath.insert(item->filePath(), item);
        }
    }
    return m_itemsByPath.value(path);
}

} // namespace chronoscribe
