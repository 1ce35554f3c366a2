#pragma once

#include "timeline/TimelineModel.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace chronoscribe {

class MultiPhotoWindow;
class PhotoTableModel;
class TimelineLaneHeader;
class TimelineView;

// The timeline of a multi-photo window: a toolbar, the lane headers and the
// drawn lanes. It follows the window's photos and selection; a click on a
// photo selects it in the table (Ctrl adds it). Every move of a lane, by a
// drag, a typed offset, the arrow keys or Align, becomes one step of the
// window's undo history through its change engine, on the dates the
// window's panel targets.
class TimelinePanel : public QWidget {
    Q_OBJECT
public:
    explicit TimelinePanel(MultiPhotoWindow& window, QWidget* parent = nullptr);
    ~TimelinePanel() override;

    TimelineModel& model() { return m_model; }
    const TimelineModel& model() const { return m_model; }
    TimelineView* view() const { return m_view; }
    TimelineLaneHeader* header(int lane) const;

    // Builds the lanes anew from the window's photos and dates.
    void rebuild();
    // Applies the lane's pending shift as one step; false when nothing moved.
    bool applyShift(int lane);
    bool applyPending();
    void dropPending();

    // Align two photos: the first chosen photo stays, the second one's lane
    // moves so that both show the same moment. The interval is pending
    // (and shown) until align() applies it.
    void chooseForAlign(const MultiFileEngine::ItemRef& first, const MultiFileEngine::ItemRef& second);
    bool canAlign() const;
    bool align();
    QString statusText() const;

    static QString shiftActionName();
    static QString alignActionName();

signals:
    // Export Timeline… was asked for from the toolbar.
    void exportRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar(QVBoxLayout* column);
    void buildHeaders();
    void scheduleRebuild();
    void rebuildIfStale();
    void followSelection();
    void markClicked(int lane, int mark, Qt::KeyboardModifiers modifiers);
    void selectInTable(const PhotoItem* item, bool add);
    void showPending();
    void showPendingInTable(bool pending);
    bool applyChange(int lane, qint64 seconds, const QString& actionName);
    QString laneShiftWords(int lane, qint64 seconds) const;
    void setStatus(const QString& text);
    void noteReference();
    QString rememberedReference() const;
    bool changesLocked() const;
    qint64 alignInterval() const;
    QString newDateOfCurrent(int lane, qint64 seconds) const;

    MultiPhotoWindow& m_window;
    TimelineModel m_model;
    TimelineView* m_view = nullptr;
    QWidget* m_headerColumn = nullptr;
    QVBoxLayout* m_headerLayout = nullptr;
    std::vector<TimelineLaneHeader*> m_headers;
    QScrollArea* m_scroll = nullptr;
    QToolButton* m_alignButton = nullptr;
    QToolButton* m_applyButton = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_rebuildTimer = nullptr;
    bool m_stale = false; // the window's photos or dates changed since the last rebuild
    std::weak_ptr<PhotoItem> m_alignFirst, m_alignSecond;
    QPointer<PhotoTableModel> m_table; // shows the pending shifts' dates
};

} // namespace chronoscribe
