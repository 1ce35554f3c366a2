#include "ui/multiphoto/SkippedDatesAlert.h"

#include "library/PhotoItem.h"
#include "metadata/DateTarget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace chronoscribe::SkippedDatesAlert {

void show(QWidget* window, const std::vector<ItemDate>& skipped)
{
    constexpr size_t listed = 10;
    QString list;
    for (size_t i = 0; i < skipped.size(); ++i) {
        if (i == listed) {
            list += QLatin1String("\n..........");
            break;
        }
        const ItemDate& date = skipped[i];
        list += QStringLiteral("\n%1: %2 %3")
                    .arg(QFileInfo(date.item->filePath()).fileName(),
                         QLatin1String(Dates::targets[size_t(date.date)].column), date.item->dateString(date.date));
    }
    QMessageBox alert(QMessageBox::Warning, QString(),
                      QCoreApplication::translate("chronoscribe::MultiPhotoWindow",
                                                  "These dates are no valid dates and were left as they are.", nullptr,
                                                  int(skipped.size())),
                      QMessageBox::Ok, window);
    alert.setInformativeText(list.mid(1));
    alert.exec();
}

} // namespace chronoscribe::SkippedDatesAlert
