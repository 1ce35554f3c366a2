#include "LoadProgressDialog.h"

#include "ImageFile.h"
#include "LocalizedFormat.h"
#include "NumberFormatter.h"
#include "PhotoCollector.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtConcurrent>

namespace chronoscribe {

namespace {
constexpr int barSteps = 1000;
constexpr int minimumDialogWidth = 420;
constexpr int minimumPathWidth = 120;
}

int LoadProgressDialog::showDelayMilliseconds = 200;

LoadProgressDialog::LoadProgressDialog() = default;

void LoadProgressDialog::makeWindow()
{
    if (m_titleLabel)
        return;
    setWindowTitle(tr("Open Files"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_titleLabel = new QLabel(tr("Preparing..."));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_progressBar = new QProgressBar;
    m_progressBar->setRange(0, barSteps);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_percentLabel = new QLabel;
    m_percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percentLabel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100")));
    m_percentLabel->hide();
    m_percentMarkLabel = new QLabel(QStringLiteral("%"));
    m_percentMarkLabel->hide();
    m_pathLabel = new QLabel;
    m_pathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancelButton, &QPushButton::clicked, this, &LoadProgressDialog::cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_titleLabel, 0, 0, 1, 4);
    layout->addWidget(m_progressBar, 1, 0, 1, 4);
    layout->addWidget(m_percentLabel, 2, 0);
    layout->addWidget(m_percentMarkLabel, 2, 1);
    layout->addWidget(m_pathLabel, 2, 2);
    layout->addWidget(m_cancelButton, 2, 3);
    layout->setColumnStretch(2, 1);
    setMinimumWidth(minimumDialogWidth);
    // The window's text changes while loading; it must not resize with it.
    m_pathLabel->setMinimumWidth(minimumPathWidth);
    if (m_fileCount >= 2) {
        m_titleLabel->setText(
            LocalizedFormat("chronoscribe::LoadProgressDialog", "Loading files", "Loading %1 file(s)...", m_fileCount)
                .arg(NumberFormatter::thousandSeparateFormatter().stringFromNumber(m_fileCount)));
        m_percentLabel->setText(QStringLiteral("0"));
        m_percentLabel->show();
        m_percentMarkLabel->show();
    }
    if (m_cancelOpen)
        showCancelled();
    else
        updateProgress(m_done);
    adjustSize();
}

LoadProgressDialog::~LoadProgressDialog()
{
    m_cancelOpen = true;
    if (m_worker.joinable())
        m_worker.join();
}

void LoadProgressDialog::loadFiles(const QStringList& photos, const QList<OpenError>& earlierErrors)
{
    m_earlierErrors = earlierErrors;
    QStringList sorted = photos;
    // Requests come sorted from the folder walk; sorting them again would
    // cost a collation of every pair for nothing.
    if (!std::is_sorted(sorted.begin(), sorted.end(), PhotoCollector::comparePaths))
        PhotoCollector::sortByPath(sorted);
    if (sorted.isEmpty()) {
        emit didLoadPhotoDocs({}, m_earlierErrors, false);
        return;
    }
    openDocumentWithFileInfos(sorted);
}

void LoadProgressDialog::openDocumentWithFileInfos(const QStringList& photos)
{
    const int n = int(photos.size());
    m_fileCount = n;
    m_worker = std::thread([this, photos] { makePhotoItemsInBackground(photos); });
    if (n < 2)
        return;
    // The window is made and shown only for a loading that takes more than
    // a moment: a quick one shows nothing flashing by and costs nothing.
    QTimer::singleShot(showDelayMilliseconds, this, [this] {
        if (m_finished)
            return;
        makeWindow();
        centeringOnMainScreen();
        show();
        raise();
    });
}

// Runs on its own thread; the photos are read on the shared pool's threads.
void LoadProgressDialog::makePhotoItemsInBackground(QStringList photos)
{
    const int n = int(photos.size());
    // Progress is handed over about 200 times, not once per photo: ten thousand
    // queued updates would only keep the main thread from drawing them.
    const int reportEvery = std::max(1, n / 200);
    std::atomic<int> counter{0};
    std::mutex itemsLock;
    std::mutex errorsLock;
    ImageFiles items;
    items.reserve(size_t(n));
    QList<OpenError> errors;
    QtConcurrent::blockingMap(photos, [&](const QString& path) {
        if (m_cancelOpen)
            return;
        const int done = ++counter;
        if (done % reportEvery == 0 || done == n)
            QMetaObject::invokeMethod(
                this, [this, done] { updateProgress(done); }, Qt::QueuedConnection);
        Error error;
        auto photo = ImageFile::fromPath(path, &error);
        if (photo) {
            std::lock_guard guard(itemsLock);
            items.push_back(std::move(photo));
        } else {
            std::lock_guard guard(errorsLock);
            errors.append({path, Error::domain(), error.code(), true, error.systemError()});
        }
    });
    // The workers finish in any order; the alert lists the files as the folder does.
    std::sort(errors.begin(), errors.end(),
              [](const OpenError& a, const OpenError& b) { return PhotoCollector::comparePaths(a.path, b.path); });
    const bool cancelled = m_cancelOpen;
    QMetaObject::invokeMethod(
        this,
        [this, items = std::move(items), errors = std::move(errors), cancelled]() mutable {
            m_finished = true;
            QList<OpenError> all = m_earlierErrors;
            all.append(errors);
            emit didLoadPhotoDocs(std::move(items), all, cancelled || m_cancelOpen);
        },
        Qt::QueuedConnection);
}

void LoadProgressDialog::updateProgress(int done)
{
    m_done = done;
    if (m_fileCount <= 0 || !m_titleLabel)
        return;
    const double fraction = double(done) / m_fileCount;
    m_progressBar->setValue(int(fraction * barSteps));
    const unsigned percent = unsigned(100.0 * fraction);
    if (percent > 99) {
        m_percentLabel->hide();
        m_percentMarkLabel->hide();
        m_pathLabel->clear();
    } else {
        m_percentLabel->setText(QString::number(percent));
        m_pathLabel->setText(QStringLiteral("%1 / %2").arg(done).arg(m_fileCount));
    }
}

void LoadProgressDialog::cancel()
{
    m_cancelOpen = true;
    if (m_titleLabel)
        showCancelled();
}

void LoadProgressDialog::showCancelled()
{
    m_cancelButton->setEnabled(false);
    m_titleLabel->setText(tr("Cancelling..."));
}

void LoadProgressDialog::reject()
{
    // Escape and the window's close button cancel; the window goes when the workers stop.
    cancel();
}

void LoadProgressDialog::centeringOnMainScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect visible = screen ? screen->availableGeometry() : QRect();
    // Centred across and a little above the middle, where the eye expects it.
    move(visible.x() + (visible.width() - width()) / 2, visible.y() + visible.height() / 2 - height());
}

} // namespace chronoscribe
