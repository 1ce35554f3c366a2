#include "ui/multiphoto/SaveController.h"

#include "saving/DateWriter.h"
#include "saving/ModificationTime.h"
#include "saving/SaveFailureTexts.h"
#include "ui/application/LeftDatesAlert.h"
#include "ui/application/MessageBoxList.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <cmath>
#include <mutex>
#include <set>

namespace chronoscribe {

namespace {
constexpr int progressMinimumWidth = 460;
constexpr int progressPathWidth = 420;
constexpr int progressMaximum = 100;
// Many files are flushed together at the end; a few each on its own.
constexpr size_t flushTogetherFrom = 32;

// The window's setting counts as it stands when the save is asked for.
SaveOptions options(DateWriter::Flush flush, const QString& command)
{
    SaveOptions options;
    options.command = command;
    options.flush = flush;
    options.mtime = ModificationTime::fromSetting();
    return options;
}
}

SaveController::SaveController(QWidget* window, QObject* parent) : QObject(parent), m_window(window)
{
}

SaveController::~SaveController()
{
    waitForThread();
}

void SaveController::waitForThread()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void SaveController::save(const ItemList& items, const QString& command)
{
    m_saving = true;
    m_stop = false;
    m_left.clear();
    for (const auto& item : items) {
        for (LeftDate& date :
             LeftDates::ofEdits(*item->imageFile(), item->originalStrings(), item->dateStrings(), item->twinMoves()))
            m_left.emplace_back(item.get(), std::move(date));
    }
    if (items.size() >= 2) {
        openProgress(items.size());
        saveOnThread(items, command);
        return;
    }
    // One file is saved at once: without a sheet nothing would keep the
    // window's controls from changing the item while a worker writes it.
    finish(1, SaveWorker::save(SavePlan::ofItems(items, options(DateWriter::Flush::Now, command))));
}

void SaveController::openProgress(size_t count)
{
    if (!m_progress) {
        m_progress = new QProgressDialog(m_window);
        m_progress->setObjectName(QStringLiteral("saveProgress"));
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setCancelButtonText(tr("Cancel"));
        // The sheet's own cancel would hide it at once, while the photo being
        // written is still being written: the save stops after that photo.
        // (The dialog makes that connection by name, so it is undone by name.)
        disconnect(m_progress, SIGNAL(canceled()), m_progress, SLOT(cancel()));
        connect(m_progress, &QProgressDialog::canceled, this, &SaveController::stop);
        m_progress->setRange(0, progressMaximum);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumWidth(progressMinimumWidth);
        m_progress->setWindowTitle(tr("Saving"));
        m_progress->installEventFilter(this);
    }
    m_progress->setValue(0);
    m_progress->setLabelText(tr("Saving %n photo(s)...", nullptr, int(count)));
    if (auto* cancel = m_progress->findChild<QPushButton*>())
        cancel->setEnabled(true);
    m_progress->open();
}

// Many files are written several at once and flushed together at the end
// (one sync of each filesystem) before any is reported saved: a thousand
// photos then take a fraction of a second instead of a thousand waits for the
// disk. A few files are flushed each on its own, which does not wait for
// whatever else the system is writing to the same disk.
void SaveController::saveOnThread(const ItemList& items, const QString& command)
{
    const DateWriter::Flush flush = items.size() >= flushTogetherFrom ? DateWriter::Flush::ByCaller
                                                                      : DateWriter::Flush::Now;
    waitForThread();
    m_thread = QThread::create([this, items, flush, command] {
        // The window reads the photos' original dates whenever it draws or
        // sorts, so the written photos are read again here, several at once,
        // each into a photo of its own, and the window's photos take those
        // readings on its thread once the writing is done. Items that name a
        // file written under another of their names take its dates there too,
        // and every item written leaves its twin moves there.
        auto readings = std::make_shared<std::vector<std::pair<ImageFile*, std::shared_ptr<ImageFile>>>>();
        auto adopted = std::make_shared<std::vector<std::pair<std::shared_ptr<PhotoItem>, DateStrings>>>();
        std::mutex readLock;
        const auto readWritten = [&](ImageFile& photo, QString* reason) {
            auto reading = SaveWorker::readFileAgain(photo, reason);
            if (!reading)
                return false;
            std::lock_guard guard(readLock);
            readings->emplace_back(&photo, std::move(reading));
            return true;
        };
        const auto noteAdopted = [&](const std::shared_ptr<PhotoItem>& item, const DateStrings& dates) {
            std::lock_guard guard(readLock);
            adopted->emplace_back(item, dates);
        };
        // The sheet moves by whole percents: a hundred thousand photos send a
        // hundred updates, not one for each photo.
        long shown = -1;
        const auto report = [this, &shown](double percent, const QString& path) {
            if (std::lround(percent) == shown)
                return;
            shown = std::lround(percent);
            QMetaObject::invokeMethod(
                this, [this, percent, path] { updateProgress(percent, path); }, Qt::QueuedConnection);
        };
        SaveWorker::Hooks hooks{report, readWritten, noteAdopted};
        hooks.stop = &m_stop;
        const QList<SaveFailure> failures = SaveWorker::save(SavePlan::ofItems(items, options(flush, command)), hooks);
        QMetaObject::invokeMethod(
            this,
            [this, items, readings, adopted, failures] {
                for (const auto& [photo, reading] : *readings)
                    photo->takeReading(*reading);
                for (const auto& [item, dates] : *adopted) {
                    item->setTwinMoves({});
                    item->setDateStrings(dates);
                }
                finish(int(items.size()), failures);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
}

void SaveController::stop()
{
    if (!m_saving || m_stop.exchange(true) || !m_progress)
        return;
    m_progress->setLabelText(tr("Stopping after the photo being written…"));
    if (auto* cancel = m_progress->findChild<QPushButton*>())
        cancel->setEnabled(false);
}

void SaveController::updateProgress(double percent, const QString& path)
{
    if (!m_progress || m_stop)
        return;
    m_progress->setValue(int(std::lround(percent)));
    m_progress->setLabelText(m_progress->fontMetrics().elidedText(path, Qt::ElideMiddle, progressPathWidth));
}

void SaveController::finish(int count, const QList<SaveFailure>& failures)
{
    m_saving = false;
    if (m_progress && count >= 2) {
        m_progress->hide();
        m_progress->setValue(0);
    }
    emit saved(count, failures);
}

SaveController::ItemList SaveController::showFailures(int count, const QList<SaveFailure>& failures) const
{
    if (std::any_of(failures.begin(), failures.end(), [](const SaveFailure& f) { return f.stopped; })) {
        showStopped(count, failures);
        return {};
    }
    QMessageBox alert(QMessageBox::Critical, QString(), SaveFailureTexts::messageText(failures), QMessageBox::Ok,
                      m_window);
    const int saved = count - int(SaveFailureTexts::notSavedCount(failures));
    ItemList changed;
    for (const SaveFailure& failure : failures)
        if (failure.reason == DateWriter::changedFileReason())
            changed.push_back(failure.item);
    QString reloadNote;
    QAbstractButton* reload = nullptr;
    if (!changed.empty()) {
        const int n = int(changed.size());
        reloadNote = QStringLiteral("\n\n")
            + tr("Reload reads the %n photo(s) another program changed again; their changes here are dropped.",
                 nullptr, n);
        reload = alert.addButton(tr("Reload %n Changed Photo(s)", nullptr, n), QMessageBox::DestructiveRole);
    }
    // A few failures are told with their sections; many go to the detail.
    if (failures.size() > MessageBoxList::linesShown)
        MessageBoxList::put(alert, SaveFailureTexts::savedText(saved) + reloadNote, SaveFailureTexts::lines(failures));
    else
        alert.setInformativeText(SaveFailureTexts::informativeText(saved, failures) + reloadNote);
    alert.setDefaultButton(QMessageBox::Ok);
    alert.exec();
    return reload && alert.clickedButton() == reload ? changed : ItemList();
}

// Every photo is wholly old or wholly new: those written are saved, those
// the save stopped before keep their changes, and the alert tells how to
// take back the ones written.
void SaveController::showStopped(int count, const QList<SaveFailure>& failures) const
{
    QList<SaveFailure> failed;
    std::copy_if(failures.begin(), failures.end(), std::back_inserter(failed),
                 [](const SaveFailure& f) { return !f.stopped; });
    const int left = int(failures.size() - failed.size());
    const int saved = count - int(SaveFailureTexts::notSavedCount(failures));
    QStringList lines;
    lines << tr("%n photo(s) were saved, each with all of its new dates.", nullptr, saved);
    lines << tr("%n photo(s) were not saved and keep their changes in this window: save again to write them.",
                nullptr, left);
    if (saved > 0)
        lines << tr("To put back the photos that were saved, choose Saved Changes… in the File menu and undo "
                    "this save.");
    QMessageBox alert(QMessageBox::Information, QString(), tr("The save was stopped."), QMessageBox::Ok, m_window);
    alert.setObjectName(QStringLiteral("saveStoppedAlert"));
    alert.setInformativeText(lines.join(QLatin1Char('\n')));
    if (!failed.isEmpty())
        alert.setDetailedText(SaveFailureTexts::messageText(failed) + QLatin1Char('\n')
                              + SaveFailureTexts::informativeText(saved, failed));
    alert.exec();
}

void SaveController::showLeftDates(const QList<SaveFailure>& failures)
{
    std::set<const PhotoItem*> failed;
    for (const SaveFailure& failure : failures) {
        if (!failure.unconfirmed)
            failed.insert(failure.item.get());
    }
    std::vector<LeftDate> left;
    for (const auto& [item, date] : m_left) {
        if (!failed.count(item))
            left.push_back(date);
    }
    m_left.clear();
    LeftDatesAlert::show(m_window, left);
}

bool SaveController::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet is the only thing that keeps the window's controls from the
    // items while they are written, so it stays until the save has ended.
    if (watched == m_progress && m_saving) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            stop();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
