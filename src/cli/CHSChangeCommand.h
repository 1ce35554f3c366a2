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
        bool quiet = false;   // -q: no summary line
        bool verbose = false; // -v: every photo with its old and new dates
        QStringList positional; // the command's own arguments, then the paths
    };

    // Reads --targets LIST, --dry-run, -q, -v and, when allowed, --backward;
    // "--" ends the options. False with a message on err for a bad option.
    static bool parseOptions(const QStringList& arguments, bool allowBackward, Options* options, FILE* err);

    // Changes the dates of the photos at the paths (files and folders) and
    // saves them, then prints one summary line on out. 0 when everything was
    // saved, 1 when anything failed (a photo not read or not saved, a flush
    // not confirmed) or the change was refused. Every failure and every date
    // left because it is no valid date is named on err.
    static int run(const Options& options, const QStringList& paths, FILE* out, FILE* err);

private:
    using ItemList = CHSMultiFileEngine::ItemList;

    struct Outcome {
        qsizetype photos = 0, dates = 0; // saved, each file once
        qsizetype withoutDates = 0;      // photos read that hold none of the targeted dates
        qsizetype skipped = 0, notSaved = 0, unconfirmed = 0;
    };

    static bool pParseTargets(const QString& list, int* mask);
    static ItemList pLoad(const QStringList& paths, CHSProgressBar& bar, FILE* err, bool* anyFailed);
    static bool pReportIllegalDates(const CHSMultiFileEngine& engine, const Options& options, FILE* err);
    static void pPrintChanges(const ItemList& items, const CHSBatchChange& change, FILE* out);
    static void pReportSkipped(const std::vector<CHSItemDate>& skipped, FILE* err);
    static void pReportFailures(const QList<CHSSaveFailure>& failures, FILE* err);
    static void pPrintFiles(const ItemList& items, const std::vector<CHSDateStrings>& before, FILE* out);
    static Outcome pOutcome(const ItemList& items, const std::vector<CHSDateStrings>& before,
                            const CHSBatchChange& change, int targetMask, const QList<CHSSaveFailure>& failures);
    static QString pSummary(const Options& options, const Outcome& outcome);
};
