#pragma once

#include "CHSChangeSet.h"
#include "CHSDateValues.h"
#include "CHSFileItemDoc.h"
#include "CHSUndoHistory.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

// The modes of the multi-photo window's change panel.
enum class CHSActionMode : uint8_t { Backward = 0, Forward = 1, SetTime = 2 };

// What the panel shows after a check of its fields.
struct CHSApplyState {
    bool illegal = false;        // the fields cannot be applied
    bool beep = false;           // some date would leave the legal range
    bool applyEnabled = true;    // exactly when not illegal
    bool warningVisible = false; // the range warning
};

// One date of one item.
struct CHSItemDate {
    std::shared_ptr<CHSFileItemDoc> item;
    int date; // CHSDate::Original ...
};
// One date whose change would leave the legal range.
using CHSIllegalDate = CHSItemDate;

// A batch change before it is applied: what every touched item gets and had.
struct CHSBatchChange {
    CHSChangeSet newSet;
    CHSChangeSet oldSet;
    QString actionName;
    // The targeted dates that a shift leaves as they are because their text
    // is no well-formed date, in list and table order.
    std::vector<CHSItemDate> skipped;
    bool isEmpty() const { return newSet.empty() || oldSet.empty(); }
};

enum class CHSTypedDateResult {
    Rejected,  // the text is no date-time: beep and show the current value again
    Unchanged, // nothing to change
    Changed,   // one undo step recorded
};

// The date change engine of a multi-photo window: every way the dates of its
// items change, each change one step of its undo history. The window reads its
// controls and passes their values (the mode, the six fields, the target
// mask, typed text and the Shift key); the engine tells it through signals
// what to show again. Everything runs on the application's thread.
class CHSMultiFileEngine : public QObject {
    Q_OBJECT
public:
    using ItemRef = std::shared_ptr<CHSFileItemDoc>;
    using ItemList = std::vector<ItemRef>;

    // Steps go into the given history, which must outlive the engine, or are
    // applied and dropped when there is none. A given history is cleared when
    // the engine goes, as its steps refer to the engine.
    explicit CHSMultiFileEngine(CHSUndoHistory* history = nullptr, QObject* parent = nullptr);
    ~CHSMultiFileEngine() override;

    CHSUndoHistory* undoHistory() const { return m_history; }

    // The items in display order. The window sorts them and sets them again;
    // changes find their items by location, so the order never matters here.
    void setItems(ItemList items) { m_items = std::move(items); }
    const ItemList& items() const { return m_items; }
    ItemRef itemWithURL(const QString& path) const;
    // The items whose edit flag is on, in list order.
    ItemList editTargetDocuments() const;

    bool hasEditedFile() const;
    int editedFileCount() const;

    // The dates (a mask of target bits) of one item that the interval would
    // move out of the legal range; 0 for an item whose edit flag is off.
    int illegalTargets(const CHSDateValues& values, int targetMask, const CHSFileItemDoc& item) const;
    bool isIllegalChangeDate(const CHSDateValues& values, int targetMask, const CHSFileItemDoc& item) const;
    // Every such date of the edit targets, in list and table order.
    std::vector<CHSIllegalDate> illegalDates(const CHSDateValues& values, int targetMask) const;

    // The panel's state after a field, a target or the mode changed: what
    // the window shows, as it stands. The fields are the six amounts as typed
    // (not negated for Backward; an empty field counts as 0 and makes the
    // fields incomplete), or the fixed date-time in "Set Time" mode.
    CHSApplyState checkDateChanged(CHSActionMode mode, const CHSDateValues& fields, int targetMask,
                                   bool fieldsComplete = true) const;

    // The change that Apply would make, without making it: empty when there
    // is nothing to change.
    CHSBatchChange batchChange(CHSActionMode mode, const CHSDateValues& fields, int targetMask) const;
    // Apply: changes every targeted date of every item whose edit flag is on,
    // as one undo step named after the mode. False when nothing changed.
    // skipped gets the dates a shift left (CHSBatchChange::skipped).
    bool applyToAllFiles(CHSActionMode mode, const CHSDateValues& fields, int targetMask,
                         std::vector<CHSItemDate>* skipped = nullptr);
    // Sets the new strings and records the step that sets the old ones again.
    void changeDateWithNewDateTimeSet(const CHSChangeSet& newSet, const CHSChangeSet& oldSet,
                                      const QString& actionName);

    // A date typed into a cell of the item's row, for the date of the cell's
    // column; with Shift held it goes to every date the photo has.
    CHSTypedDateResult changeTypedDate(const ItemRef& item, int date, const QVariant& typed, bool shiftHeld);
    // Sets the item's three strings (null ones keep their value) as one step.
    void changeWithImageFile(const ItemRef& item, const CHSDateStrings& strings);

    // Returns the items to the dates of their last reading or save, as one
    // step, recorded even when nothing differed.
    void restoreDocuments(const ItemList& items);

    // What a save writes: the edited items (all), or the edited ones among
    // the selected, in list order.
    ItemList itemsToSave(bool all, const ItemList& selected = {}) const;
    // After a save, whatever failed: the steps are gone, as the files changed.
    void afterSaving();

    // A current string that a shift may move: a well-formed date. Any other
    // text is left as it stands, and only a date set explicitly replaces it.
    static bool isShiftable(const QString& current);

signals:
    // A batch change or restore was applied: sort again, keep the selection,
    // renew the edited mark.
    void datesDidChange();
    // One item's dates changed from a cell: sort again and select its row.
    void itemDatesDidChange(CHSFileItemDoc* item);

private:
    std::vector<int> pIllegalTargetsOfItems(const CHSDateValues& values, int targetMask) const;
    struct ItemChange {
        CHSDateStrings oldStrings, newStrings;
        int skippedMask = 0;
    };
    static ItemChange pItemChange(const CHSFileItemDoc& item, const CHSDateValues& values, const QString& fixed,
                                  int targetMask);
    void pApplyChangeSet(const CHSChangeSet& set);
    void pSetItemStrings(const ItemRef& item, const CHSDateStrings& strings);

    ItemList m_items;
    CHSUndoHistory m_noHistory;
    CHSUndoHistory* m_history;
};
