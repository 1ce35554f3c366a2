/*
 * Keeps the photos of one window as a list of shared items and lets the user shift, set, type,
 * restore and save their dates. The table model, the engine and the sorting work on that same
 * list, so each reordering goes through sortTableView, which hands the new order to the engine and
 * then puts the selection back. Panel input is checked by the engine, and its answer decides
 * whether Apply is enabled and the range warning shows. A save sets m_saving, which turns edits
 * away until afterSaving clears it; two or more photos are written on a worker thread that reports
 * back through queued calls.
 */
#include "MultiPhotoWindow.h"

#include "AppController.h"
#include "AppNotifier.h"
#include "AppSettings.h"
#include "ClockBatch.h"
#include "DateFunctions.h"
#include "DocumentController.h"
#include "DocumentWindow.h"
#include "GpsSyncDialog.h"
#include "IntegerFieldValidator.h"
#include "LocalizedFormat.h"
#include "MainMenu.h"
#include "PhotoItemDelegate.h"
#include "PhotoTableModel.h"
#include "PhotoTableView.h"
#include "ReferenceSyncDialog.h"
#include "SaveFailureTexts.h"
#include "SharedFormats.h"
#include "SymbolIcons.h"
#include "TimeZoneDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace chronoscribe {

namespace {
using Model = PhotoTableModel;

// The order the list is first sorted in, each column ascending.
const std::vector<MultiPhotoWindow::SortDescriptor>& initialSortDescriptors()
{
    // The first entry is the main key and the later ones break ties: two photos with the same file
    // name are ordered by DateTime, and if that is equal too by DateTimeDigitized, and so on. The
    // list is never empty, which sortByColumn relies on when it reads the front entry.
    static const std::vector<MultiPhotoWindow::SortDescriptor> descriptors = {
        {Model::FileName, true},         {Model::DateTime, true}, {Model::DateTimeDigitized, true},
        {Model::DateTimeOriginal, true}, {Model::Edited, true},   {Model::Edit, true}};
    return descriptors;
}

int rowHeightForListSize(qint64 size)
{
    // Heights in pixels. Anything but 2 or 3, such as a missing setting read as 0, gives the
    // smallest rows.
    return size == 3 ? 78 : size == 2 ? 48 : 18;
}

// The failures of the writing and of the new readings, in the order of the
// items. A photo written but not confirmed on disk is read again like the others.
QList<SaveFailure> reloadWritten(const MultiPhotoWindow::ItemList& items, const std::vector<ImageFile*>& written,
                                 const QList<SaveFailure>& failures)
{
    // A set keeps the test for each item cheap, since both lists can hold thousands of photos.
    const std::unordered_set<const ImageFile*> toReload(written.begin(), written.end());
    // Keyed by item, so a photo has at most one entry: when a photo has a writing failure and its
    // new reading fails as well, the later insert replaces the first and only the reading failure
    // is reported.
    QHash<const PhotoItem*, SaveFailure> found;
    for (const SaveFailure& failure : failures)
        found.insert(failure.item.get(), failure);
    for (const MultiPhotoWindow::ItemRef& item : items) {
        QString reason;
        if (toReload.count(item->imageFile().get()) && !SaveWorker::reloadFile(*item->imageFile(), &reason))
            found.insert(item.get(), {item, reason});
    }
    QList<SaveFailure> all;
    // The hash has no useful order, so the result is collected by walking the items again.
    // Failures then appear in the order in which the photos were given to the save.
    for (const MultiPhotoWindow::ItemRef& item : items) {
        if (const auto it = found.constFind(item.get()); it != found.constEnd())
            all.push_back(*it);
    }
    return all;
}
}

// The window must be set before buildWidgets, which asks for it, and the model must exist before
// the table view is given one. The engine shares this document's undo stack. Its two signals bring
// the table up to date: a change of many dates only sorts again, while a change of one item also
// selects that item and scrolls to it, because sorting may have moved it far away.
MultiPhotoWindow::MultiPhotoWindow() : m_engine(undoStack()), m_sortDescriptors(initialSortDescriptors())
{
    auto* window = new DocumentWindow(this);
    setWindow(window);
    m_model = new PhotoTableModel(this);
    buildWidgets();
    connect(&m_engine, &MultiFileEngine::datesDidChange, this, [this] {
        sortTableView();
        updateEditedMark();
    });
    connect(&m_engine, &MultiFileEngine::itemDatesDidChange, this, [this](PhotoItem* item) {
        // The item is only compared by address in rowOfItem, so a queued call that runs after the
        // item has left the list finds row -1 and selects nothing.
        auto showChange = [this, item] {
            sortTableView();
            const int row = rowOfItem(item);
            if (row >= 0)
                selectItems({m_itemDocuments[size_t(row)]}, true);
            updateEditedMark();
        };
        // A date typed into a cell arrives while the view still holds the
        // cell's editor: moving the current row now would make the view close
        // that editor itself, under the delegate that is closing it.
        if (m_tableView->isEditing())
            QMetaObject::invokeMethod(this, showChange, Qt::QueuedConnection);
        else
            showChange();
    });
}

// The worker uses this object through its callbacks, so the thread is waited for before anything
// else is taken down. The calls it queued but that have not run yet are dropped by Qt together
// with this object. The photos are shared and could outlive the document, hence they must not keep
// a pointer to it.
MultiPhotoWindow::~MultiPhotoWindow()
{
    if (m_saveThread) {
        m_saveThread->wait();
        delete m_saveThread;
    }
    m_model->stopThumbnails();
    for (const ItemRef& item : m_itemDocuments)
        item->imageFile()->setOwnerDocument(nullptr);
}

// ---- set-up

void MultiPhotoWindow::buildWidgets()
{
    DocumentWindow* win = window();
    connect(&AppNotifier::defaultCenter(), &AppNotifier::listSizeDidChange, this, &MultiPhotoWindow::listSizeDidChange);
    // The minimum size is set on the window itself, before the first size, so neither the layout
    // nor the user can go below it.
    win->setMinimumSize(minimumWidth, minimumHeight);
    win->resize(980, 680);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 6);
    column->addWidget(makePanel());

    m_tableView = new PhotoTableView;
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(new PhotoItemDelegate(m_model, m_tableView));
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_tableView->setShowGrid(false);
    m_tableView->setAlternatingRowColors(true);
    m_tableView->setWordWrap(false);
    m_tableView->setTextElideMode(Qt::ElideMiddle);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setSortIndicator(Model::FileName, Qt::AscendingOrder);
    // The narrow columns are as wide as their titles, whatever the language.
    for (int c : {int(Model::Edit), int(Model::Edited)})
        header->resizeSection(c,
                              std::max(44,
                                       header->fontMetrics().horizontalAdvance(
                                           m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString())
                                           + 24));
    // The file name column also gives up or takes the width when the thumbnail column changes, see
    // updateTableRowHeight.
    header->resizeSection(Model::FileName, 240);
    // The sample text has the shape of an EXIF date, so a full date and time fits in whatever font
    // the table uses.
    const int dateWidth = m_tableView->fontMetrics().horizontalAdvance(QStringLiteral("0000:00:00 00:00:00")) + 24;
    for (int c = Model::DateTimeOriginal; c <= Model::DateTime; ++c)
        header->resizeSection(c, dateWidth);
    header->resizeSection(Model::Camera, 160);
    // Any column but the thumbnails and the file name can be hidden from the
    // header's menu; the header's saved state keeps the choice.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& point) {
        QMenu menu;
        for (int c = Model::Edit; c < Model::ColumnCount; ++c) {
            if (c == Model::FileName)
                continue;
            QAction* shown = menu.addAction(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
            shown->setCheckable(true);
            // The check mark is set before the signal is connected, otherwise opening the menu
            // would already hide or show columns and store the layout.
            shown->setChecked(!header->isSectionHidden(c));
            connect(shown, &QAction::toggled, this, [this, header, c](bool on) {
                header->setSectionHidden(c, !on);
                saveTableLayout();
            });
        }
        menu.exec(header->mapToGlobal(point));
    });
    column->addWidget(m_tableView, 1);

    m_pathLabel = new QLabel;
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without this a long path would give the label a large minimum width and keep the window from
    // being made narrower.
    m_pathLabel->setMinimumWidth(1);
    column->addWidget(m_pathLabel);
    win->setCentralWidget(content);

    // The row height comes first so that the table has valid sizes when no layout is stored.
    // Restoring comes before the header's signals are connected: the sizes set while restoring
    // would otherwise each be saved again, some of them half restored.
    updateTableRowHeight();
    restoreTableLayout();
    connect(header, &QHeaderView::sectionClicked, this, &MultiPhotoWindow::sortByColumn);
    connect(header, &QHeaderView::sectionResized, this, &MultiPhotoWindow::saveTableLayout);
    connect(header, &QHeaderView::sectionMoved, this, &MultiPhotoWindow::saveTableLayout);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MultiPhotoWindow::tableViewSelectionDidChange);
    connect(m_tableView, &PhotoTableView::visibleRowsChanged, m_model, &PhotoTableModel::keepThumbnailRequestsForRows);
    connect(m_tableView, &PhotoTableView::showImageWindow, this, &Document::showImageWindow);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        // The row under the pointer is kept in a member because the menu's action runs
        // restoreSelectedFiles, which asks documentsByRightClick again. Below the last row rowAt
        // gives -1, and the menu then works on the selection.
        m_clickedRow = m_tableView->rowAt(point.y());
        QMenu menu;
        bool clicked = false;
        documentsByRightClick(&clicked);
        QAction* restore = menu.addAction(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
        const ItemList targets = documentsByRightClick(nullptr);
        restore->setEnabled(
            std::any_of(targets.begin(), targets.end(), [](const ItemRef& item) { return item->isEdited(); }));
        connect(restore, &QAction::triggered, this, &MultiPhotoWindow::restoreSelectedFiles);
        menu.exec(m_tableView->viewport()->mapToGlobal(point));
        // exec returns after the chosen action has run, so the row can be forgotten here. If it
        // stayed set, a later restore from the menu bar could still go to the clicked photo
        // instead of the selection.
        m_clickedRow = -1;
    });
    // The fields were made with the empty range 0 to 0; this gives them the real limits of the
    // starting mode and their first text.
    changeNumberFormatter(m_actionMode);
    validateApplyButton();
}

// Builds the row of mode, number fields and Apply, and below it the choice of dates to change and
// the warning. It only creates and connects; the ranges and texts of the fields are set afterwards
// by changeNumberFormatter.
QWidget* MultiPhotoWindow::makePanel()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 4);
    grid->setHorizontalSpacing(8);

    m_modePopUp = new QComboBox;
    m_modePopUp->addItem(tr("Backward"), 0);
    m_modePopUp->addItem(tr("Forward"), 1);
    m_modePopUp->addItem(tr("Set Time"), 2);
    // The entry is looked up by its data and not by its position, so the order of the entries can
    // change without breaking the link to ActionMode.
    m_modePopUp->setCurrentIndex(m_modePopUp->findData(int(m_actionMode)));
    m_modePopUp->setToolTip(tr("Shift the dates backward or forward, or set them to one date and time"));
    connect(m_modePopUp, &QComboBox::activated, this,
            [this](int index) { changeActionMode(m_modePopUp->itemData(index).toInt()); });
    grid->addWidget(m_modePopUp, 1, 0);

    const QString titles[] = {tr("Year"), tr("Month"), tr("Day"), tr("Hour"), tr("Minute"), tr("Second")};
    // Pointers to the members, so one loop can create the six fields and store each in its own
    // member. Titles, members and digits must stay in the same order, from year to second.
    QLineEdit** outlets[] = {&m_yearField, &m_monthField, &m_dayField, &m_hourField, &m_minuteField, &m_secondField};
    const int digits[] = {4, 5, 7, 5, 5, 5};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(titles[i]);
        auto* field = new QLineEdit;
        *outlets[i] = field;
        label->setBuddy(field);
        field->setAlignment(Qt::AlignRight);
        field->setValidator(new IntegerFieldValidator(0, 0, field));
        // Room for two digits more than listed plus a margin: the year field is six zeros wide
        // plus 12 pixels.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(digits[i] + 2, QLatin1Char('0'))) + 12);
        grid->addWidget(label, 0, i + 1);
        grid->addWidget(field, 1, i + 1);
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        // The end of editing is the focus leaving the field, or Return: the
        // line edit's own signals stay silent while the text is unfinished.
        field->installEventFilter(this);
    }
    m_applyButton = new QPushButton(tr("Apply"));
    m_applyButton->setAutoDefault(false);
    connect(m_applyButton, &QPushButton::clicked, this, &MultiPhotoWindow::applyToAllFiles);
    grid->addWidget(m_applyButton, 1, 7);
    grid->setColumnStretch(8, 1);

    auto* targets = new QHBoxLayout;
    targets->addWidget(new QLabel(tr("Change:")));
    m_originalCheck = new QCheckBox(tr("Original"));
    m_digitizedCheck = new QCheckBox(tr("Digitized"));
    m_editedCheck = new QCheckBox(tr("Edited Date"));
    m_originalCheck->setToolTip(QStringLiteral("DateTimeOriginal"));
    m_digitizedCheck->setToolTip(QStringLiteral("DateTimeDigitized"));
    m_editedCheck->setToolTip(QStringLiteral("DateTime"));
    for (QCheckBox* check : {m_originalCheck, m_digitizedCheck, m_editedCheck}) {
        // Checked before connecting, because the slot ends in validateApplyButton, which uses the
        // warning icon and text that are created further down.
        check->setChecked(true);
        connect(check, &QCheckBox::toggled, this, &MultiPhotoWindow::selectTarget);
        targets->addWidget(check);
    }
    targets->addSpacing(16);
    m_alertIcon = new QLabel;
    m_alertIcon->setPixmap(cautionImage().pixmap(16, 16));
    m_alertText = new QLabel(tr("Some dates would leave the range 0001-01-01 to 9999-12-31."));
    targets->addWidget(m_alertIcon);
    targets->addWidget(m_alertText);
    targets->addStretch();
    grid->addLayout(targets, 2, 0, 1, 9);
    // The warning keeps its place, so the table does not jump when it shows.
    for (QWidget* w : {static_cast<QWidget*>(m_alertIcon), static_cast<QWidget*>(m_alertText)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    return panel;
}

void MultiPhotoWindow::setImageFiles(const LoadProgressDialog::ImageFiles& imageFiles)
{
    ItemList items;
    items.reserve(imageFiles.size());
    for (const auto& photo : imageFiles)
        items.push_back(std::make_shared<PhotoItem>(photo));
    setItemDocuments(std::move(items));
}

// Takes over a new list of photos. The swap happens inside resetRows, so the model can announce
// the reset around it and views never see rows of the old list with the contents of the new one.
// sortTableView also passes the list to the engine, so it must run before checkDateChanged, which
// asks the engine about these photos.
void MultiPhotoWindow::setItemDocuments(ItemList items)
{
    for (const ItemRef& item : items)
        item->imageFile()->setOwnerDocument(this);
    m_model->resetRows([&] { m_itemDocuments = std::move(items); });
    sortTableView();
    checkDateChanged();
}

void MultiPhotoWindow::afterLoadMultipleFileDocs()
{
    window()->show();
    window()->raise();
    window()->activateWindow();
    // Loading alone may not change the selection, so the title is set here; with nothing selected
    // it names the first photo.
    updateFilePathAndWindowTitle();
    m_yearField->setFocus();
}

// ---- queries

QStringList MultiPhotoWindow::filePaths() const
{
    QStringList paths;
    paths.reserve(qsizetype(m_itemDocuments.size()));
    for (const ItemRef& item : m_itemDocuments)
        paths << item->filePath();
    return paths;
}

ImageFile* MultiPhotoWindow::selectedImageFile() const
{
    const ItemRef item = selectedDocument();
    return item ? item->imageFile().get() : nullptr;
}

// Gives the topmost selected photo, which need not be the one with the keyboard focus, or null
// when nothing is selected.
MultiPhotoWindow::ItemRef MultiPhotoWindow::selectedDocument() const
{
    const ItemList selected = selectedDocuments();
    return selected.empty() ? nullptr : selected.front();
}

// Returns the selected photos from top to bottom. The selection model promises no order of its
// rows, and callers treat the first entry as the photo to show, so the rows are sorted here.
MultiPhotoWindow::ItemList MultiPhotoWindow::selectedDocuments() const
{
    ItemList selected;
    QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows) {
        // A row past the end is left out instead of being read from the list.
        if (index.row() < int(m_itemDocuments.size()))
            selected.push_back(m_itemDocuments[size_t(index.row())]);
    }
    return selected;
}

bool MultiPhotoWindow::hasEditedFile() const
{
    return m_engine.hasEditedFile();
}

bool MultiPhotoWindow::hasEditedFileSelected() const
{
    const ItemList selected = selectedDocuments();
    return std::any_of(selected.begin(), selected.end(), [](const ItemRef& item) { return item->isEdited(); });
}

unsigned MultiPhotoWindow::editedFileCount() const
{
    return unsigned(m_engine.editedFileCount());
}

// Searches by address from the top and gives -1 for an item that is not in the list. Callers must
// test for -1 before using the result as an index. The result holds only until the next sort.
int MultiPhotoWindow::rowOfItem(const PhotoItem* item) const
{
    for (size_t row = 0; row < m_itemDocuments.size(); ++row) {
        if (m_itemDocuments[row].get() == item)
            return int(row);
    }
    return -1;
}

// Writes the question asked before closing. One edited photo is named, for example by its bare
// name without the folder, and several are only counted. With no edited photo both texts come out
// empty. Either pointer may be null when the caller does not want that text.
void MultiPhotoWindow::closeAlertTitle(QString* title, QString* message) const
{
    QString t, m;
    const unsigned edited = editedFileCount();
    if (edited == 1) {
        // The search must succeed because the engine counted one edited photo in the same list;
        // sortTableView keeps the two lists equal.
        const auto it = std::find_if(m_itemDocuments.begin(), m_itemDocuments.end(),
                                     [](const ItemRef& item) { return item->isEdited(); });
        t = LocalizedFormat("chronoscribe::Document",
                            "The document has unsaved changes. Do you want to save the changes before closing?",
                            "Do you want to save the changes made to \u201C%1\u201D?")
                .arg(QFileInfo((*it)->filePath()).fileName());
    } else if (edited > 1) {
        t = LocalizedFormat(
                "chronoscribe::Document",
                "There are multiple documents with unsaved changes. Do you want to save them before closing?",
                "There are %1 photos with unsaved changes. Do you want to save them before closing?")
                .arg(edited);
    }
    if (edited > 0)
        m = QCoreApplication::translate("chronoscribe::Document", "Your changes will be lost if you don't save them.");
    if (title)
        *title = t;
    if (message)
        *message = m;
}

// ---- the panel

QList<QLineEdit*> MultiPhotoWindow::fields() const
{
    return {m_yearField, m_monthField, m_dayField, m_hourField, m_minuteField, m_secondField};
}

// Reads the six numbers as the engine wants them. An empty or unreadable text counts as 0 and
// larger numbers are cut to the 32-bit maximum, so the cast cannot wrap around. Since 0 can also
// be a typed value, checkDateChanged asks anyFieldEmpty separately.
DateValues MultiPhotoWindow::fieldValues() const
{
    auto value = [](const QLineEdit* field) {
        return int32_t(std::clamp<qint64>(field->text().toLongLong(), 0, INT32_MAX));
    };
    return {value(m_yearField), value(m_monthField),  value(m_dayField),
            value(m_hourField), value(m_minuteField), value(m_secondField)};
}

bool MultiPhotoWindow::anyFieldEmpty() const
{
    const QList<QLineEdit*> all = fields();
    return std::any_of(all.begin(), all.end(), [](const QLineEdit* field) { return field->text().isEmpty(); });
}

// The boxes stand in the order of the date numbers in Dates, so the position in the array is the
// number of the date. A box in the wrong place would change another date than its label says.
int MultiPhotoWindow::editTargetMask() const
{
    const QCheckBox* checks[Dates::Count] = {m_originalCheck, m_digitizedCheck, m_editedCheck};
    return Dates::maskOf([&checks](int date) { return checks[date]->isChecked(); });
}

// Puts a shift back to zero. setText does not send textEdited, so no check runs by itself: a
// caller that has photos loaded must call checkDateChanged afterwards to bring m_applyState in
// line with the button.
void MultiPhotoWindow::clearChangeByTimeIntervalFields()
{
    for (QLineEdit* field : fields())
        field->setText(QStringLiteral("0"));
    m_applyButton->setEnabled(false);
}

// Sets the limits and the starting texts for a mode. A shift starts from zeros and allows large
// amounts, while a set time starts from the present moment and allows only parts of a real date.
// It does not change m_actionMode; changeActionMode does that afterwards.
void MultiPhotoWindow::changeNumberFormatter(ActionMode mode)
{
    auto setRange = [](QLineEdit* field, qint64 minimum, qint64 maximum) {
        // QLineEdit hands out its validator as const, but makePanel created it as an
        // IntegerFieldValidator, so both casts fit. They would not if a field were given another
        // kind of validator.
        static_cast<IntegerFieldValidator*>(const_cast<QValidator*>(field->validator()))->setRange(minimum, maximum);
    };
    if (mode != ActionMode::SetTime) {
        // One limit serves the month, hour, minute and second fields; years and days have limits
        // of their own.
        const qint64 months = SharedFormats::maximumAmount(SharedFormats::monthFormat());
        setRange(m_yearField, 0, SharedFormats::maximumAmount(SharedFormats::yearFormat()));
        setRange(m_dayField, 0, SharedFormats::maximumAmount(SharedFormats::dayFormat()));
        for (QLineEdit* field : {m_monthField, m_hourField, m_minuteField, m_secondField})
            setRange(field, 0, months);
        clearChangeByTimeIntervalFields();
        return;
    }
    // The clock is read once, so date and time belong together even when midnight passes between
    // the two uses.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    const int values[] = {today.year(), today.month(), today.day(), time.hour(), time.minute(), time.second()};
    const QList<QLineEdit*> all = fields();
    for (int i = 0; i < 6; ++i)
        all[i]->setText(QString::number(values[i]));
    setRange(m_yearField, 1, 9999);
    setRange(m_monthField, 1, 12);
    setRange(m_hourField, 0, 23);
    setRange(m_minuteField, 0, 59);
    setRange(m_secondField, 0, 59);
    // The last day depends on the year and month, so this must come after those fields have been
    // filled.
    setDayMaximum();
}

// Fits the upper limit of the day to the typed year and month, and lowers the day if it is now too
// large. With 2024 and month 2 the limit is 29, so a day of 31 becomes 29 and m_day follows. The
// day is never raised again: going on to month 3 leaves 29.
void MultiPhotoWindow::setDayMaximum()
{
    const qint64 year = m_yearField->text().toLongLong();
    const qint64 month = m_monthField->text().toLongLong();
    // While the year or month is empty or 0 there is no month to ask about, so the day may go up
    // to 31 until the typing goes on.
    const int days = year >= 1 && month >= 1 ? daysInMonth(quint32(year), quint32(month)) : 31;
    static_cast<IntegerFieldValidator*>(const_cast<QValidator*>(m_dayField->validator()))->setRange(1, days);
    if (m_dayField->text().toLongLong() > days) {
        m_dayField->setText(QString::number(days));
        m_day = unsigned(days);
    }
}

// Switches between backward, forward and set time. A tag outside 0 to 2 is moved to the nearest
// mode. Choosing the present mode again does nothing, so typed numbers are not lost.
void MultiPhotoWindow::changeActionMode(int tag)
{
    const auto mode = ActionMode(std::clamp(tag, 0, 2));
    if (mode == m_actionMode)
        return;
    // Fields are refilled only when entering or leaving set time. Between backward and forward the
    // same amounts make sense, so 3 days backward becomes 3 days forward without typing again.
    if (m_actionMode == ActionMode::SetTime) {
        changeNumberFormatter(mode);
    } else if (mode == ActionMode::SetTime) {
        changeNumberFormatter(mode);
        // These are the values controlTextDidEndEditing falls back to, so they must match the date
        // just put into the fields.
        m_year = m_yearField->text().toUInt();
        m_month = m_monthField->text().toUInt();
        m_day = m_dayField->text().toUInt();
    }
    m_actionMode = mode;
    // setCurrentIndex does not send activated, so this does not call back into changeActionMode.
    // It matters when the mode was changed from somewhere other than the pop-up.
    m_modePopUp->setCurrentIndex(m_modePopUp->findData(int(mode)));
    checkDateChanged();
}

void MultiPhotoWindow::selectTarget()
{
    checkDateChanged();
}

// Lets the engine judge the present input and keeps its answer in m_applyState, which the button,
// the warning and applyToAllFiles use. It must run after each change of mode, fields, chosen dates
// or photos; otherwise Apply would act on an outdated answer.
void MultiPhotoWindow::checkDateChanged()
{
    m_applyState = m_engine.checkDateChanged(m_actionMode, fieldValues(), editTargetMask(), !anyFieldEmpty());
    if (m_applyState.beep)
        QApplication::beep();
    validateApplyButton();
}

void MultiPhotoWindow::validateApplyButton()
{
    m_applyButton->setEnabled(m_applyState.applyEnabled);
    m_alertIcon->setVisible(m_applyState.warningVisible);
    m_alertText->setVisible(m_applyState.warningVisible);
}

// Runs for typing only, since textEdited is not sent for texts set by the program. A new year or
// month first moves the limit of the day, so the check already sees the corrected day.
void MultiPhotoWindow::controlTextDidChange(QLineEdit* field)
{
    if (m_actionMode == ActionMode::SetTime) {
        if (field == m_yearField || field == m_monthField)
            setDayMaximum();
    }
    checkDateChanged();
}

// Completes a date field in set time mode. An empty text or one below the minimum, such as month
// 0, is replaced with a beep by the last good value; otherwise the typed value becomes the last
// good one. Shift amounts and the time fields are left as typed, because nothing is remembered for
// them.
void MultiPhotoWindow::controlTextDidEndEditing(QLineEdit* field)
{
    if (m_actionMode != ActionMode::SetTime || !(field == m_yearField || field == m_monthField || field == m_dayField))
        return;
    unsigned* last = field == m_yearField ? &m_year : field == m_monthField ? &m_month : &m_day;
    const auto* validator = static_cast<const IntegerFieldValidator*>(field->validator());
    const qint64 value = field->text().toLongLong();
    if (field->text().isEmpty() || value < validator->minimum()) {
        QApplication::beep();
        field->setText(QString::number(*last));
    } else {
        *last = unsigned(value);
    }
    // Needed after a fallback too: while the month was empty the limit was 31, and with the old
    // month back it may be lower.
    if (field != m_dayField)
        setDayMaximum();
    checkDateChanged();
}

// Changes the checked dates of the photos as the panel says. An open cell editor and a field still
// being typed in are finished first, since either can change what is applied. Only then is
// m_applyState read, because finishing a field checks the input anew.
void MultiPhotoWindow::applyToAllFiles()
{
    if (m_saving)
        return;
    m_tableView->endEditing();
    if (QWidget* focused = QApplication::focusWidget()) {
        if (auto* field = qobject_cast<QLineEdit*>(focused); field && fields().contains(field))
            controlTextDidEndEditing(field);
    }
    if (!m_applyState.applyEnabled)
        return;
    std::vector<ItemDate> skipped;
    const bool changed = m_engine.applyToAllFiles(m_actionMode, fieldValues(), editTargetMask(), &skipped);
    // A shift adds up, so its amounts go back to zero and a second press cannot move the dates
    // twice by mistake. A set time gives the same result again, so its fields keep their values.
    if (changed && m_actionMode != ActionMode::SetTime) {
        clearChangeByTimeIntervalFields();
        checkDateChanged();
    }
    if (!skipped.empty())
        showSkippedDates(skipped);
    m_yearField->setFocus();
    m_yearField->selectAll();
}

// A shift never moves a text that is no real date; the user is told which
// were left, so that none is taken for shifted.
void MultiPhotoWindow::showSkippedDates(const std::vector<ItemDate>& skipped)
{
    constexpr size_t listed = 10;
    QString list;
    for (size_t i = 0; i < skipped.size(); ++i) {
        // With 10 skipped dates all are listed and no dots follow; with 11 or more the first 10
        // are listed and the dots stand for the rest.
        if (i == listed) {
            list += QLatin1String("\n..........");
            break;
        }
        const ItemDate& date = skipped[i];
        list += QStringLiteral("\n%1: %2 %3")
                    .arg(QFileInfo(date.item->filePath()).fileName(),
                         QLatin1String(Dates::targets[size_t(date.date)].column), date.item->dateString(date.date));
    }
    QMessageBox alert(QMessageBox::Warning, QString(), tr("These dates are no valid dates and were left as they are."),
                      QMessageBox::Ok, window());
    // Each entry begins with a line break, so the first character is dropped.
    alert.setInformativeText(list.mid(1));
    alert.exec();
}

// ---- the table

void MultiPhotoWindow::setEditTarget(int row, bool on)
{
    if (m_saving || row < 0 || row >= int(m_itemDocuments.size()))
        return;
    const ItemRef& item = m_itemDocuments[size_t(row)];
    // A photo without any dates has nothing to change and stays unchecked.
    if (item->noDateTimes())
        return;
    item->setEdit(on);
    // The row is drawn again before sorting, because the check mark can be a sort key and the
    // photo may then stand in another row.
    m_model->reloadRow(row);
    sortTableView();
}

void MultiPhotoWindow::setEditStateOfFiles(bool on, bool selectedOnly)
{
    if (m_saving)
        return;
    const ItemList items = selectedOnly ? selectedDocuments() : m_itemDocuments;
    // Switching on passes over photos without dates by unchecking them, switching off applies to
    // all, so the rule of setEditTarget also holds here.
    for (const ItemRef& item : items)
        item->setEdit(on && !item->noDateTimes());
    m_model->reloadAll();
    sortTableView();
}

void MultiPhotoWindow::checkFromSelection(bool sameCamera)
{
    if (m_saving)
        return;
    // Both ways get the whole list besides the selection, because marks outside the selection are
    // to change too.
    if (sameCamera)
        ClockBatch::checkSameCamera(m_itemDocuments, selectedDocuments());
    else
        ClockBatch::checkOnly(m_itemDocuments, selectedDocuments());
    m_model->reloadAll();
    sortTableView();
}

ClockDialog* MultiPhotoWindow::clockDialog() const
{
    return qobject_cast<ClockDialog*>(m_clockDialog.data());
}

// Opens one of the three clock dialogs for the checked photos, at most one at a time. It does
// nothing without checked photos, or without a selected reference photo for the command that needs
// one. The dialog works out the change, and this window applies it only once the dialog is
// accepted.
void MultiPhotoWindow::showClockDialog(MenuCommand command)
{
    if (m_saving || m_clockDialog)
        return;
    m_tableView->endEditing();
    const ItemList checked = m_engine.editTargetDocuments();
    const ItemRef selected = selectedDocument();
    if (checked.empty() || (command == MenuCommand::SynchroniseWithReference && !selected))
        return;
    // Zone names show the offset they had when the first checked photo was taken.
    const QString at = checked.front()->dateTimeOriginalString().left(19);
    ClockDialog* dialog = nullptr;
    if (command == MenuCommand::SynchroniseWithReference)
        dialog = new ReferenceSyncDialog(window(), m_engine, editTargetMask(), selected);
    else if (command == MenuCommand::ChangeTimeZone)
        dialog = new TimeZoneDialog(window(), m_engine, editTargetMask(), at);
    else
        dialog = new GpsSyncDialog(window(), m_engine, editTargetMask(), at);
    // The dialog deletes itself when closed, and open returns at once, so the result is taken in
    // the accepted handler, while the dialog still exists.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setPhotos(checked);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Skipped dates are reported even when no date was changed, so the user learns why nothing
        // happened.
        if (!m_saving && !dialog->change().isEmpty())
            m_engine.applyBatchChange(dialog->change());
        if (!dialog->change().skipped.empty())
            showSkippedDates(dialog->change().skipped);
    });
    m_clockDialog = dialog;
    dialog->open();
}

// Takes a date typed into a cell. While saving, or when the engine rejects the text, the row is
// drawn again so that the cell shows the item's date and not what was typed.
void MultiPhotoWindow::typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld)
{
    if (row < 0 || row >= int(m_itemDocuments.size()))
        return;
    // Held by value: the engine's signal can sort the list during the call, and a reference into
    // it would then name another photo.
    const ItemRef item = m_itemDocuments[size_t(row)];
    if (m_saving) {
        m_model->reloadRow(row);
        return;
    }
    const auto result = m_engine.changeTypedDate(item, date, typed, shiftHeld);
    if (result == TypedDateResult::Rejected) {
        QApplication::beep();
        m_model->reloadRow(row);
    }
}

// Decides what the restore commands work on. A right click on an unselected row means that photo
// alone; a click on a selected row, or no click at all, means the whole selection. With rows 2 and
// 3 selected, a click on row 5 gives only row 5, and a click on row 3 gives both.
MultiPhotoWindow::ItemList MultiPhotoWindow::documentsByRightClick(bool* clicked) const
{
    const bool outside = m_clickedRow >= 0 && m_clickedRow < int(m_itemDocuments.size())
        && !m_tableView->selectionModel()->isRowSelected(m_clickedRow, {});
    if (clicked)
        *clicked = outside;
    if (outside)
        return {m_itemDocuments[size_t(m_clickedRow)]};
    return selectedDocuments();
}

void MultiPhotoWindow::restoreSelectedFiles()
{
    if (m_saving)
        return;
    m_tableView->endEditing();
    const ItemList items = documentsByRightClick(nullptr);
    if (!items.empty())
        m_engine.restoreDocuments(items);
}

void MultiPhotoWindow::restoreAllFiles()
{
    if (m_saving)
        return;
    m_tableView->endEditing();
    if (!m_itemDocuments.empty())
        m_engine.restoreDocuments(m_itemDocuments);
}

// Makes the clicked column the main sort key and keeps the earlier ones as tie breakers. Starting
// from file name, a click on DateTime sorts by DateTime and then by name; a second click turns
// DateTime to descending. Any column other than the front one starts ascending, even if it was
// descending before.
void MultiPhotoWindow::sortByColumn(int column)
{
    if (column == Model::Thumbnail) {
        // The thumbnail column has no order; keep showing the current one.
        const SortDescriptor& front = m_sortDescriptors.front();
        m_tableView->horizontalHeader()->setSortIndicator(front.column,
                                                          front.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        return;
    }
    auto it = std::find_if(m_sortDescriptors.begin(), m_sortDescriptors.end(),
                           [column](const SortDescriptor& d) { return d.column == column; });
    SortDescriptor descriptor = it != m_sortDescriptors.end() ? *it : SortDescriptor{column, true};
    if (it == m_sortDescriptors.begin())
        descriptor.ascending = !descriptor.ascending;
    else
        descriptor.ascending = true;
    // The old entry goes first, so a column is in the list at most once and the list cannot grow
    // with each click. The iterator is not valid after this.
    if (it != m_sortDescriptors.end())
        m_sortDescriptors.erase(it);
    m_sortDescriptors.insert(m_sortDescriptors.begin(), descriptor);
    m_tableView->horizontalHeader()->setSortIndicator(column,
                                                      descriptor.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    sortTableView();
    updatePathField();
    saveTableLayout();
}

// Sorts the photos by all sort columns and is the one place that gives the engine the new order.
// Rows change their meaning here, so selection and current cell are remembered as items before the
// sort and looked up again after it. Row numbers taken before this call must not be used
// afterwards.
void MultiPhotoWindow::sortTableView()
{
    struct Key {
        PhotoItem::Comparison comparison;
        bool ascending;
    };
    std::vector<Key> keys;
    for (const SortDescriptor& d : m_sortDescriptors) {
        // A column without a comparison adds no key, and the next column decides.
        if (const auto comparison = PhotoItem::comparisonForColumn(Model::identifier(d.column)))
            keys.push_back({comparison, d.ascending});
    }
    const auto less = [&keys](const ItemRef& a, const ItemRef& b) {
        for (const Key& key : keys) {
            const std::weak_ordering order = ((*a).*key.comparison)(*b);
            if (order != std::weak_ordering::equivalent)
                return key.ascending ? order == std::weak_ordering::less : order == std::weak_ordering::greater;
        }
        // Equal in all keys means not less, as the sort requires. The stable sort then leaves such
        // photos in the order they had.
        return false;
    };
    const ItemList selected = m_tableView->selectionModel() ? selectedDocuments() : ItemList();
    const int currentRow = m_tableView->currentIndex().row();
    const ItemRef current = currentRow >= 0 && currentRow < int(m_itemDocuments.size())
        ? m_itemDocuments[size_t(currentRow)]
        : nullptr;
    emit m_model->layoutAboutToBeChanged();
    std::stable_sort(m_itemDocuments.begin(), m_itemDocuments.end(), less);
    m_engine.setItems(m_itemDocuments);
    emit m_model->layoutChanged();
    m_model->reloadAll();
    // NoUpdate moves only the current cell; otherwise this would change the selection before it is
    // put back below.
    if (current)
        m_tableView->selectionModel()->setCurrentIndex(m_model->index(rowOfItem(current.get()), Model::FileName),
                                                       QItemSelectionModel::NoUpdate);
    selectItems(selected, true);
}

// Selects exactly these photos and leaves out any that are no longer in the table. The ranges
// cover all columns, because selectedRows reports a row only when it is selected across its full
// width. One select call for the whole selection replaces the old one at once and spares listeners
// the steps between.
void MultiPhotoWindow::selectItems(const ItemList& items, bool scroll)
{
    QItemSelection selection;
    for (const ItemRef& item : items) {
        const int row = rowOfItem(item.get());
        if (row >= 0)
            selection.select(m_model->index(row, 0), m_model->index(row, Model::ColumnCount - 1));
    }
    m_tableView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (scroll && !items.empty()) {
        const int row = rowOfItem(items.front().get());
        if (row >= 0)
            m_tableView->scrollTo(m_model->index(row, Model::FileName));
    }
}

// Applies the stored list size to the rows and the thumbnail column. The file name column takes up
// the difference, so the other columns stay where they are: when thumbnails grow from 48 to 78
// pixels, a name column of 240 shrinks to 210. It never goes below 60.
void MultiPhotoWindow::updateTableRowHeight()
{
    const int height = rowHeightForListSize(AppSettings::standardUserDefaults().integerForKey(TableRowHeightKey));
    // A style may bring a larger minimum of its own, which would stretch the 18 pixel rows.
    m_tableView->verticalHeader()->setMinimumSectionSize(std::min(height, 18));
    m_tableView->verticalHeader()->setDefaultSectionSize(height);
    QHeaderView* header = m_tableView->horizontalHeader();
    const int width = std::max(48, height);
    const int old = header->sectionSize(Model::Thumbnail);
    header->resizeSection(Model::Thumbnail, width);
    header->resizeSection(Model::FileName, std::max(60, header->sectionSize(Model::FileName) - (width - old)));
    m_tableView->viewport()->update();
}

void MultiPhotoWindow::listSizeDidChange()
{
    updateTableRowHeight();
    const ItemList selected = selectedDocuments();
    if (!selected.empty())
        m_tableView->scrollTo(m_model->index(rowOfItem(selected.front().get()), Model::FileName));
}

// The header's state holds widths, order, hidden columns and the sort indicator together, so one
// value restores them all.
void MultiPhotoWindow::saveTableLayout()
{
    AppSettings::standardUserDefaults().setObject(m_tableView->horizontalHeader()->saveState(), TableLayoutKey);
}

// Puts the stored header back and makes the sort list agree with its indicator. It sorts nothing
// itself, because no photos are loaded yet when buildWidgets calls it; setItemDocuments sorts
// later with this order.
void MultiPhotoWindow::restoreTableLayout()
{
    const QByteArray state = AppSettings::standardUserDefaults().objectForKey(TableLayoutKey).toByteArray();
    QHeaderView* header = m_tableView->horizontalHeader();
    if (state.isEmpty() || !header->restoreState(state))
        return;
    // The thumbnail column follows the list size, not the stored width.
    updateTableRowHeight();
    const int column = header->sortIndicatorSection();
    // Also catches -1 and the thumbnails, neither of which can be sorted by.
    if (column <= Model::Thumbnail || column >= Model::ColumnCount)
        return;
    auto it = std::find_if(m_sortDescriptors.begin(), m_sortDescriptors.end(),
                           [column](const SortDescriptor& d) { return d.column == column; });
    if (it == m_sortDescriptors.end())
        return;
    SortDescriptor descriptor{column, header->sortIndicatorOrder() == Qt::AscendingOrder};
    m_sortDescriptors.erase(it);
    m_sortDescriptors.insert(m_sortDescriptors.begin(), descriptor);
}

void MultiPhotoWindow::tableViewSelectionDidChange()
{
    updatePathField();
    updateFilePathAndWindowTitle();
    // Only the main window tells the rest of the program which photo is current, so a selection
    // changing in a window behind it does not take over.
    if (window()->isMainWindow())
        emit AppNotifier::defaultCenter().imageFileDidChange(selectedImageFile());
    if (auto* menu = window()->findChild<MainMenu*>())
        menu->validate();
}

void MultiPhotoWindow::updatePathField()
{
    const ItemRef item = selectedDocument();
    const QString path = item ? item->filePath() : QString();
    m_pathLabel->setToolTip(path);
    // The label can still be very narrow before the first layout, so the text gets at least 100
    // pixels.
    m_pathLabel->setText(
        m_pathLabel->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(100, m_pathLabel->width())));
}

// Names the window after the topmost selected photo, or the first photo if none is selected. With
// two or more photos the number is added, so a.jpg among three photos gives "a.jpg (3 photos)" in
// English.
void MultiPhotoWindow::updateFilePathAndWindowTitle()
{
    ItemRef reference = selectedDocument();
    if (!reference && !m_itemDocuments.empty())
        reference = m_itemDocuments.front();
    if (reference) {
        const QString name = titleName(reference->filePath(), m_model->isReadOnly(rowOfItem(reference.get())));
        QString title = name;
        if (m_itemDocuments.size() >= 2)
            title = LocalizedFormat("chronoscribe::MultiPhotoWindow", "LocalST_ImagesWindowTitle", "%1 (%2 photos)")
                        .arg(name)
                        .arg(m_itemDocuments.size());
        window()->setWindowFilePath(reference->filePath());
        // Qt replaces this placeholder with its mark for unsaved changes and needs it in the title
        // for setWindowModified to show there.
        window()->setWindowTitle(title + QStringLiteral("[*]"));
    }
    updateEditedMark();
}

// The mark stands for edits in the selected photos, like the Save command, so it can go out while
// other photos still have unsaved dates.
void MultiPhotoWindow::updateEditedMark()
{
    window()->setWindowModified(hasEditedFileSelected());
    if (auto* menu = window()->findChild<MainMenu*>())
        menu->validate();
}

// ---- menus

bool MultiPhotoWindow::validateMenuItem(QAction* item)
{
    const auto command = MenuCommand(item->property("chsCommand").toInt());
    // While saving, no command of this window is offered, whatever the selection.
    if (m_saving)
        return false;
    switch (command) {
    case MenuCommand::SaveDocument:
        return hasEditedFileSelected();
    case MenuCommand::SaveAllDocuments:
        return hasEditedFile();
    case MenuCommand::SaveDocumentAs:
        return false;
    case MenuCommand::SetEditStateOnAllFiles:
    case MenuCommand::SetEditStateOffAllFiles:
        return true;
    case MenuCommand::SetEditStateOnSelectedFiles:
    case MenuCommand::SetEditStateOffSelectedFiles:
        return m_tableView->selectionModel()->hasSelection();
    case MenuCommand::RestoreSelectedFiles: {
        bool clicked = false;
        const ItemList targets = documentsByRightClick(&clicked);
        // The item renames itself according to what it would restore right now.
        item->setText(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
        return std::any_of(targets.begin(), targets.end(), [](const ItemRef& i) { return i->isEdited(); });
    }
    case MenuCommand::RestoreAllFiles:
        return hasEditedFile();
    case MenuCommand::CheckOnlySelectedFiles:
    case MenuCommand::CheckSameCameraFiles:
        return m_tableView->selectionModel()->hasSelection();
    case MenuCommand::SynchroniseWithReference:
        return selectedDocument() && !m_engine.editTargetDocuments().empty();
    case MenuCommand::ChangeTimeZone:
    case MenuCommand::SynchroniseWithGps:
        return !m_engine.editTargetDocuments().empty();
    case MenuCommand::ChangeListSize:
        item->setChecked(item->property("chsTag").toInt()
                         == AppSettings::standardUserDefaults().integerForKey(TableRowHeightKey));
        return true;
    default:
        return Document::validateMenuItem(item);
    }
}

void MultiPhotoWindow::performCommand(MenuCommand command, QAction* item)
{
    // The save thread reads the items' dates until it ends; an undo or an
    // edit meanwhile would change what it writes.
    if (m_saving && (command == MenuCommand::Undo || command == MenuCommand::Redo))
        return;
    switch (command) {
    case MenuCommand::SaveAllDocuments:
        saveFileAll(true, false, false);
        break;
    case MenuCommand::SetEditStateOnAllFiles:
        setEditStateOfFiles(true, false);
        break;
    case MenuCommand::SetEditStateOffAllFiles:
        setEditStateOfFiles(false, false);
        break;
    case MenuCommand::SetEditStateOnSelectedFiles:
        setEditStateOfFiles(true, true);
        break;
    case MenuCommand::SetEditStateOffSelectedFiles:
        setEditStateOfFiles(false, true);
        break;
    case MenuCommand::RestoreSelectedFiles:
        restoreSelectedFiles();
        break;
    case MenuCommand::RestoreAllFiles:
        restoreAllFiles();
        break;
    case MenuCommand::CheckOnlySelectedFiles:
        checkFromSelection(false);
        break;
    case MenuCommand::CheckSameCameraFiles:
        checkFromSelection(true);
        break;
    case MenuCommand::SynchroniseWithReference:
    case MenuCommand::ChangeTimeZone:
    case MenuCommand::SynchroniseWithGps:
        showClockDialog(command);
        break;
    case MenuCommand::ChangeListSize:
        // Without a menu item to read the size from, the middle size 2 is used.
        AppController::sharedDelegate().changeListSize(item ? item->property("chsTag").toInt() : 2);
        break;
    default:
        Document::performCommand(command, item);
        break;
    }
}

// ---- saving

bool MultiPhotoWindow::saveFileAll(bool all, bool closeAfterSave, bool quitApp)
{
    // Two saves must never run together. The return value tells whether the request was accepted,
    // not whether the photos were written; failures are reported by afterSaving and
    // didFinishSaving.
    if (m_saving)
        return false;
    m_tableView->endEditing();
    const ItemList items = m_engine.itemsToSave(all, selectedDocuments());
    if (items.empty()) {
        // With nothing to write, a requested closing still has to go on, so it takes the same way
        // as after a real save.
        if (closeAfterSave)
            afterSaving(0, {}, closeAfterSave, quitApp);
        return true;
    }
    // Set before any writing starts. The wishes to close and to quit are kept in members because
    // the worker's result arrives in a later event.
    m_saving = true;
    m_closeAfterSave = closeAfterSave;
    m_quitAfterSave = quitApp;
    if (items.size() >= 2) {
        if (!m_saveProgress) {
            m_saveProgress = new QProgressDialog(window());
            m_saveProgress->setWindowModality(Qt::WindowModal);
            m_saveProgress->setCancelButton(nullptr);
            m_saveProgress->setRange(0, 100);
            // The sheet must show at once and must not disappear on reaching 100 percent, since
            // reading the photos again still follows. afterSaving hides it, and it is used again
            // for the next save.
            m_saveProgress->setMinimumDuration(0);
            m_saveProgress->setAutoClose(false);
            m_saveProgress->setAutoReset(false);
            m_saveProgress->setMinimumWidth(460);
            m_saveProgress->setWindowTitle(tr("Saving"));
            m_saveProgress->installEventFilter(this);
        }
        m_saveProgress->setValue(0);
        m_saveProgress->setLabelText(tr("Saving %1 photos...").arg(items.size()));
        m_saveProgress->open();
        saveOnWorkerThread(items);
        return true;
    }
    // One file is saved at once: without a sheet nothing would keep the
    // window's controls from changing the item while a worker writes it.
    const QList<SaveFailure> failures = SaveWorker::doSave(items, DateWriter::Flush::Now);
    afterSaving(1, failures, closeAfterSave, quitApp);
    return true;
}

// Many files are written one after another and flushed together at the end
// (one sync of each filesystem) before any is reported saved: a thousand
// photos then take a fraction of a second instead of a thousand waits for the
// disk. A few files are flushed each on its own, which does not wait for
// whatever else the system is writing to the same disk.
void MultiPhotoWindow::saveOnWorkerThread(const ItemList& items)
{
    // With 31 photos each file is flushed on its own; from 32 on they are flushed together.
    constexpr size_t flushTogetherFrom = 32;
    const DateWriter::Flush flush = items.size() >= flushTogetherFrom ? DateWriter::Flush::ByCaller
                                                                      : DateWriter::Flush::Now;
    // The thread of an earlier save has handed over its result, but it may not have ended
    // completely, so it is waited for before its object is deleted.
    if (m_saveThread) {
        m_saveThread->wait();
        delete m_saveThread;
    }
    m_saveThread = QThread::create([this, items, flush] {
        // The window reads the photos' original dates whenever it draws or
        // sorts, so the written photos are read again on its thread, once the
        // writing is done; the worker only notes which ones were written.
        // Items that name a file written under another of their names take
        // its dates there too.
        auto written = std::make_shared<std::vector<ImageFile*>>();
        // Shared ownership, because these lists are read in the window's thread after the worker's
        // function and its local variables are gone. The lock can stay local, as it is used only
        // while doSave runs.
        auto adopted = std::make_shared<std::vector<std::pair<ItemRef, DateStrings>>>();
        std::mutex writtenLock;
        const auto noteWritten = [&](ImageFile& photo, QString*) {
            std::lock_guard guard(writtenLock);
            written->push_back(&photo);
            return true;
        };
        const auto noteAdopted = [&](const ItemRef& item, const DateStrings& dates) {
            std::lock_guard guard(writtenLock);
            adopted->emplace_back(item, dates);
        };
        const QList<SaveFailure> failures = SaveWorker::doSave(
            items, flush,
            [this](double percent, const QString& path) {
                // Widgets may be touched only in their own thread, so the progress is queued there
                // with copies of its values.
                QMetaObject::invokeMethod(
                    this, [this, percent, path] { updateSavingProgress(percent, path); }, Qt::QueuedConnection);
            },
            noteWritten, noteAdopted);
        QMetaObject::invokeMethod(
            this,
            [this, items, written, adopted, failures] {
                // The taken over dates are set before afterSaving sorts and draws the table, so it
                // already shows them.
                for (const auto& [item, dates] : *adopted)
                    item->setDateStrings(dates);
                afterSaving(int(items.size()), reloadWritten(items, *written, failures), m_closeAfterSave,
                            m_quitAfterSave);
            },
            Qt::QueuedConnection);
    });
    m_saveThread->start();
}

void MultiPhotoWindow::commitEditing()
{
    m_tableView->endEditing();
}

void MultiPhotoWindow::updateSavingProgress(double percent, const QString& path)
{
    if (!m_saveProgress)
        return;
    m_saveProgress->setValue(int(std::lround(percent)));
    m_saveProgress->setLabelText(m_saveProgress->fontMetrics().elidedText(path, Qt::ElideMiddle, 420));
}

// Ends a save of any size in the window's thread. m_saving is cleared first, because the title
// update below validates the menu, and its commands would otherwise stay disabled. The table is
// brought up to date before failures are shown, as their message waits for the user. After that
// the window stays, closes or lets the quit go on.
void MultiPhotoWindow::afterSaving(int count, const QList<SaveFailure>& failures, bool close, bool quit)
{
    m_saving = false;
    if (m_saveProgress && count >= 2) {
        m_saveProgress->hide();
        m_saveProgress->setValue(0);
    }
    m_engine.afterSaving();
    m_model->refreshReadOnly();
    sortTableView();
    m_model->reloadAll();
    if (!failures.isEmpty())
        showSaveFailures(count, failures);
    updateFilePathAndWindowTitle();
    emit didFinishSaving(count, int(failures.size()));
    DocumentController& controller = DocumentController::sharedDocumentController();
    // A window whose photos could not all be saved stays open and stops the
    // quit: closing it would throw away the dates that were not written.
    if (SaveFailureTexts::notSavedCount(failures) > 0 && (close || quit)) {
        // Both pending wishes are taken back, and the controller is told to stop asking the
        // remaining documents.
        setWillCloseDocument(false);
        if (quit)
            controller.reviewChangesAndQuitEnumeration(false);
        return;
    }
    if (close) {
        if (askToSaveAndQuitAppSheet())
            setWillCloseDocument(true);
        else
            this->close();
    }
    // From here on a closed document is not asked for anything: only local values are used, and
    // the selected photo is read only when the window stays.
    if (quit)
        controller.reviewChangesAndQuitEnumeration(true);
    if (!close && !quit)
        emit AppNotifier::defaultCenter().imageFileDidSave(selectedImageFile());
}

// The number of saved photos is the total without those that were not saved: of 5 photos with 2
// not saved, 3 are reported as saved. The failures are not simply subtracted, because a photo can
// be on the list although it was written.
void MultiPhotoWindow::showSaveFailures(int count, const QList<SaveFailure>& failures)
{
    QMessageBox alert(QMessageBox::Critical, QString(), SaveFailureTexts::messageText(failures), QMessageBox::Ok,
                      window());
    alert.setInformativeText(
        SaveFailureTexts::informativeText(count - int(SaveFailureTexts::notSavedCount(failures)), failures));
    alert.exec();
}

bool MultiPhotoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet is the only thing that keeps the window's controls from the
    // items while they are written, so it stays until the save has ended.
    if (watched == m_saveProgress && m_saving) {
        // Ignoring the event refuses the closing, and returning true keeps the dialog from
        // handling it and hiding itself. Escape is held back below for the same reason.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
    }
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && fields().contains(field)) {
        // The event is passed on afterwards, as the line edit needs it to finish its own focus
        // handling.
        if (event->type() == QEvent::FocusOut) {
            controlTextDidEndEditing(field);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return first completes the field, which may correct it and checks it again, so the
            // button's state is up to date when it is asked. The key is then used up and does not
            // reach the line edit or a default button.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                controlTextDidEndEditing(field);
                if (m_applyButton->isEnabled())
                    applyToAllFiles();
                return true;
            }
        }
    }
    return Document::eventFilter(watched, event);
}

// ---- window

void MultiPhotoWindow::windowDidBecomeMain()
{
    // Back from elsewhere, the user may have changed what may be written.
    m_model->refreshReadOnly();
    updateFilePathAndWindowTitle();
    updatePathField();
    Document::windowDidBecomeMain();
}

void MultiPhotoWindow::windowWillClose()
{
    // The photos let go of the document as soon as the window closes, not only when the document
    // is destroyed. The destructor does the same again for a document whose window never closed
    // this way.
    for (const ItemRef& item : m_itemDocuments)
        item->imageFile()->setOwnerDocument(nullptr);
    m_willClose = true;
    m_model->stopThumbnails();
    Document::windowWillClose();
}

} // namespace chronoscribe
