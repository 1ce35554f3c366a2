#include "CHSSaveFailureTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
constexpr int listedFailures = 10;

QString fileName(const CHSSaveFailure& failure)
{
    return QFileInfo(failure.item->fileURL()).fileName();
}
}

// A translation places its argument with %1; the key alone gets it after it.
QString CHSSaveFailureTexts::pWithArgument(const QString& format, const QString& argument)
{
    if (format.contains(QLatin1String("%1")))
        return format.arg(argument);
    return format + QLatin1Char(' ') + argument;
}

QString CHSSaveFailureTexts::messageForFile(const QString& path)
{
    return pWithArgument(QCoreApplication::translate("CHSDocument", "Save a file Failed."),
                         QFileInfo(path).fileName());
}

QString CHSSaveFailureTexts::messageText(const QList<CHSSaveFailure>& failures)
{
    if (failures.size() == 1)
        return messageForFile(failures.front().item->fileURL());
    return pWithArgument(QCoreApplication::translate("CHSDocument", "Save files Failed."),
                         QString::number(failures.size()));
}

QString CHSSaveFailureTexts::informativeText(int savedCount, const QList<CHSSaveFailure>& failures)
{
    QString text = pWithArgument(QCoreApplication::translate("CHSDocument", "Save Completed:"),
                                 QString::number(unsigned(std::max(savedCount, 0))));
    if (failures.size() == 1)
        return text + QLatin1String("\n\n") + failures.front().reason;
    text += QLatin1Char('\n');
    for (qsizetype i = 0; i < failures.size(); ++i) {
        if (i == listedFailures) {
            text += QLatin1String("\n..........");
            break;
        }
        text += QStringLiteral("\n%1: %2").arg(fileName(failures[i]), failures[i].reason);
    }
    return text;
}
