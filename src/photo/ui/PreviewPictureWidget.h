#pragma once

#include <QImage>
#include <QWidget>

namespace chronoscribe {

// The picture at one pixel per point. Only the part that is exposed is drawn,
// so scrolling over a photo of 100 megapixels stays quick.
class PreviewPictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPictureWidget(QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    void setImage(QImage image);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace chronoscribe
