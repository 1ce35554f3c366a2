/*
 * Previews how photos would be renamed after their dates, by a template the user picks or types. A
 * change of the template leads to refresh, which checks the template, calls plan, and fills the
 * list, the summary and the state of the OK button from the result. plan sets aside the photos
 * with unsaved dates through photosToName and hands the others to DateRenames. No plan is kept
 * between calls: each one is made anew from the current template and the photos given to the
 * constructor.
 */
#include "ui/dates/RenamePhotosDialog.h"

#include "settings/AppSettings.h"
#include "ui/clock/ClockDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace chronoscribe {

namespace {
// Up to 1000 photos are planned again at each change of the template; from 1001 on the
// constructor's timer waits first.
constexpr size_t previewedAtOnce = 1000;

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}
}

const QStringList& RenamePhotosDialog::readyMade()
{
    // Built once, at the first call, so the returned reference stays valid afterwards.
    static const QStringList templates = {QStringLiteral("%Y%m%d_%H%M%S"), QStringLiteral("%Y-%m-%d %H.%M.%S"),
                                          QStringLiteral("IMG_%Y%m%d_%H%M%S"), QStringLiteral("%Y%m%d_%H%M%S_%f"),
                                          QStringLiteral("%Y-%m-%d_%c")};
    return templates;
}

RenamePhotosDialog::RenamePhotosDialog(QWidget* parent, MultiFileEngine::ItemList photos)
    : QDialog(parent), m_photos(std::move(photos))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Rename Photos from Dates\u2026"));
    auto* column = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Each checked photo is named after its date taken. Files of its name with another "
                                "extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension "
                                "is kept."));
    intro->setWordWrap(true);
    column->addWidget(intro);
    m_template = new QComboBox;
    m_template->setObjectName(QStringLiteral("templateField"));
    m_template->setEditable(true);
    // A typed template stays in the field when Enter is pressed but is not added to the list of
    // ready-made ones.
    m_template->setInsertPolicy(QComboBox::NoInsert);
    m_template->addItems(readyMade());
    m_template->setToolTip(tr("%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits "
                              "each); %f: fractions of a second; %c: _2, _3 \u2026 for photos that would get the same "
                              "name; %%: a %"));
    auto* label = new QLabel(tr("&Template:"));
    label->setBuddy(m_template);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_template, 1);
    column->addLayout(row);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    column->addWidget(m_summary);
    m_preview = new QTreeWidget;
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setRootIsDecorated(false);
    m_preview->setHeaderLabels({tr("File Name"), tr("New Name"), tr("Note")});
    m_preview->header()->setStretchLastSection(true);
    m_preview->setMinimumSize(640, 200);
    column->addWidget(m_preview, 1);
    m_okButton = ClockDialog::addButtons(this, column);
    m_okButton->setText(tr("Rename"));
    // Thousands of photos are planned and listed again a moment after the
    // typing stops, not at every key; OK plans once more from the template.
    auto* pause = new QTimer(this);
    // Starting a running timer begins its 200 ms again, so a burst of keys ends in one refresh
    // after the last of them.
    pause->setSingleShot(true);
    pause->setInterval(200);
    connect(pause, &QTimer::timeout, this, &RenamePhotosDialog::refresh);
    connect(m_template, &QComboBox::editTextChanged, this, [this, pause] {
        if (m_photos.size() > previewedAtOnce)
            pause->start();
        else
            refresh();
    });
    // The list was filled before the signal was connected, so the first preview needs its own
    // call. It must come after the summary, the preview and the OK button are made, since refresh
    // writes to them.
    refresh();
}

QString RenamePhotosDialog::templateText() const
{
    return m_template->currentText();
}

// Each photo goes one of two ways: an edited one is appended to unsaved, which must not be null,
// and the others are returned. Both keep the order of m_photos.
std::vector<DateRenames::Photo> RenamePhotosDialog::photosToName(std::vector<DateRenames::Refusal>* unsaved) const
{
    std::vector<DateRenames::Photo> photos;
    // Read once before the loop, so that one call treats all its photos by the same setting.
    const bool localMovieTimes = AppSettings().localMovieTimes();
    for (const MultiFileEngine::ItemRef& item : m_photos) {
        // A name made of dates not yet saved would not be the photo's date.
        if (item->isEdited())
            unsaved->push_back({item->filePath(), tr("Left alone: save its new dates first.")});
        else
            photos.push_back(DateRenames::ofPhoto(item->filePath(), *item->imageFile(), localMovieTimes));
    }
    return photos;
}

DateRenames::Plan RenamePhotosDialog::plan() const
{
    QString error;
    // plan can be called without refresh, so it parses the template itself. Text that does not
    // parse gives a default plan, without even the refusals of the unsaved photos.
    const std::optional<RenameTemplate> parsed = RenameTemplate::parse(templateText(), &error);
    if (!parsed)
        return {};
    std::vector<DateRenames::Refusal> unsaved;
    DateRenames::Plan planned = DateRenames::plan(photosToName(&unsaved), *parsed);
    // DateRenames::plan never sees the unsaved photos, so their refusals are added here, ahead of
    // its own. With 2 unsaved photos and 1 refused by the planner, refused holds 3 entries and the
    // unsaved ones are listed first.
    planned.refused.insert(planned.refused.begin(), unsaved.begin(), unsaved.end());
    return planned;
}

void RenamePhotosDialog::addRow(const QString& path, const QString& newName, const QString& note)
{
    auto* row = new QTreeWidgetItem(m_preview, {nameOf(path), newName, note});
    // The row shows the bare file name; the whole path kept here and in the tool tip tells apart
    // files of the same name in different folders.
    row->setData(0, Qt::UserRole, path);
    row->setToolTip(0, path);
    row->setToolTip(2, note);
}

void RenamePhotosDialog::refresh()
{
    m_preview->clear();
    QString error;
    // Checked before plan, which would drop the error text. The list has been cleared by now, so a
    // bad template leaves it empty with OK disabled.
    if (!RenameTemplate::parse(templateText(), &error)) {
        m_summary->setText(error);
        m_okButton->setEnabled(false);
        return;
    }
    const DateRenames::Plan planned = plan();
    // photos tells a photo's own rename from that of a file renamed along with it. listed collects
    // the paths that have a row, so the last loop finds the photos with neither a rename nor a
    // refusal.
    std::set<QString> photos, listed;
    for (const MultiFileEngine::ItemRef& item : m_photos)
        photos.insert(item->filePath());
    int renamed = 0;
    for (const DateRenames::Rename& rename : planned.renames) {
        const bool photo = photos.count(rename.from) > 0;
        // Files renamed along with a photo get a row but are not counted: one photo with one
        // sidecar gives two rows and adds 1.
        renamed += photo ? 1 : 0;
        addRow(rename.from, nameOf(rename.to), photo ? QString() : tr("Renamed with its photo."));
        listed.insert(rename.from);
    }
    for (const DateRenames::Refusal& refusal : planned.refused) {
        addRow(refusal.path, QString(), refusal.reason);
        listed.insert(refusal.path);
    }
    for (const MultiFileEngine::ItemRef& item : m_photos) {
        if (!listed.count(item->filePath()))
            addRow(item->filePath(), nameOf(item->filePath()), tr("It already has this name."));
    }
    m_preview->resizeColumnToContents(0);
    m_preview->resizeColumnToContents(1);
    QString summary = tr("%n photo(s) get new names.", nullptr, renamed);
    if (!planned.refused.empty())
        summary += QLatin1Char(' ')
            + tr("%n photo(s) get none and are left as they are.", nullptr, int(planned.refused.size()));
    m_summary->setText(summary);
    // Refusals alone do not enable OK; at least one rename must be planned.
    m_okButton->setEnabled(!planned.renames.empty());
}

} // namespace chronoscribe
