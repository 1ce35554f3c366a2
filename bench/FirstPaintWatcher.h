#pragma once

#include <QObject>

class QWidget;

namespace chronoscribe {

// Tells when a widget's first paint has finished: the benchmarks' moment at
// which a list is on screen. It delivers that paint event itself, so that
// the time taken is the paint's and nothing queued after it.
class FirstPaintWatcher : public QObject {
    Q_OBJECT
public:
    explicit FirstPaintWatcher(QWidget* widget);

signals:
    void painted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
};

} // namespace chronoscribe
