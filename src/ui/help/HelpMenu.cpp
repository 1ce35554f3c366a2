#include "ui/help/HelpMenu.h"

#include <QMenu>
#include <QMenuBar>

namespace chronoscribe {

HelpMenu::HelpMenu(QMenuBar* bar, QObject* parent) : QObject(parent)
{
    QMenu* help = bar->addMenu(tr("&Help"));
    m_guide = help->addAction(tr("Chronoscribe Help"));
    // F1 on every Linux desktop; the theme's own key when it names one.
    const QList<QKeySequence> helpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    m_guide->setShortcut(helpKeys.isEmpty() ? QKeySequence(Qt::Key_F1) : helpKeys.first());
    help->addSeparator();
    m_about = help->addAction(tr("About Chronoscribe"));
    m_about->setMenuRole(QAction::AboutRole);
}

} // namespace chronoscribe
