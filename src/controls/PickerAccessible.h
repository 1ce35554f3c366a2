#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace chronoscribe {

// A picker made of several fields, as assistive tools see it: a group named
// after the date it stands for, whose value is the whole date as it reads.
class PickerAccessible : public QAccessibleWidget {
public:
    PickerAccessible(QWidget* picker, std::function<QString()> shownText);

    QString text(QAccessible::Text t) const override;

private:
    std::function<QString()> m_shownText;
};

} // namespace chronoscribe
