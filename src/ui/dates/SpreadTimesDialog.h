#pragma once

#include "ui/dates/DatesDialog.h"

class QComboBox;
class QLineEdit;

namespace chronoscribe {

// "Spread Times…": the photos, in the order of their names or as the list
// shows them, get times spread evenly from a start to an end.
class SpreadTimesDialog : public DatesDialog {
    Q_OBJECT
public:
    // The fields start at the first and the last photo's DateTimeOriginal.
    SpreadTimesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask,
                      const MultiFileEngine::ItemList& photos);

protected:
    std::vector<ElsewhereDates::Dated> datePhotos(QString* error) const override;
    QString journalWords() const override;

private:
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QComboBox* m_order = nullptr;
};

} // namespace chronoscribe
