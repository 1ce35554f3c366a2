/*
 * Reads and writes settings through one QSettings pointer, with registered values in memory as the
 * fallback. The store is either owned or borrowed, and the other methods do not need to know
 * which. Access to the store and the fallback map is guarded by one mutex; the typed getters and
 * setters go through objectForKey and setObject and take no lock themselves.
 */
#include "CHSUserDefaults.h"

// The pointer is taken from the owning member, which therefore has to stay declared before it.
CHSUserDefaults::CHSUserDefaults()
    : m_ownedSettings(std::make_unique<QSettings>(QStringLiteral("Chronoscribe"), QStringLiteral("Chronoscribe")))
    , m_settings(m_ownedSettings.get())
{
}

CHSUserDefaults::CHSUserDefaults(const QString& iniFilePath)
    : m_ownedSettings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
    , m_settings(m_ownedSettings.get())
{
}

// The owning member stays null, so destruction leaves the caller's store alone.
CHSUserDefaults::CHSUserDefaults(QSettings* settings)
    : m_settings(settings)
{
}

CHSUserDefaults::~CHSUserDefaults() = default;

CHSUserDefaults& CHSUserDefaults::standardUserDefaults()
{
    static CHSUserDefaults shared;
    return shared;
}

void CHSUserDefaults::registerApplicationDefaults(CHSUserDefaults& defaults)
{
    defaults.registerDefaults({
        {QString::fromLatin1(CHSShowInfomationKey), true},
        {QString::fromLatin1(CHSTableViewRowHeightKey), 2},
    });
}

void CHSUserDefaults::registerDefaults(const QVariantMap& defaults)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Registering a key again replaces its earlier value; other keys stay.
    m_registered.insert(defaults);
}

QVariant CHSUserDefaults::objectForKey(const QString& key) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Tests for presence, not for the value, so a stored false wins over a registered true. One
    // lock covers test and read, so no removal through this object comes between them.
    if (m_settings->contains(key))
        return m_settings->value(key);
    return m_registered.value(key);
}

bool CHSUserDefaults::boolForKey(const QString& key) const
{
    return objectForKey(key).toBool();
}

qint64 CHSUserDefaults::integerForKey(const QString& key) const
{
    return objectForKey(key).toLongLong();
}

void CHSUserDefaults::setObject(const QVariant& value, const QString& key)
{
    // The mutex is not recursive, so code holding it must not call another locking method.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->setValue(key, value);
}

void CHSUserDefaults::setBool(bool value, const QString& key)
{
    setObject(value, key);
}

void CHSUserDefaults::setInteger(qint64 value, const QString& key)
{
    setObject(value, key);
}

void CHSUserDefaults::removeObjectForKey(const QString& key)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A registered value for the key shows through again afterwards.
    m_settings->remove(key);
}

void CHSUserDefaults::synchronize()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->sync();
}
