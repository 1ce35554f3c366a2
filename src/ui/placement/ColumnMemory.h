#pragma once

#include "settings/ColumnLayout.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QHeaderView;

namespace chronoscribe {

// Keeps the columns of a kind of table as the user leaves them: their order,
// widths, which are hidden and the one sorted by, each column named by its
// identity. A changed language changes no identity, and a column that a
// later version adds keeps the width and place its table gives it, next to
// the column it follows in the table's own order.
class ColumnMemory : public QObject {
    Q_OBJECT
public:
    // A column's identity from its logical index; empty for a column that is
    // not to be remembered.
    using Identity = std::function<QString(int column)>;

    // Puts the kind's remembered layout on the header now and remembers it
    // again at each change of a width, the order or the sort. The memory
    // lives as long as the header, as its child.
    static ColumnMemory* remember(QHeaderView* header, const QString& kind, Identity identity);

    // The header's columns as they would be remembered; a hidden column
    // keeps the width it had in `before`.
    static ColumnLayout layoutOf(const QHeaderView* header, const Identity& identity, const ColumnLayout& before = {});
    static void apply(QHeaderView* header, const ColumnLayout& layout, const Identity& identity);

    // Remembers the header as it is now (for changes the header does not
    // signal, such as a column hidden); written once the columns rest.
    void save();
    // How long the columns rest before they are written.
    static constexpr int restingTime = 300;
    ~ColumnMemory() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColumnMemory(QHeaderView* header, QString kind, Identity identity);
    void store();

    QHeaderView* m_header;
    QString m_kind;
    Identity m_identity;
    ColumnLayout m_layout;
    QTimer m_storeSoon;
};

} // namespace chronoscribe
