#include "ui/placement/ColumnMemory.h"

#include "settings/AppSettings.h"

#include <QEvent>
#include <QHeaderView>

namespace chronoscribe {

namespace {
QList<ColumnMemory*>& memories()
{
    static QList<ColumnMemory*> all;
    return all;
}

// The visual order the layout names, with each column it does not name
// right after the column that comes before it in the table's own order.
QList<int> visualOrder(const QHeaderView* header, const ColumnLayout& layout, const ColumnMemory::Identity& identity)
{
    QList<int> order;
    for (const QString& id : layout.order) {
        for (int column = 0; column < header->count(); ++column) {
            if (identity(column) == id && !order.contains(column))
                order.append(column);
        }
    }
    for (int column = 0; column < header->count(); ++column) {
        if (order.contains(column))
            continue;
        const qsizetype before = column == 0 ? -1 : order.indexOf(column - 1);
        order.insert(before + 1, column);
    }
    return order;
}

// The last column shown stretches to the table's edge: its width is the
// table's, not the user's.
bool isStretched(const QHeaderView* header, int column)
{
    if (!header->stretchLastSection())
        return false;
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int shown = header->logicalIndex(visual);
        if (!header->isSectionHidden(shown))
            return shown == column;
    }
    return false;
}
}

ColumnMemory::ColumnMemory(QHeaderView* header, QString kind, Identity identity)
    : QObject(header), m_header(header), m_kind(std::move(kind)), m_identity(std::move(identity))
{
    m_storeSoon.setSingleShot(true);
    m_storeSoon.setInterval(restingTime);
    connect(&m_storeSoon, &QTimer::timeout, this, &ColumnMemory::store);
    // A window closing hides its header first: what is noted is kept then.
    header->installEventFilter(this);
    memories().append(this);
}

bool ColumnMemory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_header && event->type() == QEvent::Hide && m_storeSoon.isActive())
        store();
    return QObject::eventFilter(watched, event);
}

// The header is being destroyed: only what was noted is kept.
ColumnMemory::~ColumnMemory()
{
    memories().removeOne(this);
    if (m_storeSoon.isActive())
        store();
}

ColumnMemory* ColumnMemory::remember(QHeaderView* header, const QString& kind, Identity identity)
{
    // Another table of the kind may have changed a moment ago.
    for (ColumnMemory* other : memories()) {
        if (other->m_kind == kind && other->m_storeSoon.isActive())
            other->store();
    }
    auto* memory = new ColumnMemory(header, kind, std::move(identity));
    memory->m_layout = AppSettings().columnLayout(kind);
    if (!memory->m_layout.isEmpty())
        apply(header, memory->m_layout, memory->m_identity);
    // The stretched column follows the window's width as it is dragged.
    connect(header, &QHeaderView::sectionResized, memory, [memory, header](int column) {
        if (!isStretched(header, column))
            memory->save();
    });
    connect(header, &QHeaderView::sectionMoved, memory, &ColumnMemory::save);
    connect(header, &QHeaderView::sortIndicatorChanged, memory, &ColumnMemory::save);
    return memory;
}

ColumnLayout ColumnMemory::layoutOf(const QHeaderView* header, const Identity& identity, const ColumnLayout& before)
{
    ColumnLayout layout;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        const QString id = identity(column);
        if (id.isEmpty())
            continue;
        layout.order.append(id);
        if (header->isSectionHidden(column)) {
            layout.hidden.append(id);
            if (before.widths.contains(id))
                layout.widths.insert(id, before.widths.value(id));
        } else if (!isStretched(header, column)) {
            layout.widths.insert(id, header->sectionSize(column));
        }
    }
    if (header->isSortIndicatorShown()) {
        layout.sortColumn = identity(header->sortIndicatorSection());
        layout.sortAscending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    }
    return layout;
}

void ColumnMemory::apply(QHeaderView* header, const ColumnLayout& layout, const Identity& identity)
{
    for (int column = 0; column < header->count(); ++column) {
        const QString id = identity(column);
        if (id.isEmpty() || !layout.order.contains(id))
            continue;
        header->setSectionHidden(column, layout.hidden.contains(id));
        if (const int width = layout.widths.value(id); width > 0)
            header->resizeSection(column, std::max(width, header->minimumSectionSize()));
    }
    const QList<int> order = visualOrder(header, layout, identity);
    for (int visual = 0; visual < order.size(); ++visual) {
        const int from = header->visualIndex(order[visual]);
        if (from != visual)
            header->moveSection(from, visual);
    }
    for (int column = 0; column < header->count(); ++column) {
        if (!layout.sortColumn.isEmpty() && identity(column) == layout.sortColumn)
            header->setSortIndicator(column, layout.sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

// Noted at once, written once the columns rest: a column dragged wider
// changes its width many times a second.
void ColumnMemory::save()
{
    m_layout = layoutOf(m_header, m_identity, m_layout);
    m_storeSoon.start();
}

void ColumnMemory::store()
{
    m_storeSoon.stop();
    AppSettings().setColumnLayout(m_kind, m_layout);
}

} // namespace chronoscribe
