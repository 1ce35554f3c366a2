#include "ui/singlephoto/SinglePhotoWindow.h"

#include "changes/ZoneChange.h"
#include "clock/ClockNote.h"
#include "clock/ClockSync.h"
#include "journal/WindowSaveCommand.h"
#include "controls/BezelButton.h"
#include "controls/DatePicker.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"
#include "controls/LinkButtonPainter.h"
#include "datetime/SharedFormats.h"
#include "disk/WriteAccess.h"
#include "engines/ClockBatch.h"
#include "pictures/BitmapScaling.h"
#include "pictures/UprightPicture.h"
#include "presentation/LocalizedFormat.h"
#include "presentation/ShownDates.h"
#include "saving/ModificationTime.h"
#include "saving/SaveFailureTexts.h"
#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/LeftDatesAlert.h"
#include "ui/application/MainMenu.h"
#include "ui/placement/WindowPlacement.h"
#include "ui/singlephoto/DatePickerGroup.h"
#include "ui/singlephoto/IntervalDialog.h"
#include "ui/singlephoto/PhotoLabel.h"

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

namespace {
constexpr int contentMargin = 16;
// Between the picture and the dates.
constexpr int pictureSpacing = 20;
constexpr int pickerSpacing = 10;
constexpr int buttonSpacing = 8;
// Between a date's title and its picker.
constexpr int labelGap = 7;
}

SinglePhotoWindow::SinglePhotoWindow(AppController& app) : Document(app)
{
}

SinglePhotoWindow::~SinglePhotoWindow()
{
    // The engine's steps refer to it; they go before it does.
    undoStack()->clear();
    if (m_imageFile)
        m_imageFile->setOwnerDocument(nullptr);
}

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
    m_engine = std::make_unique<SingleFileEngine>(m_imageFile, undoStack());
    m_engine->setLocalZone(ShownDates::localZone());
    connect(m_engine.get(), &SingleFileEngine::datesDidChange, this, &SinglePhotoWindow::refreshDates);
    return true;
}

QString SinglePhotoWindow::filePath() const
{
    return m_imageFile ? m_imageFile->filePath() : QString();
}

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
    WindowPlacement::remember(win, QStringLiteral("SinglePhoto"));
    updateTitle();
    win->setWindowFilePath(filePath());

    auto* content = new QWidget;
    // The window can be moved by dragging its background.
    content->installEventFilter(this);
    m_background = content;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(contentMargin, contentMargin, contentMargin, contentMargin);
    row->setSpacing(pictureSpacing);

    m_photoLabel = new PhotoLabel;
    m_photoLabel->setObjectName(QStringLiteral("photoLabel"));
    m_photoLabel->setFixedSize(imageWidth, imageHeight);
    m_photoLabel->setCursor(Qt::PointingHandCursor);
    m_photoLabel->setToolTip(tr("Show the photo in the preview window"));
    // Reached with Tab, it says what Space does there.
    m_photoLabel->setAccessibleName(m_photoLabel->toolTip());
    // A click shows the photo in the preview window, which then follows this window.
    connect(m_photoLabel, &PhotoLabel::clicked, this, &Document::showImageWindow);
    row->addWidget(m_photoLabel, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->addWidget(makeDateBox());
    m_noDatesText = new QLabel(tr("The dates this photo lacks show the time of its file; a date you set is added "
                                  "when you save."));
    m_noDatesText->setObjectName(QStringLiteral("noDatesText"));
    m_noDatesText->setWordWrap(true);
    column->addWidget(m_noDatesText);
    // Names the zone a movie's header times are shown in.
    m_zoneText = new QLabel;
    m_zoneText->setObjectName(QStringLiteral("zoneText"));
    m_zoneText->setWordWrap(true);
    column->addWidget(m_zoneText);
    auto* buttons = new QHBoxLayout;
    m_intervalButton = new QPushButton(tr("Adjust by Offset..."));
    m_intervalButton->setObjectName(QStringLiteral("intervalButton"));
    m_intervalButton->setAutoDefault(false);
    connect(m_intervalButton, &QPushButton::clicked, this, &SinglePhotoWindow::showChangeByTimeIntervalSheet);
    m_restoreButton = new QPushButton(tr("Restore"));
    m_restoreButton->setObjectName(QStringLiteral("restoreButton"));
    m_restoreButton->setAutoDefault(false);
    m_restoreButton->setToolTip(tr("Back to the dates the file holds"));
    connect(m_restoreButton, &QPushButton::clicked, this, &SinglePhotoWindow::restore);
    buttons->addWidget(m_intervalButton);
    buttons->addWidget(m_restoreButton);
    buttons->addStretch();
    column->addSpacing(buttonSpacing);
    column->addLayout(buttons);
    column->addStretch();
    row->addLayout(column);
    win->setCentralWidget(content);

    setKeyViewLoop();
    showPicture();
    updateUI();
    focusFirstDate();
    win->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* SinglePhotoWindow::makeDateBox()
{
    m_pickerGroup = new DatePickerGroup;
    m_pickerGroup->setObjectName(QStringLiteral("pickerGroup"));
    auto* grid = new QGridLayout(m_pickerGroup);
    grid->setContentsMargins(0, 0, 0, 0);
    // The link sits one point right of the pickers, where the bracket starts.
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(pickerSpacing);

    m_labelOriginal = new QLabel(tr("Date Time Original:"));
    m_labelOriginal->setObjectName(QStringLiteral("labelOriginal"));
    m_labelDigitized = new QLabel(tr("Date Time Digitized:"));
    m_labelDigitized->setObjectName(QStringLiteral("labelDigitized"));
    m_labelEdited = new QLabel(tr("Date Time Edited:"));
    m_labelEdited->setObjectName(QStringLiteral("labelEdited"));
    QLabel* labels[] = {m_labelOriginal, m_labelDigitized, m_labelEdited};
    const QString names[] = {tr("Date Time Original"), tr("Date Time Digitized"), tr("Date Time Edited")};
    for (int date = 0; date < Dates::Count; ++date) {
        auto* picker = new DatePicker;
        m_pickers[size_t(date)] = picker;
        connect(picker, &DatePicker::valueChanged, this, &SinglePhotoWindow::datePickerValueDidChange);
        picker->setUndoStack(undoStack());
        picker->setDateValue(Date(double(QDateTime::currentMSecsSinceEpoch())));
        picker->setDatePickerStyle(DatePicker::DateAndTime);
        // The fields show the wall-clock text the file holds, unchanged.
        picker->setTimeZone(&ZoneOffset::gmt());
        picker->setToolTip(QString::fromLatin1(Dates::targets[size_t(date)].column));
        picker->setDateName(names[date]);
        labels[date]->setBuddy(picker->yearField());
        labels[date]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[date]->setContentsMargins(0, 0, labelGap, 0);
        grid->addWidget(labels[date], date, 0);
        grid->addWidget(picker, date, 1);
    }
    m_linkButton = new BezelButton(std::make_unique<LinkButtonPainter>());
    m_linkButton->setObjectName(QStringLiteral("linkButton"));
    m_linkButton->setToolTip(tr("Link all dates and times"));
    m_linkButton->setAccessibleName(tr("Link all dates and times"));
    grid->addWidget(m_linkButton, 0, 2, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(2, m_linkButton->sizeHint().width());
    grid->setColumnStretch(3, 1);
    m_pickerGroup->setOriginalDateTimePicker(m_pickers[Dates::Original]);
    m_pickerGroup->setDateTimePicker(m_pickers[Dates::Edited]);
    m_pickerGroup->setSyncDateTimes(m_linkButton);
    return m_pickerGroup;
}

void SinglePhotoWindow::setKeyViewLoop()
{
    // original -> digitized -> link -> edited -> Adjust by Offset... ->
    // Restore -> the picture (Space shows the preview) -> original again.
    // Within a picker: its fields, then its stepper. The dates come first,
    // so that the window opens with the focus in the first one.
    QList<QWidget*> order;
    auto addPicker = [&order](DatePicker* picker) {
        for (int c = 0; c < DatePicker::ComponentCount; ++c)
            order << picker->field(DatePicker::Component(c));
        order << picker->stepper();
    };
    addPicker(m_pickers[Dates::Original]);
    addPicker(m_pickers[Dates::Digitized]);
    order << m_linkButton;
    addPicker(m_pickers[Dates::Edited]);
    order << m_intervalButton << m_restoreButton << m_photoLabel;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The window is for changing dates: it opens in the first one the photo
// has, not on the picture that leads the focus chain.
void SinglePhotoWindow::focusFirstDate()
{
    for (DatePicker* picker : m_pickers) {
        if (picker->isPickerEnabled()) {
            picker->yearField()->setFocus();
            return;
        }
    }
}

void SinglePhotoWindow::showPicture()
{
    // Decoded at the size it is shown (a JPEG decodes at a reduced scale);
    // never enlarged. A picture that cannot be read leaves the view empty.
    QImage picture = uprightPicture(filePath(), QSizeF(imageWidth, imageHeight));
    if (picture.isNull())
        return;
    if (const auto fitted = resizedBitmap(picture, imageWidth, imageHeight, false))
        picture = *fitted;
    m_photoLabel->setPixmap(QPixmap::fromImage(picture));
}

// ---- the pickers

void SinglePhotoWindow::updatePicker(int date)
{
    DatePicker* picker = m_pickers[size_t(date)];
    const std::optional<Date> value = m_engine->shownDates()[size_t(date)];
    const uint8_t style = m_engine->hasSubSeconds(date) ? DatePicker::DateTimeAndSubSecond : DatePicker::DateAndTime;
    if (picker->datePickerStyle() != style)
        picker->setDatePickerStyle(style);
    // A date the photo lacks starts from the file's modification time until
    // one is typed; the save adds it then.
    // A date held as no date (a clock never set) stays as it is.
    picker->setDateValue(value || m_engine->hasDate(date) ? value : startOfMissingDate(), &ZoneOffset::gmt());
    // A date in UTC names its zone and the text the file holds.
    const auto& held = m_engine->currentDates()[size_t(date)];
    const QString zone = held && m_engine->isShownLocal(date)
        ? ShownDates::zoneNote(*m_imageFile, date, SharedFormats::stringFromDate(*held))
        : QString();
    const QString column = QString::fromLatin1(Dates::targets[size_t(date)].column);
    picker->setToolTip(zone.isNull() ? column : column + QLatin1Char('\n') + zone);
}

std::optional<Date> SinglePhotoWindow::startOfMissingDate() const
{
    const QDateTime modified = QFileInfo(filePath()).lastModified();
    return Date::fromText(modified.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")));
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

void SinglePhotoWindow::updateUI()
{
    if (!window())
        return;
    updateDateTimeOriginal();
    updateDateTimeDigitized();
    updateDateTime();
    const bool any = m_engine->hasAnyDate();
    m_intervalButton->setEnabled(any);
    m_linkButton->setEnabled(any);
    m_restoreButton->setEnabled(hasEditedFile());
    const auto lacks = [this](int date) { return !m_engine->hasDate(date) && !m_engine->isSidecarDate(date); };
    m_noDatesText->setVisible(lacks(Dates::Original) || lacks(Dates::Digitized) || lacks(Dates::Edited));
    updateZoneText();
    window()->setWindowModified(hasEditedFile());
    if (m_pickerGroup)
        m_pickerGroup->update();
}

void SinglePhotoWindow::updateZoneText()
{
    QString note;
    for (int date = 0; date < Dates::Count && note.isNull(); ++date) {
        const auto& held = m_engine->currentDates()[size_t(date)];
        if (held && m_engine->isShownLocal(date))
            note = ShownDates::zoneNote(*m_imageFile, date, SharedFormats::stringFromDate(*held));
    }
    m_zoneText->setText(note);
    m_zoneText->setVisible(!note.isNull());
}

void SinglePhotoWindow::updateTitle()
{
    window()->setWindowTitle(titleName(filePath(), WriteAccess::isReadOnly(filePath())) + QStringLiteral("[*]"));
}

void SinglePhotoWindow::windowDidBecomeMain()
{
    // Back from elsewhere, the user may have changed what may be written.
    updateTitle();
    Document::windowDidBecomeMain();
}

std::optional<PhotoSelection::Pending> SinglePhotoWindow::pendingOf(const ImageFile& file) const
{
    if (&file != m_imageFile.get() || !m_engine)
        return std::nullopt;
    return Pending{m_engine->changedStrings(), m_engine->twinMoves()};
}

void SinglePhotoWindow::refreshDates()
{
    updateUI();
    emit photoEdited(m_imageFile.get());
    updateMenu();
}

void SinglePhotoWindow::datePickerValueDidChange(DatePicker* picker)
{
    const auto date = std::find(m_pickers.begin(), m_pickers.end(), picker) - m_pickers.begin();
    if (date >= Dates::Count)
        return;
    const std::optional<Date> value = picker->dateValue();
    if (!value)
        return;
    if (!m_engine->datePickerValueDidChange(int(date), *value, m_linkButton->isChecked()))
        updatePicker(int(date)); // nothing changed: the picker shows the current value again
}

bool SinglePhotoWindow::eventFilter(QObject* watched, QEvent* event)
{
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
    return m_engine && m_engine->hasEditedFile();
}

// ---- commands

void SinglePhotoWindow::endEditing()
{
    // The field being typed into gives up the focus, which ends its editing.
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    if (auto* field = qobject_cast<DatePickerField*>(focus))
        field->clearFocus();
}

void SinglePhotoWindow::showChangeByTimeIntervalSheet()
{
    if (!window() || !m_engine->hasAnyDate())
        return;
    endEditing();
    if (!m_sheet) {
        m_sheet = new IntervalDialog(window());
        connect(m_sheet, &IntervalDialog::changeDateRequested, this, [this](const IntervalDialog::Change& change) {
            int skipped = 0;
            m_engine->changeDateWithYears(change.amounts, change.forward, change.targetMask, &skipped);
            if (skipped != 0)
                showSkippedDates(skipped);
        });
        connect(m_sheet, &QDialog::finished, this, [this] {
            window()->raise();
            window()->activateWindow();
        });
    }
    // The engine's dates, not the pickers': a date the photo lacks shows a
    // starting time, which no shift moves.
    const DateTimes& dates = m_engine->currentDates();
    m_sheet->setUpWithOriginalDate(dates[Dates::Original], dates[Dates::Digitized], dates[Dates::Edited]);
    m_sheet->open();
}

void SinglePhotoWindow::restore()
{
    endEditing();
    m_engine->restore();
}

void SinglePhotoWindow::connectActions(MainMenu& menu)
{
    Document::connectActions(menu);
    menu.bind(menu.actions().changeTimeZone, [this] { showTimeZoneSheet(); });
}

void SinglePhotoWindow::updateActions(const MenuActions& actions) const
{
    Document::updateActions(actions);
    actions.save->setEnabled(hasEditedFile());
    // Save As stays off: the window cannot write its photo under another name.
    actions.changeTimeZone->setEnabled(m_engine && m_engine->hasAnyDate() && !m_zoneSheet);
}

void SinglePhotoWindow::undo()
{
    endEditing();
    Document::undo();
}

void SinglePhotoWindow::redo()
{
    endEditing();
    Document::redo();
}

std::optional<DateStrings> SinglePhotoWindow::datesToCopy() const
{
    if (!m_engine)
        return std::nullopt;
    return m_engine->shownStrings();
}

bool SinglePhotoWindow::canPasteDates() const
{
    return m_engine && m_engine->hasAnyDate();
}

PasteResult SinglePhotoWindow::pasteDates(const DateFields& fields)
{
    endEditing();
    return m_engine->pasteDates(fields);
}

void SinglePhotoWindow::showTimeZoneSheet()
{
    if (!window() || !m_engine->hasAnyDate() || m_zoneSheet)
        return;
    endEditing();
    // A movie's header times in UTC keep their moment in any zone, as the
    // command line's zone leaves them: without text dates that name a zone
    // there is nothing to change.
    if (ClockSync::keptInUtc(*m_imageFile, !AppSettings().localMovieTimes())
        && !ZoneChange::namesZoneOutsideTags(*m_imageFile)) {
        QMessageBox alert(QMessageBox::Information, QString(), clockNoteWindowText(ClockNote::UtcTimes),
                          QMessageBox::Ok, window());
        alert.exec();
        return;
    }
    PhotoClockFacts facts = PhotoClockFacts::ofPhoto(*m_engine->imageFile());
    const auto& current = m_engine->currentDateTimeOriginal();
    facts.dateTimeOriginal = current && !m_engine->isMalformedDate(Dates::Original)
        ? SharedFormats::stringFromDate(*current)
        : QString();
    if (const QString& pending = m_engine->imageFile()->pendingOffsetText(); !pending.isNull())
        facts.offsetTimeOriginal = pending;
    m_zoneSheet = new PhotoTimeZoneDialog(window(), m_engine->imageFile(), facts);
    m_zoneSheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_zoneSheet, &QDialog::accepted, this, [this, sheet = m_zoneSheet] {
        const PhotoClockChange& change = sheet->change();
        if (!change.interval)
            return;
        int skipped = 0;
        const QString offset = ClockBatch::offsetTextToWrite(*m_engine->imageFile(), change.offsetText);
        if (!m_engine->changeZone(*change.interval, offset, Dates::AllTargets, &skipped))
            QApplication::beep();
        else if (skipped != 0)
            showSkippedDates(skipped);
    });
    m_zoneSheet->open();
}

void SinglePhotoWindow::closeAlertTitle(QString* title, QString* message) const
{
    unsavedChangesTexts(hasEditedFile() ? 1 : 0, filePath(), title, message);
}

// ---- saving

bool SinglePhotoWindow::saveFileAll(const SaveOptions& options)
{
    endEditing();
    DocumentController& controller = app().documentController();
    QString reason, unconfirmed;
    chronoscribe::SaveOptions saving;
    saving.mtime = ModificationTime::fromSetting();
    // Each value a picker takes is a step of its own; the last of a run of
    // them is what is saved.
    QStringList steps;
    for (const QString& step : m_engine->undoHistory()->stepWords()) {
        if (!steps.isEmpty() && steps.back().startsWith(QLatin1String("set ")) && step.startsWith(QLatin1String("set ")))
            steps.removeLast();
        steps << step;
    }
    saving.command = WindowSaveCommand::make(steps, {filePath()});
    // Told before the save, after which the new dates are the originals.
    const std::vector<LeftDate> left = LeftDates::ofEdits(*m_imageFile, originalDates(), m_engine->currentStrings(),
                                                          m_engine->twinMoves());
    if (!m_engine->saveFile(&reason, &unconfirmed, saving)) {
        if (reason.isEmpty())
            reason = QFileInfo::exists(filePath()) ? tr("An unknown cause.") : tr("The file no longer exists.");
        saveFailed(reason);
        // The dates that were not written stay in the open window: no close,
        // and a quit in progress stops.
        setWillCloseDocument(false);
        if (options.quitAfterSave)
            controller.reviewChangesAndQuitEnumeration(false);
        return false;
    }
    updateUI();
    if (!unconfirmed.isEmpty())
        saveUnconfirmed(unconfirmed);
    LeftDatesAlert::show(window(), left);
    if (options.closeAfterSave) {
        if (askToSaveAndQuitAppSheet())
            setWillCloseDocument(true);
        else
            close();
    }
    if (options.quitAfterSave)
        controller.reviewChangesAndQuitEnumeration(true);
    if (!options.closeAfterSave && !options.quitAfterSave)
        emit photoSaved(m_imageFile.get());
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

DateStrings SinglePhotoWindow::originalDates() const
{
    return {m_imageFile->originalDateTimeOriginalString(), m_imageFile->originalDateTimeDigitizedString(),
            m_imageFile->originalDateTimeString()};
}

// A shift never moves a text that is no real date.
void SinglePhotoWindow::showSkippedDates(int skippedMask)
{
    const DateStrings originals = originalDates();
    QStringList lines;
    for (int date = 0; date < Dates::Count; ++date) {
        if (Dates::inMask(skippedMask, date))
            lines << QStringLiteral("%1: %2").arg(QLatin1String(Dates::targets[size_t(date)].column),
                                                  originals[size_t(date)]);
    }
    QMessageBox alert(QMessageBox::Warning, QString(),
                      tr("These dates are no valid dates and were left as they are.", nullptr, int(lines.size())),
                      QMessageBox::Ok, window());
    alert.setInformativeText(lines.join(QLatin1Char('\n')));
    alert.exec();
}

void SinglePhotoWindow::saveFailed(const QString& reason)
{
    QMessageBox alert(QMessageBox::Critical, QString(), SaveFailureTexts::messageForFile(filePath()), QMessageBox::Ok,
                      window());
    alert.setInformativeText(reason);
    alert.exec();
}

} // namespace chronoscribe
