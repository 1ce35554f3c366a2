/*
 * Builds the translated wording an alert shows after a save, from the failures the save returned.
 * The central step is a split by the unconfirmed flag: files that were not saved decide the
 * headline and come first, while files written but not confirmed on disk get wording of their own.
 * The headline and the detail text are made by separate calls on the same failures, and the detail
 * leaves out what the headline has already said. Nothing is kept between calls.
 */
#include "saving/SaveFailureTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chronoscribe {

namespace {
// The cap holds for each group, not for the whole alert: 12 files not saved and 3 unconfirmed give
// ten lines and the dots, then three more lines.
constexpr int listedFailures = 10;

QString fileName(const SaveFailure& failure)
{
    return QFileInfo(failure.item->filePath()).fileName();
}

QList<const SaveFailure*> failuresOfKind(const QList<SaveFailure>& failures, bool unconfirmed)
{
    // The pointers lead into the caller's list, so the result must not outlive that list or be
    // used after it changes.
    QList<const SaveFailure*> found;
    for (const SaveFailure& failure : failures) {
        if (failure.unconfirmed == unconfirmed)
            found.push_back(&failure);
    }
    return found;
}

// A translation places its argument with %1; the key alone gets it after it.
QString withArgument(const QString& format, const QString& argument)
{
    // Untranslated, "Save Completed:" with 3 becomes "Save Completed: 3".
    if (format.contains(QLatin1String("%1")))
        return format.arg(argument);
    return format + QLatin1Char(' ') + argument;
}

QString listed(const QList<const SaveFailure*>& failures)
{
    QString text;
    for (qsizetype i = 0; i < failures.size(); ++i) {
        // Index 10 is reached only when there is an eleventh failure, so a list of exactly ten
        // ends without dots.
        if (i == listedFailures) {
            text += QLatin1String("\n..........");
            break;
        }
        // Both arguments go in with one call, so a file name that itself contains %2 is not filled
        // in with the reason.
        text += QStringLiteral("\n%1: %2").arg(fileName(*failures[i]), SaveFailureTexts::reasonText(*failures[i]));
    }
    return text;
}
}

QString SaveFailureTexts::messageForFile(const QString& path)
{
    return withArgument(QCoreApplication::translate("chronoscribe::Document", "Save a file Failed."),
                        QFileInfo(path).fileName());
}

QString SaveFailureTexts::unconfirmedMessageForFile(const QString& path)
{
    return QCoreApplication::translate(
               "chronoscribe::Document",
               "The new dates of \u201C%1\u201D were written but could not be confirmed on disk.")
        .arg(QFileInfo(path).fileName());
}

QString SaveFailureTexts::unconfirmedText()
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "the new dates were written but could not be confirmed on disk");
}

QString SaveFailureTexts::reasonText(const SaveFailure& failure)
{
    return reasonText(failure.reason);
}

QString SaveFailureTexts::reasonText(const QString& reason)
{
    // An empty reason is how SavePlan reports a file that is gone (ENOENT), so it gets a sentence
    // here instead of a blank.
    if (!reason.isEmpty())
        return reason;
    return QCoreApplication::translate("chronoscribe::Document", "The file no longer exists.");
}

qsizetype SaveFailureTexts::notSavedCount(const QList<SaveFailure>& failures)
{
    return failuresOfKind(failures, false).size();
}

QString SaveFailureTexts::messageText(const QList<SaveFailure>& failures)
{
    const QList<const SaveFailure*> notSaved = failuresOfKind(failures, false);
    if (notSaved.isEmpty()) {
        if (failures.size() == 1)
            return unconfirmedMessageForFile(failures.front().item->filePath());
        return QCoreApplication::translate("chronoscribe::Document",
                                           "The new dates were written but could not be confirmed on disk.");
    }
    // One file not saved outweighs any number of unconfirmed ones: with 1 and 4, the message names
    // that one file and leaves the four to informativeText.
    return notSavedMessage(notSaved.size(), notSaved.front()->item->filePath());
}

QString SaveFailureTexts::notSavedMessage(qsizetype count, const QString& firstPath)
{
    if (count == 1)
        return messageForFile(firstPath);
    // The count is passed to translate as well, to choose the plural form of the language.
    return withArgument(
        QCoreApplication::translate("chronoscribe::Document", "Save files Failed.", nullptr, int(count)),
        QString::number(count));
}

QString SaveFailureTexts::savedText(int savedCount)
{
    // A negative count is shown as 0.
    return withArgument(QCoreApplication::translate("chronoscribe::Document", "Save Completed:"),
                        QString::number(unsigned(std::max(savedCount, 0))));
}

QStringList SaveFailureTexts::lines(const QList<SaveFailure>& failures)
{
    QStringList lines;
    for (const bool unconfirmed : {false, true}) {
        for (const SaveFailure* failure : failuresOfKind(failures, unconfirmed)) {
            const QString reason = unconfirmed ? unconfirmedText() + QStringLiteral(": ") + reasonText(*failure)
                                               : reasonText(*failure);
            // Unlike the alert's list, this gives whole paths and has no cap.
            lines << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(failure->item->filePath()), reason);
        }
    }
    return lines;
}

QString SaveFailureTexts::informativeText(int savedCount, const QList<SaveFailure>& failures)
{
    const QList<const SaveFailure*> notSaved = failuresOfKind(failures, false);
    const QList<const SaveFailure*> unconfirmed = failuresOfKind(failures, true);
    QString text = savedText(savedCount);
    // The file name is left out because messageText names the file when just one was not saved.
    // With unconfirmed files beside it the list form is used, so that each reason keeps its name.
    if (notSaved.size() == 1 && unconfirmed.isEmpty())
        return text + QLatin1String("\n\n") + reasonText(*notSaved.front());
    if (!notSaved.isEmpty())
        text += QLatin1Char('\n') + listed(notSaved);
    if (unconfirmed.isEmpty())
        return text;
    // The heading is needed only below a list of files not saved; otherwise messageText has
    // already said that the dates were not confirmed. The single line break joins the one that
    // listed puts before each entry, which leaves an empty line.
    if (!notSaved.isEmpty()) {
        text += QLatin1String("\n\n")
            + QCoreApplication::translate("chronoscribe::Document",
                                          "The new dates were written but could not be confirmed on disk:");
    } else {
        text += QLatin1Char('\n');
    }
    return text + listed(unconfirmed);
}

} // namespace chronoscribe
