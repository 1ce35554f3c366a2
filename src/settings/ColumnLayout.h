#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace chronoscribe {

// The columns of a table as the user left them, each named by its identity
// (never by its title, which changes with the language, nor by its place,
// which changes when a version adds a column): the order they are shown in,
// their widths, those hidden and the column sorted by.
struct ColumnLayout {
    QStringList order;
    QHash<QString, int> widths;
    QStringList hidden;
    QString sortColumn;
    bool sortAscending = true;

    bool isEmpty() const { return order.isEmpty() && widths.isEmpty(); }
};

} // namespace chronoscribe
