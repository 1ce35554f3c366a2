#include "ui/help/HelpMenu.h"

#include "ui/help/AboutDialog.h"
#include "ui/help/HelpWindow.h"

#include <QMenu>
#include <QMenuBar>

namespace chronoscribe {

namespace {
template <typename Window>
void bringForward(Window& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
}

HelpMenu::HelpMenu(QMenuBar* bar, QObject* parent) : QObject(parent)
{
    QMenu* help = bar->addMenu(tr("&Help"));
    QAction* guide = help->addAction(tr("Chronoscribe Help"));
    // F1 on every Linux desktop; the theme's own key when it names one.
    const QList<QKeySequence> helpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    guide->setShortcut(helpKeys.isEmpty() ? QKeySequence(Qt::Key_F1) : helpKeys.first());
    connect(guide, &QAction::triggered, this, [] { bringForward(HelpWindow::sharedWindow()); });
    help->addSeparator();
    QAction* about = help->addAction(tr("About Chronoscribe"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [] { bringForward(AboutDialog::sharedDialog()); });
}

} // namespace chronoscribe
