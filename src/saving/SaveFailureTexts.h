#pragma once

#include "saving/SaveWorker.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace chronoscribe {

// The texts of the alert that reports a save in which some files failed.
// Files whose new dates were written but not confirmed on disk are saved,
// and are listed apart from those that could not be saved.
namespace SaveFailureTexts {
// "Save a file Failed." with the file name, or "Save files Failed." with
// the number of failures; when every file was written, that the disk
// did not confirm the new dates.
QString messageText(const QList<SaveFailure>& failures);
// "Save Completed:" with the number of files saved, then the reason of the
// one failure, or a line with file name and reason for each of the first
// ten failures; then the files written but not confirmed, ten at most.
QString informativeText(int savedCount, const QList<SaveFailure>& failures);
// The one-photo window's message for its file.
QString messageForFile(const QString& path);
// The one-photo window's message for its file when the disk did not
// confirm the new dates.
QString unconfirmedMessageForFile(const QString& path);
// "the new dates were written but could not be confirmed on disk"
QString unconfirmedText();
// The message for this many files not saved, the first at that path.
QString notSavedMessage(qsizetype count, const QString& firstPath);
// The reason of a failure, also for a file that no longer exists.
QString reasonText(const SaveFailure& failure);
QString reasonText(const QString& reason);
// "Save Completed:" with the number of files saved.
QString savedText(int savedCount);
// A line a failure, its whole path and its reason: those not saved first,
// then those written but not confirmed, said so.
QStringList lines(const QList<SaveFailure>& failures);
// The failures of files that were not saved at all.
qsizetype notSavedCount(const QList<SaveFailure>& failures);

} // namespace SaveFailureTexts

} // namespace chronoscribe
