#include "InfoWindow.h"

#include "AppNotifier.h"
#include "AppSettings.h"
#include "Appearance.h"
#include "ImageFile.h"
#include "InfoRowDelegate.h"
#include "PhotoSelection.h"
#include "ShadedInfoTableModel.h"
#include "Translations.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>

namespace chronoscribe {

namespace {
constexpr char frameKey[] = "CHSInfoWindow";
constexpr int defaultWidth = 500;
constexpr int defaultHeight = 560;
// Rows are a line of text high, with room for the cell's margins.
constexpr int rowPadding = 4;
// Wide enough for the longer titles of the translations ("Distancia focal equivalente en
// 35 mm"); the window grows with it and the values keep their room.
constexpr int tagNameWidth = 260;
std::atomic<InfoWindow*> madeController{nullptr};
}

InfoWindow& InfoWindow::controller()
{
    static InfoWindow* shared = new InfoWindow;
    return *shared;
}

InfoWindow::InfoWindow()
{
    madeController = this;
    Translations::install();
    m_window = new QWidget(nullptr, Qt::Tool);
    m_window->setObjectName(QStringLiteral("InfoWindow"));
    m_window->resize(defaultWidth, defaultHeight);
    m_dataSource = new ShadedInfoTableModel(this);
    m_tableView = new QTableView;
    m_tableView->setModel(m_dataSource);
    m_tableView->setItemDelegate(new InfoRowDelegate(m_tableView));
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setShowGrid(false);
    m_tableView->setWordWrap(false);
    m_tableView->setTextElideMode(Qt::ElideMiddle);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(m_tableView->fontMetrics().height() + rowPadding);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->setColumnWidth(InfoTableModel::TagNameColumn, tagNameWidth);
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_window->installEventFilter(this);
    windowDidLoad();

    AppNotifier& center = AppNotifier::defaultCenter();
    connect(&center, &AppNotifier::documentDidChange, this, &InfoWindow::documentDidChange);
    connect(&center, &AppNotifier::imageFileDidChange, this, &InfoWindow::imageFileDidChangeNotification);
    connect(&center, &AppNotifier::imageFileDidSave, this, &InfoWindow::imageFileDidSave);
    connect(&center, &AppNotifier::imageFileDidEdit, this, &InfoWindow::imageFileDidEdit);
    connect(&center, &AppNotifier::appEffectiveAppearanceDidChange, m_dataSource,
            &ShadedInfoTableModel::setDarkAppearance);
}

InfoWindow::~InfoWindow()
{
    disconnect(&AppNotifier::defaultCenter(), nullptr, this, nullptr);
    m_dataSource->imageFileDidChange(nullptr);
    delete m_window;
}

void InfoWindow::windowDidLoad()
{
    m_window->setWindowTitle(tr("Information"));
    m_dataSource->setDarkAppearance(isAppDarkAppearance());
    const QVariant frame = AppSettings::standardUserDefaults().objectForKey(QString::fromLatin1(frameKey));
    if (frame.isValid())
        m_window->restoreGeometry(frame.toByteArray());
}

bool InfoWindow::isVisible()
{
    InfoWindow* info = madeController.load();
    return info && info->m_window->isVisible();
}

std::shared_ptr<ImageFile> InfoWindow::imageFile() const
{
    return m_dataSource->imageFile();
}

void InfoWindow::setImageFile(std::shared_ptr<ImageFile> file)
{
    const auto pending = file ? pendingOf(*file) : std::nullopt;
    m_dataSource->imageFileDidChange(std::move(file), pending);
}

// The document that holds the photo knows what it waits to get at the save.
std::optional<PhotoSelection::Pending> InfoWindow::pendingOf(const ImageFile& file)
{
    const auto* owner = qobject_cast<PhotoSelection*>(file.ownerDocument());
    return owner ? owner->pendingOf(file) : std::nullopt;
}

void InfoWindow::imageFileDidEdit(ImageFile* file)
{
    const auto shown = imageFile();
    if (file && file == shown.get())
        m_dataSource->pendingDidChange(pendingOf(*file));
}

void InfoWindow::documentDidChange(QObject* document)
{
    auto* owner = qobject_cast<PhotoSelection*>(document);
    setImageFile(owner ? ImageFile::sharedImageFile(owner->selectedImageFile()) : nullptr);
}

void InfoWindow::imageFileDidChangeNotification(ImageFile* file)
{
    setImageFile(ImageFile::sharedImageFile(file));
}

void InfoWindow::imageFileDidSave(ImageFile* file)
{
    m_dataSource->imageFileDidSave(file);
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            m_dataSource->setDarkAppearance(isAppDarkAppearance());
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_window->isVisible())
                AppSettings::standardUserDefaults().setObject(m_window->saveGeometry(), QString::fromLatin1(frameKey));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
