/*
 * Builds the sheets that take dates from elsewhere and adapts them to the clock correction
 * results. A subclass supplies datePhotos; computeChanges turns its answer into changes and a
 * summary, and keeps each photo's note by path in m_notes. notesOf only looks these up, so it
 * depends on computeChanges having run for the same inputs.
 */
#include "ui/dates/DatesDialog.h"

#include "ui/dates/CopyDateDialog.h"
#include "ui/dates/ModificationTimesDialog.h"
#include "ui/dates/NameDatesDialog.h"
#include "ui/dates/SpreadTimesDialog.h"

namespace chronoscribe {

DatesDialog::DatesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask)
    : ClockDialog(parent, engine, targetMask), m_targetMask(targetMask)
{
}

DatesDialog* DatesDialog::forSource(Source source, QWidget* window, const MultiFileEngine& engine, int targetMask,
                                    const MultiFileEngine::ItemList& checked)
{
    if (checked.empty())
        return nullptr;
    DatesDialog* dialog = nullptr;
    switch (source) {
    case Source::FileNames:
        dialog = new NameDatesDialog(window, engine, targetMask);
        break;
    case Source::ModificationTimes:
        dialog = new ModificationTimesDialog(window, engine, targetMask);
        break;
    case Source::OtherDate:
        dialog = new CopyDateDialog(window, engine, targetMask);
        break;
    case Source::Spread:
        // This sheet needs the photos already in its constructor; the others get them only from
        // setPhotos below.
        dialog = new SpreadTimesDialog(window, engine, targetMask, checked);
        break;
    }
    dialog->setPhotos(checked);
    return dialog;
}

std::vector<PhotoClockChange> DatesDialog::computeChanges(QString* summary, QString* error) const
{
    // Cleared before anything can fail, so notes for earlier inputs do not outlive them. The map
    // is mutable because this method is const.
    m_notes.clear();
    const std::vector<ElsewhereDates::Dated> dated = datePhotos(error);
    // The text itself is the sign of failure, so error must not be null and must come in empty. An
    // empty list without a text is not a failure.
    if (!error->isEmpty())
        return {};
    std::vector<PhotoClockChange> changes;
    int left = 0;
    for (const ElsewhereDates::Dated& photo : dated) {
        QStringList& notes = m_notes[photo.change.path];
        // A photo without a date counts as left and gets the reason as its note.
        if (!photo.isDated()) {
            ++left;
            notes << reasonText(photo.reason);
        } else if (const QString note = noteOf(photo); !note.isEmpty()) {
            notes << note;
        }
        // Added for undated photos too, so they stay among the results with their reason.
        changes.push_back(photo.change);
    }
    *summary = tr("%n photo(s) get new dates.", nullptr, int(dated.size()) - left);
    // Of 10 photos with 3 left, the summary says that 7 get new dates and 3 get none; with none
    // left the second sentence is omitted.
    if (left > 0)
        *summary += QLatin1Char(' ') + tr("%n photo(s) get none and are left as they are.", nullptr, left);
    return changes;
}

QStringList DatesDialog::notesOf(const PhotoClockChange& photo) const
{
    const auto found = m_notes.find(photo.path);
    return found == m_notes.end() ? QStringList() : found->second;
}

QString DatesDialog::noteOf(const ElsewhereDates::Dated&) const
{
    return {};
}

QString DatesDialog::reasonText(ElsewhereDates::Reason reason)
{
    // There is no default, so a compiler that checks enum switches can report a reason added later
    // without a text.
    switch (reason) {
    case ElsewhereDates::Reason::None:
        break;
    case ElsewhereDates::Reason::NoNameDate:
        return tr("Left alone: its name gives no date.");
    case ElsewhereDates::Reason::NoModificationTime:
        return tr("Left alone: no modification time to take.");
    case ElsewhereDates::Reason::NoSourceDate:
        return tr("Left alone: no such date to copy.");
    case ElsewhereDates::Reason::NoTargetedDates:
        return tr("Left alone: it holds none of the dates to set.");
    }
    return {};
}

} // namespace chronoscribe
