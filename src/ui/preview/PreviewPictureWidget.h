#pragma once

#include <QImage>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace chronoscribe {

// The picture, at one pixel per point or scaled to the size it is given.
// Only the part that is exposed is drawn, so scrolling over a photo of 100
// megapixels stays quick. A scaled picture is sampled while its size changes
// and drawn from a smooth copy once the size has settled; the copy is made on
// a thread of its own, so that resizing the window never waits for it.
class PreviewPictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPictureWidget(QWidget* parent = nullptr);
    ~PreviewPictureWidget() override;

    const QImage& image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    // Shows the picture at its own size.
    void setImage(QImage image);
    // The size the picture is drawn at; its own size for one pixel per point.
    void setShownSize(QSize size);
    // Whether the picture is drawn from its smooth copy (or needs none).
    bool isSmooth() const;

    QSize sizeHint() const override;

signals:
    // The smooth copy for the size shown is ready and drawn.
    void smoothed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool needsSmoothCopy() const;
    void makeSmoothCopy();

    QImage m_image;
    QImage m_smooth;
    QSize m_smoothSize; // the size shown that the smooth copy was made for
    quint64 m_generation = 0;
    QTimer m_settle;
    QThreadPool m_smoother;
};

} // namespace chronoscribe
