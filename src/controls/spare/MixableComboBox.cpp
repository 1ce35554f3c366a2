#include "controls/spare/MixableComboBox.h"

#include "controls/Appearance.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace chronoscribe {

MixableComboBox::MixableComboBox(QWidget* parent) : QComboBox(parent)
{
    // The user's own choice, from the menu or the keyboard, is one value for
    // all; it may be the very item the pop-up held before it was made mixed.
    connect(this, &QComboBox::activated, this, [this] { setMixed(false); });
}

void MixableComboBox::setMixed(bool mixed)
{
    m_mixed = mixed;
    update();
}

void MixableComboBox::setMixedTitle(const QString& title)
{
    m_mixedTitle = title;
    update();
}

void MixableComboBox::selectItemAtIndex(qint64 index)
{
    if (index == notFound) {
        m_mixed = true;
        index = -1;
    } else if (index != -1) {
        m_mixed = false;
    }
    update();
    // An index past the items selects none, as the combo box itself does.
    setCurrentIndex(index >= 0 && index < count() ? int(index) : -1);
}

bool MixableComboBox::selectItemWithTag(qint64 tag)
{
    if (tag == notFound) {
        m_mixed = true;
        selectItemAtIndex(-1);
        return true;
    }
    m_mixed = false;
    update();
    for (int i = 0; i < count(); ++i) {
        bool isNumber = false;
        const qint64 itemTag = itemData(i).toLongLong(&isNumber);
        if (isNumber && itemTag == tag) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString MixableComboBox::displayedTitle() const
{
    if (!m_mixed)
        return currentText();
    return m_mixedTitle.isEmpty() ? tr("Multiple Values") : m_mixedTitle;
}

QColor MixableComboBox::titleColor() const
{
    if (window()->isActiveWindow() && isInSelectedRow())
        return Qt::white;
    if (m_mixed || !isEnabled())
        return dataMultipleColor();
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

// White text on the selection colour: the pop-up stands in a selected row of
// a table that has the focus.
bool MixableComboBox::isInSelectedRow() const
{
    if (!m_tableView || !m_tableView->hasFocus() || !m_tableView->selectionModel() || !m_tableView->model())
        return false;
    return m_tag >= 0 && m_tag < m_tableView->model()->rowCount()
        && m_tableView->selectionModel()->isRowSelected(int(m_tag), m_tableView->rootIndex());
}

void MixableComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect textRect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setPen(titleColor());
    painter.setFont(font());
    const QString text = fontMetrics().elidedText(displayedTitle(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace chronoscribe
