#pragma once

#include "presentation/InfoTableModel.h"

namespace chronoscribe {

// The information window's rows as the window draws them: the group header
// rows on white 0.95 with black text in the dark appearance, on white 0.8 in
// the light one; every other row in the view's own colours.
class ShadedInfoTableModel : public InfoTableModel {
    Q_OBJECT
public:
    using InfoTableModel::InfoTableModel;

    void setDarkAppearance(bool dark);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool m_dark = false;
};

} // namespace chronoscribe
