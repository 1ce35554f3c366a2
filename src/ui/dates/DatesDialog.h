#pragma once

#include "engines/ElsewhereDates.h"
#include "ui/clock/ClockDialog.h"

#include <map>

namespace chronoscribe {

// What the sheets of dates from elsewhere share: each checked photo with
// its new date, or with the reason it gets none and is left; OK applies the
// new dates as one undo step, as a clock correction's.
class DatesDialog : public ClockDialog {
    Q_OBJECT
public:
    enum class Source {
        FileNames,
        ModificationTimes,
        OtherDate,
        Spread,
    };
    // The sheet on the checked photos (in table order); null when none is checked.
    static DatesDialog* forSource(Source source, QWidget* window, const MultiFileEngine& engine, int targetMask,
                                  const MultiFileEngine::ItemList& checked);

protected:
    DatesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask);
    int targetMask() const { return m_targetMask; }
    // Each photo's dates for the inputs as they stand, or nothing with
    // *error when the inputs give none.
    virtual std::vector<ElsewhereDates::Dated> datePhotos(QString* error) const = 0;
    // A note of the sheet's own for a dated photo.
    virtual QString noteOf(const ElsewhereDates::Dated& dated) const;

private:
    std::vector<PhotoClockChange> computeChanges(QString* summary, QString* error) const override;
    QStringList notesOf(const PhotoClockChange& photo) const override;
    static QString reasonText(ElsewhereDates::Reason reason);

    int m_targetMask;
    mutable std::map<QString, QStringList> m_notes; // by path, as last computed
};

} // namespace chronoscribe
