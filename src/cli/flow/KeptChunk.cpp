/*
 * Packs a chunk's items, their dates and its save plan into one byte stream with a few side lists,
 * and later builds bare photos and an equal plan from these alone. Each put function has a take
 * function that must read the same fields in the same order and widths: the stream carries no
 * tags, so a change to one side needs the same change to the other. Items come first, then steps,
 * then photos, because the later parts name items by place and leave out what an item already
 * holds. Longer texts and whole-file records sit in side lists, and the stream holds their places.
 */
#include "cli/flow/KeptChunk.h"

#include "formats/FileNames.h"

#include <QDataStream>

#include <limits>
#include <map>

namespace chronoscribe {

namespace {
// Where a path or text of a photo's plan is: none, the photo's own path, or
// among the chunk's texts.
enum class TextAt : quint8 { None, PhotoPath, Texts };

// Bytes behind their length: a Short for the usual few (a date's 19, a
// span's, no longer than a journal takes), the largest Short and four more
// bytes for a longer one.
template <typename Short>
void putBytes(QDataStream& out, const QByteArray& bytes)
{
    // The largest Short is kept as a mark and is never a length of its own. For quint8, 254 bytes
    // are written behind one length byte, while 255 bytes are written behind the mark 255 and then
    // the length in four bytes.
    constexpr Short escape = std::numeric_limits<Short>::max();
    if (bytes.size() < escape)
        out << Short(bytes.size());
    else
        out << escape << quint32(bytes.size());
    out.writeRawData(bytes.constData(), int(bytes.size()));
}

// Short must be the type that putBytes was given for the same bytes; with another one the length,
// and everything behind it in the stream, would be read from the wrong place.
template <typename Short>
QByteArray takeBytes(QDataStream& in)
{
    Short length = 0;
    in >> length;
    quint32 size = length;
    if (length == std::numeric_limits<Short>::max())
        in >> size;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    in.readRawData(bytes.data(), int(size));
    return bytes;
}

// A photo without a date (a null string) stays one without it.
void putDate(QDataStream& out, const QString& date)
{
    out << quint8(date.isNull() ? 0 : 1);
    if (!date.isNull())
        putBytes<quint8>(out, date.toUtf8());
}

QString takeDate(QDataStream& in)
{
    quint8 present = 0;
    in >> present;
    if (!present)
        return {};
    const QString date = QString::fromUtf8(takeBytes<quint8>(in));
    // A date marked as present comes back non-null even when its text is empty, since a null
    // string stands for a photo without the date.
    return date.isNull() ? QStringLiteral("") : date;
}

void putDates(QDataStream& out, const DateStrings& dates)
{
    for (const QString& date : dates)
        putDate(out, date);
}

DateStrings takeDates(QDataStream& in)
{
    DateStrings dates;
    for (QString& date : dates)
        date = takeDate(in);
    return dates;
}

// A text equal to the photo's path costs one byte, and so does a null one. Any other is appended
// to `texts`, so its order there follows the order of the calls.
void putText(QDataStream& out, const QString& text, const QString& photoPath, std::vector<QString>& texts)
{
    if (text.isNull()) {
        out << quint8(TextAt::None);
    } else if (text == photoPath) {
        out << quint8(TextAt::PhotoPath);
    } else {
        // The place is taken before the text is appended: with three texts held, 3 is written and
        // the new text becomes texts[3].
        out << quint8(TextAt::Texts) << quint32(texts.size());
        texts.push_back(text);
    }
}

// Needs the same photoPath that putText was given, as the stream only says that the text was equal
// to it. A null string comes back as null.
QString takeText(QDataStream& in, const QString& photoPath, const std::vector<QString>& texts)
{
    quint8 at = 0;
    in >> at;
    if (TextAt(at) == TextAt::PhotoPath)
        return photoPath;
    if (TextAt(at) != TextAt::Texts)
        return {};
    quint32 index = 0;
    in >> index;
    return texts[index];
}

void putFile(QDataStream& out, const FileDateSpans& file, const QString& photoPath, std::vector<QString>& texts)
{
    putText(out, file.path, photoPath, texts);
    // The number of spans goes ahead of them, so that takeFile can size its list before it reads
    // the first one.
    out << quint64(file.size) << file.isSidecar << quint32(file.spans.size());
    for (const DateSpan& span : file.spans) {
        out << quint64(span.offset) << qint8(span.date) << quint8(span.kind);
        putBytes<quint16>(out, span.oldBytes);
        putBytes<quint16>(out, span.newBytes);
    }
}

FileDateSpans takeFile(QDataStream& in, const QString& photoPath, const std::vector<QString>& texts)
{
    FileDateSpans file;
    file.path = takeText(in, photoPath, texts);
    quint64 size = 0;
    quint32 spans = 0;
    in >> size >> file.isSidecar >> spans;
    file.size = size;
    file.spans.resize(spans);
    for (DateSpan& span : file.spans) {
        // The values are read into variables of exactly the widths putFile wrote and then
        // assigned, so the layout of the stream does not hang on the types of DateSpan's members.
        quint64 offset = 0;
        qint8 date = 0;
        quint8 kind = 0;
        in >> offset >> date >> kind;
        span.oldBytes = takeBytes<quint16>(in);
        span.newBytes = takeBytes<quint16>(in);
        span.offset = offset;
        span.date = date;
        span.kind = SpanKind(kind);
    }
    return file;
}

// A record's spans are not kept: the journal's bytes hold them, and the
// writer writes the files' spans.
void putRecord(QDataStream& out, const JournalPhoto& record, const QByteArray& photoPath,
               std::vector<JournalPhoto>& rewrites)
{
    out << quint8(record.rewrite ? 1 : 0);
    // A record with a rewrite is kept whole in `rewrites`, and only its place follows the flag.
    // The fields below are not written for it, which is why takeRecord returns early as well.
    if (record.rewrite) {
        out << quint32(rewrites.size());
        rewrites.push_back(record);
        return;
    }
    // The usual record is of the photo's own file, so a flag stands for its path. Paths are
    // compared as encoded bytes, the form a record holds them in.
    out << quint8(record.path == photoPath ? 1 : 0);
    if (record.path != photoPath)
        out << record.path;
    out << quint64(record.device) << quint64(record.inode) << quint64(record.size)
        << qint64(record.mtimeNs) << quint8(record.mtimeAfterWriteNs ? 1 : 0);
    if (record.mtimeAfterWriteNs)
        out << qint64(*record.mtimeAfterWriteNs);
}

JournalPhoto takeRecord(QDataStream& in, const QByteArray& photoPath, const std::vector<JournalPhoto>& rewrites)
{
    quint8 rewritten = 0;
    in >> rewritten;
    if (rewritten) {
        quint32 index = 0;
        in >> index;
        return rewrites[index];
    }
    JournalPhoto record;
    quint64 device = 0, inode = 0, size = 0;
    qint64 mtime = 0;
    quint8 after = 0, ownPath = 0;
    in >> ownPath;
    if (ownPath)
        record.path = photoPath;
    else
        in >> record.path;
    in >> device >> inode >> size >> mtime >> after;
    record.device = device;
    record.inode = inode;
    record.size = size;
    record.mtimeNs = mtime;
    // The time after writing is optional and is in the stream only when its flag is set; otherwise
    // it stays unset, which is not the same as a time of 0.
    if (after) {
        qint64 ns = 0;
        in >> ns;
        record.mtimeAfterWriteNs = ns;
    }
    return record;
}

// The names of the file (the plan's items) and the dates some of them keep
// at their own value; one byte for the usual file of one name.
void putNames(QDataStream& out, const SavePlan::Photo& photo, quint32 fileItem)
{
    // All three conditions are needed, since takeNames rebuilds the list from fileItem alone. With
    // fileItem 4, the items {4} without conflicts take one byte; the items {4, 9} take the flag,
    // the count 2, both places and then the count of conflicts.
    const bool one = photo.items.size() == 1 && photo.items.front() == fileItem && photo.conflicts.empty();
    out << one;
    if (one)
        return;
    out << quint32(photo.items.size());
    for (const size_t j : photo.items)
        out << quint32(j);
    out << quint32(photo.conflicts.size());
    for (const auto& [j, mask] : photo.conflicts)
        out << quint32(j) << qint32(mask);
}

// Expects a photo with no conflicts yet, because they are added to what the map holds, while the
// items are replaced.
void takeNames(QDataStream& in, SavePlan::Photo& photo, quint32 fileItem)
{
    bool one = false;
    in >> one;
    if (one) {
        photo.items = {fileItem};
        return;
    }
    quint32 count = 0;
    in >> count;
    photo.items.resize(count);
    for (size_t& j : photo.items) {
        quint32 index = 0;
        in >> index;
        j = index;
    }
    in >> count;
    for (quint32 c = 0; c < count; ++c) {
        quint32 j = 0;
        qint32 mask = 0;
        in >> j >> mask;
        photo.conflicts.emplace(j, mask);
    }
}

// What a photo gains that it lacked, and where it goes.
void putAdded(QDataStream& out, const SavePlan::Photo& photo, const QString& path, std::vector<QString>& texts)
{
    out << quint8(photo.added.size());
    for (const AddedDates::Field field : photo.added)
        out << quint8(field);
    putText(out, photo.addedTo, path, texts);
    // Each field gets a flag whether or not it is named in `added`, so the reader can walk the
    // same range without a count. A field without a text is left unset when read.
    for (int field = 0; field < AddedDates::fieldCount; ++field) {
        const std::optional<QByteArray>& text = photo.gained.text(AddedDates::Field(field));
        out << bool(text);
        if (text)
            out << *text;
    }
    out << quint32(photo.twinsIn.size());
    for (const QString& file : photo.twinsIn)
        putText(out, file, path, texts);
}

void takeAdded(QDataStream& in, SavePlan::Photo& photo, const QString& path, const std::vector<QString>& texts)
{
    quint8 count = 0;
    in >> count;
    for (quint8 c = 0; c < count; ++c) {
        quint8 field = 0;
        in >> field;
        photo.added.push_back(AddedDates::Field(field));
    }
    photo.addedTo = takeText(in, path, texts);
    for (int field = 0; field < AddedDates::fieldCount; ++field) {
        bool held = false;
        in >> held;
        if (!held)
            continue;
        QByteArray text;
        in >> text;
        photo.gained.set(AddedDates::Field(field), text);
    }
    quint32 twins = 0;
    in >> twins;
    for (quint32 t = 0; t < twins; ++t)
        photo.twinsIn << takeText(in, path, texts);
}

// The plan item whose reading the photo was planned from.
quint32 fileItemOf(const SavePlan& plan, const SavePlan::Photo& photo)
{
    // The photo's own names are tried first, so that putNames can use its short form where
    // possible; only then is the rest of the plan searched for an item that holds the same file.
    for (const size_t j : photo.items) {
        if (plan.items[j]->imageFile() == photo.file)
            return quint32(j);
    }
    for (size_t j = 0; j < plan.items.size(); ++j) {
        if (plan.items[j]->imageFile() == photo.file)
            return quint32(j);
    }
    // No item holds the file: the first of the photo's names stands in, or place 0 when it has
    // none. putPhoto uses the result as an index into the plan's items.
    return photo.items.empty() ? 0 : quint32(photo.items.front());
}

// A photo of the plan, its items named by their places among the plan's.
void putPhoto(QDataStream& out, const SavePlan& plan, const SavePlan::Photo& photo, std::vector<QString>& texts,
              std::vector<JournalPhoto>& rewrites)
{
    const quint32 fileItem = fileItemOf(plan, photo);
    const QString& path = plan.items[fileItem]->filePath();
    out << fileItem;
    // Dates equal to those of the item are not written again. This works because unpack gives the
    // items their dates after the change before it reads the photos.
    const bool itemsDates = photo.dates == plan.items[fileItem]->dateStrings();
    out << itemsDates;
    if (!itemsDates)
        putDates(out, photo.dates);
    out << quint8(photo.refusal ? 1 : 0);
    // The refusal is written with no photo path to compare it with, and takePhoto reads it the
    // same way; both calls have to agree on this.
    if (photo.refusal)
        putText(out, *photo.refusal, {}, texts);
    putNames(out, photo, fileItem);
    putAdded(out, photo, path, texts);
    out << quint32(photo.files.size());
    for (const FileDateSpans& file : photo.files)
        putFile(out, file, path, texts);
    out << quint32(photo.records.size());
    const QByteArray encoded = FileNames::encode(path);
    for (const JournalPhoto& record : photo.records)
        putRecord(out, record, encoded, rewrites);
}

void takePhoto(QDataStream& in, const SavePlan& plan, SavePlan::Photo& photo, const std::vector<QString>& texts,
               const std::vector<JournalPhoto>& rewrites)
{
    // The item's place has to be read first: the path it leads to is needed to resolve the texts,
    // files and records that follow.
    quint32 fileItem = 0;
    in >> fileItem;
    photo.file = plan.items[fileItem]->imageFile();
    const QString& path = photo.file->filePath();
    bool itemsDates = false;
    in >> itemsDates;
    photo.dates = itemsDates ? plan.items[fileItem]->dateStrings() : takeDates(in);
    quint8 refused = 0;
    in >> refused;
    if (refused)
        photo.refusal = takeText(in, {}, texts);
    takeNames(in, photo, fileItem);
    takeAdded(in, photo, path, texts);
    quint32 count = 0;
    in >> count;
    for (quint32 c = 0; c < count; ++c)
        photo.files.push_back(takeFile(in, path, texts));
    in >> count;
    // The path is encoded once for all records of the photo, and not at all when there are none.
    const QByteArray encoded = count == 0 ? QByteArray() : FileNames::encode(path);
    for (quint32 c = 0; c < count; ++c)
        photo.records.push_back(takeRecord(in, encoded, rewrites));
}

// A photo of its own that holds the path and the dates and nothing read of
// the structure.
std::shared_ptr<PhotoItem> bareItem(const QString& path, const DateStrings& before, const DateStrings& after,
                                    bool edit)
{
    // The file gets the dates from before the change and the item those from after it, so the two
    // can still be compared as they could on the photo that was read.
    auto file = std::make_shared<ImageFile>();
    file->setFilePath(path);
    file->setOriginalDateTimeOriginalString(before[Dates::Original]);
    file->setOriginalDateTimeDigitizedString(before[Dates::Digitized]);
    file->setOriginalDateTimeString(before[Dates::Edited]);
    auto item = std::make_shared<PhotoItem>(std::move(file));
    item->setDateStrings(after);
    item->setEdit(edit);
    return item;
}
}

// Expects before[k] to belong to items[k]. The plan is taken by value, and nothing of it is kept
// but its options and what is packed here.
KeptChunk::KeptChunk(const ItemList& items, const std::vector<DateStrings>& before, SavePlan plan)
    : m_options(plan.options)
{
    QDataStream out(&m_bytes, QIODevice::WriteOnly);
    std::map<const PhotoItem*, uint32_t> placeOf;
    for (size_t k = 0; k < items.size(); ++k) {
        m_paths.push_back(items[k]->filePath());
        placeOf.emplace(items[k].get(), uint32_t(k));
        putDates(out, items[k]->dateStrings());
        // The dates after the change are written for each item, those before it only if they
        // differ; the flag tells unpack whether a second set follows.
        const bool unchanged = before[k] == items[k]->dateStrings();
        out << unchanged << items[k]->isEdit();
        if (!unchanged)
            putDates(out, before[k]);
    }
    // Plan items are turned into places among the chunk's: with the items A, B, C, a plan over C
    // and A gives 2, 0. An item that is not in the chunk makes at() throw.
    for (const auto& item : plan.items)
        m_planItems.push_back(placeOf.at(item.get()));
    // A step for each plan item, which names it.
    out << quint32(plan.steps.size());
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const SavePlan::Step& step = plan.steps[i];
        putText(out, step.path, i < plan.items.size() ? plan.items[i]->filePath() : QString(), m_texts);
        // A step without a photo is written as -1, which no place in the plan's photos can be.
        out << qint32(step.photo ? qint32(*step.photo) : -1);
    }
    out << quint32(plan.photos.size());
    for (const SavePlan::Photo& photo : plan.photos)
        putPhoto(out, plan, photo, m_texts, m_rewrites);
    // The stream lets the array grow with room to spare; that room is given back, as the chunk is
    // held while it waits.
    m_bytes.squeeze();
}

// Replaces whatever the three targets held. The packed data is only read, so each call builds new
// photos of its own.
void KeptChunk::unpack(ItemList* items, std::vector<DateStrings>* before, SavePlan* plan) const
{
    QDataStream in(m_bytes);
    items->clear();
    before->clear();
    for (const QString& path : m_paths) {
        const DateStrings after = takeDates(in);
        bool unchanged = false, edit = false;
        in >> unchanged >> edit;
        before->push_back(unchanged ? after : takeDates(in));
        items->push_back(bareItem(path, before->back(), after, edit));
    }
    *plan = SavePlan{m_options};
    // The plan shares the photos just put into `items` instead of getting copies, so that a lookup
    // by item pointer finds the same photo from either side. This comes before the steps and
    // photos, which take their paths from the plan's items.
    for (const uint32_t k : m_planItems)
        plan->items.push_back((*items)[k]);
    quint32 steps = 0;
    in >> steps;
    plan->steps.resize(steps);
    for (size_t i = 0; i < plan->steps.size(); ++i) {
        SavePlan::Step& step = plan->steps[i];
        step.path = takeText(in, i < plan->items.size() ? plan->items[i]->filePath() : QString(), m_texts);
        qint32 photo = -1;
        in >> photo;
        if (photo >= 0)
            step.photo = size_t(photo);
    }
    quint32 photos = 0;
    in >> photos;
    plan->photos.resize(photos);
    for (SavePlan::Photo& photo : plan->photos)
        takePhoto(in, *plan, photo, m_texts, m_rewrites);
}

} // namespace chronoscribe
