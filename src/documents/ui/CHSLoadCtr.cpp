#include "CHSLoadCtr.h"

#include "CHSImageFile.h"
#include "CHSLocalizedFormat.h"
#include "CHSPhotoCollector.h"
#include "GVNumberFormatter.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtConcurrent>

namespace {
constexpr int barSteps = 1000;
}

int CHSLoadCtr::showDelayMilliseconds = 200;

CHSLoadCtr::CHSLoadCtr() = default;

void CHSLoadCtr::makeWindow()
{
    if (LF_title)
        return;
    setWindowTitle(tr("Open Files"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    LF_title = new QLabel(tr("Preparing..."));
    LF_indicator = new QProgressBar;
    LF_indicator->setRange(0, barSteps);
    LF_indicator->setValue(0);
    LF_indicator->setTextVisible(false);
    LF_percent = new QLabel;
    LF_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LF_percent->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100")));
    LF_percent->hide();
    LF_percentMark = new QLabel(QStringLiteral("%"));
    LF_percentMark->hide();
    LF_directoryPath = new QLabel;
    LF_directoryPath->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LF_cancelButton = new QPushButton(tr("Cancel"));
    connect(LF_cancelButton, &QPushButton::clicked, this, &CHSLoadCtr::cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(LF_title, 0, 0, 1, 4);
    layout->addWidget(LF_indicator, 1, 0, 1, 4);
    layout->addWidget(LF_percent, 2, 0);
    layout->addWidget(LF_percentMark, 2, 1);
    layout->addWidget(LF_directoryPath, 2, 2);
    layout->addWidget(LF_cancelButton, 2, 3);
    layout->setColumnStretch(2, 1);
    setMinimumWidth(420);
    // The window's text changes while loading; it must not resize with it.
    LF_directoryPath->setMinimumWidth(120);
    if (m_fileCount >= 2) {
        LF_title->setText(CHSLocalizedFormat("CHSLoadCtr", "Loading files", "Loading %1 files...")
                              .arg(GVNumberFormatter::thousandSeparateFormatter().stringFromNumber(m_fileCount)));
        LF_percent->setText(QStringLiteral("0"));
        LF_percent->show();
        LF_percentMark->show();
    }
    if (m_cancelOpen)
        pShowCancelled();
    else
        updateProgress(m_done);
    adjustSize();
}

CHSLoadCtr::~CHSLoadCtr()
{
    m_cancelOpen = true;
    if (m_worker.joinable())
        m_worker.join();
}

void CHSLoadCtr::loadFiles(const QStringList& photos, const QList<CHSOpenErrorInfo>& errorFileURLs)
{
    m_errorFileInfosFromDocCtr = errorFileURLs;
    QStringList sorted = photos;
    // Requests come sorted from the folder walk; sorting them again would
    // cost a collation of every pair for nothing.
    if (!std::is_sorted(sorted.begin(), sorted.end(), CHSPhotoCollector::compareURLsByPath))
        CHSPhotoCollector::sortByPath(sorted);
    if (sorted.isEmpty()) {
        emit didLoadPhotoDocs({}, m_errorFileInfosFromDocCtr, false);
        return;
    }
    openDocumentWithFileInfos(sorted);
}

void CHSLoadCtr::openDocumentWithFileInfos(const QStringList& photos)
{
    const int n = int(photos.size());
    m_fileCount = n;
    m_worker = std::thread([this, photos] { pMakePhotoDocsOnBackground(photos); });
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
void CHSLoadCtr::pMakePhotoDocsOnBackground(QStringList photos)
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
    QList<CHSOpenErrorInfo> errors;
    QtConcurrent::blockingMap(photos, [&](const QString& path) {
        if (m_cancelOpen)
            return;
        const int done = ++counter;
        if (done % reportEvery == 0 || done == n)
            QMetaObject::invokeMethod(this, [this, done] { updateProgress(done); }, Qt::QueuedConnection);
        CHSError error;
        auto photo = CHSImageFile::imageFileWithURL(path, &error);
        if (photo) {
            std::lock_guard guard(itemsLock);
            items.push_back(std::move(photo));
        } else {
            std::lock_guard guard(errorsLock);
            errors.append({path, CHSError::domain(), error.code(), true, error.systemError()});
        }
    });
    // The workers finish in any order; the alert lists the files as the folder does.
    std::sort(errors.begin(), errors.end(), [](const CHSOpenErrorInfo& a, const CHSOpenErrorInfo& b) {
        return CHSPhotoCollector::compareURLsByPath(a.path, b.path);
    });
    const bool cancelled = m_cancelOpen;
    QMetaObject::invokeMethod(
        this,
        [this, items = std::move(items), errors = std::move(errors), cancelled]() mutable {
            m_finished = true;
            QList<CHSOpenErrorInfo> all = m_errorFileInfosFromDocCtr;
            all.append(errors);
            emit didLoadPhotoDocs(std::move(items), all, cancelled || m_cancelOpen);
        },
        Qt::QueuedConnection);
}

void CHSLoadCtr::updateProgress(int done)
{
    m_done = done;
    if (m_fileCount <= 0 || !LF_title)
        return;
    const double fraction = double(done) / m_fileCount;
    LF_indicator->setValue(int(fraction * barSteps));
    const unsigned percent = unsigned(100.0 * fraction);
    if (percent > 99) {
        LF_percent->hide();
        LF_percentMark->hide();
        LF_directoryPath->clear();
    } else {
        LF_percent->setText(QString::number(percent));
        LF_directoryPath->setText(QStringLiteral("%1 / %2").arg(done).arg(m_fileCount));
    }
}

void CHSLoadCtr::cancel()
{
    m_cancelOpen = true;
    if (LF_title)
        pShowCancelled();
}

void CHSLoadCtr::pShowCancelled()
{
    LF_cancelButton->setEnabled(false);
    LF_title->setText(tr("Cancelling..."));
}

void CHSLoadCtr::reject()
{
    // Escape and the window's close button cancel; the window goes when the workers stop.
    cancel();
}

void CHSLoadCtr::centeringOnMainScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect visible = screen ? screen->availableGeometry() : QRect();
    // Centred across and a little above the middle, where the eye expects it.
    move(visible.x() + (visible.width() - width()) / 2, visible.y() + visible.height() / 2 - height());
}
