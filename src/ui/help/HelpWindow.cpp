#include "ui/help/HelpWindow.h"

#include "presentation/Translations.h"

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
    QFile guide(guidePath());
    if (guide.open(QIODevice::ReadOnly))
        m_browser->setMarkdown(QString::fromUtf8(guide.readAll()));
    resize(640, 720);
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
