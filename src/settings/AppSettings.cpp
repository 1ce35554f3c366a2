#include "settings/AppSettings.h"

namespace chronoscribe {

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

AppSettings& AppSettings::standardUserDefaults()
{
    static AppSettings shared;
    return shared;
}

void AppSettings::registerApplicationDefaults(AppSettings& defaults)
{
    defaults.registerDefaults({
        {QString::fromLatin1(ShowInformationKey), true},
        {QString::fromLatin1(TableRowHeightKey), 2},
    });
}

void AppSettings::registerDefaults(const QVariantMap& defaults)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_registered.insert(defaults);
}

QVariant AppSettings::objectForKey(const QString& key) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_settings->contains(key))
        return m_settings->value(key);
    return m_registered.value(key);
}

bool AppSettings::boolForKey(const QString& key) const
{
    return objectForKey(key).toBool();
}

qint64 AppSettings::integerForKey(const QString& key) const
{
    return objectForKey(key).toLongLong();
}

void AppSettings::setObject(const QVariant& value, const QString& key)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->setValue(key, value);
}

void AppSettings::setBool(bool value, const QString& key)
{
    setObject(value, key);
}

void AppSettings::setInteger(qint64 value, const QString& key)
{
    setObject(value, key);
}

void AppSettings::removeObjectForKey(const QString& key)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->remove(key);
}

void AppSettings::synchronize()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->sync();
}

} // namespace chronoscribe
