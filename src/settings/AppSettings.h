#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <mutex>

namespace chronoscribe {

// Keys of the user's settings. The misspelt "ShowInfomation" is the key that
// stored settings already use; it must not be corrected.
inline constexpr char ShowInformationKey[] = "ShowInfomation";
inline constexpr char TableRowHeightKey[] = "TableViewRowHeight";
inline constexpr char ShowPreviewKey[] = "ShowImageView";
inline constexpr char BuildNumberKey[] = "CHS Build Number";
inline constexpr char UseSingleWindowKey[] = "UseSingleWindow";
inline constexpr char TabbingPreferenceKey[] = "Tabbing Preference";
inline constexpr char TableLayoutKey[] = "CHSTableViewInformation";
inline constexpr char IncreaseContrastKey[] = "IncreaseContrast";
// "now", "keep" or "original" (ModificationTime::nameOf).
inline constexpr char ModificationTimeKey[] = "ModificationTimeAfterSaving";

// The per-user settings store. A key reads the user's own stored value when
// there is one, else the value registered for it, else nothing (false, 0).
// Registered values live only in memory and are never written out.
//
// One store may be used from several threads.
class AppSettings {
public:
    // The user's settings of organisation and application "Chronoscribe".
    AppSettings();
    // Settings kept in an INI file of the caller's (tests, portable setups).
    explicit AppSettings(const QString& iniFilePath);
    // Settings over a store the caller owns and keeps alive.
    explicit AppSettings(QSettings* settings);
    ~AppSettings();

    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    static AppSettings& standardUserDefaults();
    // What this application reads before the user has chosen anything:
    // "ShowInfomation" = true and "TableViewRowHeight" = 2, nothing else.
    static void registerApplicationDefaults(AppSettings& defaults);

    void registerDefaults(const QVariantMap& defaults);

    QVariant objectForKey(const QString& key) const;
    bool boolForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;

    void setObject(const QVariant& value, const QString& key);
    void setBool(bool value, const QString& key);
    void setInteger(qint64 value, const QString& key);
    void removeObjectForKey(const QString& key);

    // Writes pending changes to permanent storage now (QSettings also does
    // so by itself, later).
    void synchronize();

private:
    std::unique_ptr<QSettings> m_ownedSettings;
    QSettings* m_settings;
    QVariantMap m_registered;
    mutable std::mutex m_mutex;
};

} // namespace chronoscribe
