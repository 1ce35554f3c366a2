#pragma once

#include "CHSMultiFileEngine.h"
#include "CHSSaveWorker.h"

#include <QStringList>

class CHSProgressBar;

#include <cstdio>

// What `shift` and `set` share: the options, reading the photos, the check of
// the whole batch, the dry run, the change through the same engine as the
// multi-photo window, and the save with its failure report.
class CHSChangeCommand {
public:
    struct Options {
        CHSActionMode mode = CHSActionMode::Forward;
        CHSDateValues fields; // the amounts, or the fixed date-time for "Set Time"
        int targetMask = CHSDate::AllTargets;
        bool dryRun = false;
        QStringList positional; // the command's own arguments, then the paths
    };

    // Reads --targets LIST, --dry-run and, when allowed, --backward; "--"
    // ends the options. False with a message on err for a bad option.
    static bool parseOptions(const QStringList& arguments, bool allowBackward, Options* options, FILE* err);

    // Changes the dates of the photos at the paths (files and folders) and
    // saves them. 0 when everything was saved, 1 when anything failed or the
    // change was refused.
    static int run(const Options& options, const QStringList& paths, FILE* out, FILE* err);

private:
    using ItemList = CHSMultiFileEngine::ItemList;

    static bool pParseTargets(const QString& list, int* mask);
    static ItemList pLoad(const QStringList& paths, CHSProgressBar& bar, FILE* err, bool* anyFailed);
    static bool pReportIllegalDates(const CHSMultiFileEngine& engine, const Options& options, FILE* err);
    static void pPrintChanges(const ItemList& items, const CHSBatchChange& change, FILE* out);
    static void pReportFailures(int count, const QList<CHSSaveFailure>& failures, FILE* err);
};
