#pragma once

#include "CHSSaveWorker.h"

#include <QList>
#include <QString>

// The texts of the alert that reports a save in which some files failed.
class CHSSaveFailureTexts {
public:
    // "Save a file Failed." with the file name, or "Save files Failed." with
    // the number of failures.
    static QString messageText(const QList<CHSSaveFailure>& failures);
    // "Save Completed:" with the number of files saved, then the reason of the
    // one failure, or a line with file name and reason for each of the first
    // ten failures.
    static QString informativeText(int savedCount, const QList<CHSSaveFailure>& failures);
    // The one-photo window's message for its file.
    static QString messageForFile(const QString& path);

private:
    static QString pWithArgument(const QString& format, const QString& argument);
};
