/*
 * Carries out a save plan and tells, item by item, what went wrong. SaveExecution does the writing
 * and calls back here for a photo, whose items are then read again and take over the dates now in
 * the file. Failures of writing and of reading again are merged into one list in the order of the
 * items. The same path serves a caller that waits for the result and a background thread, whose
 * progress and result are posted back to the worker's own thread.
 */
#include "saving/SaveWorker.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <map>

namespace chronoscribe {

namespace {
QString conflictReason(const PhotoItem& saved)
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "The same file is also open as \u201C%1\u201D, whose dates were saved instead.")
        .arg(QFileInfo(saved.filePath()).fileName());
}

// The items of a written photo, read again: every name of the file now holds
// what was written; a conflicting item keeps its own value of such a date.
std::vector<std::pair<size_t, SaveFailure>> readItemsAgain(const SavePlan& plan, const SavePlan::Photo& photo,
                                                           const SaveExecution::Outcome& outcome,
                                                           const SaveWorker::Reload& readAgain,
                                                           const SaveWorker::Adopt& takeDates)
{
    const SavePlan::ItemList& items = plan.items;
    std::vector<std::pair<size_t, SaveFailure>> failures;
    // Stays empty for any result but Unconfirmed, and the checks below take empty as nothing to
    // report.
    const QString unconfirmed = outcome.result == DateWriter::Result::Unconfirmed ? outcome.reason : QString();
    for (const size_t j : photo.items) {
        const auto& item = items[j];
        QString reason;
        // An item that cannot be read again takes over no dates and reports this reason alone; the
        // other items of the file are still handled.
        if (!readAgain(*item->imageFile(), &reason)) {
            failures.push_back({j, {item, reason}});
            continue;
        }
        if (photo.items.size() == 1) {
            takeDates(item, {});
            if (!unconfirmed.isEmpty())
                failures.push_back({j, {item, unconfirmed, true}});
            continue;
        }
        const auto conflict = photo.conflicts.find(j);
        // If items 0 and 3 name one file and give a date different values, item 0's is written and
        // item 3 has that date's bit here. Item 3 then gets a null string for that date, the
        // written values for the others it has, and a failure.
        const int kept = conflict == photo.conflicts.end() ? 0 : conflict->second;
        DateStrings strings = photo.dates;
        for (int date = 0; date < Dates::Count; ++date) {
            if (Dates::inMask(kept, date) || !item->hasDate(date))
                strings[size_t(date)] = QString();
        }
        takeDates(item, strings);
        // An item reports one failure at most, and a conflict goes before a missing confirmation.
        // It is not flagged unconfirmed, so the texts count it as not saved.
        if (kept != 0)
            failures.push_back({j, {item, conflictReason(*items[photo.items.front()])}});
        else if (!unconfirmed.isEmpty())
            failures.push_back({j, {item, unconfirmed, true}});
    }
    return failures;
}
}

SaveWorker::~SaveWorker()
{
    // The thread's function uses this object, and a QThread must not be deleted while it runs, so
    // destruction blocks until the save is done.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool SaveWorker::reloadFile(ImageFile& photo, QString* reason)
{
    const auto reading = readFileAgain(photo, reason);
    if (!reading)
        return false;
    // Reached only with a complete new reading; after a failure the photo keeps the one it had.
    photo.takeReading(*reading);
    return true;
}

std::shared_ptr<ImageFile> SaveWorker::readFileAgain(const ImageFile& photo, QString* reason)
{
    Error error;
    auto reading = photo.readAgain(&error);
    if (!reading)
        *reason = SaveExecution::unreadableAfterWrite();
    return reading;
}

// Dates the disk did not confirm are in the file all the same: the photo is
// read again, so that its originals are what the file now holds and a later
// save does not take the file for one that another program changed.
SaveWorker::Result SaveWorker::saveFile(const SavePlan& plan, QString* reason)
{
    const auto readAgain = [&](size_t photo, SaveExecution::Outcome& outcome) {
        QString why;
        if (!reloadFile(*plan.photos[photo].file, &why))
            outcome = {Result::Failed, why};
    };
    // The first outcome is taken unasked, so the plan must hold a photo, as one from
    // SavePlan::ofPhoto does.
    const std::vector<SaveExecution::Outcome> outcomes = SaveExecution::execute(plan, {}, readAgain);
    *reason = outcomes.front().reason;
    return outcomes.front().result;
}

QList<SaveFailure> SaveWorker::doSave(const ItemList& items, DateWriter::Flush flush, const Progress& progress)
{
    // Everything but the flush keeps its default, the history name "window save" included. The
    // call returns when the save is done.
    SaveOptions options;
    options.flush = flush;
    return save(SavePlan::ofItems(items, options), {progress});
}

QList<SaveFailure> SaveWorker::save(const SavePlan& plan, const Hooks& hooks)
{
    const Reload readAgain = hooks.reload ? hooks.reload : Reload(&SaveWorker::reloadFile);
    // The twin moves are cleared because SavePlan::ofItems would otherwise plan them again in the
    // next save.
    const Adopt takeDates = hooks.adopt ? hooks.adopt : Adopt([](const auto& item, const DateStrings& dates) {
        item->setTwinMoves({});
        item->setDateStrings(dates);
    });
    // Each photo's items are read again on the thread that reads the photo.
    std::vector<std::vector<std::pair<size_t, SaveFailure>>> readFailures(plan.photos.size());
    // Each photo has its own slot, made before the run starts, so calls for different photos never
    // touch the same element.
    const auto readItems = [&](size_t photo, SaveExecution::Outcome& outcome) {
        if (!hooks.readBackOnly) {
            readFailures[photo] = readItemsAgain(plan, plan.photos[photo], outcome, readAgain, takeDates);
            return;
        }
        QString reason;
        // In this mode the file is checked once per photo and the answer serves each of its items;
        // the reload hook is not called.
        const bool same = SaveExecution::readBack(plan.photos[photo], &reason);
        const auto checked = [&](ImageFile&, QString* why) {
            if (!same)
                *why = reason;
            return same;
        };
        readFailures[photo] = readItemsAgain(plan, plan.photos[photo], outcome, checked, takeDates);
    };
    std::vector<SaveExecution::Outcome> outcomes = SaveExecution::execute(plan, hooks.progress, readItems,
                                                                          hooks.callersJournal, hooks.stop);
    // Failures by the index of their item.
    std::map<size_t, SaveFailure> failures;
    // Keyed by item index, the map gives each item one entry and sorts the list. A failed photo
    // fails every item that names it, and a failure from reading again replaces the one from
    // writing.
    for (size_t i = 0; i < plan.photos.size(); ++i) {
        if (outcomes[i].result == Result::Failed) {
            for (const size_t j : plan.photos[i].items)
                failures[j] = {plan.items[j], outcomes[i].reason, false, outcomes[i].stopped};
        }
        for (auto& [index, failure] : readFailures[i])
            failures[index] = std::move(failure);
    }
    // Moved out only now, since the loop above still reads the outcomes.
    if (hooks.outcomes)
        *hooks.outcomes = std::move(outcomes);
    QList<SaveFailure> list;
    for (auto& [index, failure] : failures)
        list.push_back(std::move(failure));
    return list;
}

void SaveWorker::start(ItemList items, const SaveOptions& options)
{
    // A second start blocks until the save before it has ended. That save's queued signals may
    // still arrive after the new one has begun.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // The signals are emitted on this object's thread, whoever listens.
    m_thread = QThread::create([this, items = std::move(items), options] {
        const auto report = [this](double percent, const QString& path) {
            QMetaObject::invokeMethod(
                this, [this, percent, path] { emit savingProgress(percent, path); }, Qt::QueuedConnection);
        };
        // The plan is made on this thread from items shared with the caller, so they must not be
        // edited until didSave arrives.
        const QList<SaveFailure> failures = save(SavePlan::ofItems(items, options), {report});
        // Counts the items asked for, failed ones included.
        const int count = int(items.size());
        QMetaObject::invokeMethod(
            this, [this, count, failures] { emit didSave(count, failures); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

} // namespace chronoscribe
