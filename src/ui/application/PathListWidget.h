#pragma once

#include <QStringList>
#include <QWidget>

class QTableView;

namespace chronoscribe {

// The scrollable list of paths shown in the alert for files that could not be opened.
class PathListWidget : public QWidget {
    Q_OBJECT
public:
    explicit PathListWidget(const QStringList& paths, QWidget* parent = nullptr);
    QTableView* tableView() const { return m_tableView; }
    const QStringList& paths() const { return m_paths; }

private:
    QTableView* m_tableView;
    QStringList m_paths;
};

} // namespace chronoscribe
