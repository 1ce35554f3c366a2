#include "ui/preview/PreviewPictureWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace chronoscribe {

namespace {
// How long the size must stay put before the smooth copy is made: a window
// being resized by hand changes its size many times a second.
constexpr int settleMilliseconds = 150;
}

PreviewPictureWidget::PreviewPictureWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_smoother.setMaxThreadCount(1);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &PreviewPictureWidget::makeSmoothCopy);
}

PreviewPictureWidget::~PreviewPictureWidget()
{
    m_smoother.clear();
    m_smoother.waitForDone();
}

void PreviewPictureWidget::setImage(QImage image)
{
    m_image = std::move(image);
    m_smooth = QImage();
    ++m_generation;
    setShownSize(m_image.isNull() ? QSize(0, 0) : m_image.size());
    update();
}

void PreviewPictureWidget::setShownSize(QSize size)
{
    if (size == this->size())
        return;
    resize(size);
    updateGeometry();
    if (needsSmoothCopy())
        m_settle.start();
    update();
}

QSize PreviewPictureWidget::sizeHint() const
{
    return size();
}

// Drawn smaller than its pixels, a picture needs its own smooth copy: sampling
// drops pixels, and smoothing it while drawing would read all of them each time.
bool PreviewPictureWidget::needsSmoothCopy() const
{
    const qreal ratio = devicePixelRatioF();
    return !m_image.isNull() && (width() * ratio < m_image.width() || height() * ratio < m_image.height());
}

bool PreviewPictureWidget::isSmooth() const
{
    return !needsSmoothCopy() || (!m_smooth.isNull() && m_smoothSize == size());
}

void PreviewPictureWidget::makeSmoothCopy()
{
    if (isSmooth() || size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize target = size();
    const QSize pixels = (QSizeF(target) * ratio).toSize().boundedTo(m_image.size()).expandedTo(QSize(1, 1));
    const quint64 generation = m_generation;
    // The destructor waits for the pool, so the widget outlives the task; a
    // queued answer to a widget that went meanwhile is dropped by Qt.
    m_smoother.start([this, image = m_image, pixels, target, generation] {
        QImage smooth = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        smooth.setDevicePixelRatio(qreal(pixels.width()) / target.width());
        QMetaObject::invokeMethod(
            this,
            [this, smooth = std::move(smooth), target, generation] {
                if (generation != m_generation || size() != target)
                    return;
                m_smooth = smooth;
                m_smoothSize = target;
                update();
                emit smoothed();
            },
            Qt::QueuedConnection);
    });
}

void PreviewPictureWidget::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (size() == m_image.size()) {
        painter.drawImage(exposed.topLeft(), m_image, exposed & m_image.rect());
        return;
    }
    painter.setClipRect(exposed);
    if (!needsSmoothCopy()) {
        // Enlarged: smoothing costs only the pixels drawn.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_image);
    } else if (isSmooth()) {
        painter.drawImage(rect(), m_smooth);
    } else {
        // Until the smooth copy is made: sampled, which costs only the pixels drawn.
        painter.drawImage(rect(), m_image);
    }
}

} // namespace chronoscribe
