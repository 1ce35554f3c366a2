#pragma once

#include "timeline/TimelineLane.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace chronoscribe {

// The header of a lane, beside its band: the camera (or folder), how many
// photos, the zones they were taken in, and the lane's offset, which the
// user may type ("+1:03:20") to move the lane's photos by it.
class TimelineLaneHeader : public QWidget {
    Q_OBJECT
public:
    TimelineLaneHeader(int lane, const TimelineLane& shown, QWidget* parent = nullptr);
    static constexpr int columnWidth = 270;

    int lane() const { return m_lane; }
    QLineEdit* offsetField() const { return m_offset; }
    // The pending shift, shown in the field unless the user is typing there.
    void setPending(qint64 seconds);
    void setCurrent(bool current);

signals:
    void offsetEntered(int lane, qint64 seconds);

private:
    void readOffset();
    void resizeEvent(QResizeEvent* event) override;
    static void elide(QLabel* label, const QString& text, int width);

    int m_lane;
    QLabel* m_title = nullptr;
    QLabel* m_details = nullptr;
    QLineEdit* m_offset = nullptr;
    QString m_titleText, m_detailsText;
};

} // namespace chronoscribe
