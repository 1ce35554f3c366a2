#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace chronoscribe {

// How a window's save names itself in the journal: the steps applied since
// the last save, in the command line's words ("shift 0:0:0 1:3:20",
// "zone +01:00 → +10:00", "sync to reference IMG_0050.JPG at …", "set
// --from-name"), the first and the last photo saved and their folders:
//   window save: STEP; STEP | FIRST … LAST | FOLDER; FOLDER
// with FIRST alone for one photo. The text reads as it is in `history`; the
// windows show it in the user's language (shown()). A name that holds the
// separators makes the command read as a plain text, shown as it stands.
namespace WindowSaveCommand {
struct Parts {
    QStringList steps;
    QString first, last; // file names; the same for one photo
    QStringList folders;
    bool operator==(const Parts&) const = default;
};

// The command of a save of the photos at the paths (in the window's order)
// after the steps; the plain "window save" for none of either.
QString make(const QStringList& steps, const QStringList& paths);
// The photos and folders part of such a command: "FIRST … LAST | FOLDER;
// FOLDER", FIRST alone when it is LAST; `history` names a command line
// save's places so too.
QString placesText(const QString& first, const QString& last, const QStringList& folders);
// The parts of a command that make() made; nothing for any other command.
std::optional<Parts> parse(const QString& command);
// The command in the user's language: a window's save with its steps, first
// and last photo and folders; a step or command of the command line with
// its words translated where they have a translation.
QString shown(const QString& command);
// The same, a command line save's first and last photo named as a window's
// save names its own.
QString shown(const QString& command, const QString& first, const QString& last);
// One step in the user's language.
QString shownStep(const QString& step);
} // namespace WindowSaveCommand

} // namespace chronoscribe
