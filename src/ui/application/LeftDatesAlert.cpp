/*
 * Turns the dates a save left unchanged into one line each, path and description, and shows them
 * in a modal warning laid out by MessageBoxList.
 */
#include "ui/application/LeftDatesAlert.h"

#include "ui/application/MessageBoxList.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace chronoscribe {

void LeftDatesAlert::show(QWidget* window, const std::vector<LeftDate>& left)
{
    if (left.empty())
        return;
    QStringList lines;
    // The two-argument arg() fills both markers in one pass, so a path that itself contains %2 is
    // left intact.
    for (const LeftDate& date : left)
        lines << QStringLiteral("%1: %2").arg(date.path, LeftDates::description(date));
    QMessageBox alert(QMessageBox::Warning, QString(),
                      QCoreApplication::translate("LeftDatesAlert",
                                                  "%n date(s) could not follow the change and were left as they are.",
                                                  nullptr, int(left.size())),
                      QMessageBox::Ok, window);
    alert.setObjectName(QStringLiteral("leftDatesAlert"));
    MessageBoxList::put(alert,
                        QCoreApplication::translate("LeftDatesAlert",
                                                    "The photos' other dates were saved. Other programs may show "
                                                    "these dates as they were."),
                        lines);
    // exec() returns only when the box is dismissed, so the box can live on the stack.
    alert.exec();
}

} // namespace chronoscribe
