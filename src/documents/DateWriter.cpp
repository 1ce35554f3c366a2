#include "DateWriter.h"

#include "ContainerSpans.h"
#include "DiskCalls.h"
#include "FileNames.h"
#include "ImageFile.h"
#include "Tiff.h"

#include <QCoreApplication>
#include <QFile>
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

bool overlapsAny(const std::vector<DateWriter::Span>& spans, uint64_t offset)
{
    return std::any_of(spans.begin(), spans.end(), [&](const DateWriter::Span& span) {
        return span.offset != offset && offset < span.offset + uint64_t(span.oldBytes.size())
            && span.offset < offset + dateLength;
    });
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
}

QString DateWriter::unfitReason(const QStringList& dates)
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "These dates do not fit the file's time fields: %1. Nothing was written.")
        .arg(dates.join(QLatin1String(", ")));
}

QString DateWriter::changedFileReason()
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "The file was changed by another program after it was opened.");
}

std::vector<DateWriter::Span> DateWriter::spansOfDates(const ImageFile& photo, const DateStrings& dates,
                                                       QStringList* unfit)
{
    std::vector<Span> spans = spansOfEntries(photo, dates);
    for (Span& span : ContainerSpans::fieldSpans(photo, dates, unfit)) {
        if (!overlapsAny(spans, span.offset))
            spans.push_back(std::move(span));
    }
    ContainerSpans::addChecksum(photo, spans);
    return spans;
}

std::vector<DateWriter::Span> DateWriter::spansOfEntries(const ImageFile& photo, const DateStrings& dates)
{
    std::vector<Span> spans;
    const auto tiff = photo.tiff();
    if (!tiff)
        return spans;
    for (int date = 0; date < Dates::Count; ++date) {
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
        if (offset + dateLength > photo.fileSize() || overlapsAny(spans, offset)
            || tiff->overlapsEntryRecords(offset, dateLength))
            continue;
        spans.push_back({offset, QByteArray(reinterpret_cast<const char*>(entry->value()), dateLength), ascii, date});
    }
    return spans;
}

DateWriter::Result DateWriter::writeDates(const ImageFile& photo, const DateStrings& dates, Flush flush,
                                          QString* reason)
{
    QStringList unfit;
    const std::vector<Span> spans = spansOfDates(photo, dates, &unfit);
    if (!unfit.isEmpty()) {
        *reason = unfitReason(unfit);
        return Result::Failed;
    }
    if (spans.empty())
        return Result::Written;
    // Never O_CREAT: a file deleted meanwhile is not made again; never
    // O_TRUNC: the photo is changed where it stands.
    const int fd = ::open(FileNames::encode(photo.filePath()).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *reason = systemReason(errno);
        return Result::Failed;
    }
    if (!writeSpans(fd, photo.fileSize(), spans, reason)) {
        ::close(fd);
        return Result::Failed;
    }
    // A flush or close that fails leaves the new dates in the file as every
    // reader sees it; only the disk may not hold them yet.
    Result result = Result::Written;
    if (flush == Flush::Now && DiskCalls::current().fdatasync(fd) != 0) {
        *reason = systemReason(errno);
        result = Result::Unconfirmed;
    }
    if (::close(fd) != 0 && result == Result::Written) {
        *reason = systemReason(errno);
        result = Result::Unconfirmed;
    }
    return result;
}

// The size was taken when the photo was read, and the entries hold the date
// texts as read: both must still be what the file has.
bool DateWriter::writeSpans(int fd, uint64_t sizeAsRead, const std::vector<Span>& spans, QString* reason)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *reason = systemReason(errno);
        return false;
    }
    bool unchanged = S_ISREG(st.st_mode) && uint64_t(st.st_size) == sizeAsRead;
    for (const Span& span : spans) {
        QByteArray now(span.oldBytes.size(), Qt::Uninitialized);
        unchanged = unchanged && readFully(fd, now.data(), size_t(now.size()), span.offset) && now == span.oldBytes;
    }
    if (!unchanged) {
        *reason = changedFileReason();
        return false;
    }
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& span = spans[i];
        if (span.newBytes == span.oldBytes)
            continue;
        size_t done = 0;
        if (!writeFully(fd, span.newBytes.constData(), size_t(span.newBytes.size()), span.offset, &done)) {
            *reason = systemReason(errno);
            putBack(fd, spans, i, done, reason);
            return false;
        }
    }
    return true;
}

// A photo never keeps some dates new and some old without a word: the spans
// written before the failure (and what reached the failed one) get their old
// bytes back and are flushed. Where that fails too, the reason names them.
void DateWriter::putBack(int fd, const std::vector<Span>& spans, size_t failed, size_t failedDone, QString* reason)
{
    std::vector<const Span*> touched;
    for (size_t i = 0; i <= failed; ++i) {
        if (spans[i].newBytes != spans[i].oldBytes && (i < failed || failedDone > 0))
            touched.push_back(&spans[i]);
    }
    if (touched.empty())
        return;
    QStringList mayBeNew;
    for (const Span* span : touched) {
        if (!writeFully(fd, span->oldBytes.constData(), size_t(span->oldBytes.size()), span->offset))
            mayBeNew << QLatin1String(Dates::targets[size_t(span->date)].column);
    }
    if (DiskCalls::current().fdatasync(fd) != 0) {
        mayBeNew.clear();
        for (const Span* span : touched)
            mayBeNew << QLatin1String(Dates::targets[size_t(span->date)].column);
    }
    if (mayBeNew.isEmpty()) {
        *reason += QLatin1String(". ")
            + QCoreApplication::translate("chronoscribe::Document", "The dates already written were put back.");
        return;
    }
    const QString text = QCoreApplication::translate("chronoscribe::Document",
                                                     "These dates may hold their new values: %1.");
    *reason += QLatin1String(". ") + text.arg(mayBeNew.join(QLatin1String(", ")));
}

} // namespace chronoscribe
