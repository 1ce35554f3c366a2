/*
 * Gives each photo's other targeted dates the value of one of its own dates. The index of the
 * source box drives everything: it picks the target bit to leave out, the date to copy and the
 * journal's word. A new choice refreshes the results, and the base class turns what datePhotos
 * returns into changes and notes.
 */
#include "ui/dates/CopyDateDialog.h"

#include <QComboBox>
#include <QFormLayout>

namespace chronoscribe {

CopyDateDialog::CopyDateDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask)
    : DatesDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Copy One Date to the Others\u2026"));
    m_source = new QComboBox;
    m_source->setObjectName(QStringLiteral("sourceDate"));
    // The order matters: the index is used directly for Dates::targets and for the names in
    // journalWords, so all three must be changed together.
    m_source->addItems({tr("Original"), tr("Digitized"), tr("Edited Date")});
    auto* form = new QFormLayout;
    form->addRow(tr("Copy the date:"), m_source);
    inputs()->addLayout(form);
    connect(m_source, &QComboBox::currentIndexChanged, this, &CopyDateDialog::refreshResults);
}

std::vector<ElsewhereDates::Dated> CopyDateDialog::datePhotos(QString* error) const
{
    const int source = m_source->currentIndex();
    // Takes the source's own bit out of the window's targets. If the window targets only the date
    // being copied, nothing remains and the sheet says so.
    if ((targetMask() & ~Dates::targets[size_t(source)].bit & Dates::AllTargets) == 0) {
        *error = tr("No other date is chosen to change in the window.");
        return {};
    }
    return ElsewhereDates::ofEach(
        photos(), [&](const PhotoItem& item) { return ElsewhereDates::fromDate(item, source, targetMask()); });
}

// The new original is shown in its column; the others only here.
QString CopyDateDialog::noteOf(const ElsewhereDates::Dated& dated) const
{
    const auto& fixed = dated.change.fixedDates;
    // The first text that is set stands for all, since the others get the same source date.
    const auto set = std::find_if(fixed.begin(), fixed.end(), [](const QString& text) { return !text.isNull(); });
    // An empty note is dropped by computeChanges, so such a photo shows none.
    return set == fixed.end() ? QString() : tr("The other dates become %1.").arg(*set);
}

QString CopyDateDialog::journalWords() const
{
    static const char* const names[] = {"original", "digitized", "edited"};
    const int source = m_source->currentIndex();
    return source >= 0 && source < 3 ? QStringLiteral("set --from ") + QLatin1String(names[source])
                                     : QStringLiteral("set --from");
}

} // namespace chronoscribe
