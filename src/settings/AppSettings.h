#pragma once

#include "settings/ColumnLayout.h"
#include "settings/WindowPlace.h"

#include <QByteArray>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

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
inline constexpr char RecentDocumentsKey[] = "RecentDocuments";
inline constexpr char ReferencePhotosKey[] = "TimelineReferencePhotos";
inline constexpr char PhotoWindowSizeKey[] = "CHSPhotoListWindowSize";
inline constexpr char LocalMovieTimesKey[] = "MovieTimesAreLocal";
// Groups of a key a kind of window or table: "CHSWindowPlaces/MultiPhoto/size".
inline constexpr char WindowPlacesKey[] = "CHSWindowPlaces";
inline constexpr char TableColumnsKey[] = "CHSTableColumns";

// The user's settings, one typed accessor a setting, over QSettings. A
// setting reads the user's own stored value when there is one, else its
// default; defaults are never written out.
//
// Made where it is needed, as a QSettings is: every object over the same
// store sees the others' changes at once, and one object is used on one
// thread at a time.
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

    // "ShowInfomation": the preview's overlay of pixel size and camera; on
    // until the user hides it.
    bool showInformation() const;
    void setShowInformation(bool show);
    // "TableViewRowHeight": the photo list's size, 1 small, 2 medium (until
    // the user chooses), 3 large.
    int listSize() const;
    void setListSize(int size);
    // "ShowImageView": the preview was open at the last quit.
    bool showPreview() const;
    void setShowPreview(bool show);
    // "CHS Build Number": the build that ran last; 0 before any.
    int buildNumber() const;
    void setBuildNumber(int build);
    // "UseSingleWindow": photos open in windows of their own.
    bool useSingleWindow() const;
    void setUseSingleWindow(bool single);
    // "Tabbing Preference" as stored, a number or its text; nothing when unset.
    QVariant tabbingPreference() const;
    // "CHSTableViewInformation": the photo list's columns as the header of
    // older versions saved them, read once into columnLayout().
    QByteArray tableLayout() const;
    // "IncreaseContrast": stronger outlines of the controls.
    bool increaseContrast() const;
    void setIncreaseContrast(bool increase);
    // "ModificationTimeAfterSaving": a mode's name; empty when unset.
    QString modificationTime() const;
    void setModificationTime(const QString& mode);
    // "MovieTimesAreLocal": the movies' header times are the camera's local
    // clock, as some cameras write them, not UTC as the format has them.
    bool localMovieTimes() const;
    void setLocalMovieTimes(bool local);
    // "RecentDocuments": the paths last opened, newest first.
    QStringList recentDocuments() const;
    void setRecentDocuments(const QStringList& paths);
    // "TimelineReferencePhotos": the reference photos of the last reference
    // syncs, newest first, as ReferencePhotoMemory writes them.
    QStringList referencePhotos() const;
    void setReferencePhotos(const QStringList& entries);
    // "CHSPhotoListWindowSize": the size older versions last gave a photo
    // window, until windowPlace() has one; an invalid size when unset.
    QSize photoWindowSize() const;
    // A window's frame, under the window's own key, as QWidget::saveGeometry
    // gave it (the preview's "CHSImageWindow" and the information window's
    // "CHSInfoWindow" of older versions).
    QByteArray windowFrame(const char* key) const;
    // "CHSWindowPlaces/KIND/{screen,offset,size,maximized}": where the user
    // last left a window of the kind; an invalid place until then.
    WindowPlace windowPlace(const QString& kind) const;
    void setWindowPlace(const QString& kind, const WindowPlace& place);
    // "CHSTableColumns/KIND/{order,hidden,widths/ID,sortColumn,sortAscending}":
    // the columns of a kind of table, by their identities; empty until the
    // user changes them.
    ColumnLayout columnLayout(const QString& kind) const;
    void setColumnLayout(const QString& kind, const ColumnLayout& layout);

    // Any setting as stored, nothing when unset: for the settings that check
    // their values themselves (the journal's retention).
    QVariant value(const char* key) const;
    void setValue(const char* key, const QVariant& value);
    void remove(const char* key);

    // Writes pending changes to permanent storage now (QSettings also does
    // so by itself, later).
    void sync();

private:
    std::unique_ptr<QSettings> m_ownedSettings;
    QSettings* m_settings;
};

} // namespace chronoscribe
