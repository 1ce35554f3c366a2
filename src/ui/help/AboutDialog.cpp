/*
 * Builds a dialog of fixed width that names the application's version, licence and libraries. The
 * constructor composes all the texts once, and the shown methods read them back from the labels,
 * so they return the words as displayed.
 */
#include "ui/help/AboutDialog.h"

#include "presentation/LibraryVersions.h"
#include "resources/Version.h"
#include "ui/application/OnScreenKeeper.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace chronoscribe {

AboutDialog::AboutDialog()
{
    OnScreenKeeper::keepOnScreen(this);
    setWindowTitle(tr("About Chronoscribe"));
    auto* icon = new QLabel;
    // If the icon theme has no icon of this name, the pixmap is null and the label stays blank.
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("chronoscribe")).pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);
    // The name and number are the same in every language.
    m_version = new QLabel(QStringLiteral("Chronoscribe %1").arg(QString::fromLatin1(versionText)));
    QFont bold = m_version->font();
    bold.setBold(true);
    m_version->setFont(bold);
    m_version->setAlignment(Qt::AlignCenter);
    auto* purpose = new QLabel(tr("Corrects the recorded dates and times of photographs."));
    purpose->setAlignment(Qt::AlignCenter);
    purpose->setWordWrap(true);
    m_licence = new QLabel(tr("Licence: %1").arg(QString::fromLatin1(licenceName)));
    m_licence->setAlignment(Qt::AlignCenter);
    m_licence->setWordWrap(true);
    QStringList libraries;
    // A library with an empty version is still listed. Names A and B with versions 1.2 and none
    // read "Built on A 1.2, B (not available)." in English.
    for (const LibraryVersion& library : libraryVersions())
        libraries << (library.version.isEmpty() ? tr("%1 (not available)").arg(library.name)
                                                : QStringLiteral("%1 %2").arg(library.name, library.version));
    m_libraries = new QLabel(tr("Built on %1.").arg(libraries.join(QStringLiteral(", "))));
    m_libraries->setAlignment(Qt::AlignCenter);
    m_libraries->setWordWrap(true);
    // The numbers can be copied into a bug report.
    for (QLabel* label : {m_version, m_libraries})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Close has the reject role in Qt, so its click arrives as rejected and not as accepted.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The labels were made without a parent; adding them to the dialog's layout makes the dialog
    // their owner, which deletes them with itself.
    for (QWidget* widget : std::initializer_list<QWidget*>{icon, m_version, purpose, m_licence, m_libraries})
        layout->addWidget(widget);
    layout->addWidget(buttons);
    // Only the width is fixed, so longer translations wrap and take more height.
    setFixedWidth(380);
}

QString AboutDialog::shownVersion() const
{
    // This is the whole label, with the application's name before the number, not the bare
    // versionText.
    return m_version->text();
}

QString AboutDialog::shownLicence() const
{
    return m_licence->text();
}

QString AboutDialog::shownLibraries() const
{
    return m_libraries->text();
}

} // namespace chronoscribe
