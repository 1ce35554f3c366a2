/*
 * Runs the window for one photo, from reading the file to writing changed dates back. A read must
 * succeed before a window can be built, because it creates the photo object and the engine that
 * the pickers, commands and title depend on. A picker edit travels through the delegate call to
 * the engine, whose change signal leads back to updateUI, so the controls are refilled from the
 * engine's state. The engine shares the document's undo stack. Commands that depend on the current
 * dates first end any typing in a picker field.
 */
#include "CHSSingleFileDoc.h"

#include "CHSBitmapScaling.h"
#include "CHSBoxContentView.h"
#include "CHSDocumentController.h"
#include "CHSDocumentWindow.h"
#include "CHSImageView.h"
#include "CHSIntervalSheet.h"
#include "CHSLocalizedFormat.h"
#include "CHSMainMenu.h"
#include "CHSNotificationCenter.h"
#include "CHSSaveFailureTexts.h"
#include "CHSUprightPicture.h"
#include "CHSWriteAccess.h"
#include "GVButton.h"
#include "GVDatePicker.h"
#include "GVDatePickerStepper.h"
#include "GVPickerFieldEditor.h"
#include "GVSynchronizeButtonCell.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

CHSSingleFileDoc::CHSSingleFileDoc() = default;

// The stack is cleared in the body because members, the engine among them, are destroyed only
// after the body has run. The photo is held by shared pointer and may live on elsewhere, so its
// pointer back to this document is reset as well.
CHSSingleFileDoc::~CHSSingleFileDoc()
{
    // The engine's steps refer to it; they go before it does.
    undoStack()->clear();
    if (m_imageFile)
        m_imageFile->setOwnerDocument(nullptr);
}

// On failure nothing in the document changes: the photo and the engine stay null, hasEditedFile
// answers false and makeWindowControllers declines to build a window.
bool CHSSingleFileDoc::readFromURL(const QString& path, CHSError* error)
{
    // Collected locally so that the caller may pass null for the error; the caller's object is
    // written only on failure.
    CHSError failure;
    std::shared_ptr<CHSImageFile> photo = CHSImageFile::imageFileWithURL(path, &failure);
    if (!photo) {
        if (error)
            *error = failure;
        return false;
    }
    m_imageFile = std::move(photo);
    m_imageFile->setOwnerDocument(this);
    // The engine is built on the document's own undo stack, the same one the pickers are given in
    // pMakeDateBox.
    m_engine = std::make_unique<CHSSingleFileEngine>(m_imageFile, undoStack());
    connect(m_engine.get(), &CHSSingleFileEngine::datesDidChange, this, &CHSSingleFileDoc::pDatesDidChange);
    return true;
}

QString CHSSingleFileDoc::fileURL() const
{
    return m_imageFile ? m_imageFile->fileURL() : QString();
}

// Without a photo there is no engine either, and the set-up below would dereference it. The window
// is registered before the set-up runs because that code fetches it through window().
void CHSSingleFileDoc::makeWindowControllers()
{
    if (window() || !m_imageFile)
        return;
    setWindow(new CHSDocumentWindow(this));
    windowControllerDidLoadNib();
}

// Can be called repeatedly: later calls find the window already made and just bring it to the
// front.
void CHSSingleFileDoc::showWindows()
{
    makeWindowControllers();
    if (!window())
        return;
    window()->show();
    window()->raise();
    window()->activateWindow();
}

// ---- set-up

void CHSSingleFileDoc::windowControllerDidLoadNib()
{
    CHSDocumentWindow* win = window();
    pUpdateTitle();
    win->setWindowFilePath(fileURL());

    auto* content = new QWidget;
    // The window can be moved by dragging its background.
    content->installEventFilter(this);
    // Remembered so that eventFilter can tell presses on the background from events of other
    // watched objects.
    m_background = content;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(20);

    ImageView = new CHSImageView;
    ImageView->setFixedSize(imageWidth, imageHeight);
    ImageView->setCursor(Qt::PointingHandCursor);
    ImageView->setToolTip(tr("Show the photo in the preview window"));
    // A click shows the photo in the preview window, which then follows this window.
    connect(ImageView, &CHSImageView::clicked, this, &CHSDocument::showImageWindow);
    row->addWidget(ImageView, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->addWidget(pMakeDateBox());
    noDatesText = new QLabel(tr("This photo holds no date that can be changed."));
    noDatesText->setWordWrap(true);
    column->addWidget(noDatesText);
    auto* buttons = new QHBoxLayout;
    CHS_showCTISheet = new QPushButton(tr("Adjust by Offset..."));
    CHS_showCTISheet->setAutoDefault(false);
    connect(CHS_showCTISheet, &QPushButton::clicked, this, &CHSSingleFileDoc::showChangeByTimeIntervalSheet);
    restoreButton = new QPushButton(tr("Restore"));
    restoreButton->setAutoDefault(false);
    restoreButton->setToolTip(tr("Back to the dates the file holds"));
    connect(restoreButton, &QPushButton::clicked, this, &CHSSingleFileDoc::restore);
    buttons->addWidget(CHS_showCTISheet);
    buttons->addWidget(restoreButton);
    buttons->addStretch();
    column->addSpacing(8);
    column->addLayout(buttons);
    column->addStretch();
    row->addLayout(column);
    win->setCentralWidget(content);

    // The tab order comes after setCentralWidget, since Qt links only widgets that share a window.
    // updateUI comes after the controls exist because it touches nearly all of them without null
    // checks.
    pSetKeyViewLoop();
    pShowPicture();
    updateUI();
    // The window follows its layout's size hint and cannot be resized by hand, so it also adapts
    // when updateUI shows or hides the note about missing dates.
    win->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Builds the grid of labels and pickers with the link button beside them. It fills the picker
// members and m_pickers together, so it has to run before pSetKeyViewLoop and updateUI.
QWidget* CHSSingleFileDoc::pMakeDateBox()
{
    boxContentView = new CHSBoxContentView;
    auto* grid = new QGridLayout(boxContentView);
    grid->setContentsMargins(0, 0, 0, 0);
    // The link sits one point right of the pickers, where the bracket starts.
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(10);

    labelOriginal = new QLabel(tr("Date Time Original:"));
    labelDigitized = new QLabel(tr("Date Time Digitized:"));
    labelEdited = new QLabel(tr("Date Time Edited:"));
    // Both arrays must follow the index order of CHSDate, because one index selects the label, the
    // picker, the grid row and the engine's date. A swapped entry would send an edit to the wrong
    // date.
    QLabel* labels[] = {labelOriginal, labelDigitized, labelEdited};
    GVDatePicker** outlets[] = {&DateTimeOriginalDatePicker, &DateTimeDigitizedDatePicker, &DateTimeEditedDatePicker};
    for (int date = 0; date < CHSDate::Count; ++date) {
        auto* picker = new GVDatePicker;
        *outlets[date] = picker;
        m_pickers[size_t(date)] = picker;
        picker->setDelegate(this);
        picker->setUndoStack(undoStack());
        // Just a starting value; updateUI replaces it with the photo's date, or with no value,
        // before set-up ends.
        picker->setDateValue(GVDate(UDate(QDateTime::currentMSecsSinceEpoch())));
        picker->setDatePickerStyle(GVDatePicker::DateAndTime);
        // The fields show the wall-clock text the file holds, unchanged.
        picker->setTimeZone(icu::TimeZone::getGMT());
        picker->setToolTip(QString::fromLatin1(CHSDate::targets[size_t(date)].column));
        // A label cannot pass focus to the picker as a whole in a useful way, so its buddy is the
        // first field of the keyboard loop's kind, the year.
        labels[date]->setBuddy(picker->yearField());
        labels[date]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[date]->setContentsMargins(0, 0, 7, 0);
        grid->addWidget(labels[date], date, 0);
        grid->addWidget(picker, date, 1);
    }
    SynchronizeButton = new GVButton(std::make_unique<GVSynchronizeButtonCell>());
    SynchronizeButton->setToolTip(tr("Link all dates and times"));
    SynchronizeButton->setAccessibleName(tr("Link all dates and times"));
    // Starts at row 0 and spans three rows in column 2, which centres the link vertically beside
    // all the pickers.
    grid->addWidget(SynchronizeButton, 0, 2, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(2, SynchronizeButton->sizeHint().width());
    // Column 3 holds no widget and takes up spare width, so the pickers and the link stay together
    // on the left.
    grid->setColumnStretch(3, 1);
    boxContentView->setOriginalDateTimePicker(DateTimeOriginalDatePicker);
    boxContentView->setDateTimePicker(DateTimeEditedDatePicker);
    boxContentView->setSyncDateTimes(SynchronizeButton);
    return boxContentView;
}

void CHSSingleFileDoc::pSetKeyViewLoop()
{
    // original -> digitized -> link -> edited -> Adjust by Offset... ->
    // Restore -> original again. Within a picker: its fields, then its stepper.
    QList<QWidget*> order;
    auto addPicker = [&order](GVDatePicker* picker) {
        for (int c = 0; c < GVDatePicker::ComponentCount; ++c)
            order << picker->field(GVDatePicker::Component(c));
        order << picker->stepper();
    };
    addPicker(DateTimeOriginalDatePicker);
    addPicker(DateTimeDigitizedDatePicker);
    order << SynchronizeButton;
    addPicker(DateTimeEditedDatePicker);
    order << CHS_showCTISheet << restoreButton;
    // Each call links one neighbouring pair, so a list of n widgets needs n - 1 calls, starting at
    // index 1 to have a predecessor.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void CHSSingleFileDoc::pShowPicture()
{
    // Decoded at the size it is shown (a JPEG decodes at a reduced scale);
    // never enlarged. A picture that cannot be read leaves the view empty.
    QImage picture = uprightPicture(fileURL(), QSizeF(imageWidth, imageHeight));
    if (picture.isNull())
        return;
    // When no resized picture comes back, the one already decoded is shown as it is.
    if (const auto fitted = resizedBitmap(picture, imageWidth, imageHeight, false))
        picture = *fitted;
    ImageView->setPixmap(QPixmap::fromImage(picture));
}

// ---- the pickers

void CHSSingleFileDoc::pUpdatePicker(int date)
{
    // The value is read from the engine on each call, so this also serves to throw away what a
    // picker shows and put the current date back.
    GVDatePicker* picker = m_pickers[size_t(date)];
    const std::optional<GVDate>& value = m_engine->currentDates()[size_t(date)];
    // A picker, and its stepper, is enabled exactly when the photo has the date.
    picker->setDateValue(m_engine->hasDate(date) ? value : std::nullopt, icu::TimeZone::getGMT());
}

void CHSSingleFileDoc::updateDateTimeOriginal()
{
    pUpdatePicker(CHSDate::Original);
}

void CHSSingleFileDoc::updateDateTimeDigitized()
{
    pUpdatePicker(CHSDate::Digitized);
}

void CHSSingleFileDoc::updateDateTime()
{
    pUpdatePicker(CHSDate::Edited);
}

// Refreshes everything that depends on the dates and may be called at any time; before the window
// exists it does nothing. Save and edit paths rely on it to keep Restore and the window's modified
// mark in step with hasEditedFile.
void CHSSingleFileDoc::updateUI()
{
    if (!window())
        return;
    updateDateTimeOriginal();
    updateDateTimeDigitized();
    updateDateTime();
    const bool any = m_engine->hasAnyDate();
    CHS_showCTISheet->setEnabled(any);
    SynchronizeButton->setEnabled(any);
    restoreButton->setEnabled(hasEditedFile());
    noDatesText->setVisible(!any);
    window()->setWindowModified(hasEditedFile());
    if (boxContentView)
        boxContentView->update();
}

void CHSSingleFileDoc::pUpdateTitle()
{
    // Qt replaces the [*] placeholder with the modified mark that updateUI switches on and off
    // through setWindowModified; without it the mark has no place in the title.
    window()->setWindowTitle(titleName(fileURL(), CHSWriteAccess::isReadOnly(fileURL())) + QStringLiteral("[*]"));
}

void CHSSingleFileDoc::windowDidBecomeMain()
{
    // Back from elsewhere, the user may have changed what may be written.
    pUpdateTitle();
    CHSDocument::windowDidBecomeMain();
}

void CHSSingleFileDoc::pDatesDidChange()
{
    updateUI();
    // The answer for Save in validateMenuItem depends on hasEditedFile, which this change may have
    // flipped, so the menu has to ask again.
    if (auto* menu = window() ? window()->findChild<CHSMainMenu*>() : nullptr)
        menu->validate();
}

void CHSSingleFileDoc::datePickerValueDidChange(GVDatePicker* picker)
{
    // The position in m_pickers is the date's index. An unknown picker makes find return end(),
    // whose distance equals Count, and is ignored.
    const auto date = std::find(m_pickers.begin(), m_pickers.end(), picker) - m_pickers.begin();
    if (date >= CHSDate::Count)
        return;
    const std::optional<GVDate> value = picker->dateValue();
    if (!value)
        return;
    // The button's checked state tells the engine whether the change goes to the linked dates too.
    // A false result brings no new date to display, so the picker is reset here.
    if (!m_engine->datePickerValueDidChange(int(date), *value, SynchronizeButton->isChecked()))
        pUpdatePicker(int(date)); // nothing changed: the picker shows the current value again
}

bool CHSSingleFileDoc::eventFilter(QObject* watched, QEvent* event)
{
    // The native window handle is null until the platform window has been created, and the move
    // cannot start without it. Other buttons and events go on to the base class.
    if (watched == m_background && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && window()->window()->windowHandle()) {
        // A window held as a tab moves its whole group.
        window()->window()->windowHandle()->startSystemMove();
        return true;
    }
    return CHSDocument::eventFilter(watched, event);
}

// The engine is missing until a read has succeeded, so a document without a photo counts as
// unedited.
bool CHSSingleFileDoc::hasEditedFile() const
{
    return m_engine && m_engine->hasEditedFile();
}

// ---- commands

void CHSSingleFileDoc::pEndEditing()
{
    // The field being typed into gives up the focus, which ends its editing.
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    // Focus is taken away only from a picker's field editor; a focused button, for instance, keeps
    // it.
    if (auto* field = qobject_cast<GVPickerFieldEditor*>(focus))
        field->clearFocus();
}

void CHSSingleFileDoc::showChangeByTimeIntervalSheet()
{
    if (!window() || !m_engine->hasAnyDate())
        return;
    // Typing ends first, so that the picker values handed to the sheet below include what was just
    // entered.
    pEndEditing();
    // The sheet is made on first use and then kept, so its signals are connected once. It is a
    // child of the window, and the QPointer turns null if it is deleted.
    if (!m_sheet) {
        m_sheet = new CHSIntervalSheet(window());
        connect(m_sheet, &CHSIntervalSheet::changeDateRequested, this,
                [this](qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes, qint64 seconds,
                       bool forward, int mask) {
                    // The engine reports dates it could not shift as a bit mask; zero means there
                    // is nothing to tell the user.
                    int skipped = 0;
                    m_engine->changeDateWithYears(years, months, days, hours, minutes, seconds, forward, mask,
                                                  &skipped);
                    if (skipped != 0)
                        pShowSkippedDates(skipped);
                });
        connect(m_sheet, &QDialog::finished, this, [this] {
            window()->raise();
            window()->activateWindow();
        });
    }
    // Set up at each opening, since the dates may have changed since the last one. A picker
    // without a date passes an empty optional.
    m_sheet->setUpWithOriginalDate(DateTimeOriginalDatePicker->dateValue(), DateTimeDigitizedDatePicker->dateValue(),
                                   DateTimeEditedDatePicker->dateValue());
    m_sheet->open();
}

void CHSSingleFileDoc::restore()
{
    // A field still being edited must finish before the restore; ending later, it could put a
    // typed date back on top of the restored ones.
    pEndEditing();
    m_engine->restore();
}

bool CHSSingleFileDoc::validateMenuItem(QAction* item)
{
    switch (CHSCommand(item->property("chsCommand").toInt())) {
    case CHSCommand::SaveDocument:
        return hasEditedFile();
    case CHSCommand::SaveAllDocuments:
        return false;
    case CHSCommand::SaveDocumentAs:
        // The window cannot write its photo under another name.
        return false;
    default:
        return CHSDocument::validateMenuItem(item);
    }
}

void CHSSingleFileDoc::performCommand(CHSCommand command, QAction* item)
{
    // Text still in a field has to become a change first, or Undo would act on the step before it
    // and Save would leave it out.
    if (command == CHSCommand::Undo || command == CHSCommand::Redo || command == CHSCommand::SaveDocument)
        pEndEditing();
    CHSDocument::performCommand(command, item);
}

// Both strings come back empty when nothing is unsaved, and either pointer may be null if the
// caller does not need that text.
void CHSSingleFileDoc::getTitleForAlertWhenCloseDociment(QString* title, QString* message) const
{
    QString t, m;
    if (hasEditedFile()) {
        t = CHSLocalizedFormat("CHSDocument",
                               "The document has unsaved changes. Do you want to save the changes before closing?",
                               "Do you want to save the changes made to \u201C%1\u201D?")
                .arg(QFileInfo(fileURL()).fileName());
        m = QCoreApplication::translate("CHSDocument", "Your changes will be lost if you don't save them.");
    }
    if (title)
        *title = t;
    if (message)
        *message = m;
}

// ---- saving

bool CHSSingleFileDoc::saveFileAll(bool, bool closeAfterSave, bool quitApp)
{
    pEndEditing();
    CHSDocumentController& controller = CHSDocumentController::sharedDocumentController();
    QString reason, unconfirmed;
    if (!m_engine->saveFile(&reason, &unconfirmed)) {
        // The engine may fail without giving a reason, so one is chosen by whether the file is
        // still there.
        if (reason.isEmpty())
            reason = QFileInfo::exists(fileURL()) ? tr("An unknown cause.") : tr("The file no longer exists.");
        pSaveFailed(reason);
        // The dates that were not written stay in the open window: no close,
        // and a quit in progress stops.
        setWillCloseDocument(false);
        // The controller is told about the failure too, since it waits for an answer from this
        // document while quitting.
        if (quitApp)
            controller.reviewChangesAndQuitEnumeration(false);
        return false;
    }
    updateUI();
    // Shown before any closing, because the alert uses the window as its parent.
    if (!unconfirmed.isEmpty())
        pSaveUnconfirmed(unconfirmed);
    if (closeAfterSave) {
        // While the save-and-quit question is in progress the document is only marked for closing;
        // otherwise it closes right here.
        if (askToSaveAndQuitAppSheet())
            setWillCloseDocument(true);
        else
            close();
    }
    if (quitApp)
        controller.reviewChangesAndQuitEnumeration(true);
    // Announced only when the document stays open and the application goes on running.
    if (!closeAfterSave && !quitApp)
        emit CHSNotificationCenter::defaultCenter().imageFileDidSave(m_imageFile.get());
    return true;
}

// The new dates are in the file and the document is saved; the user still
// learns that the disk may not hold them.
void CHSSingleFileDoc::pSaveUnconfirmed(const QString& reason)
{
    QMessageBox alert(QMessageBox::Warning, QString(), CHSSaveFailureTexts::unconfirmedMessageForFile(fileURL()),
                      QMessageBox::Ok, window());
    alert.setInformativeText(reason);
    alert.exec();
}

// A shift never moves a text that is no real date.
void CHSSingleFileDoc::pShowSkippedDates(int skippedMask)
{
    // The order must match the CHSDate indices, as the loop below uses one index for the mask, the
    // column name and the text. The file's own texts are shown, so the user sees what could not be
    // read as a date.
    const CHSDateStrings originals = {m_imageFile->originalDateTimeOriginalString(),
                                      m_imageFile->originalDateTimeDigitizedString(),
                                      m_imageFile->originalDateTimeString()};
    QStringList lines;
    for (int date = 0; date < CHSDate::Count; ++date) {
        if (CHSDate::inMask(skippedMask, date))
            lines << QStringLiteral("%1: %2").arg(QLatin1String(CHSDate::targets[size_t(date)].column),
                                                  originals[size_t(date)]);
    }
    QMessageBox alert(QMessageBox::Warning, QString(),
                      tr("These dates are no valid dates and were left as they are."), QMessageBox::Ok, window());
    alert.setInformativeText(lines.join(QLatin1Char('\n')));
    alert.exec();
}

// The document is left untouched here; saveFileAll handles the close and quit state once the alert
// has been dismissed.
void CHSSingleFileDoc::pSaveFailed(const QString& reason)
{
    QMessageBox alert(QMessageBox::Critical, QString(), CHSSaveFailureTexts::messageForFile(fileURL()),
                      QMessageBox::Ok, window());
    alert.setInformativeText(reason);
    alert.exec();
}
