#include "saving/SavePlan.h"

#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "saving/SaveAdditions.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace chronoscribe {

namespace {
// The items that name one file, first the one named first; a file that
// cannot be reached forms a group of its own.
std::map<size_t, std::vector<size_t>> groupsByFile(const SavePlan::ItemList& items)
{
    std::map<size_t, std::vector<size_t>> groups;
    std::map<FileNames::Identity, size_t> firstOfFile;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto key = FileNames::identity(items[i]->filePath());
        const auto first = key ? firstOfFile.try_emplace(*key, i).first->second : i;
        groups[first].push_back(i);
    }
    return groups;
}

// What a group writes: each date as the first of its items that changed it
// gives it, or as it stands. An item that gives a date another value than
// the one taken gets that date's bit in its conflict mask.
DateStrings groupDates(const SavePlan::ItemList& items, const std::vector<size_t>& group,
                       std::map<size_t, int>* conflicts)
{
    DateStrings dates;
    for (const size_t j : group) {
        const DateStrings current = items[j]->dateStrings();
        const DateStrings originals = items[j]->originalStrings();
        for (int date = 0; date < Dates::Count; ++date) {
            const QString& value = current[size_t(date)];
            if (value.isNull() || value == originals[size_t(date)])
                continue;
            if (dates[size_t(date)].isNull())
                dates[size_t(date)] = value;
            else if (dates[size_t(date)] != value)
                (*conflicts)[j] |= Dates::targets[size_t(date)].bit;
        }
    }
    // A date the file lacks is written only when changed: one its sidecar
    // holds (ImageFile::sidecarDateString) is no date to add to the file.
    const auto& first = items[group.front()];
    for (int date = 0; date < Dates::Count; ++date) {
        if (dates[size_t(date)].isNull() && first->hasDate(date))
            dates[size_t(date)] = first->dateString(date);
    }
    return dates;
}

// The journal's record of every file the save writes: the photo and its
// sidecars. False with the reason when one cannot be described.
bool describeFiles(const std::vector<FileDateSpans>& files, std::vector<JournalPhoto>* photos, QString* reason)
{
    for (const FileDateSpans& file : files) {
        if (file.spans.empty())
            continue;
        auto described = JournalPhoto::describe(file.path, file.spans, reason);
        if (!described)
            return false;
        photos->push_back(std::move(*described));
    }
    return true;
}
}

bool SavePlan::isMissing(const QString& path)
{
    struct stat st {};
    return ::stat(FileNames::encode(path).constData(), &st) != 0 && errno == ENOENT;
}

std::vector<FileDateSpans> SavePlan::filesToWrite(const ImageFile& photo, const DateStrings& dates, QStringList* unfit,
                                                  const TwinMoves& moves)
{
    std::vector<FileDateSpans> files = DateWriter::filesOfDates(photo, dates, unfit, moves);
    for (FileDateSpans& file : files)
        std::erase_if(file.spans, [](const DateSpan& span) { return span.newBytes == span.oldBytes; });
    return files;
}

SavePlan::Photo SavePlan::planPhoto(const std::shared_ptr<ImageFile>& photo, const DateStrings& dates,
                                    const TwinMoves& moves)
{
    Photo planned{photo, dates};
    QStringList unfit;
    planned.files = filesToWrite(*photo, dates, &unfit, moves);
    if (!unfit.isEmpty()) {
        planned.refusal = DateWriter::unfitReason(unfit);
        return planned;
    }
    if (const QStringList unplaced = DateWriter::unplacedDates(*photo, dates); !unplaced.isEmpty()) {
        planned.refusal = DateWriter::unplacedReason(unplaced);
        return planned;
    }
    QString reason;
    if (!describeFiles(planned.files, &planned.records, &reason)) {
        if (isMissing(photo->filePath()))
            reason.clear();
        planned.records.clear();
        planned.refusal = reason;
        return planned;
    }
    // A date given to a photo that lacks it is added, and so are the offset
    // tags of a photo that gets a zone without having any.
    const DateStrings originals = DateWriter::originalsOf(*photo);
    AddedDates missing = SaveAdditions::offsetTagsFor(*photo, photo->pendingOffsetText(), dates);
    for (int date = 0; date < Dates::Count; ++date) {
        const QString& text = dates[size_t(date)];
        if (originals[size_t(date)].isNull() && !text.isNull())
            missing.set(AddedDates::dateTimeOf(date), text.left(19).toLatin1());
    }
    SaveAdditions::Added added;
    if (!SaveAdditions::add(planned, missing, &added, &reason)
        || !SaveAdditions::everyDateTimeAdded(missing, added, &reason)) {
        planned.records.clear();
        planned.refusal = reason;
        return planned;
    }
    planned.added = added.fields;
    planned.addedTo = added.path;
    planned.twinsIn = added.twinsIn;
    planned.gained = missing;
    return planned;
}

SavePlan SavePlan::ofItems(const ItemList& items, const SaveOptions& options)
{
    SavePlan plan{options, items};
    const std::map<size_t, std::vector<size_t>> groups = groupsByFile(items);
    std::vector<std::optional<size_t>> photoOf(items.size());
    for (const auto& [first, group] : groups) {
        std::map<size_t, int> conflicts;
        const DateStrings dates = groupDates(items, group, &conflicts);
        // Items of one file share its twins; the first one's moves count, as its dates do.
        Photo photo = planPhoto(items[first]->imageFile(), dates, items[first]->twinMoves());
        photo.items = group;
        photo.conflicts = std::move(conflicts);
        photoOf[first] = plan.photos.size();
        plan.photos.push_back(std::move(photo));
    }
    for (size_t i = 0; i < items.size(); ++i)
        plan.steps.push_back({items[i]->filePath(), photoOf[i]});
    return plan;
}

SavePlan SavePlan::ofPhoto(const std::shared_ptr<ImageFile>& photo, const DateStrings& dates, const TwinMoves& moves,
                           const SaveOptions& options)
{
    SavePlan plan{options};
    plan.photos.push_back(planPhoto(photo, dates, moves));
    plan.steps.push_back({photo->filePath(), 0});
    return plan;
}

std::vector<JournalPhoto> SavePlan::journal() const
{
    std::vector<JournalPhoto> records;
    for (const Photo& photo : photos) {
        if (photo.writes())
            records.insert(records.end(), photo.records.begin(), photo.records.end());
    }
    return records;
}

bool SavePlan::writesNothing() const
{
    return std::none_of(photos.begin(), photos.end(), [](const Photo& photo) { return photo.writes(); });
}

} // namespace chronoscribe
