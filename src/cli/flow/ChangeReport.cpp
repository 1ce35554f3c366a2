/*
 * Turns the results of a change into the lines the command line prints and into the counts its
 * summary names. Before a write, the plan and the dates in the photos give the listings of illegal
 * dates, changes, spans and dates left alone. After a write, writtenOf boils the plan and its
 * outcomes down to a map keyed by photo item, which addedLines, changeOutcome and offsetTagPhotos
 * read. The tallies end up in a ChangeCommand::Outcome that summary puts into words. The functions
 * keep nothing between calls; counting across several calls needs the set of files that the caller
 * hands to changeOutcome.
 */
#include "cli/flow/ChangeReport.h"

#include "changes/OffsetTags.h"
#include "cli/output/FailureLine.h"
#include "cli/output/OneLineText.h"
#include "clock/ClockNote.h"
#include "formats/FileNames.h"
#include "presentation/Translations.h"
#include "saving/DateWriter.h"
#include "saving/LeftDates.h"
#include "saving/SaveFailureTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace chronoscribe {

namespace {
// The date must lie in 0 to Dates::Count - 1, since it indexes the table unchecked.
QByteArray dateName(int date)
{
    return Dates::targets[size_t(date)].column;
}

QByteArray pathText(const QString& path)
{
    return OneLineText::escapedPath(path);
}


// The photos that failed, not those only unconfirmed: looked up for every
// photo, so a hundred thousand failures are not searched a hundred thousand times.
std::set<const PhotoItem*> notSavedItems(const QList<SaveFailure>& failures)
{
    // The keys are the items' addresses, so a lookup must use the same item objects as the
    // failures do. A photo listed in two failures is in the set once, which makes its size a count
    // of photos and not of failures.
    std::set<const PhotoItem*> items;
    for (const SaveFailure& failure : failures) {
        if (!failure.unconfirmed)
            items.insert(failure.item.get());
    }
    return items;
}

// Names that lead to one file (the same path twice, links) count once.
QString fileIdentity(const QString& path)
{
    // Two numbers such as 2049 and 77 become the key "2049:77". Where the file gives no identity
    // the path itself is the key, and two names of that file then count as two.
    const auto key = FileNames::identity(path);
    return key ? QStringLiteral("%1:%2").arg(qulonglong(key->first)).arg(qulonglong(key->second)) : path;
}

// A span's bytes as text; bytes that are no printable ASCII (the digest) in hex.
QByteArray spanText(const QByteArray& bytes)
{
    // Tabs, line breaks and bytes from 0x7F up fail the test, whether char is signed or not, so
    // text cannot break the tab-separated line. One such byte puts the whole span in hex: 0x00
    // 0x1F prints as 0x001f. An empty span passes and stays empty.
    const bool text = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return text ? bytes : QByteArrayLiteral("0x") + bytes.toHex();
}
}

// Apart from the list itself, so a caller with several lists can print the heading once ahead of
// them. Its text says that nothing was written, so it has to come before the first write.
void ChangeReport::headIllegalDates(FILE* err)
{
    std::fprintf(err, "chronoscribe-cli: %s\n",
                 qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                            "nothing was written: these dates would leave the range "
                                                            "0001:01:01 00:00:00 to 9999:12:31 23:59:59:")));
}

void ChangeReport::printIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err)
{
    for (const IllegalDate& date : illegal)
        std::fprintf(err, "%s: %s %s\n", pathText(date.item->filePath()).constData(), dateName(date.date).constData(),
                     OneLineText::escapedUtf8(date.item->dateString(date.date)).constData());
}

// Returns whether there was an illegal date, so the caller can stop on true. An empty list prints
// nothing, not even the heading.
bool ChangeReport::reportIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err)
{
    if (illegal.empty())
        return false;
    headIllegalDates(err);
    printIllegalDates(illegal, err);
    return true;
}

void ChangeReport::printNotes(const std::vector<PhotoClockChange>& photos, FILE* out)
{
    for (const PhotoClockChange& photo : photos) {
        for (const ClockNote note : photo.notes)
            std::fprintf(out, "%s: %s\n", pathText(photo.path).constData(),
                         OneLineText::escapedUtf8(clockNoteText(note)).constData());
    }
}

void ChangeReport::printHeaderZones(const MultiFileEngine::ItemList& items, const QString& text, FILE* out)
{
    for (const auto& item : items) {
        const ImageFile& photo = *item->imageFile();
        // A null text means the photo has no such tag. A CR3 without it gets no line, as there is
        // no zone to name.
        const QString zone = OffsetTags::textOf(photo, OffsetTags::TagOffsetTimeOriginal);
        if (photo.kind() == FileKind::Cr3 && !zone.isNull())
            std::fprintf(out, "%s: dates in UTC: %s in %s\n", pathText(item->filePath()).constData(),
                         qUtf8Printable(text), OneLineText::escapedUtf8(zone).constData());
    }
}

// One line per offset tag: path, tag name, old and new text.
void ChangeReport::printOffsetChanges(const MultiFileEngine& engine, const BatchChange& change, FILE* out)
{
    // In the order of OffsetTags::tags: the loop below indexes both with i, so a tag added there
    // needs its name here at the same place.
    static const char* const names[] = {"OffsetTime", "OffsetTimeOriginal", "OffsetTimeDigitized"};
    for (const auto& [path, text] : change.newOffsets) {
        const auto item = engine.itemWithPath(path);
        // A path the engine does not know ends the loop before its first step. Tags the photo
        // lacks are passed over, and those it has are all shown with the same new text.
        for (size_t i = 0; item && i < OffsetTags::tags.size(); ++i) {
            const QString old = OffsetTags::textOf(*item->imageFile(), OffsetTags::tags[i]);
            if (!old.isNull())
                std::fprintf(out, "%s\t%s\t%s\t%s\n", pathText(path).constData(), names[i],
                             OneLineText::escapedUtf8(old).constData(), OneLineText::escapedUtf8(text).constData());
        }
    }
}

void ChangeReport::reportSkipped(const std::vector<ItemDate>& skipped, FILE* err)
{
    // Both values go in through one arg call. With two calls in a row, a "%2" inside the first
    // value would be taken for a placeholder.
    for (const ItemDate& date : skipped)
        std::fprintf(err, "%s: %s\n", pathText(date.item->filePath()).constData(),
                     OneLineText::escapedUtf8(
                         QCoreApplication::translate("CommandLine", "%1 \"%2\" is no valid date and was left as it is")
                             .arg(QString::fromLatin1(dateName(date.date)), date.item->dateString(date.date)))
                         .constData());
}

// One line per date: path, date name, old and new value, in list order.
void ChangeReport::printChanges(const MultiFileEngine::ItemList& items, const BatchChange& change, FILE* out)
{
    for (const auto& item : items) {
        const QString& path = item->filePath();
        // A photo without an entry in the old set is not part of the change and gets no line.
        const auto changed = change.oldSet.find(path);
        if (changed == change.oldSet.end())
            continue;
        const DateStrings& oldStrings = changed->second;
        const auto found = change.newSet.find(path);
        for (int date = 0; date < Dates::Count; ++date) {
            const QString& old = oldStrings[size_t(date)];
            if (old.isNull())
                continue;
            // A date with no new value keeps its old one, and its line then shows the same text
            // twice. So each date the photo held is listed, moved or not.
            const QString now = found == change.newSet.end() ? QString() : found->second[size_t(date)];
            std::fprintf(out, "%s\t%s\t%s\t%s\n", pathText(path).constData(), dateName(date).constData(),
                         OneLineText::escapedUtf8(old).constData(),
                         OneLineText::escapedUtf8(now.isNull() ? old : now).constData());
        }
    }
}

// Every span the save of the edited photos would write, file by file: the
// file, the offset, what the bytes are, their old and their new text.
void ChangeReport::printSpans(const MultiFileEngine::ItemList& items, FILE* out)
{
    for (const auto& item : items) {
        if (!item->isEdited())
            continue;
        const ImageFile& photo = *item->imageFile();
        // The spans are worked out from the item's current dates, so the change must have been
        // applied to the items before this is called. One photo can yield several files, which is
        // why a line names the span's file and not the photo.
        for (const DateWriter::FileSpans& file :
             DateWriter::filesOfDates(photo, item->dateStrings(), nullptr, item->twinMoves())) {
            for (const DateSpan& span : file.spans) {
                // Equal bytes would change nothing on disk, so they are not listed.
                if (span.oldBytes == span.newBytes)
                    continue;
                std::fprintf(out, "%s\t%llu\t%s\t%s\t%s\n", pathText(file.path).constData(),
                             static_cast<unsigned long long>(span.offset),
                             qUtf8Printable(DateWriter::sourceOf(photo, file, span)),
                             spanText(span.oldBytes).constData(), spanText(span.newBytes).constData());
            }
        }
    }
}

// Twins that follow a changed date but cannot be written at their length
// are left as they are, each named once, as are the packets whose dates
// cannot be read in place.
qsizetype ChangeReport::reportLeftTwins(const MultiFileEngine::ItemList& items, const BatchChange& change, FILE* err)
{
    qsizetype left = 0;
    for (const auto& item : items) {
        const auto found = change.newSet.find(item->filePath());
        const auto moved = change.newMoves.find(item->filePath());
        if (found == change.newSet.end() && moved == change.newMoves.end())
            continue;
        // Either map alone is enough to bring a photo here. Without new dates the strings are all
        // null, which stands for no date changed; without new moves the item's own twin moves
        // apply. The comparison starts from the original strings, not from the edited ones.
        const DateStrings after = found == change.newSet.end() ? DateStrings() : found->second;
        const TwinMoves& moves = moved == change.newMoves.end() ? item->twinMoves() : moved->second;
        for (const LeftDate& date : LeftDates::of(*item->imageFile(), item->originalStrings(), after, moves)) {
            ++left;
            std::fprintf(err, "%s: %s\n", pathText(date.path).constData(),
                         OneLineText::escapedUtf8(LeftDates::description(date)).constData());
        }
    }
    return left;
}

// Every failed file by its path, however many there are.
void ChangeReport::reportFailures(const std::vector<ChangeFailure>& failures, FILE* err)
{
    qsizetype notSaved = 0;
    const ChangeFailure* first = nullptr;
    for (const ChangeFailure& failure : failures) {
        // The count rises only for failures that are not merely unconfirmed, and the first of them
        // is remembered for the heading. With failed, unconfirmed, failed, notSaved ends at 2 and
        // first is the first entry.
        if (!failure.unconfirmed && notSaved++ == 0)
            first = &failure;
    }
    // One failure is its own line: the heading would only name it again, by
    // its name alone.
    if (first && notSaved > 1)
        std::fprintf(err, "%s\n", qUtf8Printable(SaveFailureTexts::notSavedMessage(notSaved, first->path)));
    // Unconfirmed files are listed here too, though the heading's count leaves them out.
    for (const ChangeFailure& failure : failures) {
        const QString reason = SaveFailureTexts::reasonText(failure.reason);
        std::fprintf(err, "%s\n",
                     FailureLine::of(failure.path,
                                     failure.unconfirmed
                                         ? SaveFailureTexts::unconfirmedText() + QStringLiteral(": ") + reason
                                         : reason)
                         .constData());
    }
}

// One line per photo: its path, then the old and the new value of each date
// ("-" where the photo has none), in table order.
void ChangeReport::printFiles(const MultiFileEngine::ItemList& items, const std::vector<DateStrings>& before, FILE* out)
{
    // Null means the photo has no such date and prints "-"; a date that is there but empty prints
    // as an empty field.
    const auto orDash = [](const QString& s) { return s.isNull() ? QByteArrayLiteral("-") : s.toUtf8(); };
    for (size_t i = 0; i < items.size(); ++i) {
        // The entries of before match items by index, so both need the same order and length. The
        // new value is the item's current one, so the change must be applied already. Each line
        // has 1 + 2 * Dates::Count fields, so a column keeps its meaning from photo to photo.
        QByteArray line = pathText(items[i]->filePath());
        for (int date = 0; date < Dates::Count; ++date)
            line += '\t' + orDash(before[i][size_t(date)]) + '\t' + orDash(items[i]->dateString(date));
        line += '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
    }
}

namespace {
const char* fieldName(AddedDates::Field field)
{
    // In the order of AddedDates::Field. The array's size is fixed, so a name missing at the end
    // would compile and leave a null pointer.
    static constexpr const char* names[AddedDates::fieldCount] = {
        "DateTimeOriginal", "DateTimeDigitized", "DateTime",           "OffsetTime",          "OffsetTimeOriginal",
        "OffsetTimeDigitized", "SubSecTime",     "SubSecTimeOriginal", "SubSecTimeDigitized"};
    return names[field];
}
}

void ChangeReport::printAdditions(const QString& path, const AddedDates& dates, FILE* out)
{
    for (int field = 0; field < AddedDates::fieldCount; ++field) {
        // A field with no text is not being added and gets no line. The "-" takes the place of the
        // old value.
        if (const auto& text = dates.text(AddedDates::Field(field)))
            std::fprintf(out, "%s\t%s\t-\t%s\n", pathText(path).constData(), fieldName(AddedDates::Field(field)),
                         text->constData());
    }
}

ChangeReport::AddedLines ChangeReport::addedLines(const SavePlan& plan, const Written& written, bool zoneUnnamed)
{
    AddedLines lines;
    for (const SavePlan::Photo& photo : plan.photos) {
        // The same item that writtenOf uses as its key: the first one of the photo. A photo
        // without items gives null, which writtenOf never enters, so the lookup below drops it.
        const PhotoItem* item = photo.items.empty() ? nullptr : plan.items[photo.items.front()].get();
        if (photo.added.empty() || !written.count(item))
            continue;
        QByteArray line = pathText(photo.file->filePath()) + "\tadded";
        for (const AddedDates::Field field : photo.added)
            line += ' ' + QByteArray(fieldName(field));
        // Names the target only where the dates went into another file than the photo's own, as in
        // "a.cr3", a tab, then "added DateTimeOriginal to a.xmp".
        if (photo.addedTo != photo.file->filePath())
            line += " to " + pathText(photo.addedTo);
        QByteArrayList twins;
        for (const QString& file : photo.twinsIn)
            twins << (file == photo.file->filePath() ? QByteArrayLiteral("the photo's XMP") : pathText(file));
        if (!twins.isEmpty())
            line += ", XMP twins in " + twins.join(", ");
        // Relies on the date fields coming first in the enum, up to DateTime. A photo that gained
        // only offset or sub-second tags does not get the note about the zone.
        const bool dateTimes = std::any_of(photo.added.begin(), photo.added.end(),
                                           [](AddedDates::Field field) { return field <= AddedDates::DateTime; });
        if (zoneUnnamed && dateTimes)
            line += "; no offset tags (--zone adds them)";
        lines[item] = line + '\n';
    }
    return lines;
}

// Qt fills %Ln in with the default locale.
QString ChangeReport::counted(const char* text, qsizetype count)
{
    // Holds the current default so it can be put back. The default locale belongs to the whole
    // process, so until then other code that asks for it sees the translation's locale. The text
    // passed in must be marked for the "CommandLine" context, or its plural forms are not found.
    const QLocale previous;
    QLocale::setDefault(Translations::locale());
    const QString line = QCoreApplication::translate("CommandLine", text, nullptr, int(count));
    QLocale::setDefault(previous);
    return line;
}

QString ChangeReport::summary(const ChangeCommand::Options& options, const ChangeCommand::Outcome& outcome)
{
    const QLatin1String separator("; ");
    // The first two parts are there even at zero; the others only when their count is above zero.
    // Untranslated, 3 photos, 6 dates and 1 unmoved photo read "shifted 3 photo(s) (6 date(s)); 1
    // photo(s) had nothing to move".
    QString line = options.mode == ActionMode::SetTime
        ? counted(QT_TRANSLATE_N_NOOP("CommandLine", "set %Ln photo(s)"), outcome.photos)
        : counted(QT_TRANSLATE_N_NOOP("CommandLine", "shifted %Ln photo(s)"), outcome.photos);
    line += QLatin1Char(' ') + counted(QT_TRANSLATE_N_NOOP("CommandLine", "(%Ln date(s))"), outcome.dates);
    if (outcome.withoutDates > 0) {
        // Only a run that aimed at all dates can say a photo holds none; a narrower one knows just
        // about the dates it was asked for.
        const bool all = (options.targetMask & Dates::AllTargets) == Dates::AllTargets;
        line += separator
            + (all ? counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln photo(s) hold no dates"), outcome.withoutDates)
                   : counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln photo(s) hold none of these dates"),
                             outcome.withoutDates));
    }
    if (outcome.unmoved > 0)
        line += separator
            + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln photo(s) had nothing to move"), outcome.unmoved);
    if (outcome.skipped > 0)
        line += separator
            + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln date(s) left as they are (no valid dates)"),
                      outcome.skipped);
    if (outcome.left > 0)
        line += separator + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln date(s) left"), outcome.left);
    if (outcome.added > 0)
        line += separator
            + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln date(s) added"),
                      outcome.added);
    if (outcome.offsetTagPhotos > 0)
        line += separator
            + counted(QT_TRANSLATE_N_NOOP("CommandLine", "offset tags updated in %Ln photo(s)"),
                      outcome.offsetTagPhotos);
    if (outcome.notSaved > 0)
        line += separator + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln photo(s) not saved"), outcome.notSaved);
    if (outcome.unconfirmed > 0)
        line += separator
            + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln photo(s) not confirmed on disk"), outcome.unconfirmed);
    return line;
}

ChangeReport::Written ChangeReport::writtenOf(const SavePlan& plan, const std::vector<SaveExecution::Outcome>& outcomes)
{
    Written written;
    // The outcomes match the plan's photos by index. A result other than Failed counts as written.
    for (size_t i = 0; i < plan.photos.size(); ++i) {
        const SavePlan::Photo& photo = plan.photos[i];
        if (outcomes[i].result == DateWriter::Result::Failed || photo.refusal || photo.items.empty())
            continue;
        bool any = !photo.added.empty();
        // Needs the three offset fields to stand side by side in the enum, from OffsetTime to
        // OffsetTimeDigitized.
        bool offsetTags = std::any_of(photo.added.begin(), photo.added.end(), [](AddedDates::Field field) {
            return field >= AddedDates::OffsetTime && field <= AddedDates::OffsetTimeDigitized;
        });
        // A date whose own text stays may still be written where its other
        // forms are (a movie's zoned texts under a zone change).
        std::array<bool, Dates::Count> spanned{};
        for (const FileDateSpans& file : photo.files) {
            any |= !file.spans.empty();
            for (const DateSpan& span : file.spans) {
                offsetTags |= span.date == DateSpan::OffsetTags;
                // A span's date can also be a marker such as OffsetTags, so its range is checked
                // before it serves as an index. Equal bytes do not make the date a written one.
                if (span.date >= 0 && span.date < Dates::Count && span.oldBytes != span.newBytes)
                    spanned[size_t(span.date)] = true;
            }
        }
        // No entry for a photo with nothing to write: changeOutcome then counts it as unmoved or
        // without dates.
        if (!any)
            continue;
        // The plan refuses a photo with a changed date it cannot place, so
        // every date that differs from the file's is among the spans.
        const DateStrings originals = DateWriter::originalsOf(*photo.file);
        int dates = 0;
        for (int date = 0; date < Dates::Count; ++date) {
            const QString& text = photo.dates[size_t(date)];
            const bool changed = !text.isNull() && !originals[size_t(date)].isNull() && text != originals[size_t(date)];
            // A date only the sidecar holds is the photo's date too: written by its twins.
            const bool held = !originals[size_t(date)].isNull() || !photo.file->sidecarDateString(date).isNull();
            // A date counts at most once, even if its text changed and it has spans as well. One
            // that neither the photo nor its sidecar holds is not counted here, so if it was added
            // it enters only through the sum below.
            dates += changed || (spanned[size_t(date)] && held);
        }
        const int added = int(std::count_if(photo.added.begin(), photo.added.end(), [](AddedDates::Field field) {
            return field <= AddedDates::DateTime;
        }));
        // The total includes the added dates: one changed and one added give 2 dates, 1 of them
        // added. Offset and sub-second fields are not in either number.
        written[plan.items[photo.items.front()].get()] = {dates + added, added, offsetTags};
    }
    return written;
}

// The photos whose new dates are in their files, each file once, and the
// dates written in them.
ChangeCommand::Outcome ChangeReport::changeOutcome(const MultiFileEngine::ItemList& items,
                                                   const std::vector<DateStrings>& before, const BatchChange& change,
                                                   const Written& written, int targetMask,
                                                   const QList<SaveFailure>& failures, std::set<QString>* saved)
{
    ChangeCommand::Outcome outcome;
    std::set<QString> ownFiles;
    // With a set from the caller, files counted in earlier calls are not counted again; without
    // one, names are matched within this call only.
    std::set<QString>& files = saved ? *saved : ownFiles;
    outcome.skipped = qsizetype(change.skipped.size());
    const std::set<const PhotoItem*> notSaved = notSavedItems(failures);
    // An unconfirmed photo was written and still counts among the photos below, so it can show up
    // in both numbers.
    outcome.unconfirmed = qsizetype(std::count_if(failures.begin(), failures.end(),
                                                  [](const SaveFailure& failure) { return failure.unconfirmed; }));
    outcome.notSaved = qsizetype(notSaved.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        bool targeted = false;
        for (int date = 0; date < Dates::Count; ++date)
            targeted |= Dates::inMask(targetMask, date) && !before[i][size_t(date)].isNull();
        // Must come before the file is entered in the set: a name that failed would otherwise
        // claim the file, and another name that was saved would go uncounted.
        if (notSaved.count(item.get()))
            continue;
        const auto wrote = written.find(item.get());
        // A further name of a file counted already, whichever name wrote it.
        if (!files.insert(fileIdentity(item->filePath())).second)
            continue;
        // Take a written with 2 dates, b a link to a, c without a targeted date and d failed:
        // photos is 1, dates 2, withoutDates 1 and notSaved 1, while b adds nothing.
        if (wrote != written.end()) {
            ++outcome.photos;
            outcome.dates += wrote->second.dates;
            outcome.added += wrote->second.added;
        } else if (!targeted && change.newMoves.count(item->filePath()) == 0) {
            ++outcome.withoutDates;
        } else {
            // The photo had a targeted date or a twin move, yet nothing in it was written.
            ++outcome.unmoved;
        }
    }
    // The fields left and offsetTagPhotos are not filled in here; the latter has its own count
    // below.
    return outcome;
}

qsizetype ChangeReport::offsetTagPhotos(const Written& written, const QList<SaveFailure>& failures)
{
    // The map reflects the write alone, and a photo in it may still be among the failures, so
    // those are taken out here.
    const std::set<const PhotoItem*> notSaved = notSavedItems(failures);
    return qsizetype(std::count_if(written.begin(), written.end(), [&](const auto& photo) {
        return photo.second.offsetTags && notSaved.count(photo.first) == 0;
    }));
}

} // namespace chronoscribe
