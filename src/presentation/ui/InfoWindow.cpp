/*
 * Builds the single floating information window and keeps its table on the current photo.
 * Application-wide notifications arrive as document, image file, save and appearance changes; the
 * handlers turn them into calls on one table model, which holds the shown file and its read error.
 * When that model resets, the error label above the table is brought up to date. An event filter
 * on the window stores its geometry and passes palette changes to the model.
 */
#include "InfoWindow.h"

#include "AppNotifier.h"
#include "AppSettings.h"
#include "Appearance.h"
#include "ImageFile.h"
#include "InfoRowDelegate.h"
#include "OpenErrorTexts.h"
#include "PhotoSelection.h"
#include "ShadedInfoTableModel.h"
#include "Translations.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>

namespace chronoscribe {

namespace {
// Both the restore and the store of the geometry use this key; changing it drops the frame users
// have saved.
constexpr char frameKey[] = "CHSInfoWindow";
constexpr int defaultWidth = 420;
constexpr int defaultHeight = 560;
// Rows are a line of text high, with room for the cell's margins.
constexpr int rowPadding = 4;
constexpr int tagNameWidth = 180;
// Set by the constructor, so isVisible() can look for the window without calling controller(),
// which would build it.
std::atomic<InfoWindow*> madeController{nullptr};
}

InfoWindow& InfoWindow::controller()
{
    // Built on the first call and held by a plain pointer, so no static destructor deletes widgets
    // after the application object is gone.
    static InfoWindow* shared = new InfoWindow;
    return *shared;
}

InfoWindow::InfoWindow()
{
    madeController = this;
    Translations::install();
    // It has no parent, so the destructor must delete it; the table and the label go with it
    // through the layout's parenting.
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
    // One fixed height serves all rows: a font 16 pixels high gives rows of 20.
    m_tableView->verticalHeader()->setDefaultSectionSize(m_tableView->fontMetrics().height() + rowPadding);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->setColumnWidth(InfoTableModel::TagNameColumn, tagNameWidth);
    m_readError = new QLabel;
    m_readError->setObjectName(QStringLiteral("InfoReadError"));
    m_readError->setWordWrap(true);
    m_readError->setMargin(8);
    m_readError->hide();
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_readError);
    layout->addWidget(m_tableView);
    connect(m_dataSource, &QAbstractItemModel::modelReset, this, &InfoWindow::showReadError);
    m_window->installEventFilter(this);
    windowDidLoad();

    AppNotifier& center = AppNotifier::defaultCenter();
    connect(&center, &AppNotifier::documentDidChange, this, &InfoWindow::documentDidChange);
    connect(&center, &AppNotifier::imageFileDidChange, this, &InfoWindow::imageFileDidChangeNotification);
    connect(&center, &AppNotifier::imageFileDidSave, this, &InfoWindow::imageFileDidSave);
    connect(&center, &AppNotifier::appEffectiveAppearanceDidChange, m_dataSource,
            &ShadedInfoTableModel::setDarkAppearance);
}

InfoWindow::~InfoWindow()
{
    disconnect(&AppNotifier::defaultCenter(), nullptr, this, nullptr);
    // Done while the label still exists, since a model reset runs showReadError(). The model
    // itself is a child of this object and outlives the view deleted next.
    m_dataSource->imageFileDidChange(nullptr);
    delete m_window;
}

void InfoWindow::windowDidLoad()
{
    m_window->setWindowTitle(tr("Information"));
    m_dataSource->setDarkAppearance(isAppDarkAppearance());
    const QVariant frame = AppSettings::standardUserDefaults().objectForKey(QString::fromLatin1(frameKey));
    // With no stored frame the window keeps the default 420 by 560.
    if (frame.isValid())
        m_window->restoreGeometry(frame.toByteArray());
}

// An empty table alone would say the photo holds no metadata.
void InfoWindow::showReadError()
{
    const Error& error = m_dataSource->readError();
    const auto file = m_dataSource->imageFile();
    // An error without a file has no path to name, so the label then stays hidden.
    m_readError->setVisible(error.code() != 0 && file);
    if (error.code() != 0 && file)
        m_readError->setText(
            OpenErrorTexts::lineForFile({file->filePath(), Error::domain(), error.code(), true, error.systemError()}));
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
    m_dataSource->imageFileDidChange(std::move(file));
}

void InfoWindow::documentDidChange(QObject* document)
{
    auto* owner = qobject_cast<PhotoSelection*>(document);
    // A null document, or one that is no PhotoSelection, clears the shown file.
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
            // Moves and resizes delivered while the window is hidden must not overwrite the stored
            // frame.
            if (m_window->isVisible())
                AppSettings::standardUserDefaults().setObject(m_window->saveGeometry(), QString::fromLatin1(frameKey));
            break;
        default:
            break;
        }
    }
    // The events are only observed: the base filter returns false, so the window still handles
    // them.
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
