#pragma once

#include <QString>
#include <QStringList>

namespace chronoscribe {

// The desktop's list of recently used files, $XDG_DATA_HOME/recently-used.xbel,
// in the freedesktop bookmark format that GTK and KDE read and write too.
// This application's entries are the bookmarks that name it among their
// applications.
//
// The file is other programs' as much as ours: a change is spliced into the
// text as read, so every other entry stays as it was byte for byte; it is
// read, changed and replaced under a lock on the folder (between our own
// processes) and written whole to a new file renamed over the old one, so a
// write that fails half-way leaves the old file. A file that does not parse
// is never written: this application's list is then empty.
class RecentlyUsedFile {
public:
    // The user's file.
    RecentlyUsedFile();
    explicit RecentlyUsedFile(QString path);

    static QString defaultPath();
    const QString& path() const { return m_path; }

    // This application's files, newest first, at most max of them.
    QStringList paths(int max) const;
    // Marks the paths used now, the last one the newest, keeping this
    // application's newest keep entries. False when the file was left as it
    // was (it does not parse, or it could not be written).
    bool add(const QStringList& paths, int keep);
    // Takes this application off every entry; an entry that names no other
    // application goes.
    bool clear();

    // The name entries give this application.
    static constexpr const char* applicationName = "Chronoscribe";

private:
    QString m_path;
};

} // namespace chronoscribe
