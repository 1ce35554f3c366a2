#include "saving/DateWriter.h"

#include "changes/OffsetTags.h"
#include "changes/SubSecondTags.h"
#include "changes/TwinPlan.h"
#include "disk/DiskCalls.h"
#include "disk/FileWriteLock.h"
#include "formats/ContainerDateReader.h"
#include "formats/ContainerSpans.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "metadata/TiffSummary.h"
#include "saving/ModificationTime.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
constexpr qsizetype dateLength = 19;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Two dates may share one stored text (the same offset); any other overlap
// would write one over the other.
bool overlapsAny(const std::vector<DateSpan>& spans, uint64_t offset, uint64_t length = dateLength)
{
    return std::any_of(spans.begin(), spans.end(), [&](const DateSpan& span) {
        return span.offset != offset && offset < span.offset + uint64_t(span.oldBytes.size())
            && span.offset < offset + length;
    });
}

// A date text laid over entry records (a crafted file can point a date into
// its own IFD) would, once written, break the entries the file is read by.
bool overlapsEntryRecord(const TiffSummary& tiff, uint64_t offset)
{
    const auto& records = tiff.entryRecordLocations();
    return std::any_of(records.begin(), records.end(),
                       [&](uint64_t record) { return offset < record + 12 && record < offset + dateLength; });
}

QString sidecarReason(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("chronoscribe::Document", "The sidecar \u201C%1\u201D: %2")
        .arg(QFileInfo(path).fileName(), reason);
}

bool readFully(int fd, char* into, size_t length, uint64_t offset)
{
    size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, into + got, length - got, off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

// done: how many bytes reached the file, also when the write fails part-way.
bool writeFully(int fd, const char* from, size_t length, uint64_t offset, size_t* written = nullptr)
{
    size_t done = 0;
    const auto pwrite = DiskCalls::current().pwrite;
    while (done < length) {
        if (written)
            *written = done;
        const ssize_t n = pwrite(fd, from + done, length - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    if (written)
        *written = done;
    return true;
}

using Span = DateSpan;
bool isUnchanged(int fd, const FileDateSpans& file);
bool writeSpans(int fd, const std::vector<Span>& spans, QString* reason, QStringList* mayBeNew);
void putBack(int fd, const std::vector<Span>& spans, size_t failed, size_t failedDone, QStringList* mayBeNew);
void explainPutBack(const QStringList& mayBeNew, QString* reason);
}

DateStrings DateWriter::originalsOf(const ImageFile& photo)
{
    return {photo.originalDateTimeOriginalString(), photo.originalDateTimeDigitizedString(),
            photo.originalDateTimeString()};
}

QString DateWriter::changedFileReason()
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "The file was changed by another program after it was opened.");
}

namespace {
// The spans of the dates themselves: the Exif entries' texts, then the
// container's own fields (a movie's times, a CR3's boxes).
std::vector<DateSpan> primarySpans(const ImageFile& photo, const DateStrings& dates, QStringList* unfit)
{
    std::vector<Span> spans;
    // A movie has no TIFF structure, only date fields.
    const auto tiff = photo.tiffSummary();
    for (int date = 0; tiff && date < Dates::Count; ++date) {
        const QString& text = dates[size_t(date)];
        const DateTarget& target = Dates::targets[size_t(date)];
        const auto entry = tiff->entryWithIFDTag(target.tag, target.ifdID);
        // A value of 4 bytes or less stands in the entry itself: its data
        // field is then no offset, and a date never fits there.
        if (text.size() < dateLength || !entry || entry->byteCount() <= 4 || entry->valueLength() < dateLength)
            continue;
        const QByteArray ascii = text.left(dateLength).toLatin1();
        if (std::any_of(text.begin(), text.begin() + dateLength, [](QChar c) { return c.unicode() >= 0x80; }))
            continue;
        const uint64_t offset = tiff->tiffHeaderLocation() + entry->data();
        if (offset + dateLength > photo.fileSize() || overlapsAny(spans, offset) || overlapsEntryRecord(*tiff, offset))
            continue;
        const QByteArray old(reinterpret_cast<const char*>(entry->value()), dateLength);
        spans.push_back({offset, old, ContainerDateReader::inFormOf(old, ascii), date, SpanKind::ExifDate});
    }
    for (Span& span : ContainerSpans::fieldSpans(photo, dates, unfit)) {
        if (!overlapsAny(spans, span.offset, uint64_t(span.oldBytes.size())))
            spans.push_back(std::move(span));
    }
    return spans;
}
}

QStringList DateWriter::unplacedDates(const ImageFile& photo, const DateStrings& dates)
{
    const std::vector<Span> spans = primarySpans(photo, dates, nullptr);
    const DateStrings originals = originalsOf(photo);
    QStringList unplaced;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString& text = dates[size_t(date)];
        if (text.isNull() || originals[size_t(date)].isNull() || text == originals[size_t(date)])
            continue;
        // A text two dates share is placed once, for the first of them.
        const QByteArray ascii = text.left(dateLength).toLatin1();
        const bool placed = std::any_of(spans.begin(), spans.end(), [&](const Span& span) {
            return span.date == date || (span.newBytes == ascii && dates[size_t(span.date)] == text);
        });
        if (!placed)
            unplaced << QLatin1String(Dates::targets[size_t(date)].column);
    }
    return unplaced;
}

QString DateWriter::unplacedReason(const QStringList& dates)
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "These dates cannot be written where the file holds them: %1. "
                                       "Nothing was written.")
        .arg(dates.join(QLatin1String(", ")));
}

std::vector<DateSpan> DateWriter::spansOfDates(const ImageFile& photo, const DateStrings& dates, QStringList* unfit,
                                               const TwinMoves& moves)
{
    std::vector<Span> spans = primarySpans(photo, dates, unfit);
    const auto tiff = photo.tiffSummary();
    // A container's XMP may stand without any Exif.
    const auto twins = photo.twins();
    DateStrings before = originalsOf(photo), after = dates;
    ZoneChange::asLocalClocks(photo, &before, &after);
    std::vector<Span> twinSpans = TwinPlan::spans(twins->twins, twins->digests, before, after, moves,
                                                  photo.fileSize(), spans,
                                                  tiff ? tiff->entryRecordLocations() : std::vector<uint64_t>(),
                                                  ZoneChange::ofPhoto(photo));
    spans.insert(spans.end(), twinSpans.begin(), twinSpans.end());
    if (!photo.pendingOffsetText().isNull()) {
        for (Span& span : OffsetTags::rewriteSpans(photo, photo.pendingOffsetText())) {
            span.date = OffsetTagsSpan;
            spans.push_back(std::move(span));
        }
    }
    for (int date = 0; date < Dates::Count; ++date) {
        const QString& digits = photo.pendingSubSeconds()[size_t(date)];
        if (digits.isNull())
            continue;
        const auto span = SubSecondTags::rewriteSpan(photo, date, digits);
        // Two tags may share one text; it is written once, and only when
        // both are to read the same.
        const auto shared = std::find_if(spans.begin(), spans.end(), [&](const Span& s) {
            return span && s.offset == span->offset && s.kind == SpanKind::SubSecText;
        });
        if (span && shared == spans.end() && !overlapsAny(spans, span->offset, uint64_t(span->oldBytes.size())))
            spans.push_back(*span);
        else if (!span || shared == spans.end() || shared->newBytes != span->newBytes) {
            if (unfit)
                *unfit << SubSecondTags::nameOf(date);
        }
    }
    ContainerSpans::addChecksum(photo, spans);
    return spans;
}

QString DateWriter::unfitReason(const QStringList& dates)
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "These dates do not fit the file's time fields: %1. Nothing was written.")
        .arg(dates.join(QLatin1String(", ")));
}

std::vector<DateWriter::FileSpans> DateWriter::filesOfDates(const ImageFile& photo, const DateStrings& dates,
                                                            QStringList* unfit, const TwinMoves& moves)
{
    std::vector<FileSpans> files{{photo.filePath(), photo.fileSize(), spansOfDates(photo, dates, unfit, moves)}};
    DateStrings before = originalsOf(photo), after = dates;
    ZoneChange::asLocalClocks(photo, &before, &after);
    for (const PhotoTwins::Sidecar& sidecar : photo.twins()->sidecars) {
        std::vector<Span> spans =
            TwinPlan::spans(sidecar.twins, {}, before, after, moves, sidecar.size, {}, {}, ZoneChange::ofPhoto(photo));
        if (!spans.empty())
            files.push_back({sidecar.path, sidecar.size, std::move(spans), true});
    }
    return files;
}

QString DateWriter::sourceOf(const ImageFile& photo, const FileSpans& file, const Span& span)
{
    const auto twins = photo.twins();
    if (file.isSidecar) {
        for (const PhotoTwins::Sidecar& sidecar : twins->sidecars) {
            if (sidecar.path == file.path)
                return TwinPlan::sourceAt(sidecar.twins, {}, span.offset);
        }
        return {};
    }
    if (span.date == OffsetTagsSpan)
        return QStringLiteral("Exif OffsetTime");
    if (span.kind == SpanKind::SubSecText)
        return QLatin1String("Exif ") + SubSecondTags::nameOf(span.date);
    for (const PngChunkReader::Chunk& chunk : photo.checksummedChunks()) {
        if (span.offset == chunk.crc.offset)
            return QStringLiteral("PNG CRC");
    }
    const QString twin = TwinPlan::sourceAt(twins->twins, twins->digests, span.offset);
    if (!twin.isEmpty())
        return twin;
    // A movie's (and a CR3's) header times are seconds, its text dates ISO
    // texts named by their box and key as the listing names them: neither
    // is an Exif date.
    QLatin1String form("Exif ");
    for (const DateField& field : photo.dateFields()) {
        if (field.span.offset != span.offset)
            continue;
        if (field.form == DateField::Form::Seconds)
            form = QLatin1String("Movie header ");
        else if (field.form == DateField::Form::IsoText && !field.source.isEmpty())
            return field.source + QLatin1Char(' ') + field.name;
        else if (field.form == DateField::Form::IsoText)
            form = QLatin1String("Movie text ");
    }
    return form + QLatin1String(Dates::targets[size_t(span.date)].column);
}

DateWriter::Result DateWriter::writeDates(const ImageFile& photo, const DateStrings& dates, Flush flush,
                                          QString* reason, ModificationTime::Mode mtime)
{
    QStringList unfit;
    const std::vector<FileSpans> files = filesOfDates(photo, dates, &unfit);
    if (!unfit.isEmpty()) {
        *reason = unfitReason(unfit);
        return Result::Failed;
    }
    if (const QStringList unplaced = unplacedDates(photo, dates); !unplaced.isEmpty()) {
        *reason = unplacedReason(unplaced);
        return Result::Failed;
    }
    return writeFiles(photo, dates, files, flush, mtime, reason);
}

DateWriter::Result DateWriter::writeFiles(const ImageFile& photo, const DateStrings& dates,
                                          const std::vector<FileSpans>& files, Flush flush,
                                          ModificationTime::Mode mtime, QString* reason, bool* partlyWritten)
{
    if (partlyWritten)
        *partlyWritten = false;
    if (files.empty())
        return Result::Written;
    if (std::all_of(files.begin(), files.end(), [](const FileSpans& file) { return file.spans.empty(); }))
        return Result::Written;
    // Never O_CREAT: a file deleted meanwhile is not made again; never
    // O_TRUNC: the photo is changed where it stands. A sidecar is never
    // followed through a link put in its place since it was read.
    std::vector<int> fds;
    auto closeAll = [&] {
        for (const int fd : fds)
            ::close(fd);
    };
    for (const FileSpans& file : files) {
        const int flags = O_RDWR | O_CLOEXEC | O_NOCTTY | (file.isSidecar ? O_NOFOLLOW | O_NONBLOCK : 0);
        const int fd = file.spans.empty() ? -1 : ::open(FileNames::encode(file.path).constData(), flags);
        if (!file.spans.empty() && fd < 0) {
            *reason = file.isSidecar ? sidecarReason(file.path, systemReason(errno)) : systemReason(errno);
            closeAll();
            return Result::Failed;
        }
        fds.push_back(fd);
    }
    // Until the files are closed: a save of them at the same moment checks
    // them only after these writes.
    for (const int fd : fds) {
        if (fd >= 0)
            FileWriteLock::take(fd);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (fds[i] >= 0 && !isUnchanged(fds[i], files[i])) {
            *reason = files[i].isSidecar ? sidecarReason(files[i].path, changedFileReason()) : changedFileReason();
            closeAll();
            return Result::Failed;
        }
    }
    struct stat before {};
    const bool stated = fds[0] >= 0 && ::fstat(fds[0], &before) == 0;
    QStringList mayBeNew;
    for (size_t i = 0; i < files.size(); ++i) {
        if (fds[i] < 0 || writeSpans(fds[i], files[i].spans, reason, &mayBeNew))
            continue;
        // What the earlier files got is put back too: a save is all or nothing.
        for (size_t j = 0; j < i; ++j) {
            if (fds[j] >= 0)
                putBack(fds[j], files[j].spans, files[j].spans.size() - 1,
                        size_t(files[j].spans.back().newBytes.size()), &mayBeNew);
        }
        if (files[i].isSidecar)
            *reason = sidecarReason(files[i].path, *reason);
        // An empty name only tells that something was put back in full.
        if (partlyWritten)
            *partlyWritten = std::any_of(mayBeNew.begin(), mayBeNew.end(),
                                         [](const QString& n) { return !n.isEmpty(); });
        explainPutBack(mayBeNew, reason);
        closeAll();
        return Result::Failed;
    }
    // A flush or close that fails leaves the new dates in the file as every
    // reader sees it; only the disk may not hold them yet.
    Result result = Result::Written;
    if (fds[0] >= 0 && stated)
        ModificationTime::apply(fds[0], mtime, before, photo, dates);
    for (size_t i = 0; i < files.size(); ++i) {
        if (fds[i] < 0)
            continue;
        if (flush == Flush::Now && DiskCalls::current().fdatasync(fds[i]) != 0 && result == Result::Written) {
            *reason = systemReason(errno);
            result = Result::Unconfirmed;
        }
        if (::close(fds[i]) != 0 && result == Result::Written) {
            *reason = systemReason(errno);
            result = Result::Unconfirmed;
        }
    }
    return result;
}

namespace {
// The size was taken when the photo was read, and the spans hold the texts
// as read: both must still be what the file has.
bool isUnchanged(int fd, const FileDateSpans& file)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) != file.size)
        return false;
    return std::all_of(file.spans.begin(), file.spans.end(), [&](const Span& span) {
        QByteArray now(span.oldBytes.size(), Qt::Uninitialized);
        return readFully(fd, now.data(), size_t(now.size()), span.offset) && now == span.oldBytes;
    });
}

bool writeSpans(int fd, const std::vector<Span>& spans, QString* reason, QStringList* mayBeNew)
{
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& span = spans[i];
        if (span.newBytes == span.oldBytes)
            continue;
        size_t done = 0;
        if (!writeFully(fd, span.newBytes.constData(), size_t(span.newBytes.size()), span.offset, &done)) {
            *reason = systemReason(errno);
            putBack(fd, spans, i, done, mayBeNew);
            return false;
        }
    }
    return true;
}

// A photo never keeps some dates new and some old without a word: the spans
// written before the failure (and what reached the failed one) get their old
// bytes back and are flushed. Where that fails too, mayBeNew names them.
void putBack(int fd, const std::vector<Span>& spans, size_t failed, size_t failedDone, QStringList* mayBeNew)
{
    std::vector<const Span*> touched;
    for (size_t i = 0; i <= failed && i < spans.size(); ++i) {
        if (spans[i].newBytes != spans[i].oldBytes && (i < failed || failedDone > 0))
            touched.push_back(&spans[i]);
    }
    if (touched.empty())
        return;
    const auto nameOf = [](const Span& span) {
        return span.date == DateWriter::OffsetTagsSpan ? QStringLiteral("OffsetTime")
                                                       : QLatin1String(Dates::targets[size_t(span.date)].column);
    };
    QStringList failedNames;
    for (const Span* span : touched) {
        if (!writeFully(fd, span->oldBytes.constData(), size_t(span->oldBytes.size()), span->offset))
            failedNames << nameOf(*span);
    }
    if (DiskCalls::current().fdatasync(fd) != 0) {
        failedNames.clear();
        for (const Span* span : touched)
            failedNames << nameOf(*span);
    }
    for (const QString& name : failedNames) {
        if (!mayBeNew->contains(name))
            *mayBeNew << name;
    }
    // An empty list still tells that something was put back.
    if (failedNames.isEmpty() && !mayBeNew->contains(QString()))
        mayBeNew->prepend(QString());
}

void explainPutBack(const QStringList& mayBeNew, QString* reason)
{
    if (mayBeNew.isEmpty())
        return;
    QStringList names = mayBeNew;
    names.removeAll(QString());
    if (names.isEmpty()) {
        *reason += QLatin1String(". ")
            + QCoreApplication::translate("chronoscribe::Document", "The dates already written were put back.");
        return;
    }
    const QString text = QCoreApplication::translate("chronoscribe::Document",
                                                     "These dates may hold their new values: %1.");
    *reason += QLatin1String(". ") + text.arg(names.join(QLatin1String(", ")));
}
} // namespace

} // namespace chronoscribe
