/*
 * Puts the paths into a one-column, read-only table that fills the widget, with a second copy kept
 * in m_paths.
 */
#include "ui/application/PathListWidget.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace chronoscribe {

namespace {
constexpr int minimumListWidth = 520;
constexpr int minimumListHeight = 160;
}

PathListWidget::PathListWidget(const QStringList& paths, QWidget* parent)
    : QWidget(parent), m_tableView(new QTableView(this)), m_paths(paths)
{
    // The table does not take ownership of its model, so the widget is made its parent. The items
    // do pass to the model through setItem().
    auto* model = new QStandardItemModel(int(paths.size()), 1, this);
    model->setHorizontalHeaderLabels({QStringLiteral("path")});
    for (int row = 0; row < paths.size(); ++row) {
        auto* item = new QStandardItem(paths[row]);
        item->setToolTip(paths[row]);
        item->setEditable(false);
        model->setItem(row, 0, item);
    }
    m_tableView->setModel(model);
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->setShowGrid(false);
    m_tableView->setAlternatingRowColors(true);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A path too long for the column loses its middle, so its start and file name stay readable;
    // the tooltip holds all of it.
    m_tableView->setTextElideMode(Qt::ElideMiddle);
    m_tableView->setMinimumSize(minimumListWidth, minimumListHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
}

} // namespace chronoscribe
