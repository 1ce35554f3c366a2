/*
 * Dates photos from their file names, either by the built-in reading or by a pattern the user
 * types. The constructor adds a check box and a pattern field to the inputs of DatesDialog, and a
 * change in either one calls refreshResults. The overrides read these two widgets afresh or word a
 * single result, so the widgets hold the only state this class adds.
 */
#include "ui/dates/NameDatesDialog.h"

#include "changes/FileNameDates.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace chronoscribe {

NameDatesDialog::NameDatesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask)
    : DatesDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Dates from File Names\u2026"));
    auto* intro = new QLabel(tr("Names as cameras, phones and messengers give them are read, such as "
                                "IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg."));
    intro->setWordWrap(true);
    inputs()->addWidget(intro);
    auto* row = new QHBoxLayout;
    m_ownPattern = new QCheckBox(tr("Read the names by my own pattern:"));
    m_ownPattern->setObjectName(QStringLiteral("ownPatternCheck"));
    m_pattern = new QLineEdit;
    m_pattern->setObjectName(QStringLiteral("patternField"));
    m_pattern->setPlaceholderText(QStringLiteral("holiday_%Y%m%d_%H%M%S"));
    m_pattern->setToolTip(tr("%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits "
                             "each); %f: fractions of a second; *: anything; %%: a %"));
    m_pattern->setEnabled(false);
    row->addWidget(m_ownPattern);
    row->addWidget(m_pattern, 1);
    inputs()->addLayout(row);
    connect(m_ownPattern, &QCheckBox::toggled, this, [this](bool on) {
        m_pattern->setEnabled(on);
        refreshResults();
    });
    connect(m_pattern, &QLineEdit::textChanged, this, &NameDatesDialog::refreshResults);
}

std::vector<ElsewhereDates::Dated> NameDatesDialog::datePhotos(QString* error) const
{
    QString pattern;
    // The typed text counts only while the box is checked. Otherwise fromName gets a null pattern,
    // even if the disabled field still holds text.
    if (m_ownPattern->isChecked()) {
        pattern = m_pattern->text();
        QString reason;
        if (!FileNameDates::isValidPattern(pattern, &reason)) {
            *error = tr("The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.");
            return {};
        }
    }
    return ElsewhereDates::ofEach(
        photos(), [&](const PhotoItem& item) { return ElsewhereDates::fromName(item, pattern, targetMask()); });
}

QString NameDatesDialog::noteOf(const ElsewhereDates::Dated& dated) const
{
    // The day-only note comes first, so a result that also carries a zone in utcReadIn gets this
    // note alone.
    if (dated.dayOnly)
        return tr("The name gives the day alone: each date keeps its time, else 00:00:00.");
    if (!dated.utcReadIn.isNull())
        return tr("The name gives the time in UTC, read at %1.").arg(dated.utcReadIn);
    return {};
}

QString NameDatesDialog::journalWords() const
{
    // This tests the same box as datePhotos, so the words match the reading used: with the box
    // checked and holiday_%Y%m%d typed they are "set --from-name --pattern holiday_%Y%m%d".
    return m_ownPattern->isChecked() ? QStringLiteral("set --from-name --pattern ") + m_pattern->text()
                                     : QStringLiteral("set --from-name");
}

} // namespace chronoscribe
