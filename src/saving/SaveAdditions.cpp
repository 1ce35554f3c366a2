#include "saving/SaveAdditions.h"

#include "changes/OffsetTags.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "formats/additions/DateAdditions.h"
#include "formats/additions/PacketAdditions.h"
#include "formats/twins/XmpSidecars.h"
#include "disk/FileReplacement.h"
#include "journal/JournalRewrite.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace chronoscribe::SaveAdditions {

namespace {
constexpr qint64 maxRewrittenSize = qint64(1) << 31;

QString cannotBeRead(const QString& path)
{
    return QCoreApplication::translate("chronoscribe::Document", "The file %1 cannot be read to add the dates it lacks.")
        .arg(QFileInfo(path).fileName());
}

// A file the save would rewrite whole: refused here, before the journal
// records it, when its other hard links would keep the old bytes.
bool readWhole(const QString& path, QByteArray* bytes, QString* reason)
{
    if (const QString linked = FileReplacement::hardLinkRefusal(path); !linked.isEmpty()) {
        *reason = linked;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxRewrittenSize) {
        *reason = cannotBeRead(path);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

FileDateSpans* filesOf(SavePlan::Photo& photo, const QString& path)
{
    const auto found = std::find_if(photo.files.begin(), photo.files.end(),
                                    [&](const FileDateSpans& file) { return file.path == path; });
    return found == photo.files.end() ? nullptr : &*found;
}

QByteArray withSpans(QByteArray bytes, const std::vector<DateSpan>& spans)
{
    for (const DateSpan& span : spans) {
        if (span.offset + uint64_t(span.oldBytes.size()) <= uint64_t(bytes.size()))
            bytes.replace(qsizetype(span.offset), span.newBytes.size(), span.newBytes);
    }
    return bytes;
}

// By offset; an insertion before a piece replaced at the same offset.
void sortSplices(std::vector<ByteSplice>& splices)
{
    std::sort(splices.begin(), splices.end(), [](const auto& a, const auto& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.original.size() < b.original.size();
    });
}

// The dates whose date-time the photo gains, with their sub-seconds and
// offsets: what their XMP twins show.
AddedDates twinsOf(const AddedDates& dates, const std::vector<AddedDates::Field>& added)
{
    AddedDates twins;
    for (int date = 0; date < Dates::Count; ++date) {
        const AddedDates::Field dateTime = AddedDates::dateTimeOf(date);
        if (std::find(added.begin(), added.end(), dateTime) == added.end())
            continue;
        for (const AddedDates::Field field : {dateTime, AddedDates::offsetOf(date), AddedDates::subSecondsOf(date)}) {
            if (const auto& text = dates.text(field))
                twins.set(field, *text);
        }
    }
    return twins;
}

// The splices of the addition (made from the file with its spans written)
// as splices of the file as it is: a span inside a replaced piece has its
// old bytes there again, one outside every piece becomes a splice of its
// own. Nothing when a span crosses the edge of a piece.
std::optional<std::vector<ByteSplice>> asSplicesOfOriginal(std::vector<ByteSplice> splices,
                                                           const std::vector<DateSpan>& spans)
{
    for (const DateSpan& span : spans) {
        const uint64_t end = span.offset + uint64_t(span.oldBytes.size());
        bool inside = false;
        for (ByteSplice& splice : splices) {
            const uint64_t spliceEnd = splice.offset + uint64_t(splice.original.size());
            if (end <= splice.offset || span.offset >= spliceEnd)
                continue;
            if (span.offset < splice.offset || end > spliceEnd)
                return std::nullopt;
            splice.original.replace(qsizetype(span.offset - splice.offset), span.oldBytes.size(), span.oldBytes);
            inside = true;
        }
        if (!inside)
            splices.push_back({span.offset, span.oldBytes, span.newBytes});
    }
    sortSplices(splices);
    return splices;
}

// The record of a file the save gives these bytes whole.
bool recordRewrite(SavePlan::Photo& photo, const QString& path, const QByteArray& before, const QByteArray& after,
                   std::vector<ByteSplice> splices, bool sidecar, QString* reason)
{
    auto record = JournalPhoto::describe(path, {}, reason);
    if (!record)
        return false;
    if (record->size != uint64_t(before.size()) || ByteSplices::apply(before, splices) != after) {
        *reason = DateWriter::changedFileReason();
        return false;
    }
    JournalRewrite rewrite;
    rewrite.sidecar = sidecar;
    rewrite.newSize = uint64_t(after.size());
    rewrite.splices = std::move(splices);
    record->rewrite = std::move(rewrite);
    std::erase_if(photo.records, [&](const JournalPhoto& r) { return r.path == record->path; });
    photo.records.push_back(std::move(*record));
    return true;
}

// The sidecar there is, grown by the dates it lacks; *fields gets those.
bool growSidecar(SavePlan::Photo& photo, const QString& sidecar, const AddedDates& dates,
                 std::vector<AddedDates::Field>* fields, QString* reason)
{
    QByteArray before;
    if (!readWhole(sidecar, &before, reason))
        return false;
    FileDateSpans* own = filesOf(photo, sidecar);
    const QByteArray edited = withSpans(before, own ? own->spans : std::vector<DateSpan>{});
    const auto after = SidecarAdditions::withAddedDates(edited, dates, reason, fields);
    if (!after)
        return false;
    if (fields->empty())
        return true;
    if (!recordRewrite(photo, sidecar, before, *after, JournalRewrite::between(before, *after), true, reason))
        return false;
    if (own)
        own->spans.clear();
    return true;
}

// The sidecar of a rewritten photo follows its dates: it gains the twins it
// lacks. No sidecar is made for them, and one that cannot take them (not
// well-formed, changed meanwhile) keeps its bytes.
void addTwinsToSidecar(SavePlan::Photo& photo, const AddedDates& twins, Added* added)
{
    const QStringList sidecars = XmpSidecars::sidecarsOf(photo.file->filePath());
    if (sidecars.isEmpty() || twins.isEmpty())
        return;
    std::vector<AddedDates::Field> fields;
    QString reason;
    if (growSidecar(photo, sidecars.first(), twins, &fields, &reason) && !fields.empty())
        added->twinsIn << sidecars.first();
}

bool addToPhoto(SavePlan::Photo& photo, const AddedDates& dates, Added* added, QString* reason)
{
    const QString& path = photo.file->filePath();
    QByteArray before;
    if (!readWhole(path, &before, reason))
        return false;
    FileDateSpans* own = filesOf(photo, path);
    const std::vector<DateSpan> spans = own ? own->spans : std::vector<DateSpan>{};
    const QByteArray edited = withSpans(before, spans);
    const auto splices = DateAdditions::splices(edited, photo.file->kind(), dates, reason, &added->fields);
    if (!splices)
        return false;
    if (added->fields.empty())
        return true;
    const AddedDates twins = twinsOf(dates, added->fields);
    std::vector<ByteSplice> all = *splices;
    std::vector<AddedDates::Field> inPacket;
    if (const auto packet = PacketAdditions::of(edited, photo.file->kind(), twins, &inPacket)) {
        all.push_back(*packet);
        sortSplices(all);
        if (ByteSplices::apply(edited, all))
            added->twinsIn << path;
        else
            all = *splices;
    }
    const auto after = ByteSplices::apply(edited, all);
    const auto ofOriginal = asSplicesOfOriginal(all, spans);
    if (!after || !ofOriginal) {
        *reason = DateWriter::changedFileReason();
        return false;
    }
    if (!recordRewrite(photo, path, before, *after, *ofOriginal, false, reason))
        return false;
    // The spans now go in with the rewrite.
    if (own)
        own->spans.clear();
    added->path = path;
    addTwinsToSidecar(photo, twins, added);
    return true;
}

bool addToSidecar(SavePlan::Photo& photo, const AddedDates& dates, Added* added, QString* reason)
{
    const QString& path = photo.file->filePath();
    const QString sidecar = SidecarAdditions::pathFor(path, naming());
    added->path = sidecar;
    added->toSidecar = true;
    if (!QFileInfo::exists(sidecar)) {
        const QByteArray bytes = SidecarAdditions::newSidecar(dates, &added->fields);
        if (added->fields.empty())
            return true;
        std::erase_if(photo.records, [&](const JournalPhoto& r) { return r.path == FileNames::encode(sidecar); });
        photo.records.push_back(JournalPhoto::ofNewFile(FileNames::encode(sidecar), bytes, true));
        return true;
    }
    return growSidecar(photo, sidecar, dates, &added->fields, reason);
}
}

SidecarAdditions::Naming naming()
{
    const QString name = AppSettings().value("SidecarNaming").toString();
    return name == QLatin1String("NAME.xmp") ? SidecarAdditions::Naming::NameXmp
                                              : SidecarAdditions::Naming::NameExtXmp;
}

// A date-time asked for that the file holds already in a form no date is
// read from (a clock never set: "0000:00:00 00:00:00") is neither added nor
// written in place: the save is refused rather than told done.
bool everyDateTimeAdded(const AddedDates& dates, const Added& added, QString* reason)
{
    // A sidecar that holds a date already (a property of it) is its date:
    // it moves in place with the others.
    if (added.toSidecar)
        return true;
    QStringList left;
    for (int date = 0; date < Dates::Count; ++date) {
        const AddedDates::Field field = AddedDates::dateTimeOf(date);
        if (dates.text(field) && std::find(added.fields.begin(), added.fields.end(), field) == added.fields.end())
            left << QLatin1String(Dates::targets[size_t(date)].column);
    }
    if (left.isEmpty())
        return true;
    *reason = DateWriter::unplacedReason(left);
    return false;
}

AddedDates offsetTagsFor(const ImageFile& photo, const QString& offsetText, const DateStrings& dates)
{
    AddedDates tags;
    if (offsetText.isNull() || photo.kind() == FileKind::Movie || OffsetTags::hasAny(photo))
        return tags;
    for (int date = 0; date < Dates::Count; ++date) {
        if (!dates[size_t(date)].isNull())
            tags.set(AddedDates::offsetOf(date), offsetText.toLatin1());
    }
    return tags;
}

bool add(SavePlan::Photo& photo, const AddedDates& dates, Added* added, QString* reason)
{
    *added = {};
    if (dates.isEmpty())
        return true;
    const FileKind::Kind kind = photo.file->kind();
    const QString name = QFileInfo(photo.file->filePath()).fileName();
    if (DateAdditions::rewrites(kind, name)) {
        QString refused;
        if (addToPhoto(photo, dates, added, &refused))
            return true;
        // A HEIF whose items cannot all be placed again keeps its bytes.
        if (kind != FileKind::Heif && kind != FileKind::Avif) {
            *reason = refused;
            return false;
        }
        *added = {};
    }
    return addToSidecar(photo, dates, added, reason);
}

} // namespace chronoscribe::SaveAdditions
