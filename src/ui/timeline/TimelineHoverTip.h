#pragma once

#include <QFrame>

class QLabel;

namespace chronoscribe {

class PhotoItem;
struct TimelineMark;

// What a photo's mark shows under the pointer: its thumbnail, name and dates.
class TimelineHoverTip : public QFrame {
    Q_OBJECT
public:
    explicit TimelineHoverTip(QWidget* parent);
    void showPhoto(const PhotoItem& item, const TimelineMark& mark, const QPoint& globalPosition);
    void showText(const QString& text, const QPoint& globalPosition);
    QString text() const;

private:
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace chronoscribe
