#include "ui/application/OpenDialog.h"

#include "library/PhotoCollector.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/placement/WindowPlacement.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>
#include <iterator>

namespace chronoscribe {

namespace {
constexpr int defaultWidth = 880;
constexpr int defaultHeight = 560;
}

OpenDialog::OpenDialog(QWidget* parent) : QFileDialog(parent), m_openStyleMatrix(new QButtonGroup(this))
{
    OnScreenKeeper::keepOnScreen(this);
    // The desktop's own dialog, or the portal's, where the platform theme
    // offers one; Qt's own otherwise. Only Qt's own chooses folders beside
    // files and shows the choice of windows: with another, folders are
    // entered, and the windows are asked for once the photos are known.
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowTitle(tr("Open"));
    // A large font gets a larger dialog; the screen bounds it when shown.
    resize(std::max(defaultWidth, 100 * fontMetrics().averageCharWidth()),
           std::max(defaultHeight, 30 * fontMetrics().height()));
    // Until the user gives it the size of their own.
    WindowPlacement::remember(this, QStringLiteral("Open"), WindowPlacement::What::Size);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    setDirectory(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    QStringList patterns;
    // Name filters match case as it stands: IMG_0001.JPG and .CR2 are as
    // common as their lower-case forms.
    for (const QString& extension : PhotoCollector::acceptedExtensions())
        patterns << QStringLiteral("*.") + extension << QStringLiteral("*.") + extension.toUpper();
    setNameFilters({tr("Photos and movies (%1)").arg(patterns.join(QLatin1Char(' '))), tr("All files (*)")});
}

void OpenDialog::setVisible(bool visible)
{
    QFileDialog::setVisible(visible);
    // Qt makes its own dialog's widgets only when no other dialog shows.
    if (visible && !m_accessory && layout())
        addAccessory();
}

void OpenDialog::addAccessory()
{
    for (auto* view : findChildren<QAbstractItemView*>())
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    widenDetailColumns();

    m_accessory = new QWidget(this);
    auto* row = new QHBoxLayout(m_accessory);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Open photos:"), m_accessory));
    auto* one = new QRadioButton(tr("In One Window"), m_accessory);
    auto* separate = new QRadioButton(tr("In Separate Windows"), m_accessory);
    m_openStyleMatrix->addButton(one, 0);
    m_openStyleMatrix->addButton(separate, 1);
    (m_openStyle == 1 ? separate : one)->setChecked(true);
    connect(m_openStyleMatrix, &QButtonGroup::idClicked, this, [this](int id) { m_openStyle = id; });
    row->addWidget(one);
    row->addWidget(separate);
    row->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_accessory, grid->rowCount(), 0, 1, grid->columnCount());
}

// The detail view's columns are as wide as what they show in this font and
// language, so that neither a size nor a date is cut.
void OpenDialog::widenDetailColumns()
{
    auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* header = details->header();
    const QFontMetrics metrics = details->fontMetrics();
    const int padding = 3 * metrics.height();
    const QString samples[] = {QString(), QLocale().formattedDataSize(999900000), QStringLiteral("JPEG Image File"),
                               QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
    for (int column = 1; column < header->count() && column < int(std::size(samples)); ++column) {
        const QString title = details->model()->headerData(column, Qt::Horizontal).toString();
        header->resizeSection(column, std::max(metrics.horizontalAdvance(samples[column]),
                                               header->fontMetrics().horizontalAdvance(title)) + padding);
    }
    header->resizeSection(0, std::max(header->sectionSize(0), 24 * metrics.averageCharWidth()));
}

bool OpenDialog::enterTypedFolder()
{
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name && name->hasFocus() ? name->text().trimmed() : QString();
    if (typed.isEmpty())
        return false;
    QString path = typed;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo folder(directory().absoluteFilePath(path));
    if (!folder.isDir())
        return false;
    setDirectory(QDir::cleanPath(folder.absoluteFilePath()));
    name->clear();
    // The completions of what was typed are done with.
    if (QCompleter* completer = name->completer())
        completer->popup()->hide();
    return true;
}

int OpenDialog::openStyle() const
{
    return m_openStyle;
}

void OpenDialog::setOpenStyle(int tag)
{
    m_openStyle = tag == 1 ? 1 : 0;
    if (auto* button = m_openStyleMatrix->button(m_openStyle))
        button->setChecked(true);
}

void OpenDialog::accept()
{
    // Enter in the name field (which keeps the focus, where a click on Open
    // takes it) goes into a typed folder, as in every file dialog.
    if (enterTypedFolder())
        return;
    // A selected folder is opened rather than entered, so that photos and the
    // folders holding them can be chosen together.
    QStringList chosen;
    for (auto* view : findChildren<QAbstractItemView*>()) {
        // Only the views of the folder's files: the sidebar's selected place
        // is where the panel looks, never a choice.
        auto* model = qobject_cast<QFileSystemModel*>(view->model());
        if (!model || !view->isVisible() || !view->selectionModel())
            continue;
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            chosen << model->filePath(index);
    }
    if (chosen.isEmpty()) {
        // A name typed into the file name field.
        for (const QString& path : selectedFiles()) {
            if (QFileInfo::exists(path))
                chosen << path;
        }
    }
    chosen.removeDuplicates();
    if (chosen.isEmpty())
        return;
    m_chosenPaths = chosen;
    QDialog::accept();
}

} // namespace chronoscribe
