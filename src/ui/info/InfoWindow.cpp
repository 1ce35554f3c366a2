#include "ui/info/InfoWindow.h"

#include "controls/Appearance.h"
#include "formats/ImageFile.h"
#include "library/PhotoSelection.h"
#include "presentation/OpenErrorTexts.h"
#include "presentation/ShadedInfoTableModel.h"
#include "presentation/Translations.h"
#include "settings/AppSettings.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/info/InfoRowDelegate.h"
#include "ui/placement/ColumnMemory.h"
#include "ui/placement/WindowPlacement.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace chronoscribe {

namespace {
constexpr char frameKey[] = "CHSInfoWindow";
constexpr char windowKind[] = "Information";
// The window and its title column are measured in characters of the font,
// so that a large font gets room to match: 500 x 560 and 260 pixels at the
// usual 7-pixel characters. The title column is wide enough for the longer
// titles of the translations ("Distancia focal equivalente en 35 mm"); the
// values keep their room.
constexpr int defaultWidthInCharacters = 71;
constexpr int defaultHeightInCharacters = 80;
constexpr int tagNameWidthInCharacters = 37;
// Rows are a line of text high, with room for the cell's margins.
constexpr int rowPadding = 4;
}

InfoWindow::InfoWindow()
{
    Translations::install();
    m_window = new QWidget(nullptr, Qt::Tool);
    OnScreenKeeper::keepOnScreen(m_window);
    m_window->setObjectName(QStringLiteral("InfoWindow"));
    const int character = m_window->fontMetrics().averageCharWidth();
    QSize size(defaultWidthInCharacters * character, defaultHeightInCharacters * character);
    if (const QScreen* screen = m_window->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    m_window->resize(size);
    m_dataSource = new ShadedInfoTableModel(this);
    m_tableView = new QTableView;
    m_tableView->setModel(m_dataSource);
    m_tableView->setItemDelegate(new InfoRowDelegate(m_tableView));
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are chosen as in any list, to be copied out.
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setShowGrid(false);
    m_tableView->setWordWrap(false);
    // A value is read from its start; the tool tip gives it whole.
    m_tableView->setTextElideMode(Qt::ElideRight);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    fitRowsToFont();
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
    m_tableView->installEventFilter(this);
    addCopyAction();
    windowDidLoad();
}

InfoWindow::~InfoWindow()
{
    m_dataSource->imageFileDidChange(nullptr);
    delete m_window;
}

// The window has no menu bar of its own: Copy is its shortcut while the
// window is active, and the table's context menu.
void InfoWindow::addCopyAction()
{
    m_copyAction = new QAction(tr("Copy"), m_window);
    m_copyAction->setObjectName(QStringLiteral("copyAction"));
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_copyAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_copyAction, &QAction::triggered, this, &InfoWindow::copy);
    m_window->addAction(m_copyAction);
    m_tableView->addAction(m_copyAction);
    m_tableView->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto updateCopy = [this] { m_copyAction->setEnabled(m_tableView->selectionModel()->hasSelection()); };
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this, updateCopy);
    connect(m_dataSource, &QAbstractItemModel::modelReset, this, updateCopy);
    updateCopy();
}

void InfoWindow::copy()
{
    QList<int> rows;
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedRows())
        rows << index.row();
    const QString text = m_dataSource->textOfRows(rows);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void InfoWindow::fitRowsToFont()
{
    const QFontMetrics metrics = m_tableView->fontMetrics();
    m_tableView->verticalHeader()->setDefaultSectionSize(metrics.height() + rowPadding);
    m_tableView->setColumnWidth(InfoTableModel::TagNameColumn, tagNameWidthInCharacters * metrics.averageCharWidth());
}

void InfoWindow::windowDidLoad()
{
    m_window->setWindowTitle(tr("Information"));
    m_dataSource->setDarkAppearance(isAppDarkAppearance());
    const AppSettings settings;
    // The frame an older version kept, until the placement has one.
    if (const QByteArray frame = settings.windowFrame(frameKey);
        !frame.isEmpty() && !settings.windowPlace(windowKind).isValid())
        m_window->restoreGeometry(frame);
    WindowPlacement::remember(m_window, windowKind);
    ColumnMemory::remember(m_tableView->horizontalHeader(), windowKind, [](int column) {
        return column == InfoTableModel::TagNameColumn ? QStringLiteral("TagName")
            : column == InfoTableModel::ValueColumn    ? QStringLiteral("Value")
                                                       : QString();
    });
}

// An empty table alone would say the photo holds no metadata.
void InfoWindow::showReadError()
{
    const Error& error = m_dataSource->readError();
    const auto file = m_dataSource->imageFile();
    m_readError->setVisible(error.code() != 0 && file);
    if (error.code() != 0 && file)
        m_readError->setText(OpenErrorTexts::lineForFile({file->filePath(), error}));
}

bool InfoWindow::isVisible() const
{
    return m_window->isVisible();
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
        default:
            break;
        }
    }
    // The desktop's font changed: rows and titles follow, the frame stays.
    // The table hears of it after the window, once its own font is the new one.
    if (watched == m_tableView && event->type() == QEvent::FontChange)
        fitRowsToFont();
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
