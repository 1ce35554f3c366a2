/*
 * Keeps the user's settings in a QSettings store and converts the stored values to the types
 * callers want. The plain getters and setters turn their key into a string and go through
 * m_settings, whether this object made that store or borrowed it. Window places and column layouts
 * are spread over several keys in a group per kind, so their readers and writers must agree on the
 * names. The default constructor also narrows the rights of the settings file and its folder
 * before anything is written through the object; the other two constructors leave rights alone.
 */
#include "settings/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
QString keyOf(const char* key)
{
    return QString::fromLatin1(key);
}

// The folder of the user's settings is this application's alone: made 0700,
// and closed to others when an older version or the umask left it open.
void keepFolderPrivate(const QString& path)
{
    // Only the parent folders are made here, with the usual rights; the last folder is left to
    // mkdir, so that it is 0700 from its first moment.
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray folder = QFile::encodeName(path);
    if (::mkdir(folder.constData(), 0700) == 0)
        return;
    struct stat st {};
    // Reached when mkdir failed, usually because the folder exists. lstat does not follow a
    // symbolic link, so a link is no directory here and keeps its rights, as does another user's
    // folder. For example 0755 has 055 in the others' bits and becomes 0700.
    if (::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) != 0)
        ::chmod(folder.constData(), st.st_mode & 0700);
}

// The settings name the files the user opened, so only the user reads them.
// QSettings writes through QSaveFile, which keeps the rights of the file it
// replaces: a file made 0600 here before the first write stays 0600.
void keepFilePrivate(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    // Settings are read many times over (a control asks for the contrast at
    // each paint): two stats tell that file and folder are private already.
    struct stat fileStat {
    }, folderStat{};
    // A missing file fails the first lstat and so goes on to be created below.
    if (::lstat(file.constData(), &fileStat) == 0 && S_ISREG(fileStat.st_mode) && (fileStat.st_mode & 077) == 0
        && ::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &folderStat) == 0
        && S_ISDIR(folderStat.st_mode) && (folderStat.st_mode & 077) == 0)
        return;
    keepFolderPrivate(QFileInfo(path).path());
    // Creates the file if it is missing, else opens it without changing its contents. O_NOFOLLOW
    // makes the open fail on a symbolic link, and the method then returns with all rights as they
    // were.
    const int fd = ::open(file.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st {};
    // Checked and changed through the open descriptor, so both calls concern the same file even if
    // the path is replaced meanwhile. A file of 0644 becomes 0600.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0600);
    ::close(fd);
}
}

AppSettings::AppSettings()
    : m_ownedSettings(std::make_unique<QSettings>(QStringLiteral("Chronoscribe"), QStringLiteral("Chronoscribe"))),
      m_settings(m_ownedSettings.get())
{
    keepFilePrivate(m_settings->fileName());
}

AppSettings::AppSettings(const QString& iniFilePath)
    : m_ownedSettings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)), m_settings(m_ownedSettings.get())
{
}

// m_ownedSettings stays empty, so the destructor does not touch the caller's store.
AppSettings::AppSettings(QSettings* settings) : m_settings(settings)
{
}

// A QSettings owned here writes its pending changes as it is destroyed; a borrowed one lives on
// with its owner.
AppSettings::~AppSettings() = default;

bool AppSettings::showInformation() const
{
    // The default has to be given: an unset value would convert to false.
    return m_settings->value(keyOf(ShowInformationKey), true).toBool();
}

void AppSettings::setShowInformation(bool show)
{
    setValue(ShowInformationKey, show);
}

int AppSettings::listSize() const
{
    // The 2 stands in only for a missing key; a stored text that is no number converts to 0.
    return m_settings->value(keyOf(TableRowHeightKey), 2).toInt();
}

void AppSettings::setListSize(int size)
{
    setValue(TableRowHeightKey, size);
}

bool AppSettings::showPreview() const
{
    return value(ShowPreviewKey).toBool();
}

void AppSettings::setShowPreview(bool show)
{
    setValue(ShowPreviewKey, show);
}

int AppSettings::buildNumber() const
{
    return value(BuildNumberKey).toInt();
}

void AppSettings::setBuildNumber(int build)
{
    setValue(BuildNumberKey, build);
}

bool AppSettings::useSingleWindow() const
{
    return value(UseSingleWindowKey).toBool();
}

void AppSettings::setUseSingleWindow(bool single)
{
    setValue(UseSingleWindowKey, single);
}

QVariant AppSettings::tabbingPreference() const
{
    return value(TabbingPreferenceKey);
}

QSize AppSettings::photoWindowSize() const
{
    // QSize() is -1 by -1, so an unset size is invalid rather than 0 by 0.
    return m_settings->value(keyOf(PhotoWindowSizeKey), QSize()).toSize();
}

QByteArray AppSettings::tableLayout() const
{
    return value(TableLayoutKey).toByteArray();
}

bool AppSettings::increaseContrast() const
{
    return value(IncreaseContrastKey).toBool();
}

void AppSettings::setIncreaseContrast(bool increase)
{
    setValue(IncreaseContrastKey, increase);
}

bool AppSettings::localMovieTimes() const
{
    return value(LocalMovieTimesKey).toBool();
}

void AppSettings::setLocalMovieTimes(bool local)
{
    setValue(LocalMovieTimesKey, local);
}

QString AppSettings::modificationTime() const
{
    return value(ModificationTimeKey).toString();
}

void AppSettings::setModificationTime(const QString& mode)
{
    setValue(ModificationTimeKey, mode);
}

QStringList AppSettings::recentDocuments() const
{
    return value(RecentDocumentsKey).toStringList();
}

void AppSettings::setRecentDocuments(const QStringList& paths)
{
    setValue(RecentDocumentsKey, paths);
}

QStringList AppSettings::referencePhotos() const
{
    return value(ReferencePhotosKey).toStringList();
}

void AppSettings::setReferencePhotos(const QStringList& entries)
{
    setValue(ReferencePhotosKey, entries);
}

QByteArray AppSettings::windowFrame(const char* key) const
{
    return value(key).toByteArray();
}

namespace {
QString groupOf(const char* key, const QString& kind)
{
    // The slash at the end lets callers append the setting's name directly; QSettings takes each
    // slash as a step into a group.
    return keyOf(key) + QLatin1Char('/') + kind + QLatin1Char('/');
}
}

WindowPlace AppSettings::windowPlace(const QString& kind) const
{
    // The four values are read one by one, so a place may be partly stored: a missing size stays
    // invalid, a missing offset is (0, 0) and a missing maximized is false.
    const QString group = groupOf(WindowPlacesKey, kind);
    WindowPlace place;
    place.screen = m_settings->value(group + QLatin1String("screen")).toString();
    place.offset = m_settings->value(group + QLatin1String("offset")).toPoint();
    place.size = m_settings->value(group + QLatin1String("size"), QSize()).toSize();
    place.maximized = m_settings->value(group + QLatin1String("maximized")).toBool();
    return place;
}

void AppSettings::setWindowPlace(const QString& kind, const WindowPlace& place)
{
    const QString group = groupOf(WindowPlacesKey, kind);
    m_settings->setValue(group + QLatin1String("screen"), place.screen);
    m_settings->setValue(group + QLatin1String("offset"), place.offset);
    m_settings->setValue(group + QLatin1String("size"), place.size);
    m_settings->setValue(group + QLatin1String("maximized"), place.maximized);
}

ColumnLayout AppSettings::columnLayout(const QString& kind) const
{
    const QString group = groupOf(TableColumnsKey, kind);
    ColumnLayout layout;
    layout.order = m_settings->value(group + QLatin1String("order")).toStringList();
    layout.hidden = m_settings->value(group + QLatin1String("hidden")).toStringList();
    layout.sortColumn = m_settings->value(group + QLatin1String("sortColumn")).toString();
    // The default matches that of ColumnLayout, so a table never stored sorts ascending.
    layout.sortAscending = m_settings->value(group + QLatin1String("sortAscending"), true).toBool();
    // Inside the group childKeys() gives the bare column identities, which then serve both as the
    // keys to read and as the keys of the hash.
    m_settings->beginGroup(group + QLatin1String("widths"));
    for (const QString& id : m_settings->childKeys()) {
        bool number = false;
        const int width = m_settings->value(id).toInt(&number);
        // A width that is no number, zero or negative is dropped, and the column then simply has
        // no entry: "120" is kept, "0" and "wide" are not.
        if (number && width > 0)
            layout.widths.insert(id, width);
    }
    // Without this, later accesses through the same m_settings would be looked up under the widths
    // group.
    m_settings->endGroup();
    return layout;
}

void AppSettings::setColumnLayout(const QString& kind, const ColumnLayout& layout)
{
    const QString group = groupOf(TableColumnsKey, kind);
    m_settings->setValue(group + QLatin1String("order"), layout.order);
    m_settings->setValue(group + QLatin1String("hidden"), layout.hidden);
    m_settings->setValue(group + QLatin1String("sortColumn"), layout.sortColumn);
    m_settings->setValue(group + QLatin1String("sortAscending"), layout.sortAscending);
    // Widths of columns this version no longer has go with the rest.
    m_settings->remove(group + QLatin1String("widths"));
    // Written only after the removal above, which would otherwise take the new widths along. If A
    // and B are stored and the layout holds only A, B is gone afterwards.
    for (auto it = layout.widths.cbegin(); it != layout.widths.cend(); ++it)
        m_settings->setValue(group + QLatin1String("widths/") + it.key(), it.value());
}

QVariant AppSettings::value(const char* key) const
{
    // An unset key gives an invalid QVariant, which the getters above turn into false, 0 or
    // something empty.
    return m_settings->value(keyOf(key));
}

void AppSettings::setValue(const char* key, const QVariant& value)
{
    m_settings->setValue(keyOf(key), value);
}

void AppSettings::remove(const char* key)
{
    // QSettings also removes the keys below this one, so removing a group's key drops the entries
    // of all its kinds.
    m_settings->remove(keyOf(key));
}

void AppSettings::sync()
{
    // Also takes in what other processes have changed in the store meanwhile.
    m_settings->sync();
}

} // namespace chronoscribe
