/*
 * Gives photos times spread between a first and a last moment that the user types. The constructor
 * fills both fields from the photos it is given and has each change of a field or of the order
 * call refreshResults. datePhotos checks the two moments, puts the photos in the chosen order and
 * leaves the spreading to ElsewhereDates::spread.
 */
#include "ui/dates/SpreadTimesDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace chronoscribe {

namespace {
// A real date-time "YYYY:MM:DD HH:MM:SS" as a clock reading, else invalid.
QDateTime momentOf(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd HH:mm:ss"), QCalendar()).toTimeSpec(Qt::UTC);
}

QLineEdit* momentField(const char* name, const MultiFileEngine::ItemRef& photo)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(QStringLiteral("YYYY:MM:DD HH:MM:SS"));
    // With no photo, or a DateTimeOriginal that is not shiftable, the field keeps only its
    // placeholder. Otherwise the first 19 characters, the length of YYYY:MM:DD HH:MM:SS, are
    // taken: 2023:07:14 15:02:00.25 is cut to 2023:07:14 15:02:00.
    if (photo && MultiFileEngine::isShiftable(photo->dateTimeOriginalString()))
        field->setText(photo->dateTimeOriginalString().left(19));
    return field;
}
}

SpreadTimesDialog::SpreadTimesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask,
                                     const MultiFileEngine::ItemList& photos)
    : DatesDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Spread Times\u2026"));
    m_start = momentField("startField", photos.empty() ? nullptr : photos.front());
    m_end = momentField("endField", photos.empty() ? nullptr : photos.back());
    m_order = new QComboBox;
    m_order->setObjectName(QStringLiteral("order"));
    // datePhotos and journalWords take index 0 as By Name, so a change to the order of these
    // entries must be made there too.
    m_order->addItems({tr("By Name"), tr("As Listed")});
    auto* form = new QFormLayout;
    form->addRow(tr("First photo:"), m_start);
    form->addRow(tr("Last photo:"), m_end);
    form->addRow(tr("Order:"), m_order);
    inputs()->addLayout(form);
    for (QLineEdit* field : {m_start, m_end})
        connect(field, &QLineEdit::textChanged, this, &SpreadTimesDialog::refreshResults);
    connect(m_order, &QComboBox::currentIndexChanged, this, &SpreadTimesDialog::refreshResults);
}

std::vector<ElsewhereDates::Dated> SpreadTimesDialog::datePhotos(QString* error) const
{
    const QDateTime start = momentOf(m_start->text()), end = momentOf(m_end->text());
    if (!start.isValid() || !end.isValid()) {
        *error = tr("Type the first and the last time as YYYY:MM:DD HH:MM:SS.");
        return {};
    }
    // Equal times pass; only a last time before the first is refused.
    if (end < start) {
        *error = tr("The last time comes before the first.");
        return {};
    }
    const bool byName = m_order->currentIndex() == 0;
    return ElsewhereDates::spread(byName ? ElsewhereDates::inNameOrder(photos()) : photos(), start, end, targetMask());
}

QString SpreadTimesDialog::journalWords() const
{
    // All three texts go in by one arg call, so a %1 or %2 typed into a field is not itself
    // replaced.
    return QStringLiteral("spread %1 %2 --order %3")
        .arg(m_start->text().trimmed(), m_end->text().trimmed(),
             m_order->currentIndex() == 0 ? QStringLiteral("name") : QStringLiteral("given"));
}

} // namespace chronoscribe
