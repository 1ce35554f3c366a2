/*
 * Floats a framed tip beside the pointer, with a photo's thumbnail and text or with a text alone.
 * A thumbnail at hand is drawn at once; a missing one is made in the global thread pool and handed
 * back to the GUI thread, where the labels are touched. m_shown links the two ends, as a late
 * picture is dropped when the tip has moved on.
 */
#include "ui/timeline/TimelineHoverTip.h"

#include "library/PhotoItem.h"
#include "pictures/ImageFileThumbnail.h"
#include "timeline/TimelineTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

namespace chronoscribe {

namespace {
constexpr int pictureSide = 96;
}

TimelineHoverTip::TimelineHoverTip(QWidget* parent) : QFrame(parent, Qt::ToolTip)
{
    setObjectName(QStringLiteral("timelineTip"));
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    m_picture = new QLabel;
    m_picture->setFixedSize(pictureSide, pictureSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_text = new QLabel;
    m_text->setObjectName(QStringLiteral("timelineTipText"));
    m_text->setForegroundRole(QPalette::ToolTipText);
    row->addWidget(m_picture);
    row->addWidget(m_text);
}

// A thumbnail not made yet is made on a worker thread (a raw's or a
// movie's may take a while) and shows when it comes, if the tip still shows
// that photo.
void TimelineHoverTip::showPhoto(const PhotoItem& item, const TimelineMark& mark, const QPoint& globalPosition)
{
    const std::shared_ptr<ImageFile> photo = item.imageFile();
    // While the tip stays on one photo, further calls only move it and queue no second job.
    const bool samePhoto = m_shown == photo.get();
    m_shown = photo.get();
    const QImage picture = thumbnail(*photo);
    if (!picture.isNull())
        showPicture(picture);
    else if (!samePhoto)
        makePictureOf(photo);
    m_picture->show();
    m_text->setText(TimelineTexts::markText(item, mark));
    adjustSize();
    move(globalPosition + QPoint(14, 16));
    show();
}

void TimelineHoverTip::makePictureOf(const std::shared_ptr<ImageFile>& photo)
{
    m_picture->clear();
    QPointer<TimelineHoverTip> tip(this);
    // The job shares ownership of the photo, so its address cannot pass to another photo and upset
    // the comparison with m_shown. The tip may be destroyed meanwhile; the QPointer is then null.
    QThreadPool::globalInstance()->start([tip, photo] {
        makeThumbnail(*photo);
        const QImage made = thumbnail(*photo);
        QMetaObject::invokeMethod(qApp, [tip, photo, made] {
            if (tip && tip->m_shown == photo.get())
                tip->showPicture(made);
        });
    });
}

void TimelineHoverTip::showPicture(const QImage& picture)
{
    // At a ratio of 2 the picture is fitted into 192 by 192 pixels and shown 96 units wide, so it
    // stays sharp: a 3:2 photo becomes 192 by 128.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(QSize(pictureSide, pictureSide) * ratio, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pixmap);
}

void TimelineHoverTip::showText(const QString& text, const QPoint& globalPosition)
{
    // With no photo noted, a thumbnail still under way is dropped when it arrives.
    m_shown = nullptr;
    m_picture->hide();
    m_text->setText(text);
    adjustSize();
    move(globalPosition + QPoint(14, 16));
    show();
}

QString TimelineHoverTip::text() const
{
    return m_text->text();
}

QImage TimelineHoverTip::picture() const
{
    return m_picture->pixmap().toImage();
}

} // namespace chronoscribe
