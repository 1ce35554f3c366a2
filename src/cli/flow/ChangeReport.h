#pragma once

#include "cli/ChangeCommand.h"
#include "saving/SaveExecution.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace chronoscribe {

// What `shift` and `set` tell: the lines of the dry run and of -v, the
// dates refused or left as they are, the failures and the summary line.
// Every path and text is written on one line, escaped (OneLineText).
namespace ChangeReport {
using ItemList = MultiFileEngine::ItemList;

void headIllegalDates(FILE* err);
void printIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err);
// The heading and the dates; false, with nothing said, when there are none.
bool reportIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err);
// Each photo's clock notes.
void printNotes(const std::vector<PhotoClockChange>& photos, FILE* out);
// For -v of a set: the zone each CR3's header times, UTC beside its Exif
// clock, follow the date-time in, its OffsetTimeOriginal's, one line each.
void printHeaderZones(const MultiFileEngine::ItemList& items, const QString& text, FILE* out);
// One line per offset tag: path, tag name, old and new text.
void printOffsetChanges(const MultiFileEngine& engine, const BatchChange& change, FILE* out);
// One line per date: path, date name, old and new value, in list order.
void printChanges(const ItemList& items, const BatchChange& change, FILE* out);
// Every span the save of the edited photos would write, file by file.
void printSpans(const ItemList& items, FILE* out);
// Twins that follow a changed date but cannot be written at their length;
// how many were named.
qsizetype reportLeftTwins(const ItemList& items, const BatchChange& change, FILE* err);
void reportSkipped(const std::vector<ItemDate>& skipped, FILE* err);
// Every failed file by its path, however many there are.
void reportFailures(const std::vector<ChangeFailure>& failures, FILE* err);
// One line per photo with the old and the new value of each date.
void printFiles(const ItemList& items, const std::vector<DateStrings>& before, FILE* out);

// What a save wrote into a photo's files, by the item whose file it is:
// the dates with a span written (their own or a twin's), and whether its
// offset tags were rewritten. A photo that wrote nothing has no entry.
struct WrittenPhoto {
    int dates = 0; // among them those added
    int added = 0;
    bool offsetTags = false;
};
using Written = std::map<const PhotoItem*, WrittenPhoto>;
Written writtenOf(const SavePlan& plan, const std::vector<SaveExecution::Outcome>& outcomes);
// For -v: what each photo that gained fields it lacked gained, and the file
// they went into when it is its sidecar; by item, written after its line.
using AddedLines = std::map<const PhotoItem*, QByteArray>;
// For a dry run: each field the photo would gain, as a change from nothing
// ("PATH<tab>DateTimeDigitized<tab>-<tab>2023:07:14 15:02:00").
void printAdditions(const QString& path, const AddedDates& dates, FILE* out);
// `zoneUnnamed`: the date-times were given without a zone, so that no
// offset tag was added with them (the computer's zone would be a guess).
AddedLines addedLines(const SavePlan& plan, const Written& written, bool zoneUnnamed = false);
// The photos whose new dates are in their files, each file once (across
// calls, when `saved` is given), and the dates written in them; a photo
// whose save wrote nothing is counted as having nothing to move.
ChangeCommand::Outcome changeOutcome(const ItemList& items, const std::vector<DateStrings>& before,
                                     const BatchChange& change, const Written& written, int targetMask, const QList<SaveFailure>& failures,
                                     std::set<QString>* saved = nullptr);
// The photos saved with their offset tags rewritten.
qsizetype offsetTagPhotos(const Written& written, const QList<SaveFailure>& failures);
QString summary(const ChangeCommand::Options& options, const ChangeCommand::Outcome& outcome);
// A count in the run's language, its number written as that language
// writes numbers ("1,000 photos", "1.000 Fotos"): `text` (of the context
// "CommandLine") writes it as %Ln.
QString counted(const char* text, qsizetype count);
} // namespace ChangeReport

} // namespace chronoscribe
