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
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray folder = QFile::encodeName(path);
    if (::mkdir(folder.constData(), 0700) == 0)
        return;
    struct stat st {};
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
    struct stat fileStat {}, folderStat {};
    if (::lstat(file.constData(), &fileStat) == 0 && S_ISREG(fileStat.st_mode) && (fileStat.st_mode & 077) == 0
        && ::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &folderStat) == 0
        && S_ISDIR(folderStat.st_mode) && (folderStat.st_mode & 077) == 0)
        return;
    keepFolderPrivate(QFileInfo(path).path());
    const int fd = ::open(file.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st {};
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

AppSettings::AppSettings(QSettings* settings) : m_settings(settings)
{
}

AppSettings::~AppSettings() = default;

bool AppSettings::showInformation() const
{
    return m_settings->value(keyOf(ShowInformationKey), true).toBool();
}

void AppSettings::setShowInformation(bool show)
{
    setValue(ShowInformationKey, show);
}

int AppSettings::listSize() const
{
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
    return m_settings->value(keyOf(PhotoWindowSizeKey), QSize()).toSize();
}

void AppSettings::setPhotoWindowSize(QSize size)
{
    setValue(PhotoWindowSizeKey, size);
}

QByteArray AppSettings::tableLayout() const
{
    return value(TableLayoutKey).toByteArray();
}

void AppSettings::setTableLayout(const QByteArray& state)
{
    setValue(TableLayoutKey, state);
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

void AppSettings::setWindowFrame(const char* key, const QByteArray& geometry)
{
    setValue(key, geometry);
}

QVariant AppSettings::value(const char* key) const
{
    return m_settings->value(keyOf(key));
}

void AppSettings::setValue(const char* key, const QVariant& value)
{
    m_settings->setValue(keyOf(key), value);
}

void AppSettings::remove(const char* key)
{
    m_settings->remove(keyOf(key));
}

void AppSettings::sync()
{
    m_settings->sync();
}

} // namespace chronoscribe
