#pragma once

#include "formats/additions/AddedDates.h"
#include "journal/JournalPhoto.h"
#include "library/PhotoItem.h"
#include "saving/SaveOptions.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace chronoscribe {

// What a save will do, worked out before anything is written: for each file
// the spans it writes (into the photo and its sidecars) and the journal's
// record of them, and for each file that cannot be written why. A plan is a
// value: making one reads the photos as they were read and the files'
// identities on disk, and writes nothing, journal included. SaveRun carries
// it out.
//
// Items that name the same file (the same path twice, hard links, symbolic
// links: the same device and inode) form one photo of the plan, written
// once with the dates each of them changed.
struct SavePlan {
    using ItemList = std::vector<std::shared_ptr<PhotoItem>>;

    struct Photo {
        std::shared_ptr<ImageFile> file; // the reading the spans were planned from
        DateStrings dates;
        std::vector<FileDateSpans> files;  // what the writer writes, the photo first
        std::vector<JournalPhoto> records; // empty when no byte changes
        // Set when the photo is not written; empty for a file that no
        // longer exists.
        std::optional<QString> refusal;
        // The items that name the file, the one whose dates count first, and
        // for each item that gives a date another value the mask of those
        // dates (kept at its own value).
        std::vector<size_t> items;
        std::map<size_t, int> conflicts;
        // The fields the photo lacked that the save adds (SaveAdditions),
        // and the file they go into: the photo or its sidecar.
        std::vector<AddedDates::Field> added;
        QString addedTo;
        // The texts of the fields added (those of `added`).
        AddedDates gained;
        // The files whose XMP packets gained the twins of those dates.
        QStringList twinsIn;

        bool writes() const { return !refusal && !records.empty(); }
    };
    // One for each item in its order (one for a plan of a single photo):
    // the progress is told by them, and a step that starts a photo writes it.
    struct Step {
        QString path;
        std::optional<size_t> photo;
    };

    SaveOptions options;
    ItemList items; // none for a plan of a single photo
    std::vector<Photo> photos;
    std::vector<Step> steps;

    // Every record of the photos that write, in their order.
    std::vector<JournalPhoto> journal() const;
    bool writesNothing() const;

    // The plan for the current dates of the items.
    static SavePlan ofItems(const ItemList& items, const SaveOptions& options);
    // The plan for one photo read on its own, and the dates to write into it
    // (null strings leave a date as it is).
    static SavePlan ofPhoto(const std::shared_ptr<ImageFile>& photo, const DateStrings& dates, const TwinMoves& moves,
                            const SaveOptions& options);
    // What a save writes into a photo for the dates: every span whose bytes
    // change, as the journal records them and the writer writes them.
    // Dates that do not fit the file's fields are named in *unfit; such a
    // photo is not written at all.
    static std::vector<FileDateSpans> filesToWrite(const ImageFile& photo, const DateStrings& dates,
                                                   QStringList* unfit = nullptr, const TwinMoves& moves = {});

    // Nothing is at the path (ENOENT): such a file fails with an empty
    // reason. A path through something that is no folder keeps its reason.
    static bool isMissing(const QString& path);

private:
    static Photo planPhoto(const std::shared_ptr<ImageFile>& photo, const DateStrings& dates, const TwinMoves& moves);
};

} // namespace chronoscribe
