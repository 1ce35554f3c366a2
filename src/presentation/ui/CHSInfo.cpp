/*
 * Builds the shared information window and keeps its table on the current photo. Notifications
 * about documents, image files and saves arrive in the slots here and are handed to the data
 * source, which the table shows as its model. The window's own events come through eventFilter,
 * which refreshes the appearance and stores the frame.
 */
#include "CHSInfo.h"

#include "CHSDocument.h"
#include "CHSImageFile.h"
#include "CHSInfoRowDelegate.h"
#include "CHSNotificationCenter.h"
#include "CHSShadedInfoDataSource.h"
#include "CHSTranslations.h"
#include "CHSUserDefaults.h"
#include "GVAddition.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>

namespace {
constexpr char frameKey[] = "CHSInfoWindow";
// Set by the constructor, so that isVisible can look for the window without calling controller,
// which would create it.
std::atomic<CHSInfo*> madeController{nullptr};
}

CHSInfo& CHSInfo::controller()
{
    // A static pointer has no destructor to run at program exit, so the widgets are not torn down
    // after the QApplication has gone.
    static CHSInfo* shared = new CHSInfo;
    return *shared;
}

CHSInfo::CHSInfo()
{
    madeController = this;
    CHSTranslations::install();
    m_window = new QWidget(nullptr, Qt::Tool);
    m_window->setObjectName(QStringLiteral("CHSInfo"));
    m_window->resize(420, 560);
    m_dataSource = new CHSShadedInfoDataSource(this);
    INF_tableView = new QTableView;
    // The model comes before the column width further down: a header without columns ignores a
    // width set for one.
    INF_tableView->setModel(m_dataSource);
    INF_tableView->setItemDelegate(new CHSInfoRowDelegate(INF_tableView));
    INF_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    INF_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    INF_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    INF_tableView->setShowGrid(false);
    INF_tableView->setWordWrap(false);
    INF_tableView->setTextElideMode(Qt::ElideMiddle);
    INF_tableView->verticalHeader()->hide();
    INF_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get one fixed height from the font, so a text height of 16 gives rows of 20.
    INF_tableView->verticalHeader()->setDefaultSectionSize(INF_tableView->fontMetrics().height() + 4);
    INF_tableView->horizontalHeader()->setStretchLastSection(true);
    INF_tableView->setColumnWidth(CHSInfoDataSource::TagNameColumn, 180);
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(INF_tableView);
    m_window->installEventFilter(this);
    windowDidLoad();

    CHSNotificationCenter& center = CHSNotificationCenter::defaultCenter();
    connect(&center, &CHSNotificationCenter::documentDidChange, this, &CHSInfo::documentDidChange);
    connect(&center, &CHSNotificationCenter::imageFileDidChange, this, &CHSInfo::imageFileDidChangeNotification);
    connect(&center, &CHSNotificationCenter::imageFileDidSave, this, &CHSInfo::imageFileDidSave);
    connect(&center, &CHSNotificationCenter::appEffectiveAppearanceDidChange, m_dataSource,
            &CHSShadedInfoDataSource::setDarkAppearance);
}

// Notifications are cut off first so that none arrives during the teardown. The window has no
// parent and is deleted by hand, taking the table with it; the data source is a child of this
// object and goes afterwards, so the view never outlives its model.
CHSInfo::~CHSInfo()
{
    disconnect(&CHSNotificationCenter::defaultCenter(), nullptr, this, nullptr);
    m_dataSource->imageFileDidChange(nullptr);
    delete m_window;
}

void CHSInfo::windowDidLoad()
{
    m_window->setWindowTitle(tr("Information"));
    m_dataSource->setDarkAppearance(IsAppDarkAppearance());
    const QVariant frame = CHSUserDefaults::standardUserDefaults().objectForKey(QString::fromLatin1(frameKey));
    // Without a stored frame the size set in the constructor stays.
    if (frame.isValid())
        m_window->restoreGeometry(frame.toByteArray());
}

bool CHSInfo::isVisible()
{
    CHSInfo* info = madeController.load();
    return info && info->m_window->isVisible();
}

std::shared_ptr<CHSImageFile> CHSInfo::imageFile() const
{
    return m_dataSource->imageFile();
}

void CHSInfo::setImageFile(std::shared_ptr<CHSImageFile> file)
{
    m_dataSource->imageFileDidChange(std::move(file));
}

void CHSInfo::documentDidChange(QObject* document)
{
    auto* owner = qobject_cast<CHSDocument*>(document);
    // A null document, or an object of another type, makes the cast null and leaves the window
    // without a photo.
    setImageFile(owner ? CHSImageFile::sharedImageFile(owner->selectedImageFile()) : nullptr);
}

void CHSInfo::imageFileDidChangeNotification(CHSImageFile* file)
{
    setImageFile(CHSImageFile::sharedImageFile(file));
}

void CHSInfo::imageFileDidSave(CHSImageFile* file)
{
    m_dataSource->imageFileDidSave(file);
}

bool CHSInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            m_dataSource->setDarkAppearance(IsAppDarkAppearance());
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Keeps events that reach the hidden window from overwriting the stored frame.
            if (m_window->isVisible())
                CHSUserDefaults::standardUserDefaults().setObject(m_window->saveGeometry(),
                                                                  QString::fromLatin1(frameKey));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
