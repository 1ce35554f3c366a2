#pragma once

#include "settings/WindowPlace.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <optional>

class QWidget;

namespace chronoscribe {

// Remembers where the user leaves each kind of window and puts the next one
// there: on the screen it was left on while that screen is attached, else on
// the screen the window opens on, and always fitted into that screen's free
// room, so that neither a screen gone nor a size larger than the screen puts
// a window off the screen. A window opening where another of its kind is
// stands one title bar lower and to the right, as in a cascade.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    enum class What {
        // Top-level windows: where and how large.
        PlaceAndSize,
        // Sheets and dialogs over a window: the size only, since they open
        // centred over the window they belong to.
        Size,
    };

    // The placement lives as long as the window, as its child. The window's
    // own size stays until the user has left one of its kind.
    static void remember(QWidget* window, const QString& kind, What what = What::PlaceAndSize);

    // Where a window of the given size (without frame) and frame goes for a
    // remembered place, on a screen of the given free room: its frame's top
    // left corner and its size, in the room.
    static QRect placed(const WindowPlace& place, const QRect& room, QSize frameExtra, QSize minimum);
    // The frame's corner stepped down and right past the corners of the
    // other windows of the kind; back to the room's corner when it would
    // leave the room.
    static QPoint cascaded(QPoint corner, const QList<QPoint>& taken, int step, const QRect& room);
    // How long a window rests before its place is written.
    static constexpr int restingTime = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlacement(QWidget* window, QString kind, What what);
    ~WindowPlacement() override;
    void restore();
    void restoreSize();
    // The place as it is now, kept once the window has rested a moment.
    void note();
    void store();
    QList<QPoint> cornersOfOthers() const;
    void keepOthersOfKind();

    QWidget* m_window;
    QString m_kind;
    What m_what;
    bool m_restored = false;
    std::optional<WindowPlace> m_pending;
    QTimer m_storeSoon;
};

} // namespace chronoscribe
