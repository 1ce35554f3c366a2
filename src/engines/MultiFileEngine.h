#pragma once

#include "changes/ChangeSet.h"
#include "changes/DateValues.h"
#include "changes/TwinMoves.h"
#include "changes/UndoHistory.h"
#include "datetime/ZoneOffset.h"
#include "library/OpenError.h"
#include "library/PhotoItem.h"

#include <QHash>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace chronoscribe {

// The modes of the multi-photo window's change panel.
enum class ActionMode : uint8_t {
    Backward = 0,
    Forward = 1,
    SetTime = 2
};

// What the panel shows after a check of its fields.
struct ApplyState {
    bool illegal = false;        // the fields cannot be applied
    bool beep = false;           // some date would leave the legal range
    bool applyEnabled = true;    // exactly when not illegal
    bool warningVisible = false; // the range warning
};

// One date of one item.
struct ItemDate {
    std::shared_ptr<PhotoItem> item;
    int date; // Dates::Original ...
};
// One date whose change would leave the legal range.
using IllegalDate = ItemDate;

// A batch change before it is applied: what every touched item gets and had.
struct BatchChange {
    ChangeSet newSet;
    ChangeSet oldSet;
    QString actionName;
    // The change in the journal's words, as the save that writes it names it.
    QString words;
    // The targeted dates that a shift leaves as they are because their text
    // is no well-formed date, in list and table order.
    std::vector<ItemDate> skipped;
    // A clock correction's offset tags: the pending offset text each photo
    // (by location) gets, and the one it had (null: none).
    std::map<QString, QString> newOffsets;
    std::map<QString, QString> oldOffsets;
    // The moves of the twins of targeted dates a photo lacks: what each
    // photo (by location) gets, and what it had.
    std::map<QString, TwinMoves> newMoves;
    std::map<QString, TwinMoves> oldMoves;
    bool isEmpty() const { return (newSet.empty() || oldSet.empty()) && newOffsets.empty() && newMoves.empty(); }
    // The photos that get new dates or new moves of their twins.
    int photoCount() const;
};

// How a clock correction moves each photo, by its location: an interval of
// its own, and the text its offset tags get when they are rewritten.
struct ItemIntervals {
    std::map<QString, DateValues> intervals;
    std::map<QString, QString> offsetTexts;
    // The date-times a photo is set to instead, each of its own (dates from
    // the file's name or another date): a null string keeps that date.
    std::map<QString, DateStrings> fixedDates;
};

enum class TypedDateResult {
    Rejected,  // the text is no date-time: beep and show the current value again
    Unchanged, // nothing to change
    Changed,   // one undo step recorded
};

// The date change engine of a multi-photo window: every way the dates of its
// items change, each change one step of its undo history. The window reads its
// controls and passes their values (the mode, the six fields, the target
// mask, typed text and the Shift key); the engine tells it through signals
// what to show again. Everything runs on the application's thread.
class MultiFileEngine : public QObject {
    Q_OBJECT
public:
    using ItemRef = std::shared_ptr<PhotoItem>;
    using ItemList = std::vector<ItemRef>;

    // Steps go into the given history, which must outlive the engine, or are
    // applied and dropped when there is none. A given history is cleared when
    // the engine goes, as its steps refer to the engine.
    explicit MultiFileEngine(UndoHistory* history = nullptr, QObject* parent = nullptr);
    ~MultiFileEngine() override;

    UndoHistory* undoHistory() const { return m_history; }

    // The items in display order. The window sorts them and sets them again;
    // changes find their items by location, so the order never matters here.
    void setItems(ItemList items);
    // The zone a "Set Time" is typed in, for the dates UTC by their format;
    // the system's zone unless set.
    void setSetZone(const ZoneOffset& zone) { m_setZone = zone; }
    // A camera that writes its local clock into a movie's header times:
    // "Set Time" writes the typed clock there as it is.
    void setLocalMovieTimes(bool local) { m_localMovieTimes = local; }
    // A fixed date-time (Set Time, a paste, a date typed into a cell, dates
    // from elsewhere) is given to the items lacking the dates it targets, for
    // the save to add them. Off, as the command line adds them itself with
    // their offset tags when it writes.
    void setGivesMissingDates(bool gives) { m_givesMissingDates = gives; }
    bool givesMissingDates() const { return m_givesMissingDates; }
    const ItemList& items() const { return m_items; }
    // The item of that path (the first in list order), or null.
    ItemRef itemWithPath(const QString& path) const;
    // Items were renamed: the paths are looked up anew.
    void pathsChanged() { m_itemsByPath.clear(); }
    // The items whose edit flag is on, in list order, among those in scope.
    ItemList editTargetDocuments() const;
    // Which items a change may target: the window leaves out the photos its
    // filter hides, whatever their edit flags, so that no change reaches a
    // photo the user cannot see. Every item when unset.
    using Scope = std::function<bool(const PhotoItem&)>;
    void setTargetScope(Scope inScope) { m_inScope = std::move(inScope); }
    bool isEditTarget(const PhotoItem& item) const { return item.isEdit() && (!m_inScope || m_inScope(item)); }

    bool hasEditedFile() const;
    int editedFileCount() const;

    // The dates (a mask of target bits) of one item that the interval would
    // move out of the legal range; 0 for an item whose edit flag is off.
    int illegalTargets(const DateValues& values, int targetMask, const PhotoItem& item) const;
    // Every such date of the edit targets, in list and table order.
    std::vector<IllegalDate> illegalDates(const DateValues& values, int targetMask) const;

    // The panel's state after a field, a target or the mode changed: what
    // the window shows, as it stands. The fields are the six amounts as typed
    // (not negated for Backward; an empty field counts as 0 and makes the
    // fields incomplete), or the fixed date-time in "Set Time" mode.
    ApplyState checkDateChanged(ActionMode mode, const DateValues& fields, int targetMask,
                                bool fieldsComplete = true) const;

    // The change that Apply would make, without making it: empty when there
    // is nothing to change.
    BatchChange batchChange(ActionMode mode, const DateValues& fields, int targetMask) const;
    // The change of a clock correction: each item whose edit flag is on and
    // that is listed moves by its own interval, and gets its offset text
    // (a null one: none pending).
    BatchChange batchChange(const ItemIntervals& intervals, int targetMask, const QString& actionName) const;
    // The same over the given items, whatever their edit flags: the photos
    // of one camera that the timeline moves.
    BatchChange batchChange(const ItemIntervals& intervals, int targetMask, const QString& actionName,
                            const ItemList& items) const;
    // The targeted dates of those items that their intervals would move out
    // of the legal range, in list and table order.
    std::vector<IllegalDate> illegalDates(const std::map<QString, DateValues>& intervals, int targetMask) const;
    // Applies a batch change, its offset texts with it, as one undo step,
    // which takes over its sets: a hundred thousand photos are not copied.
    void applyBatchChange(BatchChange change);

    // Apply: changes every targeted date of every item whose edit flag is on,
    // as one undo step named after the mode. False when nothing changed.
    // skipped gets the dates a shift left (BatchChange::skipped).
    // photos gets how many photos it changed.
    bool applyToAllFiles(ActionMode mode, const DateValues& fields, int targetMask,
                         std::vector<ItemDate>* skipped = nullptr, int* photos = nullptr);
    // Paste: the given items (the selection, whatever their edit flags) get
    // the fixed date-times of the fields for the targeted dates they have, as
    // one undo step named "Paste". A field without a value leaves its date.
    PasteResult pasteDates(const ItemList& items, const DateFields& fields, int targetMask);
    static QString pasteName();
    // Sets the new strings and records the step that sets the old ones again.
    void changeDateWithNewDateTimeSet(ChangeSet newSet, ChangeSet oldSet, const QString& actionName,
                                      const QString& words = {});

    // A date typed into a cell of the item's row, for the date of the cell's
    // column; with Shift held it goes to every date the photo has.
    TypedDateResult changeTypedDate(const ItemRef& item, int date, const QVariant& typed, bool shiftHeld);
    // Sets the item's three strings (null ones keep their value) as one step.
    void changeWithImageFile(const ItemRef& item, const DateStrings& strings);

    // Returns the items to the dates of their last reading or save, as one
    // step, recorded even when nothing differed.
    void restoreDocuments(const ItemList& items);

    // What a save writes: the edited items (all), or the edited ones among
    // the selected, in list order.
    ItemList itemsToSave(bool all, const ItemList& selected = {}) const;
    // After a save, whatever failed: the steps are gone, as the files changed.
    void afterSaving();
    // The photos' files were written by someone else (an undo of a save, or
    // another program): each is read again, its dates become the originals
    // and every step is removed. A photo that cannot be read again keeps what
    // was read before; failures gets each, with the reason.
    void readAgain(QList<OpenError>* failures = nullptr) { readAgain(m_items, failures); }
    // The same for some of the items; the steps go all the same.
    void readAgain(const ItemList& items, QList<OpenError>* failures = nullptr);

    // A current string that a shift may move: a well-formed date. Any other
    // text is left as it stands, and only a date set explicitly replaces it.
    static bool isShiftable(const QString& current);

signals:
    // A batch change or restore was applied: sort again, keep the selection,
    // renew the edited mark.
    void datesDidChange();
    // One item's dates changed from a cell: sort again and select its row.
    void itemDatesDidChange(PhotoItem* item);

private:
    std::vector<int> illegalTargetsOfItems(const DateValues& values, int targetMask) const;
    struct ItemChange {
        DateStrings oldStrings, newStrings;
        int skippedMask = 0;
        std::optional<TwinMoves> moves; // the photo's new moves, when the change adds to them
    };
    ItemChange itemChange(const PhotoItem& item, const DateValues& values, const DateStrings& fixed,
                          int targetMask) const;
    bool changesSomeDate(const BatchChange& change) const;
    static void addTwinMove(const PhotoItem& item, int date, const DateValues& values, const QString& fixed,
                            ItemChange* change);
    void applyChangeSet(const ChangeSet& set);
    struct ClockState {
        ChangeSet dates;
        std::map<QString, QString> offsets;
        std::map<QString, TwinMoves> moves;
    };
    void applyClockState(const ClockState& state);
    void addItemChange(BatchChange* change, const ItemRef& item, const ItemChange& itemChange) const;
    DateStrings setValuesOf(const ImageFile& photo, const QString& fixed) const;
    void setItemStrings(const ItemRef& item, const DateStrings& strings);
    static QString typedWords(const ItemRef& item, const QString& typed);

    ItemList m_items;
    mutable QHash<QString, ItemRef> m_itemsByPath; // made by the first itemWithPath after setItems
    UndoHistory m_noHistory;
    UndoHistory* m_history;
    std::optional<ZoneOffset> m_setZone;
    bool m_localMovieTimes = false;
    bool m_givesMissingDates = false;
    Scope m_inScope;
};

} // namespace chronoscribe
