#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>

#include <limits>

namespace chronoscribe {

// A pop-up that can stand for several differing values at once: while mixed
// it selects no item and shows "Multiple Values" (or a title of its own) in
// the colour of disabled text. A controller shows the mixed state by
// selecting the not-found index or tag; any real selection ends it.
//
// An item's tag is its user data (Qt::UserRole) read as a number.
class MixableComboBox : public QComboBox {
    Q_OBJECT
    // Set by window layouts, like any other property of the control.
    Q_PROPERTY(bool mixed READ isMixed WRITE setMixed)
    Q_PROPERTY(QString mixedTitle READ mixedTitle WRITE setMixedTitle)
    Q_PROPERTY(qint64 tag READ tag WRITE setTag)
public:
    static constexpr qint64 notFound = std::numeric_limits<qint64>::max();

    explicit MixableComboBox(QWidget* parent = nullptr);

    bool isMixed() const { return m_mixed; }
    void setMixed(bool mixed);
    QString mixedTitle() const { return m_mixedTitle; }
    void setMixedTitle(const QString& title);
    // The table the pop-up stands in, whose selected rows turn its text white.
    QAbstractItemView* tableView() const { return m_tableView; }
    void setTableView(QAbstractItemView* table) { m_tableView = table; }
    // The row of tableView this pop-up belongs to.
    qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }

    // notFound: mixed, no item selected. -1: no item selected, the mixed state
    // kept. Any other index: that item, not mixed.
    void selectItemAtIndex(qint64 index);
    // notFound: mixed, no item selected, answers true. Any other tag: not
    // mixed; answers whether an item carries the tag (the selection is kept
    // when none does).
    bool selectItemWithTag(qint64 tag);

    // What the closed pop-up shows, and in which colour.
    QString displayedTitle() const;
    QColor titleColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isInSelectedRow() const;

    bool m_mixed = false;
    QString m_mixedTitle;
    QPointer<QAbstractItemView> m_tableView;
    qint64 m_tag = 0;
};

} // namespace chronoscribe
