/*
 * Presents a picker to assistive tools as one group, asking a callback for its value at each
 * query.
 */
#include "controls/PickerAccessible.h"

namespace chronoscribe {

PickerAccessible::PickerAccessible(QWidget* picker, std::function<QString()> shownText)
    : QAccessibleWidget(picker, QAccessible::Grouping), m_shownText(std::move(shownText))
{
}

QString PickerAccessible::text(QAccessible::Text t) const
{
    // The callback must not be empty, since calling an empty std::function throws.
    if (t == QAccessible::Value)
        return m_shownText();
    return QAccessibleWidget::text(t);
}

} // namespace chronoscribe
