/*
 * Turns the panel's fields and text typed into cells into undoable changes of the items' date
 * strings. Apply runs through batchChange, which computes old and new strings for the edit targets
 * in parallel and keys them by path, and then through changeDateWithNewDateTimeSet, which pushes a
 * command that writes such a set into the listed items. A typed cell goes through
 * changeWithImageFile instead, whose command holds the item itself. Strings are written only from
 * within these commands, so the checks and batchChange leave the items as they are.
 */
#include "CHSMultiFileEngine.h"

#include "CHSSharedFormats.h"
#include "CHSSwapCommand.h"
#include "GVDateFunctions.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentMap>

namespace {
QString modeName(CHSActionMode mode)
{
    switch (mode) {
    case CHSActionMode::Backward:
        return QCoreApplication::translate("CHSMultiFileDoc", "Backward");
    case CHSActionMode::Forward:
        return QCoreApplication::translate("CHSMultiFileDoc", "Forward");
    case CHSActionMode::SetTime:
        break;
    }
    return QCoreApplication::translate("CHSMultiFileDoc", "Set Time");
}

CHSDateValues signedAmounts(CHSActionMode mode, const CHSDateValues& fields)
{
    // Shifts are always added further on, so Backward by 2 hours becomes an amount of -2 hours.
    return mode == CHSActionMode::Backward ? fields.negated() : fields;
}
}

// m_history is never null: without a given history it points to the engine's own, so the other
// methods push and clear without a test.
CHSMultiFileEngine::CHSMultiFileEngine(CHSUndoHistory* history, QObject* parent)
    : QObject(parent), m_history(history ? history : &m_noHistory)
{
}

CHSMultiFileEngine::~CHSMultiFileEngine()
{
    m_history->clear();
}

CHSMultiFileEngine::ItemRef CHSMultiFileEngine::itemWithURL(const QString& path) const
{
    for (const ItemRef& item : m_items) {
        if (item->fileURL() == path)
            return item;
    }
    return nullptr;
}

CHSMultiFileEngine::ItemList CHSMultiFileEngine::editTargetDocuments() const
{
    ItemList targets;
    for (const ItemRef& item : m_items) {
        if (item->isEdit())
            targets.push_back(item);
    }
    return targets;
}

bool CHSMultiFileEngine::hasEditedFile() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const ItemRef& item) { return item->isEdited(); });
}

int CHSMultiFileEngine::editedFileCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const ItemRef& item) { return item->isEdited(); }));
}

// A date that cannot be shifted at all counts as leaving the range: Apply
// would otherwise skip it without a word. A text that is no well-formed date
// is never shifted (Apply names it), so it cannot leave the range.
int CHSMultiFileEngine::illegalTargets(const CHSDateValues& values, int targetMask, const CHSFileItemDoc& item) const
{
    if (!item.isEdit())
        return 0;
    int illegal = 0;
    for (int date = 0; date < CHSDate::Count; ++date) {
        const QString& current = item.dateString(date);
        // An empty string covers a date the photo does not have (null) as well as one that is
        // present but blank.
        if (!CHSDate::inMask(targetMask, date) || current.isEmpty() || !isShiftable(current))
            continue;
        const auto value = GVDate::dateWithDateTimeString(current);
        const auto shifted = value ? shiftedDate(*value, values) : std::nullopt;
        // Each failing date sets its own target bit, so callers can ask for one date with inMask
        // or compare the whole with 0.
        if (!shifted || !CHSSharedFormats::isLegalDate(*shifted))
            illegal |= CHSDate::targets[size_t(date)].bit;
    }
    return illegal;
}

bool CHSMultiFileEngine::isIllegalChangeDate(const CHSDateValues& values, int targetMask,
                                             const CHSFileItemDoc& item) const
{
    return illegalTargets(values, targetMask, item) != 0;
}

// Dates are read and shifted for every item at once: a thousand photos take
// a few milliseconds instead of a noticeable pause.
std::vector<int> CHSMultiFileEngine::pIllegalTargetsOfItems(const CHSDateValues& values, int targetMask) const
{
    // The results come back in the order of m_items, and illegalDates relies on it to match
    // illegal[i] with m_items[i]. The call blocks until all are done, which is why the lambda may
    // capture by reference; the items must not change meanwhile.
    return QtConcurrent::blockingMapped<std::vector<int>>(
        m_items, [&](const ItemRef& item) { return illegalTargets(values, targetMask, *item); });
}

std::vector<CHSIllegalDate> CHSMultiFileEngine::illegalDates(const CHSDateValues& values, int targetMask) const
{
    const std::vector<int> illegal = pIllegalTargetsOfItems(values, targetMask);
    std::vector<CHSIllegalDate> dates;
    for (size_t i = 0; i < m_items.size(); ++i) {
        for (int date = 0; date < CHSDate::Count; ++date) {
            if (CHSDate::inMask(illegal[i], date))
                dates.push_back({m_items[i], date});
        }
    }
    return dates;
}

CHSApplyState CHSMultiFileEngine::checkDateChanged(CHSActionMode mode, const CHSDateValues& fields,
                                                   int targetMask, bool fieldsComplete) const
{
    CHSApplyState state;
    bool outOfRange = false;
    if (mode == CHSActionMode::SetTime) {
        // A fixed time is only checked for forming a date at all. It is the same for each item, so
        // neither the items nor the target mask are looked at, and the range warning stays off.
        state.illegal = fixedDateTimeString(fields).isNull();
    } else if (fields.isZero()) {
        state.illegal = true; // nothing to apply, and nothing to warn about
    } else {
        const std::vector<int> illegal = pIllegalTargetsOfItems(signedAmounts(mode, fields), targetMask);
        outOfRange = std::any_of(illegal.begin(), illegal.end(), [](int mask) { return mask != 0; });
        state.illegal = outOfRange;
    }
    // An unfinished field cannot be applied, but the amounts typed so far
    // still tell whether they would leave the range.
    state.illegal |= !fieldsComplete;
    // Only a date leaving the range beeps and warns; zero amounts or an unfinished field just
    // disable Apply.
    state.beep = outOfRange;
    state.applyEnabled = !state.illegal;
    state.warningVisible = outOfRange;
    return state;
}

// Only the 19 characters of a date count: a tail beyond them survives a change.
bool CHSMultiFileEngine::isShiftable(const QString& current)
{
    return CHSSharedFormats::dateFromString(current.left(19)).has_value();
}

// The old strings of the targeted dates, and what each becomes (null where
// the date cannot change). A shift leaves a text that is no well-formed date
// as it is: moving its lenient reading would write a made-up date; setting a
// fixed date replaces it.
CHSMultiFileEngine::ItemChange CHSMultiFileEngine::pItemChange(const CHSFileItemDoc& item,
                                                               const CHSDateValues& values, const QString& fixed,
                                                               int targetMask)
{
    ItemChange change;
    for (int date = 0; date < CHSDate::Count; ++date) {
        const QString& current = item.dateString(date);
        if (!CHSDate::inMask(targetMask, date) || current.isNull())
            continue;
        if (fixed.isNull() && !isShiftable(current)) {
            // Old and new string both stay null for a skipped date. setDateString ignores null, so
            // neither applying nor undoing the step touches it.
            change.skippedMask |= CHSDate::targets[size_t(date)].bit;
            continue;
        }
        change.oldStrings[size_t(date)] = current;
        // The shift gets the full current text, while a fixed time is 19 characters at this point
        // or replaces the text as setDateString decides.
        change.newStrings[size_t(date)] = fixed.isNull() ? shiftedDateTimeString(current, values) : fixed;
    }
    return change;
}

CHSBatchChange CHSMultiFileEngine::batchChange(CHSActionMode mode, const CHSDateValues& fields, int targetMask) const
{
    CHSBatchChange change;
    // Returning the empty change here makes applyToAllFiles record no step.
    if (fields.isZero() || (targetMask & CHSDate::AllTargets) == 0)
        return change;
    const QString fixed = mode == CHSActionMode::SetTime ? fixedDateTimeString(fields) : QString();
    // pItemChange takes a null fixed string to mean "shift". Without this return, a Set Time whose
    // fields form no date would be applied as a shift by those fields.
    if (mode == CHSActionMode::SetTime && fixed.isNull())
        return change;
    const CHSDateValues values = signedAmounts(mode, fields);
    const ItemList targets = editTargetDocuments();
    // Results keep the order of targets, so changes[i] belongs to targets[i] below. Workers only
    // read the items and return their own ItemChange; the shared maps are filled afterwards on the
    // calling thread.
    const auto changes = QtConcurrent::blockingMapped<std::vector<ItemChange>>(
        targets, [&](const ItemRef& item) { return pItemChange(*item, values, fixed, targetMask); });
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& [oldStrings, newStrings, skippedMask] = changes[i];
        change.oldSet[targets[i]->fileURL()] = oldStrings;
        // Each target gets an entry in the old set, but only one with at least one new string
        // enters the new set. If all targeted dates are missing or skipped, the new set stays
        // empty and the change counts as empty.
        if (std::any_of(newStrings.begin(), newStrings.end(), [](const QString& s) { return !s.isNull(); }))
            change.newSet[targets[i]->fileURL()] = newStrings;
        for (int date = 0; date < CHSDate::Count; ++date) {
            if (CHSDate::inMask(skippedMask, date))
                change.skipped.push_back({targets[i], date});
        }
    }
    // A fixed time becomes part of the step's name; a shift is named by its direction alone,
    // without the amounts.
    change.actionName = mode == CHSActionMode::SetTime ? QStringLiteral("%1 %2").arg(modeName(mode), fixed)
                                                       : modeName(mode);
    return change;
}

bool CHSMultiFileEngine::applyToAllFiles(CHSActionMode mode, const CHSDateValues& fields, int targetMask,
                                         std::vector<CHSItemDate>* skipped)
{
    const CHSBatchChange change = batchChange(mode, fields, targetMask);
    // Filled before the test for an empty change, so the caller learns of skipped dates even when
    // nothing is applied and the result is false.
    if (skipped)
        *skipped = change.skipped;
    if (change.isEmpty())
        return false;
    changeDateWithNewDateTimeSet(change.newSet, change.oldSet, change.actionName);
    return true;
}

void CHSMultiFileEngine::changeDateWithNewDateTimeSet(const CHSChangeSet& newSet, const CHSChangeSet& oldSet,
                                                      const QString& actionName)
{
    // Without old strings there would be nothing to undo to, so the new set is not applied either.
    if (oldSet.empty())
        return;
    // Pushing applies the new set; undo applies the old one.
    m_history->push(std::make_unique<CHSSwapCommand<CHSChangeSet>>(
        actionName, newSet, oldSet, [this](const CHSChangeSet& set) { pApplyChangeSet(set); }));
}

void CHSMultiFileEngine::pApplyChangeSet(const CHSChangeSet& set)
{
    for (const ItemRef& item : m_items) {
        // Items are looked up by path each time the step runs, so sorting or replacing the list
        // between undo and redo does no harm. An item no longer in the list is passed over.
        const auto found = set.find(item->fileURL());
        if (found != set.end())
            item->setDateStrings(found->second);
    }
    // Sent once after all items are written, so receivers never see a half-applied set and need to
    // sort only once.
    emit datesDidChange();
}

CHSTypedDateResult CHSMultiFileEngine::changeTypedDate(const ItemRef& item, int date, const QVariant& typed,
                                                       bool shiftHeld)
{
    const QString normalized = NormalizedTIFFDateTimeString(typed, nullptr);
    // Text that cannot be read as a date-time must not reach the item. This test comes before
    // those on the item, so such text is rejected even where the photo lacks the date.
    if (normalized.size() != 19)
        return CHSTypedDateResult::Rejected;
    // The range test on date has to precede hasDate, which uses it as an index. Text of the right
    // length that still forms no date also ends here as unchanged.
    if (!item || date < 0 || date >= CHSDate::Count || !item->hasDate(date)
        || !CHSSharedFormats::dateFromString(normalized) || normalized == item->dateString(date))
        return CHSTypedDateResult::Unchanged;
    CHSDateStrings strings = item->dateStrings();
    for (int other = 0; other < CHSDate::Count; ++other) {
        // With Shift held on a photo that has two of the three dates, both get the typed text and
        // the missing one stays null. Without Shift the other strings keep their current text.
        if (other == date || (shiftHeld && item->hasDate(other)))
            strings[size_t(other)] = normalized;
    }
    changeWithImageFile(item, strings);
    return CHSTypedDateResult::Changed;
}

void CHSMultiFileEngine::changeWithImageFile(const ItemRef& item, const CHSDateStrings& strings)
{
    // The old strings are copied before the push applies the new ones. The command shares
    // ownership of the item, so undo still reaches it after it has left the list.
    m_history->push(std::make_unique<CHSSwapCommand<CHSDateStrings>>(
        QString(), strings, item->dateStrings(),
        [this, item](const CHSDateStrings& values) { pSetItemStrings(item, values); }));
}

void CHSMultiFileEngine::pSetItemStrings(const ItemRef& item, const CHSDateStrings& strings)
{
    item->setDateStrings(strings);
    emit itemDatesDidChange(item.get());
}

void CHSMultiFileEngine::restoreDocuments(const ItemList& items)
{
    if (items.empty())
        return;
    CHSChangeSet newSet, oldSet;
    for (const ItemRef& item : items) {
        // Both sets are complete before anything is written. The step finds its items by path in
        // m_items, so an item that is not in that list is not restored.
        oldSet[item->fileURL()] = item->dateStrings();
        newSet[item->fileURL()] = item->originalStrings();
    }
    changeDateWithNewDateTimeSet(newSet, oldSet, QString());
}

CHSMultiFileEngine::ItemList CHSMultiFileEngine::itemsToSave(bool all, const ItemList& selected) const
{
    ItemList toSave;
    for (const ItemRef& item : m_items) {
        // Selected items are matched by pointer, not by path, so they must be the same objects as
        // in the list.
        if (item->isEdited() && (all || std::find(selected.begin(), selected.end(), item) != selected.end()))
            toSave.push_back(item);
    }
    return toSave;
}

void CHSMultiFileEngine::afterSaving()
{
    // The steps go first, so receivers of the signal already find the history cleared.
    m_history->clear();
    emit datesDidChange();
}
