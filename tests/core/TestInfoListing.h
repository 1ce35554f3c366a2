#pragma once

#include "CHSInfoDataSource.h"

#include <QStringList>

// The rows of an information listing as lines: a group header alone, or the
// title, a tab and the value, as the cells read.
inline QStringList testListingLines(const CHSInfoDataSource& listing)
{
    QStringList lines;
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QString title = listing.data(listing.index(row, CHSInfoDataSource::TagNameColumn)).toString();
        if (listing.data(listing.index(row, 0), CHSInfoDataSource::HeaderRole).toBool())
            lines << title;
        else
            lines << title + '\t' + listing.data(listing.index(row, CHSInfoDataSource::ValueColumn)).toString();
    }
    return lines;
}
