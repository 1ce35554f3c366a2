/*
 * Turns the skipped dates into lines of text and shows them in a modal warning that holds the
 * caller until the user closes it.
 */
#include "ui/multiphoto/SkippedDatesAlert.h"

#include "library/PhotoItem.h"
#include "metadata/DateTarget.h"
#include "ui/application/MessageBoxList.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace chronoscribe::SkippedDatesAlert {

void show(QWidget* window, const std::vector<ItemDate>& skipped)
{
    QStringList lines;
    // The date's value is the index into Dates::targets, so both must keep the same order.
    for (const ItemDate& date : skipped)
        lines << QStringLiteral("%1: %2 %3")
                     .arg(QDir::toNativeSeparators(date.item->filePath()),
                          QLatin1String(Dates::targets[size_t(date.date)].column), date.item->dateString(date.date));
    // Translated under the context of MultiPhotoWindow, where translations must be filed; the
    // count selects the plural form.
    QMessageBox alert(QMessageBox::Warning, QString(),
                      QCoreApplication::translate("chronoscribe::MultiPhotoWindow",
                                                  "These dates are no valid dates and were left as they are.", nullptr,
                                                  int(skipped.size())),
                      QMessageBox::Ok, window);
    MessageBoxList::put(alert, QString(), lines);
    alert.exec();
}

} // namespace chronoscribe::SkippedDatesAlert
