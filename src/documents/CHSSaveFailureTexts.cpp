/*
 * Builds the alert texts for a save from its list of failures. The list is split into files that
 * were not saved and files whose new dates were written but not confirmed on disk. Message and
 * informative text make the same split, so the second can leave out what the first has already
 * said.
 */
#include "CHSSaveFailureTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
constexpr int listedFailures = 10;

QString fileName(const CHSSaveFailure& failure)
{
    return QFileInfo(failure.item->fileURL()).fileName();
}

// The result points into the given list, which must stay alive and unchanged while the pointers
// are used.
QList<const CHSSaveFailure*> failuresOfKind(const QList<CHSSaveFailure>& failures, bool unconfirmed)
{
    QList<const CHSSaveFailure*> found;
    for (const CHSSaveFailure& failure : failures) {
        if (failure.unconfirmed == unconfirmed)
            found.push_back(&failure);
    }
    return found;
}
}

// A translation places its argument with %1; the key alone gets it after it.
QString CHSSaveFailureTexts::pWithArgument(const QString& format, const QString& argument)
{
    // An untranslated "Save files Failed." with "3" becomes "Save files Failed. 3"; a translation
    // with %1 puts the number where its grammar needs it.
    if (format.contains(QLatin1String("%1")))
        return format.arg(argument);
    return format + QLatin1Char(' ') + argument;
}

QString CHSSaveFailureTexts::messageForFile(const QString& path)
{
    return pWithArgument(QCoreApplication::translate("CHSDocument", "Save a file Failed."),
                         QFileInfo(path).fileName());
}

QString CHSSaveFailureTexts::unconfirmedMessageForFile(const QString& path)
{
    return QCoreApplication::translate(
               "CHSDocument", "The new dates of \u201C%1\u201D were written but could not be confirmed on disk.")
        .arg(QFileInfo(path).fileName());
}

QString CHSSaveFailureTexts::unconfirmedText()
{
    return QCoreApplication::translate("CHSDocument", "the new dates were written but could not be confirmed on disk");
}

QString CHSSaveFailureTexts::reasonText(const CHSSaveFailure& failure)
{
    // An empty reason is how the save worker marks a file missing at its path, so it is put into
    // words here.
    if (!failure.reason.isEmpty())
        return failure.reason;
    return QCoreApplication::translate("CHSDocument", "The file no longer exists.");
}

qsizetype CHSSaveFailureTexts::notSavedCount(const QList<CHSSaveFailure>& failures)
{
    return failuresOfKind(failures, false).size();
}

QString CHSSaveFailureTexts::messageText(const QList<CHSSaveFailure>& failures)
{
    const QList<const CHSSaveFailure*> notSaved = failuresOfKind(failures, false);
    // With no file left unsaved the message speaks of unconfirmed dates: a single entry names its
    // file, while several, and also an empty list, get the general sentence.
    if (notSaved.isEmpty()) {
        if (failures.size() == 1)
            return unconfirmedMessageForFile(failures.front().item->fileURL());
        return QCoreApplication::translate("CHSDocument",
                                           "The new dates were written but could not be confirmed on disk.");
    }
    if (notSaved.size() == 1)
        return messageForFile(notSaved.front()->item->fileURL());
    return pWithArgument(QCoreApplication::translate("CHSDocument", "Save files Failed."),
                         QString::number(notSaved.size()));
}

QString CHSSaveFailureTexts::pListed(const QList<const CHSSaveFailure*>& failures)
{
    QString text;
    for (qsizetype i = 0; i < failures.size(); ++i) {
        // Reached just when there are more than ten: 12 failures give ten lines and the dots,
        // exactly ten give no dots.
        if (i == listedFailures) {
            text += QLatin1String("\n..........");
            break;
        }
        // Both arguments go in with one call, so a "%2" inside a file name is not taken for the
        // place of the reason.
        text += QStringLiteral("\n%1: %2").arg(fileName(*failures[i]), failures[i]->reason);
    }
    return text;
}

QString CHSSaveFailureTexts::informativeText(int savedCount, const QList<CHSSaveFailure>& failures)
{
    const QList<const CHSSaveFailure*> notSaved = failuresOfKind(failures, false);
    const QList<const CHSSaveFailure*> unconfirmed = failuresOfKind(failures, true);
    QString text = pWithArgument(QCoreApplication::translate("CHSDocument", "Save Completed:"),
                                 QString::number(unsigned(std::max(savedCount, 0))));
    // The message already names this one file, so its reason stands alone without the name.
    if (notSaved.size() == 1 && unconfirmed.isEmpty())
        return text + QLatin1String("\n\n") + notSaved.front()->reason;
    // The list starts with its own line break, so this one makes an empty line above it.
    if (!notSaved.isEmpty())
        text += QLatin1Char('\n') + pListed(notSaved);
    if (unconfirmed.isEmpty())
        return text;
    // The heading is needed just when unsaved files are listed above; otherwise the message has
    // already said it. With 5 saved, 2 unsaved and 1 unconfirmed the text is the count, two lines,
    // the heading and one line, with empty lines between the groups.
    if (!notSaved.isEmpty()) {
        text += QLatin1String("\n\n")
            + QCoreApplication::translate("CHSDocument",
                                          "The new dates were written but could not be confirmed on disk:");
    } else {
        text += QLatin1Char('\n');
    }
    return text + pListed(unconfirmed);
}
