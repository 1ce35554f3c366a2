#include "ui/help/HelpWindow.h"

#include "ui/application/OnScreenKeeper.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace chronoscribe {

HelpWindow::HelpWindow() : m_browser(new QTextBrowser)
{
    setWindowTitle(tr("Chronoscribe Help"));
    // Links to other sites open in the desktop's browser, not in the guide.
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    QFile guide(QStringLiteral(":/help/chronoscribe-help.md"));
    if (guide.open(QIODevice::ReadOnly))
        m_browser->setMarkdown(QString::fromUtf8(guide.readAll()));
    resize(640, 720);
    OnScreenKeeper::keepOnScreen(this);
}

} // namespace chronoscribe
