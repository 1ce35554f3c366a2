#include "ui/timeline/TimelineHoverTip.h"

#include "library/PhotoItem.h"
#include "pictures/ImageFileThumbnail.h"
#include "timeline/TimelineTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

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

// A thumbnail not made yet is made now: the pointer rests on one photo.
void TimelineHoverTip::showPhoto(const PhotoItem& item, const TimelineMark& mark, const QPoint& globalPosition)
{
    QImage picture = thumbnail(*item.imageFile());
    if (picture.isNull()) {
        makeThumbnail(*item.imageFile());
        picture = thumbnail(*item.imageFile());
    }
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(QSize(pictureSide, pictureSide) * ratio, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pixmap);
    m_picture->show();
    m_text->setText(TimelineTexts::markText(item, mark));
    adjustSize();
    move(globalPosition + QPoint(14, 16));
    show();
}

void TimelineHoverTip::showText(const QString& text, const QPoint& globalPosition)
{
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

} // namespace chronoscribe
