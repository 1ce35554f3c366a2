/*
 * Shows one photo with its picture and three date pickers, and passes picker edits, shifts, zone
 * changes and saves to an engine that holds the dates. Control runs in a circle: a picker reports
 * to datePickerValueDidChange, the engine takes the value, its datesDidChange signal reaches
 * refreshDates, and updateUI writes the engine's dates back into the pickers. readFromPath has to
 * succeed before makeWindowControllers can build anything, because the photo and the engine are
 * made there. Commands that work on the dates call endEditing first, so that text still being
 * typed is counted.
 */
#include "SinglePhotoWindow.h"

#include "AppNotifier.h"
#include "BezelButton.h"
#include "BitmapScaling.h"
#include "ClockBatch.h"
#include "DatePicker.h"
#include "DatePickerField.h"
#include "DatePickerGroup.h"
#include "DatePickerStepper.h"
#include "DocumentController.h"
#include "DocumentWindow.h"
#include "IntervalDialog.h"
#include "LinkButtonPainter.h"
#include "LocalizedFormat.h"
#include "MainMenu.h"
#include "PhotoLabel.h"
#include "SaveFailureTexts.h"
#include "SharedFormats.h"
#include "UprightPicture.h"
#include "WriteAccess.h"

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

namespace chronoscribe {

SinglePhotoWindow::SinglePhotoWindow() = default;

SinglePhotoWindow::~SinglePhotoWindow()
{
    // The engine's steps refer to it; they go before it does.
    undoStack()->clear();
    // The photo is held by shared pointers and may outlive this window, so its pointer back to the
    // document is cleared here.
    if (m_imageFile)
        m_imageFile->setOwnerDocument(nullptr);
}

// The members are set only once the photo has loaded, so a failed read leaves the document as it
// was. The caller may pass null for error when the cause does not matter.
bool SinglePhotoWindow::readFromPath(const QString& path, Error* error)
{
    Error failure;
    std::shared_ptr<ImageFile> photo = ImageFile::fromPath(path, &failure);
    if (!photo) {
        if (error)
            *error = failure;
        return false;
    }
    m_imageFile = std::move(photo);
    m_imageFile->setOwnerDocument(this);
    // The engine shares the document's undo stack with the pickers, which get the same stack in
    // makeDateBox.
    m_engine = std::make_unique<SingleFileEngine>(m_imageFile, undoStack());
    connect(m_engine.get(), &SingleFileEngine::datesDidChange, this, &SinglePhotoWindow::refreshDates);
    return true;
}

QString SinglePhotoWindow::filePath() const
{
    return m_imageFile ? m_imageFile->filePath() : QString();
}

// Does nothing when the window exists already or no photo has been read, so it can be called
// repeatedly. The window has to be set before buildWidgets, which fetches it through window().
void SinglePhotoWindow::makeWindowControllers()
{
    if (window() || !m_imageFile)
        return;
    setWindow(new DocumentWindow(this));
    buildWidgets();
}

void SinglePhotoWindow::showWindows()
{
    makeWindowControllers();
    // Without a photo makeWindowControllers makes no window, and there is nothing to show.
    if (!window())
        return;
    window()->show();
    window()->raise();
    window()->activateWindow();
}

// ---- set-up

void SinglePhotoWindow::buildWidgets()
{
    DocumentWindow* win = window();
    updateTitle();
    win->setWindowFilePath(filePath());

    auto* content = new QWidget;
    // The window can be moved by dragging its background.
    content->installEventFilter(this);
    m_background = content;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(20);

    photoLabel = new PhotoLabel;
    photoLabel->setFixedSize(imageWidth, imageHeight);
    photoLabel->setCursor(Qt::PointingHandCursor);
    photoLabel->setToolTip(tr("Show the photo in the preview window"));
    // A click shows the photo in the preview window, which then follows this window.
    connect(photoLabel, &PhotoLabel::clicked, this, &Document::showImageWindow);
    row->addWidget(photoLabel, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->addWidget(makeDateBox());
    noDatesText = new QLabel(tr("This photo holds no date that can be changed."));
    noDatesText->setWordWrap(true);
    column->addWidget(noDatesText);
    auto* buttons = new QHBoxLayout;
    intervalButton = new QPushButton(tr("Adjust by Offset..."));
    intervalButton->setAutoDefault(false);
    connect(intervalButton, &QPushButton::clicked, this, &SinglePhotoWindow::showChangeByTimeIntervalSheet);
    restoreButton = new QPushButton(tr("Restore"));
    restoreButton->setAutoDefault(false);
    restoreButton->setToolTip(tr("Back to the dates the file holds"));
    connect(restoreButton, &QPushButton::clicked, this, &SinglePhotoWindow::restore);
    buttons->addWidget(intervalButton);
    buttons->addWidget(restoreButton);
    buttons->addStretch();
    column->addSpacing(8);
    column->addLayout(buttons);
    column->addStretch();
    row->addLayout(column);
    win->setCentralWidget(content);

    // The tab order can be set only between widgets of one window, so this waits until the content
    // is the central widget. updateUI likewise needs the pickers and buttons made above.
    setKeyViewLoop();
    showPicture();
    updateUI();
    // Ties the window to its size hint: the user cannot resize it, and it adapts when noDatesText
    // is shown or hidden.
    win->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Lays out a grid with the labels in column 0, the pickers in column 1 and the link button across
// all three rows of column 2. Column 3 is empty and takes the spare width, which keeps the others
// together on the left.
QWidget* SinglePhotoWindow::makeDateBox()
{
    pickerGroup = new DatePickerGroup;
    auto* grid = new QGridLayout(pickerGroup);
    grid->setContentsMargins(0, 0, 0, 0);
    // The link sits one point right of the pickers, where the bracket starts.
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(10);

    labelOriginal = new QLabel(tr("Date Time Original:"));
    labelDigitized = new QLabel(tr("Date Time Digitized:"));
    labelEdited = new QLabel(tr("Date Time Edited:"));
    QLabel* labels[] = {labelOriginal, labelDigitized, labelEdited};
    // Both arrays must follow the index order of Dates, because one index picks the label, the
    // named picker member, the m_pickers slot and the tooltip. The entries are addresses of the
    // members, so the loop can fill each named member as well as m_pickers.
    DatePicker** outlets[] = {&originalPicker, &digitizedPicker, &editedPicker};
    for (int date = 0; date < Dates::Count; ++date) {
        auto* picker = new DatePicker;
        *outlets[date] = picker;
        m_pickers[size_t(date)] = picker;
        picker->setDelegate(this);
        picker->setUndoStack(undoStack());
        // The current time is just a starting value; updateUI, called near the end of
        // buildWidgets, replaces it with the photo's own date or with none.
        picker->setDateValue(Date(UDate(QDateTime::currentMSecsSinceEpoch())));
        picker->setDatePickerStyle(DatePicker::DateAndTime);
        // The fields show the wall-clock text the file holds, unchanged.
        picker->setTimeZone(icu::TimeZone::getGMT());
        picker->setToolTip(QString::fromLatin1(Dates::targets[size_t(date)].column));
        labels[date]->setBuddy(picker->yearField());
        labels[date]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The 7 pixels here and the grid's horizontal spacing of 1 make a gap of 8 between label
        // and picker, while the link button stays 1 away.
        labels[date]->setContentsMargins(0, 0, 7, 0);
        grid->addWidget(labels[date], date, 0);
        grid->addWidget(picker, date, 1);
    }
    linkButton = new BezelButton(std::make_unique<LinkButtonPainter>());
    linkButton->setToolTip(tr("Link all dates and times"));
    linkButton->setAccessibleName(tr("Link all dates and times"));
    grid->addWidget(linkButton, 0, 2, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(2, linkButton->sizeHint().width());
    grid->setColumnStretch(3, 1);
    pickerGroup->setOriginalDateTimePicker(originalPicker);
    pickerGroup->setDateTimePicker(editedPicker);
    pickerGroup->setSyncDateTimes(linkButton);
    return pickerGroup;
}

void SinglePhotoWindow::setKeyViewLoop()
{
    // original -> digitized -> link -> edited -> Adjust by Offset... ->
    // Restore -> original again. Within a picker: its fields, then its stepper.
    QList<QWidget*> order;
    auto addPicker = [&order](DatePicker* picker) {
        for (int c = 0; c < DatePicker::ComponentCount; ++c)
            order << picker->field(DatePicker::Component(c));
        order << picker->stepper();
    };
    addPicker(originalPicker);
    addPicker(digitizedPicker);
    order << linkButton;
    addPicker(editedPicker);
    order << intervalButton << restoreButton;
    // Each call places the second widget right after the first in the focus chain, so the pairs
    // are linked from front to back: first with second, second with third, and so on.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void SinglePhotoWindow::showPicture()
{
    // Decoded at the size it is shown (a JPEG decodes at a reduced scale);
    // never enlarged. A picture that cannot be read leaves the view empty.
    QImage picture = uprightPicture(filePath(), QSizeF(imageWidth, imageHeight));
    if (picture.isNull())
        return;
    // If the scaling gives no result, the decoded picture is shown as it is.
    if (const auto fitted = resizedBitmap(picture, imageWidth, imageHeight, false))
        picture = *fitted;
    photoLabel->setPixmap(QPixmap::fromImage(picture));
}

// ---- the pickers

void SinglePhotoWindow::updatePicker(int date)
{
    // Values flow here from the engine to the picker. That also lets datePickerValueDidChange
    // throw away a typed value that the engine did not take.
    DatePicker* picker = m_pickers[size_t(date)];
    const std::optional<Date>& value = m_engine->currentDates()[size_t(date)];
    // A picker, and its stepper, is enabled exactly when the photo has the date.
    picker->setDateValue(m_engine->hasDate(date) ? value : std::nullopt, icu::TimeZone::getGMT());
}

void SinglePhotoWindow::updateDateTimeOriginal()
{
    updatePicker(Dates::Original);
}

void SinglePhotoWindow::updateDateTimeDigitized()
{
    updatePicker(Dates::Digitized);
}

void SinglePhotoWindow::updateDateTime()
{
    updatePicker(Dates::Edited);
}

// Takes the whole state from the engine, so it can run after any change, and it also runs after a
// successful save. The widgets are made along with the window, hence the early return without one.
void SinglePhotoWindow::updateUI()
{
    if (!window())
        return;
    updateDateTimeOriginal();
    updateDateTimeDigitized();
    updateDateTime();
    const bool any = m_engine->hasAnyDate();
    intervalButton->setEnabled(any);
    linkButton->setEnabled(any);
    restoreButton->setEnabled(hasEditedFile());
    noDatesText->setVisible(!any);
    // Turns on the mark that the [*] in the title from updateTitle stands for.
    window()->setWindowModified(hasEditedFile());
    if (pickerGroup)
        pickerGroup->update();
}

void SinglePhotoWindow::updateTitle()
{
    // Qt replaces [*] with its modified mark while the window is flagged as modified, and hides it
    // otherwise. Without this placeholder, setWindowModified in updateUI would have no place in
    // the title to show the mark. The window must exist here.
    window()->setWindowTitle(titleName(filePath(), WriteAccess::isReadOnly(filePath())) + QStringLiteral("[*]"));
}

void SinglePhotoWindow::windowDidBecomeMain()
{
    // Back from elsewhere, the user may have changed what may be written.
    updateTitle();
    Document::windowDidBecomeMain();
}

void SinglePhotoWindow::refreshDates()
{
    updateUI();
    // Menu items such as Save depend on hasEditedFile, so they are checked again as soon as the
    // dates change.
    if (auto* menu = window() ? window()->findChild<MainMenu*>() : nullptr)
        menu->validate();
}

void SinglePhotoWindow::datePickerValueDidChange(DatePicker* picker)
{
    // The position in m_pickers is the date's index. A picker that is not found gives the position
    // past the end, which the next test turns away.
    const auto date = std::find(m_pickers.begin(), m_pickers.end(), picker) - m_pickers.begin();
    if (date >= Dates::Count)
        return;
    const std::optional<Date> value = picker->dateValue();
    if (!value)
        return;
    // The state of the link button goes to the engine with the edit. When the engine accepts the
    // value, the refresh is left to its datesDidChange signal.
    if (!m_engine->datePickerValueDidChange(int(date), *value, linkButton->isChecked()))
        updatePicker(int(date)); // nothing changed: the picker shows the current value again
}

bool SinglePhotoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The native window handle is null until the platform window has been created, and the move
    // needs it. Returning true consumes the press; other events go on to Document.
    if (watched == m_background && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && window()->window()->windowHandle()) {
        // A window held as a tab moves its whole group.
        window()->window()->windowHandle()->startSystemMove();
        return true;
    }
    return Document::eventFilter(watched, event);
}

bool SinglePhotoWindow::hasEditedFile() const
{
    // Before a photo has been read there is no engine, and the answer is false.
    return m_engine && m_engine->hasEditedFile();
}

// ---- commands

void SinglePhotoWindow::endEditing()
{
    // The field being typed into gives up the focus, which ends its editing.
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    // The cast passes null through, so a missing window, no focus, or a focus outside the date
    // fields all lead to no action.
    if (auto* field = qobject_cast<DatePickerField*>(focus))
        field->clearFocus();
}

void SinglePhotoWindow::showChangeByTimeIntervalSheet()
{
    if (!window() || !m_engine->hasAnyDate())
        return;
    endEditing();
    // The dialog is made once and reused, and its signals are connected in the same step.
    // Connecting at each opening would apply one request several times.
    if (!m_sheet) {
        m_sheet = new IntervalDialog(window());
        connect(m_sheet, &IntervalDialog::changeDateRequested, this,
                [this](qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes, qint64 seconds,
                       bool forward, int mask) {
                    // A mask of the skipped dates, not a count: showSkippedDates tests it date by
                    // date with Dates::inMask.
                    int skipped = 0;
                    m_engine->changeDateWithYears(years, months, days, hours, minutes, seconds, forward, mask,
                                                  &skipped);
                    if (skipped != 0)
                        showSkippedDates(skipped);
                });
        connect(m_sheet, &QDialog::finished, this, [this] {
            window()->raise();
            window()->activateWindow();
        });
    }
    // Set up at each opening, after endEditing, so the dialog starts from what the pickers hold
    // now. A picker without a date passes on an empty optional.
    m_sheet->setUpWithOriginalDate(originalPicker->dateValue(), digitizedPicker->dateValue(),
                                   editedPicker->dateValue());
    m_sheet->open();
}

void SinglePhotoWindow::restore()
{
    // Ends typing before the restore, so that a half-typed field cannot commit its text over the
    // restored dates afterwards.
    endEditing();
    m_engine->restore();
}

bool SinglePhotoWindow::validateMenuItem(QAction* item)
{
    switch (MenuCommand(item->property("chsCommand").toInt())) {
    case MenuCommand::SaveDocument:
        return hasEditedFile();
    case MenuCommand::SaveAllDocuments:
        return false;
    case MenuCommand::SaveDocumentAs:
        // The window cannot write its photo under another name.
        return false;
    case MenuCommand::ChangeTimeZone:
        // Matches the checks at the start of showTimeZoneSheet, so the item is not offered when
        // the command would do nothing.
        return m_engine->hasAnyDate() && !m_zoneSheet;
    default:
        return Document::validateMenuItem(item);
    }
}

void SinglePhotoWindow::performCommand(MenuCommand command, QAction* item)
{
    // These commands work on committed values, so text still in a field is committed before they
    // run.
    if (command == MenuCommand::Undo || command == MenuCommand::Redo || command == MenuCommand::SaveDocument)
        endEditing();
    if (command == MenuCommand::ChangeTimeZone) {
        showTimeZoneSheet();
        return;
    }
    Document::performCommand(command, item);
}

void SinglePhotoWindow::showTimeZoneSheet()
{
    if (!window() || !m_engine->hasAnyDate() || m_zoneSheet)
        return;
    endEditing();
    PhotoClockFacts facts = PhotoClockFacts::ofPhoto(*m_engine->imageFile());
    const auto& current = m_engine->currentDateTimeOriginal();
    // The facts come from the photo, but the dialog should start from the dates as edited in this
    // window. A missing or malformed original date is passed as an empty string.
    facts.dateTimeOriginal = current && !m_engine->isMalformedDate(Dates::Original)
        ? SharedFormats::stringFromDate(*current)
        : QString();
    // Just a null string means that no offset is pending. A string that is empty but not null
    // still replaces the one from the photo.
    if (const QString& pending = m_engine->imageFile()->pendingOffsetText(); !pending.isNull())
        facts.offsetTimeOriginal = pending;
    m_zoneSheet = new PhotoTimeZoneDialog(window(), facts);
    // Unlike the interval dialog, this one is made anew for each use, since its facts are handed
    // over in the constructor.
    m_zoneSheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_zoneSheet, &QDialog::accepted, this, [this, sheet = m_zoneSheet] {
        // The reference points into the dialog. Qt puts off deletion on close until control is
        // back in the event loop, so the dialog is still there while this runs.
        const PhotoClockChange& change = sheet->change();
        if (!change.interval)
            return;
        int skipped = 0;
        const QString offset = ClockBatch::offsetTextToWrite(*m_engine->imageFile(), change.offsetText);
        // The mask of skipped dates is looked at only when the change went through; a refused
        // change just beeps.
        if (!m_engine->changeZone(*change.interval, offset, Dates::AllTargets, &skipped))
            QApplication::beep();
        else if (skipped != 0)
            showSkippedDates(skipped);
    });
    m_zoneSheet->open();
}

void SinglePhotoWindow::closeAlertTitle(QString* title, QString* message) const
{
    // Both texts stay empty when nothing is unsaved, and the caller still gets them written.
    // Either pointer may be null. The translations are looked up under Document, not under this
    // class.
    QString t, m;
    if (hasEditedFile()) {
        t = LocalizedFormat("chronoscribe::Document",
                            "The document has unsaved changes. Do you want to save the changes before closing?",
                            "Do you want to save the changes made to \u201C%1\u201D?")
                .arg(QFileInfo(filePath()).fileName());
        m = QCoreApplication::translate("chronoscribe::Document", "Your changes will be lost if you don't save them.");
    }
    if (title)
        *title = t;
    if (message)
        *message = m;
}

// ---- saving

bool SinglePhotoWindow::saveFileAll(bool, bool closeAfterSave, bool quitApp)
{
    endEditing();
    DocumentController& controller = DocumentController::sharedDocumentController();
    QString reason, unconfirmed;
    if (!m_engine->saveFile(&reason, &unconfirmed)) {
        // The engine may fail without giving a reason; the text then depends on whether the file
        // is still there.
        if (reason.isEmpty())
            reason = QFileInfo::exists(filePath()) ? tr("An unknown cause.") : tr("The file no longer exists.");
        saveFailed(reason);
        // The dates that were not written stay in the open window: no close,
        // and a quit in progress stops.
        setWillCloseDocument(false);
        if (quitApp)
            controller.reviewChangesAndQuitEnumeration(false);
        return false;
    }
    // After the save the edited mark and the Restore button have to follow the engine's new state.
    updateUI();
    if (!unconfirmed.isEmpty())
        saveUnconfirmed(unconfirmed);
    // While the controller is asking about saving before a quit, the document is only marked for
    // closing; otherwise it closes here. The alert above comes first because its parent is this
    // window.
    if (closeAfterSave) {
        if (askToSaveAndQuitAppSheet())
            setWillCloseDocument(true);
        else
            close();
    }
    if (quitApp)
        controller.reviewChangesAndQuitEnumeration(true);
    // The notice goes out for a plain save, with both flags false. A save that closes the window
    // or belongs to a quit sends none.
    if (!closeAfterSave && !quitApp)
        emit AppNotifier::defaultCenter().imageFileDidSave(m_imageFile.get());
    return true;
}

// The new dates are in the file and the document is saved; the user still
// learns that the disk may not hold them.
void SinglePhotoWindow::saveUnconfirmed(const QString& reason)
{
    QMessageBox alert(QMessageBox::Warning, QString(), SaveFailureTexts::unconfirmedMessageForFile(filePath()),
                      QMessageBox::Ok, window());
    alert.setInformativeText(reason);
    alert.exec();
}

// A shift never moves a text that is no real date.
void SinglePhotoWindow::showSkippedDates(int skippedMask)
{
    // Shows the texts as the file holds them, since a skipped date has no valid value to format.
    // The order must match the indexes of Dates: if the mask holds just Digitized, the alert has
    // one line, with the second text.
    const DateStrings originals = {m_imageFile->originalDateTimeOriginalString(),
                                   m_imageFile->originalDateTimeDigitizedString(),
                                   m_imageFile->originalDateTimeString()};
    QStringList lines;
    for (int date = 0; date < Dates::Count; ++date) {
        if (Dates::inMask(skippedMask, date))
            lines << QStringLiteral("%1: %2").arg(QLatin1String(Dates::targets[size_t(date)].column),
                                                  originals[size_t(date)]);
    }
    QMessageBox alert(QMessageBox::Warning, QString(), tr("These dates are no valid dates and were left as they are."),
                      QMessageBox::Ok, window());
    alert.setInformativeText(lines.join(QLatin1Char('\n')));
    alert.exec();
}

void SinglePhotoWindow::saveFailed(const QString& reason)
{
    QMessageBox alert(QMessageBox::Critical, QString(), SaveFailureTexts::messageForFile(filePath()), QMessageBox::Ok,
                      window());
    alert.setInformativeText(reason);
    // Blocks until the alert is dismissed, so saveFileAll cancels the close and answers a pending
    // quit only after that.
    alert.exec();
}

} // namespace chronoscribe
