#include "ui/application/MainMenu.h"

#include "controls/Appearance.h"
#include "saving/ModificationTime.h"
#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/application/AppNotifier.h"
#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/WindowTabbing.h"
#include "ui/help/HelpMenu.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenuBar>

namespace chronoscribe {

MainMenu::MainMenu(DocumentWindow* window) : QObject(window), m_window(window)
{
    QMenuBar* bar = window->menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    add(file, tr("&Open..."), MenuCommand::OpenDocument, QKeySequence::Open);
    m_openRecent = file->addMenu(tr("Open &Recent"));
    connect(m_openRecent, &QMenu::aboutToShow, this, &MainMenu::fillOpenRecentMenu);
    file->addSeparator();
    add(file, tr("&Close"), MenuCommand::CloseDocument, QKeySequence::Close);
    add(file, tr("&Save"), MenuCommand::SaveDocument, QKeySequence::Save);
    add(file, tr("Save A&ll"), MenuCommand::SaveAllDocuments, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    add(file, tr("Save &As..."), MenuCommand::SaveDocumentAs, QKeySequence::SaveAs);
    addModificationTimeMenu(file);
    file->addSeparator();
    add(file, tr("Restore Selected Files"), MenuCommand::RestoreSelectedFiles);
    add(file, tr("Restore All Files"), MenuCommand::RestoreAllFiles);
    add(file, tr("Saved Changes…"), MenuCommand::ShowSavedChanges);
    file->addSeparator();
    add(file, tr("&Quit"), MenuCommand::Quit, QKeySequence::Quit);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    add(edit, tr("&Undo"), MenuCommand::Undo, QKeySequence::Undo);
    add(edit, tr("&Redo"), MenuCommand::Redo, QKeySequence::Redo);
    edit->addSeparator();
    add(edit, tr("&Copy"), MenuCommand::CopyDates, QKeySequence::Copy);
    add(edit, tr("&Paste"), MenuCommand::PasteDates, QKeySequence::Paste);
    add(edit, tr("Select &All"), MenuCommand::SelectAll, QKeySequence::SelectAll);
    edit->addSeparator();
    add(edit, tr("Check All Files"), MenuCommand::SetEditStateOnAllFiles);
    add(edit, tr("Uncheck All Files"), MenuCommand::SetEditStateOffAllFiles);
    add(edit, tr("Check Selected Files"), MenuCommand::SetEditStateOnSelectedFiles);
    add(edit, tr("Uncheck Selected Files"), MenuCommand::SetEditStateOffSelectedFiles);
    add(edit, tr("Check Only Selected Photos"), MenuCommand::CheckOnlySelectedFiles);
    add(edit, tr("Check Photos of the Same Camera"), MenuCommand::CheckSameCameraFiles);

    QMenu* view = bar->addMenu(tr("&View"));
    const char* sizes[] = {QT_TR_NOOP("Small List"), QT_TR_NOOP("Medium List"), QT_TR_NOOP("Large List")};
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* item = add(view, tr(sizes[tag - 1]), MenuCommand::ChangeListSize,
                            QKeySequence(Qt::CTRL | (Qt::Key_0 + tag)), tag);
        item->setCheckable(true);
    }

    view->addSeparator();
    add(view, tr("Show Information"), MenuCommand::ShowInformation, QKeySequence(Qt::CTRL | Qt::Key_I));
    add(view, tr("Show Preview"), MenuCommand::ShowImageWindow, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    view->addSeparator();
    add(view, tr("Increase Contrast"), MenuCommand::ChangeIncreaseContrast)->setCheckable(true);
    // The check mark follows the setting in every window, whichever window changed it.
    connect(&AppNotifier::defaultCenter(), &AppNotifier::appEffectiveAppearanceDidChange, this,
            &MainMenu::updateIncreaseContrastItem);
    updateIncreaseContrastItem();

    QMenu* tools = bar->addMenu(tr("&Tools"));
    add(tools, tr("Day Count Calculator"), MenuCommand::ShowDayCalculator);
    tools->addSeparator();
    add(tools, tr("Synchronise with Reference Photo…"), MenuCommand::SynchroniseWithReference);
    add(tools, tr("Change Time Zone…"), MenuCommand::ChangeTimeZone);
    add(tools, tr("Synchronise with GPS…"), MenuCommand::SynchroniseWithGps);

    QMenu* windows = bar->addMenu(tr("&Window"));
    add(windows, tr("Show Tab Bar"), MenuCommand::ToggleTabBar);
    windows->addSeparator();
    add(windows, tr("Show Previous Tab"), MenuCommand::SelectPreviousTab,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
    add(windows, tr("Show Next Tab"), MenuCommand::SelectNextTab, QKeySequence(Qt::CTRL | Qt::Key_Tab));
    add(windows, tr("Move Tab to New Window"), MenuCommand::MoveTabToNewWindow);
    add(windows, tr("Merge All Windows"), MenuCommand::MergeAllWindows);
    windows->addSeparator();
    // The desktop's own key when its theme has one, else F11 as most Linux desktops use.
    const QList<QKeySequence> fullScreenKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    add(windows, tr("Enter Full Screen"), MenuCommand::ToggleFullScreen,
        fullScreenKeys.isEmpty() ? QKeySequence(Qt::Key_F11) : fullScreenKeys.first());

    new HelpMenu(bar, this);

    for (QMenu* menu : {file, edit, view, tools, windows})
        connect(menu, &QMenu::aboutToShow, this, &MainMenu::validate);
}

QAction* MainMenu::add(QMenu* menu, const QString& title, MenuCommand command, const QKeySequence& keys, int tag)
{
    QAction* action = menu->addAction(title);
    action->setShortcut(keys);
    action->setProperty("chsCommand", int(command));
    action->setProperty("chsTag", tag);
    connect(action, &QAction::triggered, this, [this, action] { perform(action); });
    m_actions << action;
    return action;
}

QAction* MainMenu::actionForCommand(MenuCommand command, int tag) const
{
    for (QAction* action : m_actions) {
        if (action->property("chsCommand").toInt() == int(command) && action->property("chsTag").toInt() == tag)
            return action;
    }
    return nullptr;
}

void MainMenu::validate()
{
    Document* document = m_window->document();
    const bool opening = DocumentController::sharedDocumentController().isDocumentOpening();
    for (QAction* action : m_actions) {
        const auto command = MenuCommand(action->property("chsCommand").toInt());
        if (command == MenuCommand::OpenDocument)
            action->setEnabled(!opening);
        else if (command == MenuCommand::Quit || command == MenuCommand::ShowDayCalculator
                 || command == MenuCommand::ChangeIncreaseContrast)
            action->setEnabled(true);
        else if (command == MenuCommand::ShowInformation)
            action->setEnabled(AppController::sharedDelegate().validateShowInformation(action));
        else if (WindowTabbing::isTabbingCommand(command))
            action->setEnabled(WindowTabbing::validateMenuItem(m_window, action));
        else
            action->setEnabled(document && document->validateMenuItem(action));
    }
    m_openRecent->setEnabled(!opening);
    updateIncreaseContrastItem();
}

void MainMenu::updateIncreaseContrastItem()
{
    if (QAction* item = actionForCommand(MenuCommand::ChangeIncreaseContrast))
        item->setChecked(isIncreaseContrast());
}

// One setting for every save of the application; each window's menu shows it.
void MainMenu::addModificationTimeMenu(QMenu* file)
{
    QMenu* menu = file->addMenu(tr("File Modification Time"));
    auto* group = new QActionGroup(menu);
    const std::pair<ModificationTime::Mode, const char*> modes[] = {
        {ModificationTime::Mode::Now, QT_TR_NOOP("Time of the Save")},
        {ModificationTime::Mode::Keep, QT_TR_NOOP("Keep the File\u2019s Time")},
        {ModificationTime::Mode::Original, QT_TR_NOOP("Date Time Original")},
    };
    for (const auto& [mode, title] : modes) {
        QAction* item = menu->addAction(tr(title));
        item->setCheckable(true);
        item->setActionGroup(group);
        item->setData(ModificationTime::nameOf(mode));
        connect(item, &QAction::triggered, this, [name = item->data().toString()] {
            AppSettings::standardUserDefaults().setObject(name, QLatin1String(ModificationTimeKey));
        });
        m_modificationTimeItems << item;
    }
    connect(menu, &QMenu::aboutToShow, this, &MainMenu::updateModificationTimeItems);
    updateModificationTimeItems();
}

void MainMenu::updateModificationTimeItems()
{
    const ModificationTime::Mode mode = ModificationTime::fromSetting();
    for (QAction* item : m_modificationTimeItems)
        item->setChecked(item->data().toString() == ModificationTime::nameOf(mode));
}

void MainMenu::fillOpenRecentMenu()
{
    m_openRecent->clear();
    DocumentController& controller = DocumentController::sharedDocumentController();
    const QStringList recent = controller.recentDocumentPaths();
    for (const QString& path : recent) {
        QAction* item = m_openRecent->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        connect(item, &QAction::triggered, &controller,
                [path] { DocumentController::sharedDocumentController().openFiles({path}, false); });
    }
    if (!recent.isEmpty())
        m_openRecent->addSeparator();
    QAction* clear = m_openRecent->addAction(tr("Clear Menu"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, &controller, &DocumentController::clearRecentDocuments);
}

void MainMenu::perform(QAction* action)
{
    validate();
    if (!action->isEnabled())
        return;
    const auto command = MenuCommand(action->property("chsCommand").toInt());
    AppController& delegate = AppController::sharedDelegate();
    switch (command) {
    case MenuCommand::OpenDocument:
        DocumentController::sharedDocumentController().openDocument();
        break;
    case MenuCommand::Quit:
        delegate.terminate();
        break;
    case MenuCommand::ShowInformation:
        delegate.showInformation(m_window->document());
        break;
    case MenuCommand::ShowDayCalculator:
        delegate.showDayCalculator();
        break;
    case MenuCommand::ChangeIncreaseContrast:
        setIncreaseContrast(!isIncreaseContrast());
        // Stronger outlines are part of the appearance: the menus of every
        // window follow it.
        emit AppNotifier::defaultCenter().appEffectiveAppearanceDidChange(isAppDarkAppearance());
        break;
    default:
        if (WindowTabbing::isTabbingCommand(command))
            WindowTabbing::performCommand(m_window, command);
        else if (Document* document = m_window->document())
            document->performCommand(command, action);
        break;
    }
}

} // namespace chronoscribe
