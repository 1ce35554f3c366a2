#pragma once

#include "clock/PhotoClockChange.h"
#include "engines/MultiFileEngine.h"
#include "formats/additions/AddedDates.h"
#include "library/PhotoCollector.h"
#include "saving/ModificationTime.h"
#include "saving/SaveWorker.h"

#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace chronoscribe {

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
        std::optional<ZoneOffset> setZone; // set --zone: the zone the date-time is typed in
        bool localMovieTimes = false;      // --local-movie-times, or the setting
        QString subSeconds;                // set: the digits after the seconds ("05"); null keeps each photo's fraction
    };

    // A clock correction of the photos read: each photo's own change, the
    // lines the report gives first (e.g. each camera's error) and the name of
    // the change.
    struct ClockPlan {
        std::vector<PhotoClockChange> photos;
        QStringList lines;
        QString actionName;
        // By path, what each photo lacks and gains: the date-times of a set,
        // the offset tags of a zone change.
        std::map<QString, AddedDates> additions;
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
        qsizetype unmoved = 0;           // photos with dates whose save had nothing to write
        qsizetype skipped = 0, notSaved = 0, unconfirmed = 0;
        qsizetype offsetTagPhotos = 0; // saved with their offset tags rewritten
        qsizetype left = 0;            // dates that follow a change and cannot be written, each named
        qsizetype added = 0;           // date-times given to photos (or their sidecars) that lacked them
        void add(const Outcome& other);
    };

    // A photo as read: its item, or null with the error.
    struct Read {
        std::shared_ptr<PhotoItem> item;
        QString path;
        Error error;
    };

    // The photos at the paths, in the order of the paths; each path that is
    // not there and each file that is no photo is named on err.
    static QStringList collectPhotos(const QStringList& paths, const PhotoCollector::Walk& walk, FILE* err,
                                     bool* anyFailed);
};

} // namespace chronoscribe
