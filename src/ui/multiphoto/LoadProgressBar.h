#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace chronoscribe {

// The bar at the foot of a multi-photo window while its photos are read:
// how many of how many, a note that changes wait for the last photo, and
// Cancel, which closes the window.
class LoadProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit LoadProgressBar(QWidget* parent = nullptr);

    void setProgress(int done, int count);
    // Cancel was chosen: the photos being read are waited for.
    void showCancelled();

signals:
    void cancelRequested();

private:
    QLabel* m_titleLabel;
    QProgressBar* m_progressBar;
    QLabel* m_countLabel;
    QPushButton* m_cancelButton;
    int m_count = -1;
};

} // namespace chronoscribe
