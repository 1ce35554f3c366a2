#include "ui/help/HelpWindow.h"

#include "presentation/Translations.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/placement/WindowPlacement.h"

#include <QFile>
#include <QScreen>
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
    QFile guide(guidePath());
    if (guide.open(QIODevice::ReadOnly))
        m_browser->setMarkdown(QString::fromUtf8(guide.readAll()));
    resize(pageSize(screen()->availableGeometry().size()));
    OnScreenKeeper::keepOnScreen(this);
    WindowPlacement::remember(this, QStringLiteral("Help"));
}

QSize HelpWindow::pageSize(const QSize& available)
{
    // Wide and tall enough to read, within the screen and its panels: at a
    // scale of 200% on a laptop 720 points are more than its height.
    return QSize(640, 720).boundedTo(available * 9 / 10);
}

QString HelpWindow::guidePath()
{
    for (const QString& language : Translations::chosenLanguages()) {
        const QString path = QStringLiteral(":/help/chronoscribe-help_%1.md").arg(language);
        if (QFile::exists(path))
            return path;
    }
    return QStringLiteral(":/help/chronoscribe-help.md");
}

} // namespace chronoscribe
