#include "ui/application/MessageBoxList.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace chronoscribe {

void MessageBoxList::put(QMessageBox& box, const QString& lead, const QStringList& lines)
{
    QStringList shown = lines.mid(0, linesShown);
    if (lines.size() > linesShown) {
        shown << QCoreApplication::translate("MessageBoxList", "… and %n more, listed under Show Details.", nullptr,
                                             int(lines.size() - linesShown));
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
    QStringList parts;
    if (!lead.isEmpty())
        parts << lead;
    parts << shown.join(QLatin1Char('\n'));
    box.setInformativeText(parts.join(QStringLiteral("\n\n")));
}

} // namespace chronoscribe
