/*
 * Shows how far the reading of photos has come, as a title, a bar and a count. The owner drives it
 * through setProgress(); a click on Cancel only goes out as cancelRequested(), and showCancelled()
 * changes what is displayed without stopping anything itself.
 */
#include "ui/multiphoto/LoadProgressBar.h"

#include "datetime/NumberFormatter.h"
#include "presentation/LocalizedFormat.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace chronoscribe {

namespace {
// The bar's range is fixed at this many steps, whatever the number of photos.
constexpr int barSteps = 1000;

QString grouped(int number)
{
    return NumberFormatter::thousandSeparateFormatter().stringFromNumber(number);
}
}

LoadProgressBar::LoadProgressBar(QWidget* parent)
    : QWidget(parent), m_titleLabel(new QLabel), m_progressBar(new QProgressBar), m_countLabel(new QLabel),
      // The texts the loading window had keep its context, and so their translations.
      m_cancelButton(new QPushButton(QCoreApplication::translate("chronoscribe::LoadProgressDialog", "Cancel")))
{
    setObjectName(QStringLiteral("loadProgressBar"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_progressBar->setRange(0, barSteps);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(QCoreApplication::translate("chronoscribe::LoadProgressDialog", "Open Files"));
    auto* note = new QLabel(tr("Dates can be changed once every photo is read."));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setEnabled(false);
    // Escape cancels, as it did in the loading window this bar took the place of.
    m_cancelButton->setShortcut(Qt::Key_Escape);
    connect(m_cancelButton, &QPushButton::clicked, this, &LoadProgressBar::cancelRequested);

    auto* texts = new QHBoxLayout;
    texts->addWidget(m_titleLabel);
    texts->addStretch(1);
    texts->addWidget(note);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_progressBar, 1);
    bar->addWidget(m_countLabel);
    bar->addWidget(m_cancelButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->addLayout(texts);
    column->addLayout(bar);
    // m_count starts at -1, so this first call counts as a change and writes the "Preparing..."
    // title.
    setProgress(0, 0);
}

void LoadProgressBar::setProgress(int done, int count)
{
    // The title is rewritten only for a new count. Progress that still arrives after
    // showCancelled() with the same count therefore leaves "Cancelling..." in place.
    if (count != m_count) {
        m_count = count;
        m_titleLabel->setText(
            count > 0
                ? LocalizedFormat("chronoscribe::LoadProgressDialog", "Loading files", "Loading %1 file(s)...", count)
                      .arg(grouped(count))
                : QCoreApplication::translate("chronoscribe::LoadProgressDialog", "Preparing..."));
    }
    // Dividing as double keeps the fraction: 3 of 8 gives 375 steps, and 2 of 3 is cut to 666. A
    // count of 0 shows an empty bar and avoids the division.
    m_progressBar->setValue(count > 0 ? int(double(done) / count * barSteps) : 0);
    m_countLabel->setText(QStringLiteral("%1 / %2").arg(grouped(done), grouped(count)));
}

void LoadProgressBar::showCancelled()
{
    // Disabling the button also silences its Escape shortcut, so the user cannot request a second
    // cancel.
    m_cancelButton->setEnabled(false);
    m_titleLabel->setText(QCoreApplication::translate("chronoscribe::LoadProgressDialog", "Cancelling..."));
}

} // namespace chronoscribe
