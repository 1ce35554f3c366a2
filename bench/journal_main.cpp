#include "journal/JournalFormat.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "saving/SaveHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <vector>

using namespace chronoscribe;

namespace {

JournalPhoto benchPhoto(int save, int index)
{
    JournalPhoto photo;
    photo.path = QByteArray("/home/photographer/Pictures/2024/trip-") + QByteArray::number(save) + "/IMG_"
        + QByteArray::number(index).rightJustified(5, '0') + ".JPG";
    photo.device = 0x0803;
    photo.inode = uint64_t(save) * 100000 + uint64_t(index);
    photo.size = 4200000;
    photo.mtimeNs = 1766069999123456789;
    photo.spans = {{300, "2008:05:30 15:56:01", "2008:05:30 16:56:01"},
                   {600, "2008:05:30 15:56:01", "2008:05:30 16:56:01"},
                   {900, "2008:05:30 15:56:01", "2008:05:30 16:56:01"}};
    return photo;
}

// The journal as that many finished saves of that many photos each would
// have left it, written at once rather than save by save.
QByteArray journalOf(int saves, int photos)
{
    QByteArray bytes = JournalFormat::header();
    for (int s = 1; s <= saves; ++s) {
        JournalRecord record;
        record.id = uint64_t(s);
        record.timeMs = QDateTime::currentMSecsSinceEpoch();
        record.command = QStringLiteral("shift 0:0:0 1:0:0");
        for (int p = 0; p < photos; ++p)
            record.photos.push_back(benchPhoto(s, p));
        bytes += JournalFormat::recordFrames(record) + JournalFormat::finishFrame(record.id);
    }
    return bytes;
}

// Writes a journal of about `megabytes` of finished saves of 10,000 photos
// each, one save at a time, so that the bench itself never holds it.
int writeLargeJournal(const QString& path, qint64 megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(JournalFormat::header()) < 0)
        return -1;
    JournalRecord record;
    record.timeMs = QDateTime::currentMSecsSinceEpoch();
    record.command = QStringLiteral("shift 0:0:0 1:0:0");
    for (int p = 0; p < 10000; ++p)
        record.photos.push_back(benchPhoto(1, p));
    int saves = 0;
    while (file.size() < megabytes * 1000000) {
        record.id = uint64_t(++saves);
        if (file.write(JournalFormat::recordFrames(record) + JournalFormat::finishFrame(record.id)) < 0)
            return -1;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return saves;
}

// The time and peak memory of `work` run in a child process of its own
// (which may exec another program: then its exit counts).
bool inChild(const std::function<bool()>& work, double* ms, double* peakMb)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    *ms = double(timer.nsecsElapsed()) / 1e6;
    *peakMb = double(usage.ru_maxrss) / 1024.0;
    return true;
}

// The state folder of a journal of about `megabytes` (writeLargeJournal),
// named by XDG_STATE_HOME from now on; its number of saves, or -1.
int largeJournalIn(const QTemporaryDir& state, qint64 megabytes)
{
    QDir().mkpath(state.filePath(QStringLiteral("chronoscribe")));
    ::chmod(QFile::encodeName(state.filePath(QStringLiteral("chronoscribe"))).constData(), 0700);
    const int saves = writeLargeJournal(state.filePath(QStringLiteral("chronoscribe/journal")), megabytes);
    if (!state.isValid() || saves < 0) {
        std::fprintf(stderr, "chronoscribe-bench-journal: cannot write the journal\n");
        return -1;
    }
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    return saves;
}

// chronoscribe-bench-journal --history MEGABYTES CLI: the time and the peak
// memory of `chronoscribe-cli history` over a journal of that size.
int benchHistory(qint64 megabytes, const char* cli)
{
    QTemporaryDir state;
    const int saves = largeJournalIn(state, megabytes);
    double ms = 0, peak = 0;
    const auto history = [cli] {
        if (!std::freopen("/dev/null", "w", stdout))
            return false;
        ::execl(cli, cli, "history", static_cast<char*>(nullptr));
        return false;
    };
    if (saves < 0 || !inChild(history, &ms, &peak)) {
        std::fprintf(stderr, "chronoscribe-bench-journal: %s history failed\n", cli);
        return 1;
    }
    std::printf("history of a %lld MB journal (%d saves x 10000 photos): %.0f ms, peak memory %.1f MB\n",
                static_cast<long long>(megabytes), saves, ms, peak);
    return 0;
}

// chronoscribe-bench-journal --touching MEGABYTES: the time and the peak
// memory of what Saved Changes lists for one photo (SaveHistory::touching,
// frame by frame) over a journal of that size, beside a reading of every
// record whole, as the listing read it before.
int benchTouching(qint64 megabytes)
{
    QTemporaryDir state;
    const int saves = largeJournalIn(state, megabytes);
    const QString photo = QStringLiteral("/home/photographer/Pictures/2024/trip-1/IMG_00042.JPG");
    double ms = 0, peak = 0, wholeMs = 0, wholePeak = 0;
    const bool listed = saves >= 0
        && inChild([&] { return SaveHistory::touching({photo}).size() == size_t(saves); }, &ms, &peak);
    const bool read = listed && inChild([] { return !SaveJournal::standard().records().empty(); }, &wholeMs, &wholePeak);
    if (!listed || !read) {
        std::fprintf(stderr, "chronoscribe-bench-journal: the listing failed\n");
        return 1;
    }
    std::printf("saves touching a photo in a %lld MB journal (%d saves x 10000 photos): %.0f ms, peak memory %.1f MB; "
                "every record read whole: %.0f ms, %.1f MB\n",
                static_cast<long long>(megabytes), saves, ms, peak, wholeMs, wholePeak);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, const std::vector<double>& ms)
{
    std::printf("%-32s best %8.3f ms  median %8.3f ms\n", what, *std::min_element(ms.begin(), ms.end()), median(ms));
}

} // namespace

// chronoscribe-bench-journal [SAVES [PHOTOS [ROUNDS]]]: the cost the journal
// adds to one save once it holds SAVES saves of PHOTOS photos each (default
// 100 x 1,000): preparing (the check for an unfinished save before a tool
// writes) and a save of one photo begun and finished, flushes included. The
// journal is made in a temporary folder on the file system of TMPDIR.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--history") == 0)
        return benchHistory(std::atoll(argv[2]), argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--touching") == 0)
        return benchTouching(std::atoll(argv[2]));
    const int saves = argc > 1 ? std::atoi(argv[1]) : 100;
    const int photos = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int rounds = std::max(1, argc > 3 ? std::atoi(argv[3]) : 20);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("journal")));
    const QByteArray bytes = journalOf(saves, photos);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "chronoscribe-bench-journal: cannot write the journal\n");
        return 1;
    }
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::printf("journal of %d saves x %d photos: %.1f MB; %d rounds\n", saves, photos, bytes.size() / 1e6, rounds);

    SaveJournal journal(folder.path());
    std::vector<double> prepared, saved;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        QString reason;
        timer.start();
        if (!journal.prepare(&reason)) {
            std::fprintf(stderr, "chronoscribe-bench-journal: %s\n", qPrintable(reason));
            return 1;
        }
        prepared.push_back(timer.nsecsElapsed() / 1e6);
        uint64_t unresolved = 0;
        timer.start();
        SaveLiveLock live;
        const auto id = journal.beginUnlessInterrupted(QStringLiteral("bench"), {benchPhoto(0, round)}, live, &reason,
                                                       &unresolved);
        if (!id || !journal.markFinished(*id, &reason)) {
            std::fprintf(stderr, "chronoscribe-bench-journal: %s\n", qPrintable(reason));
            return 1;
        }
        saved.push_back(timer.nsecsElapsed() / 1e6);
    }
    report("prepare", prepared);
    report("begin + finish (2 flushes)", saved);
    return 0;
}
