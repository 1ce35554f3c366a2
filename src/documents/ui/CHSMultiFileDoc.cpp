/*
 * Runs the window in which the dates of many photos are changed together, with a panel of six
 * number fields above a table. The list m_itemDocuments gives the row order; _sortTableView
 * reorders it and hands it to m_engine again, so rows and engine agree. Input in the panel goes
 * through _checkDateChanged, which decides whether Apply is possible, while applied and typed
 * dates go to m_engine, whose signals bring the table up to date. Two or more photos are saved on
 * a worker thread, and m_saving turns edits away until afterSaving runs on the window's thread.
 */
#include "CHSMultiFileDoc.h"

#include "CHSAppDelegate.h"
#include "CHSDocumentController.h"
#include "CHSDocumentWindow.h"
#include "CHSLocalizedFormat.h"
#include "CHSMainMenu.h"
#include "CHSMultiFileTableModel.h"
#include "CHSNotificationCenter.h"
#include "CHSSaveFailureTexts.h"
#include "CHSSharedFormats.h"
#include "CHSTableCellView.h"
#include "CHSTableView.h"
#include "CHSUserDefaults.h"
#include "GVDateFunctions.h"
#include "GVIntegerFieldValidator.h"
#include "GVSymbolImages.h"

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

namespace {
using Model = CHSMultiFileTableModel;

// The order the list is first sorted in, each column ascending.
const std::vector<CHSMultiFileDoc::SortDescriptor>& initialSortDescriptors()
{
    // The first entry decides and the later ones break ties. It matches the sort indicator that
    // windowControllerDidLoadNib puts on the file name column.
    static const std::vector<CHSMultiFileDoc::SortDescriptor> descriptors = {
        {Model::FileName, true},         {Model::DateTime, true}, {Model::DateTimeDigitized, true},
        {Model::DateTimeOriginal, true}, {Model::Edited, true},   {Model::Edit, true}};
    return descriptors;
}

// Size 3 gives 78 pixels and size 2 gives 48. Any other value, 0 included, gives the small row of
// 18.
int rowHeightForListSize(qint64 size)
{
    return size == 3 ? 78 : size == 2 ? 48 : 18;
}

// The failures of the writing and of the new readings, in the order of the
// items. A photo written but not confirmed on disk is read again like the others.
QList<CHSSaveFailure> reloadWritten(const CHSMultiFileDoc::ItemList& items, const std::vector<CHSImageFile*>& written,
                                    const QList<CHSSaveFailure>& failures)
{
    const std::unordered_set<const CHSImageFile*> toReload(written.begin(), written.end());
    QHash<const CHSFileItemDoc*, CHSSaveFailure> found;
    // Keyed by item, so a failed reading takes the place of a failed writing of the same item and
    // no item is listed twice.
    for (const CHSSaveFailure& failure : failures)
        found.insert(failure.item.get(), failure);
    for (const CHSMultiFileDoc::ItemRef& item : items) {
        QString reason;
        // Only photos noted as written are read again; the count is tested first, so the others
        // are not touched.
        if (toReload.count(item->imageFile().get()) && !CHSSaveWorker::reloadFile(*item->imageFile(), &reason))
            found.insert(item.get(), {item, reason});
    }
    // The hash has no order of its own, so the items are walked once more. Failures found for the
    // third and then the first item come out as first, third.
    QList<CHSSaveFailure> all;
    for (const CHSMultiFileDoc::ItemRef& item : items) {
        if (const auto it = found.constFind(item.get()); it != found.constEnd())
            all.push_back(*it);
    }
    return all;
}
}

// The window and the model must exist before windowControllerDidLoadNib, which puts the table into
// the one and connects it to the other. The engine's signals are connected last, because their
// handlers use the finished table.
CHSMultiFileDoc::CHSMultiFileDoc() : m_engine(undoStack()), m_sortDescriptors(initialSortDescriptors())
{
    auto* window = new CHSDocumentWindow(this);
    setWindow(window);
    m_model = new CHSMultiFileTableModel(this);
    windowControllerDidLoadNib();
    connect(&m_engine, &CHSMultiFileEngine::datesDidChange, this, [this] {
        _sortTableView();
        pUpdateEditedMark();
    });
    // The row is looked up after the sort, since the changed date may have moved the item. An item
    // no longer in the list gives -1 and the selection stays. rowOfItem only compares the pointer,
    // so a queued call does not need the item to be alive.
    connect(&m_engine, &CHSMultiFileEngine::itemDatesDidChange, this, [this](CHSFileItemDoc* item) {
        auto showChange = [this, item] {
            _sortTableView();
            const int row = rowOfItem(item);
            if (row >= 0)
                pSelectItems({m_itemDocuments[size_t(row)]}, true);
            pUpdateEditedMark();
        };
        // A date typed into a cell arrives while the view still holds the
        // cell's editor: moving the current row now would make the view close
        // that editor itself, under the delegate that is closing it.
        if (ID_tableView->isEditing())
            QMetaObject::invokeMethod(this, showChange, Qt::QueuedConnection);
        else
            showChange();
    });
}

// The save thread works with this document, so it is waited for before anything is taken down; a
// QThread must not be deleted while it runs.
CHSMultiFileDoc::~CHSMultiFileDoc()
{
    if (m_saveThread) {
        m_saveThread->wait();
        delete m_saveThread;
    }
    m_model->stopThumbnails();
    // The photos are held by shared pointers and may live longer than the document, so they must
    // not keep a pointer to it.
    for (const ItemRef& item : m_itemDocuments)
        item->imageFile()->setOwnerDocument(nullptr);
}

// ---- set-up

void CHSMultiFileDoc::windowControllerDidLoadNib()
{
    // Builds the window's content. The order matters: the stored layout is restored before the
    // header's signals are connected, and the panel exists before its state is worked out at the
    // end.
    CHSDocumentWindow* win = window();
    connect(&CHSNotificationCenter::defaultCenter(), &CHSNotificationCenter::listSizeDidChange, this,
            &CHSMultiFileDoc::listSizeDidChange);
    win->setMinimumSize(minimumWidth, minimumHeight);
    win->resize(980, 680);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 6);
    column->addWidget(pMakePanel());

    ID_tableView = new CHSTableView;
    ID_tableView->setModel(m_model);
    ID_tableView->setItemDelegate(new CHSTableCellView(m_model, ID_tableView));
    ID_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ID_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ID_tableView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    ID_tableView->setShowGrid(false);
    ID_tableView->setAlternatingRowColors(true);
    ID_tableView->setWordWrap(false);
    ID_tableView->setTextElideMode(Qt::ElideMiddle);
    ID_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    ID_tableView->verticalHeader()->hide();
    ID_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = ID_tableView->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setSortIndicator(Model::FileName, Qt::AscendingOrder);
    // The narrow columns are as wide as their titles, whatever the language.
    for (int c : {int(Model::Edit), int(Model::Edited)})
        header->resizeSection(c, std::max(44, header->fontMetrics().horizontalAdvance(
                                                   m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                                                   24));
    header->resizeSection(Model::FileName, 240);
    // The sample text has the length of a full date, so the column fits one in the current font,
    // with 24 pixels to spare. The loop below relies on the date columns lying next to each other,
    // from DateTimeOriginal to DateTime.
    const int dateWidth = ID_tableView->fontMetrics().horizontalAdvance(QStringLiteral("0000:00:00 00:00:00")) + 24;
    for (int c = Model::DateTimeOriginal; c <= Model::DateTime; ++c)
        header->resizeSection(c, dateWidth);
    column->addWidget(ID_tableView, 1);

    ID_path = new QLabel;
    ID_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without this a long path would set the smallest width of the label, and through it that of
    // the window.
    ID_path->setMinimumWidth(1);
    column->addWidget(ID_path);
    win->setCentralWidget(content);

    // The row height gives a usable layout for the first start; restoreTableLayout then replaces
    // it where one was stored.
    updateTableRowHeight();
    restoreTableLayout();
    // Connected only now, so that the resizing done above while building and restoring does not
    // write the layout back to the settings.
    connect(header, &QHeaderView::sectionClicked, this, &CHSMultiFileDoc::sortByColumn);
    connect(header, &QHeaderView::sectionResized, this, &CHSMultiFileDoc::saveTableLayout);
    connect(header, &QHeaderView::sectionMoved, this, &CHSMultiFileDoc::saveTableLayout);
    // The selection model is made by setModel, so this connection has to come after it.
    connect(ID_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CHSMultiFileDoc::tableViewSelectionDidChange);
    connect(ID_tableView, &CHSTableView::visibleRowsChanged, m_model,
            &CHSMultiFileTableModel::keepThumbnailRequestsForRows);
    connect(ID_tableView, &CHSTableView::showImageWindow, this, &CHSDocument::showImageWindow);
    // The clicked row is remembered while the menu is open, because pDocumentsByRightCliced and
    // restoreSelectedFiles ask for it. Below the last row rowAt gives -1, which means the
    // selection. It is reset after exec, or Restore in the menu bar would go on using the clicked
    // row.
    connect(ID_tableView, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        m_clickedRow = ID_tableView->rowAt(point.y());
        QMenu menu;
        bool clicked = false;
        pDocumentsByRightCliced(&clicked);
        QAction* restore = menu.addAction(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
        const ItemList targets = pDocumentsByRightCliced(nullptr);
        restore->setEnabled(
            std::any_of(targets.begin(), targets.end(), [](const ItemRef& item) { return item->isEdited(); }));
        connect(restore, &QAction::triggered, this, &CHSMultiFileDoc::restoreSelectedFiles);
        menu.exec(ID_tableView->viewport()->mapToGlobal(point));
        m_clickedRow = -1;
    });
    // Gives the fields, made with the empty range 0 to 0, the ranges of the current mode.
    _changeNumberFormatter(m_actionMode);
    validateApllyButton();
}

QWidget* CHSMultiFileDoc::pMakePanel()
{
    // Lays out the labels in row 0, the mode and the fields in row 1, and the date targets with
    // the warning in row 2.
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 4);
    grid->setHorizontalSpacing(8);

    // The item data are the numbers of CHSActionMode, so the mode is read from the data and does
    // not depend on the position in the list.
    ID_changeType = new QComboBox;
    ID_changeType->addItem(tr("Backward"), 0);
    ID_changeType->addItem(tr("Forward"), 1);
    ID_changeType->addItem(tr("Set Time"), 2);
    ID_changeType->setCurrentIndex(ID_changeType->findData(int(m_actionMode)));
    ID_changeType->setToolTip(tr("Shift the dates backward or forward, or set them to one date and time"));
    // The activated signal comes only from the user. When changeActionMode sets the index itself,
    // it is not called a second time.
    connect(ID_changeType, &QComboBox::activated, this,
            [this](int index) { changeActionMode(ID_changeType->itemData(index).toInt()); });
    grid->addWidget(ID_changeType, 1, 0);

    const QString titles[] = {tr("Year"), tr("Month"), tr("Day"), tr("Hour"), tr("Minute"), tr("Second")};
    QLineEdit** outlets[] = {&ID_year, &ID_month, &ID_day, &ID_hour, &ID_minute, &ID_second};
    // Room in digits; two more are added below. The year field is thus as wide as six zeros and
    // the day field as nine, each plus 12 pixels.
    const int digits[] = {4, 5, 7, 5, 5, 5};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(titles[i]);
        auto* field = new QLineEdit;
        *outlets[i] = field;
        label->setBuddy(field);
        field->setAlignment(Qt::AlignRight);
        // The range is a start value only; _changeNumberFormatter sets the real one. It casts the
        // validator back to this type, so a field must not be given another kind.
        field->setValidator(new GVIntegerFieldValidator(0, 0, field));
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(digits[i] + 2, QLatin1Char('0'))) + 12);
        grid->addWidget(label, 0, i + 1);
        grid->addWidget(field, 1, i + 1);
        // textEdited reports typing only, not setText, so values the code puts into a field do not
        // come back as input.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        // The end of editing is the focus leaving the field, or Return: the
        // line edit's own signals stay silent while the text is unfinished.
        field->installEventFilter(this);
    }
    ID_aplly = new QPushButton(tr("Apply"));
    ID_aplly->setAutoDefault(false);
    connect(ID_aplly, &QPushButton::clicked, this, &CHSMultiFileDoc::applyToAllFiles);
    grid->addWidget(ID_aplly, 1, 7);
    grid->setColumnStretch(8, 1);

    auto* targets = new QHBoxLayout;
    targets->addWidget(new QLabel(tr("Change:")));
    ID_originalCheck = new QCheckBox(tr("Original"));
    ID_digitizedCheck = new QCheckBox(tr("Digitized"));
    ID_editedCheck = new QCheckBox(tr("Edited Date"));
    ID_originalCheck->setToolTip(QStringLiteral("DateTimeOriginal"));
    ID_digitizedCheck->setToolTip(QStringLiteral("DateTimeDigitized"));
    ID_editedCheck->setToolTip(QStringLiteral("DateTime"));
    for (QCheckBox* check : {ID_originalCheck, ID_digitizedCheck, ID_editedCheck}) {
        // Checked before it is connected: the signal would otherwise run _checkDateChanged while
        // the warning labels, which it shows or hides, are not yet made.
        check->setChecked(true);
        connect(check, &QCheckBox::toggled, this, &CHSMultiFileDoc::selectTarget);
        targets->addWidget(check);
    }
    targets->addSpacing(16);
    ID_alertView = new QLabel;
    ID_alertView->setPixmap(cautionImage().pixmap(16, 16));
    ID_alertText = new QLabel(tr("Some dates would leave the range 0001-01-01 to 9999-12-31."));
    targets->addWidget(ID_alertView);
    targets->addWidget(ID_alertText);
    targets->addStretch();
    grid->addLayout(targets, 2, 0, 1, 9);
    // The warning keeps its place, so the table does not jump when it shows.
    for (QWidget* w : {static_cast<QWidget*>(ID_alertView), static_cast<QWidget*>(ID_alertText)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    return panel;
}

void CHSMultiFileDoc::setImageFiles(const CHSLoadCtr::ImageFiles& imageFiles)
{
    ItemList items;
    items.reserve(imageFiles.size());
    for (const auto& photo : imageFiles)
        items.push_back(std::make_shared<CHSFileItemDoc>(photo));
    setItemDocuments(std::move(items));
}

// Takes over a new list of items. Each photo is told its owner, and the list itself is replaced in
// the callback handed to resetRows, so the model controls the moment at which its rows change.
void CHSMultiFileDoc::setItemDocuments(ItemList items)
{
    for (const ItemRef& item : items)
        item->imageFile()->setOwnerDocument(this);
    m_model->resetRows([&] { m_itemDocuments = std::move(items); });
    // Sorting also hands the items to m_engine, so it must come before the check, which asks the
    // engine about them.
    _sortTableView();
    _checkDateChanged();
}

void CHSMultiFileDoc::afterLoadMultipleFileDocs()
{
    window()->show();
    window()->raise();
    window()->activateWindow();
    updateFileURLAndWindowTitle();
    ID_year->setFocus();
}

// ---- queries

QStringList CHSMultiFileDoc::fileURLs() const
{
    QStringList paths;
    paths.reserve(qsizetype(m_itemDocuments.size()));
    for (const ItemRef& item : m_itemDocuments)
        paths << item->fileURL();
    return paths;
}

// The topmost selected photo, or null without a selection. The pointer is borrowed; the item keeps
// the photo alive.
CHSImageFile* CHSMultiFileDoc::selectedImageFile() const
{
    const ItemRef item = _selectedDocument();
    return item ? item->imageFile().get() : nullptr;
}

CHSMultiFileDoc::ItemRef CHSMultiFileDoc::_selectedDocument() const
{
    const ItemList selected = _selectedDocuments();
    return selected.empty() ? nullptr : selected.front();
}

// The selection model lists rows in no promised order, so they are sorted from top to bottom.
// After clicks on row 7 and then row 2 the result is 2, 7, and the front item, which the title and
// the path show, is the topmost one.
CHSMultiFileDoc::ItemList CHSMultiFileDoc::_selectedDocuments() const
{
    ItemList selected;
    QModelIndexList rows = ID_tableView->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows) {
        if (index.row() < int(m_itemDocuments.size()))
            selected.push_back(m_itemDocuments[size_t(index.row())]);
    }
    return selected;
}

bool CHSMultiFileDoc::hasEditedFile() const
{
    return m_engine.hasEditedFile();
}

// False without a selection, which also disables Save; hasEditedFile asks about the whole list.
bool CHSMultiFileDoc::hasEditedFileSelected() const
{
    const ItemList selected = _selectedDocuments();
    return std::any_of(selected.begin(), selected.end(), [](const ItemRef& item) { return item->isEdited(); });
}

unsigned CHSMultiFileDoc::editedFileCount() const
{
    return unsigned(m_engine.editedFileCount());
}

// Looks for the very same object, not an equal one. Callers must test for -1, which stands for an
// item not in the list.
int CHSMultiFileDoc::rowOfItem(const CHSFileItemDoc* item) const
{
    for (size_t row = 0; row < m_itemDocuments.size(); ++row) {
        if (m_itemDocuments[row].get() == item)
            return int(row);
    }
    return -1;
}

// Either pointer may be null when the caller wants only one text. With nothing edited both texts
// are empty.
void CHSMultiFileDoc::getTitleForAlertWhenCloseDociment(QString* title, QString* message) const
{
    QString t, m;
    const unsigned edited = editedFileCount();
    if (edited == 1) {
        // The result is used without a test against the end: the engine counts over the items that
        // _sortTableView gave it, so a count of one means that the list holds an edited item.
        const auto it = std::find_if(m_itemDocuments.begin(), m_itemDocuments.end(),
                                     [](const ItemRef& item) { return item->isEdited(); });
        t = CHSLocalizedFormat("CHSDocument",
                               "The document has unsaved changes. Do you want to save the changes before closing?",
                               "Do you want to save the changes made to \u201C%1\u201D?")
                .arg(QFileInfo((*it)->fileURL()).fileName());
    } else if (edited > 1) {
        t = CHSLocalizedFormat(
                "CHSDocument",
                "There are multiple documents with unsaved changes. Do you want to save them before closing?",
                "There are %1 photos with unsaved changes. Do you want to save them before closing?")
                .arg(edited);
    }
    if (edited > 0)
        m = QCoreApplication::translate("CHSDocument", "Your changes will be lost if you don't save them.");
    if (title)
        *title = t;
    if (message)
        *message = m;
}

// ---- the panel

QList<QLineEdit*> CHSMultiFileDoc::fields() const
{
    return {ID_year, ID_month, ID_day, ID_hour, ID_minute, ID_second};
}

// Text that is empty or no number reads as 0, so an empty field must be asked for separately with
// pAnyFieldEmpty. Larger numbers are cut to what fits: 3000000000 becomes 2147483647.
CHSDateValues CHSMultiFileDoc::pFieldValues() const
{
    auto value = [](const QLineEdit* field) { return int32_t(std::clamp<qint64>(field->text().toLongLong(), 0, INT32_MAX)); };
    return {value(ID_year), value(ID_month), value(ID_day), value(ID_hour), value(ID_minute), value(ID_second)};
}

bool CHSMultiFileDoc::pAnyFieldEmpty() const
{
    const QList<QLineEdit*> all = fields();
    return std::any_of(all.begin(), all.end(), [](const QLineEdit* field) { return field->text().isEmpty(); });
}

int CHSMultiFileDoc::_editTargetMask() const
{
    // The order of the boxes must be that of the date numbers, because maskOf calls back with a
    // number and the box is picked by it.
    const QCheckBox* checks[CHSDate::Count] = {ID_originalCheck, ID_digitizedCheck, ID_editedCheck};
    return CHSDate::maskOf([&checks](int date) { return checks[date]->isChecked(); });
}

// Zeros in all fields mean a shift by nothing. Apply is disabled here directly, because setText
// does not lead to controlTextDidChange.
void CHSMultiFileDoc::pClearChangeByTimeIntervalFields()
{
    for (QLineEdit* field : fields())
        field->setText(QStringLiteral("0"));
    ID_aplly->setEnabled(false);
}

// Prepares the fields for a mode and overwrites what was typed. The two shift modes take amounts
// from 0 up, and start at 0; the set mode takes parts of a date and starts with the present
// moment.
void CHSMultiFileDoc::_changeNumberFormatter(CHSActionMode mode)
{
    // QLineEdit hands its validator out as const, hence the cast. The type is certain because
    // pMakePanel gave each field this validator.
    auto setRange = [](QLineEdit* field, qint64 minimum, qint64 maximum) {
        static_cast<GVIntegerFieldValidator*>(const_cast<QValidator*>(field->validator()))->setRange(minimum, maximum);
    };
    if (mode != CHSActionMode::SetTime) {
        const qint64 months = CHSSharedFormats::maximumAmount(CHSSharedFormats::monthFormat());
        setRange(ID_year, 0, CHSSharedFormats::maximumAmount(CHSSharedFormats::yearFormat()));
        setRange(ID_day, 0, CHSSharedFormats::maximumAmount(CHSSharedFormats::dayFormat()));
        for (QLineEdit* field : {ID_month, ID_hour, ID_minute, ID_second})
            setRange(field, 0, months);
        pClearChangeByTimeIntervalFields();
        return;
    }
    // The clock is read once, so date and time belong to the same moment even when midnight passes
    // in between.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    const int values[] = {today.year(), today.month(), today.day(), time.hour(), time.minute(), time.second()};
    const QList<QLineEdit*> all = fields();
    for (int i = 0; i < 6; ++i)
        all[i]->setText(QString::number(values[i]));
    setRange(ID_year, 1, 9999);
    setRange(ID_month, 1, 12);
    setRange(ID_hour, 0, 23);
    setRange(ID_minute, 0, 59);
    setRange(ID_second, 0, 59);
    // Comes last because it reads the year and month filled in above.
    pSetDayMaximum();
}

// Keeps the day within the month in the fields. While the year or month is empty or 0 the month is
// unknown, and 31 is allowed.
void CHSMultiFileDoc::pSetDayMaximum()
{
    const qint64 year = ID_year->text().toLongLong();
    const qint64 month = ID_month->text().toLongLong();
    const int days = year >= 1 && month >= 1 ? DaysInMonth(quint32(year), quint32(month)) : 31;
    static_cast<GVIntegerFieldValidator*>(const_cast<QValidator*>(ID_day->validator()))->setRange(1, days);
    // A day too large for the new month is lowered: if days is 28, a 31 becomes 28. m_day follows,
    // so that controlTextDidEndEditing cannot bring the 31 back later.
    if (ID_day->text().toLongLong() > days) {
        ID_day->setText(QString::number(days));
        m_day = unsigned(days);
    }
}

// Between Backward and Forward neither branch below runs, so the typed amounts stay and only the
// direction changes. Going into or out of the set mode refills the fields, as an amount makes no
// sense as part of a date.
void CHSMultiFileDoc::changeActionMode(int tag)
{
    // Tags outside the range are pulled to its ends: -1 becomes 0 and 7 becomes 2.
    const auto mode = CHSActionMode(std::clamp(tag, 0, 2));
    if (mode == m_actionMode)
        return;
    if (m_actionMode == CHSActionMode::SetTime) {
        _changeNumberFormatter(mode);
    } else if (mode == CHSActionMode::SetTime) {
        _changeNumberFormatter(mode);
        // These are the values to go back to when the user leaves one of the fields empty or below
        // its minimum.
        m_year = ID_year->text().toUInt();
        m_month = ID_month->text().toUInt();
        m_day = ID_day->text().toUInt();
    }
    // Set before the check below, which reads it.
    m_actionMode = mode;
    ID_changeType->setCurrentIndex(ID_changeType->findData(int(mode)));
    _checkDateChanged();
}

void CHSMultiFileDoc::selectTarget()
{
    _checkDateChanged();
}

// Has to run after each change of mode, fields or targets, because applyToAllFiles trusts the
// state kept here. The engine is told separately whether all fields are filled, since an empty one
// reads as 0.
void CHSMultiFileDoc::_checkDateChanged()
{
    m_applyState = m_engine.checkDateChanged(m_actionMode, pFieldValues(), _editTargetMask(), !pAnyFieldEmpty());
    if (m_applyState.beep)
        QApplication::beep();
    validateApllyButton();
}

void CHSMultiFileDoc::validateApllyButton()
{
    ID_aplly->setEnabled(m_applyState.applyEnabled);
    ID_alertView->setVisible(m_applyState.warningVisible);
    ID_alertText->setVisible(m_applyState.warningVisible);
}

// Only the year and month can change the length of the month. The day limit is set before the
// check, so the check sees a day already lowered.
void CHSMultiFileDoc::controlTextDidChange(QLineEdit* field)
{
    if (m_actionMode == CHSActionMode::SetTime) {
        if (field == ID_year || field == ID_month)
            pSetDayMaximum();
    }
    _checkDateChanged();
}

// Settles a field once typing is over. Only year, month and day in the set mode need it: their
// minimum is 1, so an empty field or a 0 cannot stand. With 2024 remembered, clearing the year
// beeps and puts 2024 back.
void CHSMultiFileDoc::controlTextDidEndEditing(QLineEdit* field)
{
    if (m_actionMode != CHSActionMode::SetTime || !(field == ID_year || field == ID_month || field == ID_day))
        return;
    unsigned* last = field == ID_year ? &m_year : field == ID_month ? &m_month : &m_day;
    const auto* validator = static_cast<const GVIntegerFieldValidator*>(field->validator());
    const qint64 value = field->text().toLongLong();
    if (field->text().isEmpty() || value < validator->minimum()) {
        QApplication::beep();
        field->setText(QString::number(*last));
    } else {
        *last = unsigned(value);
    }
    // After a new or restored year or month the day may be too large. The day itself does not
    // change the limit.
    if (field != ID_day)
        pSetDayMaximum();
    _checkDateChanged();
}

// Applies the panel to the files. Unfinished input is settled first, in the table and then in the
// focused field, because it can change both the dates and m_applyState; only then is the state
// tested.
void CHSMultiFileDoc::applyToAllFiles()
{
    if (m_saving)
        return;
    ID_tableView->endEditing();
    if (QWidget* focused = QApplication::focusWidget()) {
        if (auto* field = qobject_cast<QLineEdit*>(focused); field && fields().contains(field))
            controlTextDidEndEditing(field);
    }
    if (!m_applyState.applyEnabled)
        return;
    std::vector<CHSItemDate> skipped;
    const bool changed = m_engine.applyToAllFiles(m_actionMode, pFieldValues(), _editTargetMask(), &skipped);
    // A shift would add up if applied twice, so the amounts go back to 0 and Apply is off until
    // new ones are typed. In the set mode the values stay, since setting the same date again gives
    // the same result.
    if (changed && m_actionMode != CHSActionMode::SetTime) {
        pClearChangeByTimeIntervalFields();
        _checkDateChanged();
    }
    if (!skipped.empty())
        pShowSkippedDates(skipped);
    ID_year->setFocus();
    ID_year->selectAll();
}

// A shift never moves a text that is no real date; the user is told which
// were left, so that none is taken for shifted.
void CHSMultiFileDoc::pShowSkippedDates(const std::vector<CHSItemDate>& skipped)
{
    // With 12 dates left out the message names the first ten and ends with a line of dots.
    constexpr size_t listed = 10;
    QString list;
    for (size_t i = 0; i < skipped.size(); ++i) {
        if (i == listed) {
            list += QLatin1String("\n..........");
            break;
        }
        const CHSItemDate& date = skipped[i];
        list += QStringLiteral("\n%1: %2 %3")
                    .arg(QFileInfo(date.item->fileURL()).fileName(),
                         QLatin1String(CHSDate::targets[size_t(date.date)].column),
                         date.item->dateString(date.date));
    }
    QMessageBox alert(QMessageBox::Warning, QString(),
                      tr("These dates are no valid dates and were left as they are."), QMessageBox::Ok, window());
    // Each entry begins with a line break, so the first character is dropped.
    alert.setInformativeText(list.mid(1));
    alert.exec();
}

// ---- the table

void CHSMultiFileDoc::setEditTarget(int row, bool on)
{
    // Ticks or unticks one row. A file without dates cannot be ticked, and the row is redrawn
    // before the sort because the tick is itself a sort column and may move the row.
    if (m_saving || row < 0 || row >= int(m_itemDocuments.size()))
        return;
    const ItemRef& item = m_itemDocuments[size_t(row)];
    if (item->noDateTimes())
        return;
    item->setEdit(on);
    m_model->reloadRow(row);
    _sortTableView();
}

void CHSMultiFileDoc::setEditStateOfFiles(bool on, bool selectedOnly)
{
    if (m_saving)
        return;
    const ItemList items = selectedOnly ? _selectedDocuments() : m_itemDocuments;
    // Files without dates end up unticked even when all are to be ticked, the same rule as in
    // setEditTarget.
    for (const ItemRef& item : items)
        item->setEdit(on && !item->noDateTimes());
    m_model->reloadAll();
    _sortTableView();
}

void CHSMultiFileDoc::typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld)
{
    if (row < 0 || row >= int(m_itemDocuments.size()))
        return;
    // A copy and not a reference: the engine's signal may re-sort the list during the call, and a
    // reference would then point at another item.
    const ItemRef item = m_itemDocuments[size_t(row)];
    // The typed date is dropped during a save, and the row is drawn again with the date the item
    // still has.
    if (m_saving) {
        m_model->reloadRow(row);
        return;
    }
    // A date that is taken reaches the table through the itemDatesDidChange signal, so only a
    // rejected one needs work here.
    const auto result = m_engine.changeTypedDate(item, date, typed, shiftHeld);
    if (result == CHSTypedDateResult::Rejected) {
        QApplication::beep();
        m_model->reloadRow(row);
    }
}

// Gives the files a restore works on. A right click on a row outside the selection means that row
// alone; a click inside the selection, or no click at all, means the selection. The flag tells the
// caller which text to show and may be null.
CHSMultiFileDoc::ItemList CHSMultiFileDoc::pDocumentsByRightCliced(bool* clicked) const
{
    const bool outside = m_clickedRow >= 0 && m_clickedRow < int(m_itemDocuments.size()) &&
                         !ID_tableView->selectionModel()->isRowSelected(m_clickedRow, {});
    if (clicked)
        *clicked = outside;
    if (outside)
        return {m_itemDocuments[size_t(m_clickedRow)]};
    return _selectedDocuments();
}

void CHSMultiFileDoc::restoreSelectedFiles()
{
    if (m_saving)
        return;
    ID_tableView->endEditing();
    const ItemList items = pDocumentsByRightCliced(nullptr);
    if (!items.empty())
        m_engine.restoreDocuments(items);
}

void CHSMultiFileDoc::restoreAllFiles()
{
    if (m_saving)
        return;
    ID_tableView->endEditing();
    if (!m_itemDocuments.empty())
        m_engine.restoreDocuments(m_itemDocuments);
}

// A click on the leading column turns its direction round. A click on another moves it to the
// front, ascending, and the earlier columns stay behind it to break ties. From file name first,
// clicking DateTime gives DateTime ascending and then file name; clicking it again gives DateTime
// descending.
void CHSMultiFileDoc::sortByColumn(int column)
{
    if (column == Model::Thumbnail) {
        // The thumbnail column has no order; keep showing the current one.
        const SortDescriptor& front = m_sortDescriptors.front();
        ID_tableView->horizontalHeader()->setSortIndicator(front.column,
                                                           front.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        return;
    }
    auto it = std::find_if(m_sortDescriptors.begin(), m_sortDescriptors.end(),
                           [column](const SortDescriptor& d) { return d.column == column; });
    // Copied out before the erase below, which makes the iterator invalid. A column not yet in the
    // list starts ascending.
    SortDescriptor descriptor = it != m_sortDescriptors.end() ? *it : SortDescriptor{column, true};
    if (it == m_sortDescriptors.begin())
        descriptor.ascending = !descriptor.ascending;
    else
        descriptor.ascending = true;
    if (it != m_sortDescriptors.end())
        m_sortDescriptors.erase(it);
    m_sortDescriptors.insert(m_sortDescriptors.begin(), descriptor);
    ID_tableView->horizontalHeader()->setSortIndicator(column,
                                                       descriptor.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    _sortTableView();
    _updatePathField();
    // The header's state holds the sort indicator, so this also keeps the order for
    // restoreTableLayout.
    saveTableLayout();
}

void CHSMultiFileDoc::_sortTableView()
{
    // Sorts the list in place, passes the order on to the engine and puts selection and current
    // row back on the same items. Called after anything that can change a sorted value.
    struct Key {
        CHSFileItemDoc::Comparison comparison;
        bool ascending;
    };
    std::vector<Key> keys;
    for (const SortDescriptor& d : m_sortDescriptors) {
        // The comparison is looked up once for each column and not at each comparison of two
        // items. Columns without one are left out.
        if (const auto comparison = CHSFileItemDoc::comparisonForColumn(Model::identifier(d.column)))
            keys.push_back({comparison, d.ascending});
    }
    // The first key on which two items differ decides. Descending asks for greater instead of
    // negating less, so equal items stay equal both ways, as the sort requires, and stable_sort
    // keeps them in their old order.
    const auto less = [&keys](const ItemRef& a, const ItemRef& b) {
        for (const Key& key : keys) {
            const std::weak_ordering order = ((*a).*key.comparison)(*b);
            if (order != std::weak_ordering::equivalent)
                return key.ascending ? order == std::weak_ordering::less : order == std::weak_ordering::greater;
        }
        return false;
    };
    // Selection and current row are remembered as items, because row numbers mean something else
    // after the sort.
    const ItemList selected = ID_tableView->selectionModel() ? _selectedDocuments() : ItemList();
    const int currentRow = ID_tableView->currentIndex().row();
    const ItemRef current = currentRow >= 0 && currentRow < int(m_itemDocuments.size())
                                ? m_itemDocuments[size_t(currentRow)]
                                : nullptr;
    emit m_model->layoutAboutToBeChanged();
    std::stable_sort(m_itemDocuments.begin(), m_itemDocuments.end(), less);
    m_engine.setItems(m_itemDocuments);
    emit m_model->layoutChanged();
    m_model->reloadAll();
    // NoUpdate moves the current row without touching the selection, which pSelectItems sets as a
    // whole just after.
    if (current)
        ID_tableView->selectionModel()->setCurrentIndex(m_model->index(rowOfItem(current.get()), Model::FileName),
                                                        QItemSelectionModel::NoUpdate);
    pSelectItems(selected, true);
}

// Collects all rows into one selection and sets it in a single call, so the selection handlers do
// not run for each row. Items not in the list are passed over, and an empty list clears the
// selection.
void CHSMultiFileDoc::pSelectItems(const ItemList& items, bool scroll)
{
    QItemSelection selection;
    for (const ItemRef& item : items) {
        const int row = rowOfItem(item.get());
        if (row >= 0)
            selection.select(m_model->index(row, 0), m_model->index(row, Model::ColumnCount - 1));
    }
    ID_tableView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (scroll && !items.empty()) {
        const int row = rowOfItem(items.front().get());
        if (row >= 0)
            ID_tableView->scrollTo(m_model->index(row, Model::FileName));
    }
}

// The row height follows the list size in the settings, and the thumbnail column follows the row
// height but is at least 48 pixels wide. Small and medium rows therefore share one column width.
void CHSMultiFileDoc::updateTableRowHeight()
{
    const int height = rowHeightForListSize(CHSUserDefaults::standardUserDefaults().integerForKey(CHSTableViewRowHeightKey));
    ID_tableView->verticalHeader()->setMinimumSectionSize(std::min(height, 18));
    ID_tableView->verticalHeader()->setDefaultSectionSize(height);
    QHeaderView* header = ID_tableView->horizontalHeader();
    const int width = std::max(48, height);
    const int old = header->sectionSize(Model::Thumbnail);
    header->resizeSection(Model::Thumbnail, width);
    // The file name column pays for the change, so the columns after it keep their place as far as
    // possible. From a height of 48 to 78 the thumbnails grow by 30 and a name column of 240
    // shrinks to 210; it does not go below 60.
    header->resizeSection(Model::FileName, std::max(60, header->sectionSize(Model::FileName) - (width - old)));
    ID_tableView->viewport()->update();
}

// New row heights move the rows, so the first selected one is scrolled back into view.
void CHSMultiFileDoc::listSizeDidChange()
{
    updateTableRowHeight();
    const ItemList selected = _selectedDocuments();
    if (!selected.empty())
        ID_tableView->scrollTo(m_model->index(rowOfItem(selected.front().get()), Model::FileName));
}

// Keeps widths, column order and sort indicator together in one value. The key is not tied to a
// window, so the last change in any window is what the next new one starts with.
void CHSMultiFileDoc::saveTableLayout()
{
    CHSUserDefaults::standardUserDefaults().setObject(ID_tableView->horizontalHeader()->saveState(),
                                                      CHSTableViewInformationKey);
}

// Without a stored state, or with one the header cannot read, the layout built before stays as it
// is.
void CHSMultiFileDoc::restoreTableLayout()
{
    const QByteArray state = CHSUserDefaults::standardUserDefaults().objectForKey(CHSTableViewInformationKey).toByteArray();
    QHeaderView* header = ID_tableView->horizontalHeader();
    if (state.isEmpty() || !header->restoreState(state))
        return;
    // The thumbnail column follows the list size, not the stored width.
    updateTableRowHeight();
    // The header restored only the arrow; the order of m_sortDescriptors has to be brought in line
    // with it. A column that cannot be sorted by is passed over.
    const int column = header->sortIndicatorSection();
    if (column <= Model::Thumbnail || column >= Model::ColumnCount)
        return;
    auto it = std::find_if(m_sortDescriptors.begin(), m_sortDescriptors.end(),
                           [column](const SortDescriptor& d) { return d.column == column; });
    if (it == m_sortDescriptors.end())
        return;
    SortDescriptor descriptor{column, header->sortIndicatorOrder() == Qt::AscendingOrder};
    m_sortDescriptors.erase(it);
    // The rows are not sorted here; that happens when setItemDocuments brings them.
    m_sortDescriptors.insert(m_sortDescriptors.begin(), descriptor);
}

void CHSMultiFileDoc::tableViewSelectionDidChange()
{
    _updatePathField();
    updateFileURLAndWindowTitle();
    // Only the main window announces its photo, so a selection that changes in another window does
    // not replace what the listeners show.
    if (window()->isMainWindow())
        emit CHSNotificationCenter::defaultCenter().imageFileDidChange(selectedImageFile());
    // A disabled action ignores its shortcut, so the items must follow the selection even while no
    // menu is open.
    if (auto* menu = window()->findChild<CHSMainMenu*>())
        menu->validate();
}

void CHSMultiFileDoc::_updatePathField()
{
    const ItemRef item = _selectedDocument();
    const QString path = item ? item->fileURL() : QString();
    ID_path->setToolTip(path);
    // The middle of the path is cut, so its start and the file name stay readable; the tooltip has
    // all of it. The floor of 100 pixels serves when the label is still very narrow.
    ID_path->setText(ID_path->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(100, ID_path->width())));
}

// The window is named after the first selected photo, else after the first in the list. With no
// items at all the title is left alone.
void CHSMultiFileDoc::updateFileURLAndWindowTitle()
{
    ItemRef reference = _selectedDocument();
    if (!reference && !m_itemDocuments.empty())
        reference = m_itemDocuments.front();
    if (reference) {
        const QString name = titleName(reference->fileURL(), m_model->isReadOnly(rowOfItem(reference.get())));
        QString title = name;
        if (m_itemDocuments.size() >= 2)
            title = CHSLocalizedFormat("CHSMultiFileDoc", "LocalST_ImagesWindowTitle", "%1 (%2 photos)")
                        .arg(name)
                        .arg(m_itemDocuments.size());
        window()->setWindowFilePath(reference->fileURL());
        // Qt shows its mark for unsaved changes in place of [*], switched by setWindowModified in
        // pUpdateEditedMark. Three photos with the untranslated text give "name (3 photos)[*]".
        window()->setWindowTitle(title + QStringLiteral("[*]"));
    }
    pUpdateEditedMark();
}

// The mark speaks for the selected photos, the ones Save would write, and not for the whole list.
void CHSMultiFileDoc::pUpdateEditedMark()
{
    window()->setWindowModified(hasEditedFileSelected());
    if (auto* menu = window()->findChild<CHSMainMenu*>())
        menu->validate();
}

// ---- menus

bool CHSMultiFileDoc::validateMenuItem(QAction* item)
{
    // Besides answering, this brings the item's text or check mark up to date, so it must run each
    // time before the item is shown. During a save every command that gets here is refused.
    const auto command = CHSCommand(item->property("chsCommand").toInt());
    if (m_saving)
        return false;
    switch (command) {
    case CHSCommand::SaveDocument:
        return hasEditedFileSelected();
    case CHSCommand::SaveAllDocuments:
        return hasEditedFile();
    case CHSCommand::SaveDocumentAs:
        return false;
    case CHSCommand::SetEditStateOnAllFiles:
    case CHSCommand::SetEditStateOffAllFiles:
        return true;
    case CHSCommand::SetEditStateOnSelectedFiles:
    case CHSCommand::SetEditStateOffSelectedFiles:
        return ID_tableView->selectionModel()->hasSelection();
    case CHSCommand::RestoreSelectedFiles: {
        bool clicked = false;
        // Uses the same targets as restoreSelectedFiles, so the text and the enabled state match
        // what the command will do.
        const ItemList targets = pDocumentsByRightCliced(&clicked);
        item->setText(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
        return std::any_of(targets.begin(), targets.end(), [](const ItemRef& i) { return i->isEdited(); });
    }
    case CHSCommand::RestoreAllFiles:
        return hasEditedFile();
    case CHSCommand::ChangeListSize:
        // Of the three size items, the one whose tag equals the stored size gets the mark.
        item->setChecked(item->property("chsTag").toInt() ==
                         CHSUserDefaults::standardUserDefaults().integerForKey(CHSTableViewRowHeightKey));
        return true;
    default:
        return CHSDocument::validateMenuItem(item);
    }
}

void CHSMultiFileDoc::performCommand(CHSCommand command, QAction* item)
{
    // The save thread reads the items' dates until it ends; an undo or an
    // edit meanwhile would change what it writes.
    if (m_saving && (command == CHSCommand::Undo || command == CHSCommand::Redo))
        return;
    switch (command) {
    case CHSCommand::SaveAllDocuments:
        saveFileAll(true, false, false);
        break;
    case CHSCommand::SetEditStateOnAllFiles:
        setEditStateOfFiles(true, false);
        break;
    case CHSCommand::SetEditStateOffAllFiles:
        setEditStateOfFiles(false, false);
        break;
    case CHSCommand::SetEditStateOnSelectedFiles:
        setEditStateOfFiles(true, true);
        break;
    case CHSCommand::SetEditStateOffSelectedFiles:
        setEditStateOfFiles(false, true);
        break;
    case CHSCommand::RestoreSelectedFiles:
        restoreSelectedFiles();
        break;
    case CHSCommand::RestoreAllFiles:
        restoreAllFiles();
        break;
    case CHSCommand::ChangeListSize:
        // Without an action there is no tag to read, and the medium size 2 is taken.
        CHSAppDelegate::sharedDelegate().changeListSize(item ? item->property("chsTag").toInt() : 2);
        break;
    default:
        CHSDocument::performCommand(command, item);
        break;
    }
}

// ---- saving

bool CHSMultiFileDoc::saveFileAll(bool all, bool closeAfterSave, bool quitApp)
{
    // False means only that another save is still running. True does not mean saved: with two or
    // more photos the call returns while the worker is writing, and the outcome comes through
    // afterSaving.
    if (m_saving)
        return false;
    // A date still open in a cell is committed first, so that it is among the items chosen below.
    ID_tableView->endEditing();
    const ItemList items = m_engine.itemsToSave(all, _selectedDocuments());
    if (items.empty()) {
        // With nothing to write a close still has to go on, so afterSaving runs with a count of 0.
        if (closeAfterSave)
            afterSaving(0, {}, closeAfterSave, quitApp);
        return true;
    }
    m_saving = true;
    m_closeAfterSave = closeAfterSave;
    m_quitAfterSave = quitApp;
    if (items.size() >= 2) {
        if (!SS_sheet) {
            // Made once and used again for later saves. It must not close or reset itself at 100
            // percent, because the written photos are still to be read again then; afterSaving
            // hides it.
            SS_sheet = new QProgressDialog(window());
            SS_sheet->setWindowModality(Qt::WindowModal);
            SS_sheet->setCancelButton(nullptr);
            SS_sheet->setRange(0, 100);
            SS_sheet->setMinimumDuration(0);
            SS_sheet->setAutoClose(false);
            SS_sheet->setAutoReset(false);
            SS_sheet->setMinimumWidth(460);
            SS_sheet->setWindowTitle(tr("Saving"));
            SS_sheet->installEventFilter(this);
        }
        SS_sheet->setValue(0);
        SS_sheet->setLabelText(tr("Saving %1 photos...").arg(items.size()));
        SS_sheet->open();
        pSaveOnWorkerThread(items);
        return true;
    }
    // One file is saved at once: without a sheet nothing would keep the
    // window's controls from changing the item while a worker writes it.
    const QList<CHSSaveFailure> failures = CHSSaveWorker::doSave(items, CHSDateWriter::Flush::Now);
    afterSaving(1, failures, closeAfterSave, quitApp);
    return true;
}

// Many files are written one after another and flushed together at the end
// (one sync of each filesystem) before any is reported saved: a thousand
// photos then take a fraction of a second instead of a thousand waits for the
// disk. A few files are flushed each on its own, which does not wait for
// whatever else the system is writing to the same disk.
void CHSMultiFileDoc::pSaveOnWorkerThread(const ItemList& items)
{
    constexpr size_t flushTogetherFrom = 32;
    // 31 photos are flushed one by one, 32 or more together.
    const CHSDateWriter::Flush flush =
        items.size() >= flushTogetherFrom ? CHSDateWriter::Flush::ByCaller : CHSDateWriter::Flush::Now;
    // The previous save has ended for the window, but its thread posted that news just before
    // returning and may still be on its way out. It is waited for before it is deleted.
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
        auto written = std::make_shared<std::vector<CHSImageFile*>>();
        // Shared pointers let both lists outlive the thread's function, as the queued call at the
        // end reads them later. The items are captured by value and so stay alive too.
        auto adopted = std::make_shared<std::vector<std::pair<ItemRef, CHSDateStrings>>>();
        // Lets the two callbacks come from more than one thread at a time.
        std::mutex writtenLock;
        const auto noteWritten = [&](CHSImageFile& photo, QString*) {
            std::lock_guard guard(writtenLock);
            written->push_back(&photo);
            return true;
        };
        const auto noteAdopted = [&](const ItemRef& item, const CHSDateStrings& dates) {
            std::lock_guard guard(writtenLock);
            adopted->emplace_back(item, dates);
        };
        const QList<CHSSaveFailure> failures = CHSSaveWorker::doSave(
            items, flush,
            [this](double percent, const QString& path) {
                // Widgets may be touched only on their own thread, so the progress is posted there
                // and the writing does not wait for it.
                QMetaObject::invokeMethod(
                    this, [this, percent, path] { updateSavingProgress(percent, path); }, Qt::QueuedConnection);
            },
            noteWritten, noteAdopted);
        QMetaObject::invokeMethod(
            this,
            [this, items, written, adopted, failures] {
                // The adopted dates are set before afterSaving, which sorts by the dates and
                // redraws the rows.
                for (const auto& [item, dates] : *adopted)
                    item->setDateStrings(dates);
                // The close and quit flags cannot have changed since the start, because
                // saveFileAll turns back while m_saving is set.
                afterSaving(int(items.size()), reloadWritten(items, *written, failures), m_closeAfterSave,
                            m_quitAfterSave);
            },
            Qt::QueuedConnection);
    });
    m_saveThread->start();
}

void CHSMultiFileDoc::commitEditing()
{
    ID_tableView->endEditing();
}

void CHSMultiFileDoc::updateSavingProgress(double percent, const QString& path)
{
    if (!SS_sheet)
        return;
    SS_sheet->setValue(int(std::lround(percent)));
    // 420 pixels fit into the sheet, which is at least 460 wide, so a long path does not make it
    // grow.
    SS_sheet->setLabelText(SS_sheet->fontMetrics().elidedText(path, Qt::ElideMiddle, 420));
}

// Ends every save, whether of one photo, many or none, always on the window's thread. It first
// brings the table up to date, then reports failures, and only then closes the window or tells the
// controller how the quit goes on.
void CHSMultiFileDoc::afterSaving(int count, const QList<CHSSaveFailure>& failures, bool close, bool quit)
{
    // Cleared first: while it is set, eventFilter holds the sheet open and edits are refused.
    m_saving = false;
    if (SS_sheet && count >= 2) {
        SS_sheet->hide();
        SS_sheet->setValue(0);
    }
    m_engine.afterSaving();
    m_model->refreshReadOnly();
    // Saving changes which items count as edited, and that is a sort column, so the engine has to
    // finish before the list is sorted.
    _sortTableView();
    m_model->reloadAll();
    if (!failures.isEmpty())
        pShowSaveFailures(count, failures);
    updateFileURLAndWindowTitle();
    emit didFinishSaving(count, int(failures.size()));
    CHSDocumentController& controller = CHSDocumentController::sharedDocumentController();
    // A window whose photos could not all be saved stays open and stops the
    // quit: closing it would throw away the dates that were not written.
    if (CHSSaveFailureTexts::notSavedCount(failures) > 0 && (close || quit)) {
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
    if (quit)
        controller.reviewChangesAndQuitEnumeration(true);
    // Only a window that stays open announces the save.
    if (!close && !quit)
        emit CHSNotificationCenter::defaultCenter().imageFileDidSave(selectedImageFile());
}

void CHSMultiFileDoc::pShowSaveFailures(int count, const QList<CHSSaveFailure>& failures)
{
    QMessageBox alert(QMessageBox::Critical, QString(), CHSSaveFailureTexts::messageText(failures), QMessageBox::Ok,
                      window());
    // The first argument is the number that did get saved: of 10 photos with 3 not saved it is 7.
    alert.setInformativeText(
        CHSSaveFailureTexts::informativeText(count - int(CHSSaveFailureTexts::notSavedCount(failures)), failures));
    alert.exec();
}

bool CHSMultiFileDoc::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet is the only thing that keeps the window's controls from the
    // items while they are written, so it stays until the save has ended.
    if (watched == SS_sheet && m_saving) {
        // Ignoring the event and ending its handling here keeps the dialog from hiding itself.
        // Escape, tested below, would close it by another way.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
    }
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && fields().contains(field)) {
        // Losing the focus is not swallowed: the event goes on below, so the field still does its
        // own work for it.
        if (event->type() == QEvent::FocusOut) {
            controlTextDidEndEditing(field);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                controlTextDidEndEditing(field);
                // Asked only after the field is settled, since that can switch Apply on or off.
                // The key is swallowed in either case.
                if (ID_aplly->isEnabled())
                    applyToAllFiles();
                return true;
            }
        }
    }
    return CHSDocument::eventFilter(watched, event);
}

// ---- window

void CHSMultiFileDoc::windowDidBecomeMain()
{
    // Back from elsewhere, the user may have changed what may be written.
    m_model->refreshReadOnly();
    // The title depends on whether the photo is read-only, so it comes after the refresh.
    updateFileURLAndWindowTitle();
    _updatePathField();
    CHSDocument::windowDidBecomeMain();
}

void CHSMultiFileDoc::windowWillClose()
{
    // The photos let go of the document as soon as its window closes, not only when it is
    // destroyed. The destructor repeats this and the stopping of the thumbnails for a document
    // whose window was never closed.
    for (const ItemRef& item : m_itemDocuments)
        item->imageFile()->setOwnerDocument(nullptr);
    m_willClose = true;
    m_model->stopThumbnails();
    CHSDocument::windowWillClose();
}
