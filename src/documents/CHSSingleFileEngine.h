#pragma once

#include "CHSDateTarget.h"
#include "CHSImageFile.h"
#include "CHSUndoHistory.h"
#include "GVDate.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

// One value per date in table order; none for a date the photo lacks.
using CHSDateTimes = std::array<std::optional<GVDate>, CHSDate::Count>;

// The date change engine of a one-photo window: the three current values that
// its pickers show, every change of them one step of its undo history, restore
// and save. The window passes what its controls hold (the picker that
// changed, the link button, the interval of the interval sheet) and shows
// the current values again whenever datesDidChange arrives. Everything runs
// on the application's thread.
class CHSSingleFileEngine : public QObject {
    Q_OBJECT
public:
    // Steps go into the given history, which must outlive the engine, or are
    // applied and dropped when there is none. A given history is cleared when
    // the engine goes, as its steps refer to the engine.
    explicit CHSSingleFileEngine(std::shared_ptr<CHSImageFile> imageFile, CHSUndoHistory* history = nullptr,
                                 QObject* parent = nullptr);
    ~CHSSingleFileEngine() override;

    const std::shared_ptr<CHSImageFile>& imageFile() const { return m_imageFile; }
    CHSUndoHistory* undoHistory() const { return m_history; }

    // The current values (a picker is enabled exactly when its date exists).
    const CHSDateTimes& currentDates() const { return m_current; }
    const std::optional<GVDate>& currentDateTimeOriginal() const { return m_current[CHSDate::Original]; }
    const std::optional<GVDate>& currentDateTimeDigitized() const { return m_current[CHSDate::Digitized]; }
    const std::optional<GVDate>& currentDateTime() const { return m_current[CHSDate::Edited]; }
    bool hasDate(int date) const;
    bool hasAnyDate() const;

    // Some date the photo has differs from its original: what a save writes.
    bool hasEditedFile() const;
    int editedFileCount() const { return hasEditedFile() ? 1 : 0; }

    // A date whose text is no well-formed date ("2008:02:30 10:00:00",
    // "2023:10:06 22253:51") and that has not been given another value: it
    // is shown as read leniently, but never written or shifted.
    bool isMalformedDate(int date) const;

    // The interval sheet's OK: shifts the dates in the mask, as one step.
    // False, and nothing changes, when a shifted date would leave the legal
    // range or nothing changed. Malformed dates are left; skippedMask gets
    // their target bits.
    bool changeDateWithYears(qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes,
                             qint64 seconds, bool forward, int targetMask, int* skippedMask = nullptr);
    // A picker's new value: the date of that picker (CHSDate::Original ...)
    // takes it, or with the link on every date the photo has.
    bool datePickerValueDidChange(int date, const GVDate& value, bool linked);
    // Records the change from the old to the new values as one step; false
    // when no date the photo has changes.
    bool changeDateTimeOriginal(const CHSDateTimes& newDates, const CHSDateTimes& oldDates);

    // Back to the originals of the last reading or save; removes every step
    // and cannot be undone.
    void restore();

    // Writes the changed dates into the photo's file in place and reads it
    // again; the steps are removed on success. False with a reason when the
    // file could not be written; the document stays edited. When the dates
    // were written but the disk did not confirm them, the answer is true and
    // unconfirmed gets the reason.
    bool saveFile(QString* reason, QString* unconfirmed = nullptr);

signals:
    void datesDidChange();

private:
    bool pIsChanged(int date) const;
    void pSetCurrent(const CHSDateTimes& dates);
    void pLoadOriginals();

    std::shared_ptr<CHSImageFile> m_imageFile;
    CHSDateTimes m_current;
    CHSUndoHistory m_noHistory;
    CHSUndoHistory* m_history;
};
