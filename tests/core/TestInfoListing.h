#pragma once

#include "presentation/InfoTableModel.h"

#include <QStringList>

namespace chronoscribe {

// The rows of an information listing as lines: a group header alone, or the
// title, a tab and the value, as the cells read.
inline QStringList testListingLines(const InfoTableModel& listing)
{
    QStringList lines;
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QString title = listing.data(listing.index(row, InfoTableModel::TagNameColumn)).toString();
        if (listing.data(listing.index(row, 0), InfoTableModel::HeaderRole).toBool())
            lines << title;
        else
            lines << title + '\t' + listing.data(listing.index(row, InfoTableModel::ValueColumn)).toString();
    }
    return lines;
}

} // namespace chronoscribe
