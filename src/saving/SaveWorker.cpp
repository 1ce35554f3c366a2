#include "saving/SaveWorker.h"

#include "disk/FileSystemSync.h"
#include "disk/WriteAccess.h"
#include "formats/FileNames.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <cerrno>
#include <map>
#include <sys/stat.h>

namespace chronoscribe {

namespace {
bool fileExists(const QString& path)
{
    struct stat st {};
    return ::stat(FileNames::encode(path).constData(), &st) == 0 || errno != ENOENT;
}

// The items that name one file, first the one named first; a file that
// cannot be reached forms a group of its own.
std::map<size_t, std::vector<size_t>> groupsByFile(const SaveWorker::ItemList& items)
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
DateStrings groupDates(const SaveWorker::ItemList& items, const std::vector<size_t>& group,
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
    const DateStrings& first = items[group.front()]->dateStrings();
    for (int date = 0; date < Dates::Count; ++date) {
        if (dates[size_t(date)].isNull())
            dates[size_t(date)] = first[size_t(date)];
    }
    return dates;
}

QString conflictReason(const PhotoItem& saved)
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "The same file is also open as \u201C%1\u201D, whose dates were saved instead.")
        .arg(QFileInfo(saved.filePath()).fileName());
}
}

SaveWorker::~SaveWorker()
{
    if (m_thread)
        m_thread->wait();
}

std::vector<DateWriter::FileSpans> SaveWorker::filesToWrite(const ImageFile& photo, const DateStrings& dates,
                                                            QStringList* unfit, const TwinMoves& moves)
{
    std::vector<DateWriter::FileSpans> files = DateWriter::filesOfDates(photo, dates, unfit, moves);
    for (DateWriter::FileSpans& file : files)
        std::erase_if(file.spans, [](const DateSpan& span) { return span.newBytes == span.oldBytes; });
    return files;
}

namespace {
bool writesNothing(const std::vector<DateWriter::FileSpans>& files)
{
    return std::all_of(files.begin(), files.end(),
                       [](const DateWriter::FileSpans& file) { return file.spans.empty(); });
}

// The journal's record of every file the save writes: the photo and its
// sidecars. False with the reason when one cannot be described.
bool describeFiles(const std::vector<DateWriter::FileSpans>& files, std::vector<JournalPhoto>* photos, QString* reason)
{
    for (const DateWriter::FileSpans& file : files) {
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

std::optional<uint64_t> SaveWorker::beginJournal(const QString& command, std::vector<JournalPhoto> photos,
                                                 SaveLiveLock& live, QString* reason)
{
    uint64_t unresolved = 0;
    return SaveJournal::standard().beginUnlessInterrupted(command, std::move(photos), live, reason, &unresolved);
}

// A save the journal cannot mark finished stays unfinished there: the next
// save asks for it to be resolved, which then finds every photo written.
void SaveWorker::finishJournal(uint64_t id)
{
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    if (!journal.markFinished(id, &reason))
        qWarning("%s", qUtf8Printable(reason));
}

// A file missing at its path fails with an empty reason and is not made
// again; writing never creates a file.
SaveWorker::Result SaveWorker::write(const ImageFile& photo, const DateStrings& dates,
                                     const std::vector<DateWriter::FileSpans>& files, DateWriter::Flush flush,
                                     QString* reason, bool* partlyWritten)
{
    *partlyWritten = false;
    if (!fileExists(photo.filePath())) {
        reason->clear();
        return Result::Failed;
    }
    const Result result = DateWriter::writeFiles(photo, dates, files, flush, reason, partlyWritten);
    if (result == Result::Failed && !fileExists(photo.filePath()))
        reason->clear();
    else if (result == Result::Failed && WriteAccess::isReadOnly(photo.filePath()))
        *reason = WriteAccess::readOnlyReason(photo.filePath(), *reason);
    return result;
}

bool SaveWorker::reloadFile(ImageFile& photo, QString* reason)
{
    const auto reading = readFileAgain(photo, reason);
    if (!reading)
        return false;
    photo.takeReading(*reading);
    return true;
}

std::shared_ptr<ImageFile> SaveWorker::readFileAgain(const ImageFile& photo, QString* reason)
{
    Error error;
    auto reading = photo.readAgain(&error);
    if (!reading)
        *reason = QCoreApplication::translate("chronoscribe::Document",
                                              "The dates were written, but the file could not be read again.");
    return reading;
}

// Dates the disk did not confirm are in the file all the same: the photo is
// read again, so that its originals are what the file now holds and a later
// save does not take the file for one that another program changed.
SaveWorker::Result SaveWorker::saveFile(ImageFile& photo, const DateStrings& dates, QString* reason,
                                        const TwinMoves& moves)
{
    QStringList unfit;
    const std::vector<DateWriter::FileSpans> files = filesToWrite(photo, dates, &unfit, moves);
    if (!unfit.isEmpty()) {
        *reason = DateWriter::unfitReason(unfit);
        return Result::Failed;
    }
    std::optional<uint64_t> saveId;
    // A save left unfinished is interrupted from its release on.
    SaveLiveLock live;
    if (!writesNothing(files)) {
        std::vector<JournalPhoto> described;
        if (!describeFiles(files, &described, reason)) {
            if (!fileExists(photo.filePath()))
                reason->clear();
            return Result::Failed;
        }
        saveId = beginJournal(windowCommand(), std::move(described), live, reason);
        if (!saveId)
            return Result::Failed;
    }
    bool partlyWritten = false;
    const Result result = write(photo, dates, files, DateWriter::Flush::Now, reason, &partlyWritten);
    if (saveId && !partlyWritten && result != Result::Unconfirmed)
        finishJournal(*saveId);
    live.release();
    if (result == Result::Failed)
        return result;
    QString reloadReason;
    if (!reloadFile(photo, &reloadReason)) {
        *reason = reloadReason;
        return Result::Failed;
    }
    return result;
}

QList<SaveFailure> SaveWorker::doSave(const ItemList& items, DateWriter::Flush flush, const Progress& progress,
                                      const Reload& reload, const Adopt& adopt, const QString& command,
                                      Continued* continued)
{
    const Reload readAgain = reload ? reload : Reload(&SaveWorker::reloadFile);
    const Adopt takeDates = adopt ? adopt : Adopt([](const auto& item, const DateStrings& dates) {
        item->setTwinMoves({});
        item->setDateStrings(dates);
    });
    // Failures by the index of their item: deferred files fail only at the end.
    std::map<size_t, SaveFailure> failures;
    const std::map<size_t, std::vector<size_t>> groups = groupsByFile(items);
    std::map<size_t, int> conflicts;
    // The written groups (by their first item) with the reason their flush failed, if it did.
    std::vector<std::pair<size_t, QString>> written;
    std::map<size_t, DateStrings> writtenDates;
    // What each group writes, all of it journaled before the first write.
    std::map<size_t, std::pair<DateStrings, std::vector<DateWriter::FileSpans>>> planned;
    std::vector<JournalPhoto> journaled;
    for (const auto& [first, group] : groups) {
        const DateStrings dates = groupDates(items, group, &conflicts);
        QStringList unfit;
        // Items of one file share its twins; the first one's moves count, as its dates do.
        std::vector<DateWriter::FileSpans> files = filesToWrite(*items[first]->imageFile(), dates, &unfit,
                                                                items[first]->twinMoves());
        QString reason;
        if (!unfit.isEmpty()) {
            for (const size_t j : group)
                failures[j] = {items[j], DateWriter::unfitReason(unfit)};
            continue;
        }
        std::vector<JournalPhoto> described;
        if (!describeFiles(files, &described, &reason)) {
            if (!fileExists(items[first]->filePath()))
                reason.clear();
            for (const size_t j : group)
                failures[j] = {items[j], reason};
            continue;
        }
        if (continued && !described.empty() && !continued->recorded(described, &reason)) {
            for (const size_t j : group)
                failures[j] = {items[j], reason};
            continue;
        }
        if (!continued)
            journaled.insert(journaled.end(), std::make_move_iterator(described.begin()),
                             std::make_move_iterator(described.end()));
        planned[first] = {dates, std::move(files)};
    }
    std::optional<uint64_t> saveId;
    SaveLiveLock live;
    if (!journaled.empty() && !continued) {
        QString reason;
        saveId = beginJournal(command, std::move(journaled), live, &reason);
        if (!saveId) {
            QList<SaveFailure> refused;
            for (const auto& item : items)
                refused.push_back({item, reason});
            return refused;
        }
    }
    // Set when a photo may hold some of its new bytes and not others.
    bool mayBeMixed = false;
    FileSystemSync ownFileSystems;
    FileSystemSync& fileSystems = continued ? *continued->fileSystems : ownFileSystems;
    const double step = items.empty() ? 0 : 100.0 / double(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (items.size() != 1 && progress)
            progress(step * double(i + 1), item->filePath());
        const auto plan = planned.find(i);
        if (plan == planned.end())
            continue; // written with the first item that names its file, or failed
        const auto& [dates, files] = plan->second;
        const std::vector<size_t>& group = groups.at(i);
        QString reason;
        // A deferred flush must hold the file's filesystem before the write;
        // a missing file is left to write, which reports it.
        const bool reached = flush == DateWriter::Flush::Now || !fileExists(item->filePath())
            || fileSystems.add(item->filePath(), &reason);
        bool partlyWritten = false;
        const Result result = reached ? write(*item->imageFile(), dates, files, flush, &reason, &partlyWritten)
                                      : Result::Failed;
        mayBeMixed |= partlyWritten;
        if (result == Result::Failed) {
            for (const size_t j : group)
                failures[j] = {items[j], reason};
        } else {
            written.emplace_back(i, result == Result::Unconfirmed ? reason : QString());
            writtenDates[i] = dates;
        }
    }
    if (continued) {
        for (const auto& done : written) {
            QStringList others;
            for (const size_t j : groups.at(done.first)) {
                if (j != done.first)
                    others << items[j]->filePath();
            }
            continued->written.emplace_back(items[done.first]->filePath(), others);
        }
    } else if (flush == DateWriter::Flush::ByCaller && !written.empty()) {
        const QHash<QString, QString> unflushed = fileSystems.sync();
        for (auto& [first, reason] : written)
            reason = unflushed.value(items[first]->filePath());
    }
    // A photo the disk did not confirm may come back with only some of its
    // new bytes after a crash.
    for (const auto& done : written)
        mayBeMixed |= !done.second.isEmpty();
    if (continued)
        continued->mayBeMixed |= mayBeMixed;
    if (saveId && !mayBeMixed)
        finishJournal(*saveId);
    live.release();

    // Each photo reads only its own file, so the groups are read again together.
    const auto outcomes = QtConcurrent::blockingMapped<std::vector<std::vector<std::pair<size_t, SaveFailure>>>>(
        written, [&](const std::pair<size_t, QString>& done) {
            std::vector<std::pair<size_t, SaveFailure>> outcome;
            const std::vector<size_t>& group = groups.at(done.first);
            for (const size_t j : group) {
                const auto& item = items[j];
                QString reason;
                if (!readAgain(*item->imageFile(), &reason)) {
                    outcome.push_back({j, {item, reason}});
                    continue;
                }
                if (group.size() == 1) {
                    takeDates(item, {});
                    if (!done.second.isEmpty())
                        outcome.push_back({j, {item, done.second, true}});
                    continue;
                }
                // Every name of the file now holds what was written; a
                // conflicting item keeps its own value of such a date.
                const auto conflict = conflicts.find(j);
                const int kept = conflict == conflicts.end() ? 0 : conflict->second;
                DateStrings strings = writtenDates.at(done.first);
                for (int date = 0; date < Dates::Count; ++date) {
                    if (Dates::inMask(kept, date) || !item->hasDate(date))
                        strings[size_t(date)] = QString();
                }
                takeDates(item, strings);
                if (kept != 0)
                    outcome.push_back({j, {item, conflictReason(*items[group.front()])}});
                else if (!done.second.isEmpty())
                    outcome.push_back({j, {item, done.second, true}});
            }
            return outcome;
        });
    for (const auto& outcome : outcomes) {
        for (const auto& [index, failure] : outcome)
            failures[index] = failure;
    }

    QList<SaveFailure> list;
    for (auto& [index, failure] : failures)
        list.push_back(std::move(failure));
    return list;
}

void SaveWorker::start(ItemList items)
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // The signals are emitted on this object's thread, whoever listens.
    m_thread = QThread::create([this, items = std::move(items)] {
        const auto report = [this](double percent, const QString& path) {
            QMetaObject::invokeMethod(
                this, [this, percent, path] { emit savingProgress(percent, path); }, Qt::QueuedConnection);
        };
        const QList<SaveFailure> failures = doSave(items, DateWriter::Flush::Now, report);
        const int count = int(items.size());
        QMetaObject::invokeMethod(
            this, [this, count, failures] { emit didSave(count, failures); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

} // namespace chronoscribe
