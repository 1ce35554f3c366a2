#pragma once

#include <QStringList>
#include <QWidget>

class QTableView;

// The scrollable list of paths shown in the alert for files that could not be opened.
class CHSURLListViewCtr : public QWidget {
    Q_OBJECT
public:
    explicit CHSURLListViewCtr(const QStringList& paths, QWidget* parent = nullptr);
    QTableView* tableView() const { return m_tableView; }
    const QStringList& paths() const { return m_paths; }

private:
    QTableView* m_tableView;
    QStringList m_paths;
};
