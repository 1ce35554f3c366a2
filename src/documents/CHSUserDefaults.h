#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <mutex>

// Keys of the user's settings. The misspelt "ShowInfomation" is the key that
// stored settings already use; it must not be corrected.
inline constexpr char CHSShowInfomationKey[] = "ShowInfomation";
inline constexpr char CHSTableViewRowHeightKey[] = "TableViewRowHeight";
inline constexpr char CHSShowImageViewKey[] = "ShowImageView";
inline constexpr char CHSBuildNumberKey[] = "CHS Build Number";
inline constexpr char CHSUseSingleWindowKey[] = "UseSingleWindow";
inline constexpr char CHSTabbingPreferenceKey[] = "Tabbing Preference";
inline constexpr char CHSTableViewInformationKey[] = "CHSTableViewInformation";
inline constexpr char CHSIncreaseContrastKey[] = "IncreaseContrast";

// The per-user settings store. A key reads the user's own stored value when
// there is one, else the value registered for it, else nothing (false, 0).
// Registered values live only in memory and are never written out.
//
// One store may be used from several threads.
class CHSUserDefaults {
public:
    // The user's settings of organisation and application "Chronoscribe".
    CHSUserDefaults();
    // Settings kept in an INI file of the caller's (tests, portable setups).
    explicit CHSUserDefaults(const QString& iniFilePath);
    // Settings over a store the caller owns and keeps alive.
    explicit CHSUserDefaults(QSettings* settings);
    ~CHSUserDefaults();

    CHSUserDefaults(const CHSUserDefaults&) = delete;
    CHSUserDefaults& operator=(const CHSUserDefaults&) = delete;

    static CHSUserDefaults& standardUserDefaults();
    // What this application reads before the user has chosen anything:
    // "ShowInfomation" = true and "TableViewRowHeight" = 2, nothing else.
    static void registerApplicationDefaults(CHSUserDefaults& defaults);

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
