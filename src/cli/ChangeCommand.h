#pragma once

#include "clock/PhotoClockChange.h"
#include "engines/MultiFileEngine.h"
#include "library/PhotoCollector.h"
#include "saving/ModificationTime.h"
#include "saving/SaveWorker.h"

#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>

namespace chronoscribe {

class ChangeBatch;
class TerminalProgressBar;

// A file not saved, or saved and not confirmed, by its place among the photos.
struct ChangeFailure {
    size_t index = 0;
    QString path;
    QString reason;
    bool unconfirmed = false;
};

// What `shift` and `set` share: the options, reading the photos, the check of
// the whole batch, the dry run, the change through the same engine as the
// multi-photo window, and the save with its failure report.
class ChangeCommand {
public:
    struct Options {
        ActionMode mode = ActionMode::Forward;
        DateValues fields; // the amounts, or the fixed date-time for "Set Time"
        int targetMask = Dates::AllTargets;
        bool dryRun = false;
        bool quiet = false;                                         // -q: no summary line
        bool verbose = false;                                       // -v: every photo with its old and new dates
        ModificationTime::Mode mtime = ModificationTime::Mode::Now; // --mtime now|keep|original
        QStringList positional;                                     // the command's own arguments, then the paths
        PhotoCollector::Walk walk;                                  // how the folders among the paths are walked
        QString command; // the save as the journal's history names it: "shift 0:0:0 1:0:0"
    };

    // A clock correction of the photos read: each photo's own change, the
    // lines the report gives first (e.g. each camera's error) and the name of
    // the change.
    struct ClockPlan {
        std::vector<PhotoClockChange> photos;
        QStringList lines;
        QString actionName;
    };
    // nullopt when the correction cannot be made; it has said why on err.
    using Planner = std::function<std::optional<ClockPlan>(const MultiFileEngine::ItemList& items, FILE* err)>;

    // Changes the dates of the photos at the paths (files and folders) and
    // saves them, then prints one summary line on out. 0 when everything was
    // saved, 1 when anything failed (a photo not read or not saved, a flush
    // not confirmed, the journal not writable) or the change was refused, 3
    // when an interrupted save is not resolved yet (nothing is read then). Every failure and every date
    // left because it is no valid date is named on err.
    static int run(const Options& options, const QStringList& paths, FILE* out, FILE* err);
    // The same for a clock correction: the planner gives each photo read its
    // interval and offset text, and every photo left alone or not fully
    // updated is listed with its note.
    static int run(const Options& options, const QStringList& paths, const Planner& planner, FILE* out, FILE* err);

    // What a change did, as its summary line tells it.
    struct Outcome {
        qsizetype photos = 0, dates = 0; // saved, each file once
        qsizetype withoutDates = 0;      // photos read that hold none of the targeted dates
        qsizetype skipped = 0, notSaved = 0, unconfirmed = 0;
        qsizetype offsetTagPhotos = 0; // saved with their offset tags rewritten
        void add(const Outcome& other);
    };

    // A photo as read: its item, or null with the error.
    struct Read {
        std::shared_ptr<PhotoItem> item;
        QString path;
        Error error;
    };

private:
    using ItemList = MultiFileEngine::ItemList;

    static QStringList collectPhotos(const QStringList& paths, const PhotoCollector::Walk& walk, FILE* err,
                                     bool* anyFailed);
    static std::vector<Read> readPhotos(const QStringList& photos, const std::function<void(double)>& progress);
    static void reportUnread(const Read& read, FILE* err);
    static ItemList loadItems(const QStringList& photos, TerminalProgressBar& bar, FILE* err, bool* anyFailed);
    static int runInChunks(const Options& options, const QStringList& photos, bool anyFailed, FILE* out, FILE* err);
    using ChunkStep = std::function<void(qsizetype start, std::vector<Read>& read)>;
    static void forEachChunk(const ChangeBatch& batch, TerminalProgressBar& bar, const ChunkStep& step);
    static void planChunk(ChangeBatch& batch, const Options& options, qsizetype start, std::vector<Read>& read,
                          FILE* err);
    static void saveChunk(ChangeBatch& batch, const Options& options, qsizetype start, std::vector<Read>& read,
                          TerminalProgressBar& bar, FILE* err);
    static void addFollowerFailures(ChangeBatch& batch, const ItemList& items, const std::vector<size_t>& index,
                                    QList<SaveFailure>* failures);
    static void recordSaved(ChangeBatch& batch, const Options& options, const ItemList& items,
                            const std::vector<size_t>& index, const std::vector<DateStrings>& before,
                            const BatchChange& change, const QList<SaveFailure>& failures);
    static void confirmFlush(ChangeBatch& batch);
    static int reportBatch(ChangeBatch& batch, const Options& options, FILE* out, FILE* err);
    static std::vector<IllegalDate> illegalDates(const MultiFileEngine& engine, const Options& options);
    static void headIllegalDates(FILE* err);
    static void printIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err);
    static bool reportIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err);
    static BatchChange clockChange(const MultiFileEngine& engine, const Options& options, const ClockPlan& plan,
                                   FILE* out, FILE* err, bool* refused);
    static void printNotes(const std::vector<PhotoClockChange>& photos, FILE* out);
    static void printOffsetChanges(const MultiFileEngine& engine, const BatchChange& change, FILE* out);
    static void printChanges(const ItemList& items, const BatchChange& change, FILE* out);
    static void printSpans(const ItemList& items, FILE* out);
    static void reportLeftTwins(const ItemList& items, const BatchChange& change, FILE* err);
    static void reportSkipped(const std::vector<ItemDate>& skipped, FILE* err);
    static void reportFailures(const QList<SaveFailure>& failures, FILE* err);
    static void reportFailures(const std::vector<ChangeFailure>& failures, FILE* err);
    static void printFiles(const ItemList& items, const std::vector<DateStrings>& before, FILE* out);
    static Outcome changeOutcome(const ItemList& items, const std::vector<DateStrings>& before,
                                 const BatchChange& change, int targetMask, const QList<SaveFailure>& failures,
                                 std::set<QString>* saved = nullptr);
    static qsizetype offsetTagPhotos(const BatchChange& change, const QList<SaveFailure>& failures);
    static QString summary(const Options& options, const Outcome& outcome);
};

} // namespace chronoscribe
