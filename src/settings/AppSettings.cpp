#include "settings/AppSettings.h"

namespace chronoscribe {

namespace {
QString keyOf(const char* key)
{
    return QString::fromLatin1(key);
}
}

AppSettings::AppSettings()
    : m_ownedSettings(std::make_unique<QSettings>(QStringLiteral("Chronoscribe"), QStringLiteral("Chronoscribe"))),
      m_settings(m_ownedSettings.get())
{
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
