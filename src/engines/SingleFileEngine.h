#pragma once

#include "changes/DateValues.h"
#include "changes/TwinMoves.h"
#include "changes/UndoHistory.h"
#include "datetime/Date.h"
#include "datetime/ZoneOffset.h"
#include "formats/ImageFile.h"
#include "metadata/DateTarget.h"
#include "saving/SaveOptions.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

namespace chronoscribe {

// One value per date in table order; none for a date the photo lacks.
using DateTimes = std::array<std::optional<Date>, Dates::Count>;

// The date change engine of a one-photo window: the three current values that
// its pickers show, every change of them one step of its undo history, restore
// and save. The window passes what its controls hold (the picker that
// changed, the link button, the interval of the interval sheet) and shows
// the current values again whenever datesDidChange arrives. Everything runs
// on the application's thread.
class SingleFileEngine : public QObject {
    Q_OBJECT
public:
    // Steps go into the given history, which must outlive the engine, or are
    // applied and dropped when there is none. A given history is cleared when
    // the engine goes, as its steps refer to the engine.
    explicit SingleFileEngine(std::shared_ptr<ImageFile> imageFile, UndoHistory* history = nullptr,
                              QObject* parent = nullptr);
    ~SingleFileEngine() override;

    const std::shared_ptr<ImageFile>& imageFile() const { return m_imageFile; }
    UndoHistory* undoHistory() const { return m_history; }

    // The zone the window shows the photo's dates in UTC by their format (a
    // movie's header times) in, and reads what is typed for them in; none
    // (the default) shows and takes every date as the file holds it.
    void setLocalZone(const std::optional<ZoneOffset>& zone);
    // Whether the date is shown in the local zone rather than as held.
    bool isShownLocal(int date) const;
    // The current values as shown: a date in UTC as the local clock of its moment.
    DateTimes shownDates() const;
    // The same as texts, as Copy puts them on the clipboard.
    DateStrings shownStrings() const;

    // The current values (a picker is enabled exactly when its date exists).
    const DateTimes& currentDates() const { return m_current; }
    const std::optional<Date>& currentDateTimeOriginal() const { return m_current[Dates::Original]; }
    const std::optional<Date>& currentDateTimeDigitized() const { return m_current[Dates::Digitized]; }
    const std::optional<Date>& currentDateTime() const { return m_current[Dates::Edited]; }
    // The file itself holds the date.
    bool hasDate(int date) const;
    // The date's sub-second tag holds digits, which the picker shows and a
    // save writes in place in their own number.
    bool hasSubSeconds(int date) const;
    // The file lacks the date and its XMP sidecar holds it: shown as the
    // photo's date, and written by moving the sidecar's twins.
    bool isSidecarDate(int date) const;
    bool hasAnyDate() const;

    // The dates the photo has that differ from their originals, as a save
    // writes them, and under a new zone every well-formed one; null strings
    // for the others.
    DateStrings changedStrings() const;
    const TwinMoves& twinMoves() const { return m_twinMoves; }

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
    bool changeDateWithYears(const DateValues& amounts, bool forward, int targetMask, int* skippedMask = nullptr);
    // A time-zone change: the dates in the mask move by the interval (days,
    // hours, minutes and seconds) and the offset tags wait for offsetText
    // (null: the text the file holds), as one step. False as for
    // changeDateWithYears, or when neither changes.
    bool changeZone(const DateValues& interval, const QString& offsetText, int targetMask, int* skippedMask = nullptr);

    // A picker's new value, a clock as shown: the date of that picker
    // (Dates::Original ...) takes it, or with the link on every date the
    // photo has; a date in UTC the same moment in UTC.
    bool datePickerValueDidChange(int date, const Date& value, bool linked);
    // Paste: every date the photo has and the fields give a value gets that
    // value, as one step; read as shown, as the picker's values.
    PasteResult pasteDates(const DateFields& fields);
    // The current values as texts; a date never given another value keeps
    // the text the file holds, however malformed.
    DateStrings currentStrings() const;
    // Records the change from the old to the new values as one step, named
    // in the journal's words (UndoStep::words); false when no date the photo
    // has changes.
    bool changeDateTimeOriginal(const DateTimes& newDates, const DateTimes& oldDates, const QString& words = {});

    // Back to the originals of the last reading or save; removes every step
    // and cannot be undone.
    void restore();

    // Writes the changed dates into the photo's file in place and reads it
    // again; the steps are removed on success. False with a reason when the
    // file could not be written; the document stays edited. When the dates
    // were written but the disk did not confirm them, the answer is true and
    // unconfirmed gets the reason. The save is planned with the options
    // (its modification-time mode the window's setting) and carried out as
    // every save is (SaveExecution).
    bool saveFile(QString* reason, QString* unconfirmed = nullptr, const SaveOptions& options = {});

    // The photo's file was written by someone else (an undo of a save): its
    // dates are read again and become the originals; every step is removed.
    void readAgain();

signals:
    void datesDidChange();

private:
    bool isChanged(int date) const;
    // The date as read, with the fraction its sub-second tag holds.
    std::optional<Date> originalDate(int date) const;
    // The value a date takes: the fraction only where its tag can hold one.
    Date withOwnFraction(int date, const Date& value) const;
    // The digits each sub-second tag gets, in its own length; false with a
    // reason when a fraction needs more digits than its tag holds.
    bool subSecondsToWrite(std::array<QString, 3>* digits, QString* reason) const;
    std::optional<DateTimes> shiftedDates(const DateValues& amounts, int targetMask, int* skippedMask) const;
    struct ZoneState {
        DateTimes dates;
        QString offsetText;
        TwinMoves moves;
    };
    void setZoneState(const ZoneState& state);
    TwinMoves movedTwins(const DateValues& interval, int targetMask) const;
    bool changeState(const ZoneState& state, const QString& words);
    void setCurrent(const DateTimes& dates);
    void loadOriginals();

    Date heldOf(int date, const Date& shown) const;

    std::shared_ptr<ImageFile> m_imageFile;
    std::optional<ZoneOffset> m_localZone;
    DateTimes m_current;
    // How the twins of the dates the photo lacks move at the next save.
    TwinMoves m_twinMoves;
    UndoHistory m_noHistory;
    UndoHistory* m_history;
};

} // namespace chronoscribe
