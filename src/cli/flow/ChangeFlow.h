#pragma once

#include "cli/ChangeCommand.h"
#include "cli/flow/ChangeBatch.h"
#include "cli/flow/ChangeReport.h"
#include "cli/flow/KeptChunk.h"
#include "cli/output/TerminalProgressBar.h"
#include "saving/SavePlan.h"

#include <QFuture>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace chronoscribe {

// The one run of `shift`, `set` and a clock correction, for any number of
// photos. The photos are read in chunks (ChangeBatch::chunkLength; a clock
// correction needs them all at once, in one chunk): the first reading checks
// every date against the range, tells what the change would do and plans
// every span into the journal's record; once that record is on disk the
// photos are written chunk by chunk from that plan, each filesystem is
// flushed once, and the save is marked finished. Each photo is read once:
// the chunks keep their plans, and their photos only what writing and
// telling need (keepForWriting, KeptChunk).
class ChangeFlow {
public:
    ChangeFlow(const ChangeCommand::Options& options, ChangeCommand::Planner planner, FILE* out, FILE* err);

    // As ChangeCommand::run, for the photos collected from its paths.
    int run(const QStringList& photos, bool anyFailed);

private:
    using Read = ChangeCommand::Read;
    using ItemList = MultiFileEngine::ItemList;

    // A chunk's photos as one reading found them, changed and planned.
    struct Chunk {
        qsizetype start = 0, length = 0; // the photos read
        ItemList items;
        std::vector<size_t> index; // each item's place among all photos
        std::vector<DateStrings> before;
        std::unique_ptr<MultiFileEngine> engine;
        BatchChange change;
        SavePlan plan;
        // Once planned, until written: the items, their dates before and the plan.
        std::unique_ptr<KeptChunk> packed;
    };
    using ChunkStep = std::function<void(qsizetype start, std::vector<Read>& read)>;

    void forEachChunk(const ChunkStep& step);
    static QFuture<Read> startReading(const QStringList& photos);
    static std::vector<Read> finishReading(QFuture<Read>& reading, const std::function<void(double)>& progress);
    void reportUnread(const Read& read) const;
    std::optional<BatchChange> changeOf(const MultiFileEngine& engine);
    std::vector<IllegalDate> illegalDates(const MultiFileEngine& engine) const;
    void planChunk(qsizetype start, std::vector<Read>& read);
    void notePlan(Chunk& chunk);
    static void keepForWriting(Chunk& chunk, ModificationTime::Mode mtime);
    bool givesSubSeconds(const PhotoItem& item) const;
    bool addsMissingDates() const;
    AddedDates missingDates(const PhotoItem& item) const;
    void addMissingDates(SavePlan& plan) const;
    void saveChunk(const Chunk& chunk);
    int writeAll();
    void addFollowerFailures(const Chunk& chunk, QList<SaveFailure>* failures);
    void recordSaved(const Chunk& chunk, const QList<SaveFailure>& failures, const ChangeReport::Written& written,
                     const ChangeReport::AddedLines& added);
    void confirmFlush();
    int report();

    const ChangeCommand::Options& m_options;
    ChangeCommand::Planner m_planner;
    FILE* m_out;
    FILE* m_err;
    ChangeBatch m_batch;
    TerminalProgressBar m_bar;
    bool m_refused = false;
    // What a planned change adds to each photo, by path.
    std::map<QString, AddedDates> m_additions;
    // The chunks as the first reading planned them, for the writing.
    std::vector<Chunk> m_kept;
};

} // namespace chronoscribe
