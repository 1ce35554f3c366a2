#pragma once

#include <QFrame>

#include <memory>

class QLabel;

namespace chronoscribe {

class ImageFile;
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
    // The picture the tip shows; null while none.
    QImage picture() const;

private:
    void makePictureOf(const std::shared_ptr<ImageFile>& photo);
    void showPicture(const QImage& picture);

    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
    const ImageFile* m_shown = nullptr; // the photo shown, only compared
};

} // namespace chronoscribe
