#pragma once

#include "cli/ChangeCommand.h"

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli sync --reference PHOTO "YYYY:MM:DD HH:MM:SS" [--camera]
// PATH...`: the interval that takes PHOTO's DateTimeOriginal to the right
// moment, applied to every photo (with --camera only to those of PHOTO's
// camera). `chronoscribe-cli sync --gps [--zone ZONE] PATH...`: each camera's
// median clock error against the GPS time of its photos, applied to all its
// photos.
class SyncCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);

private:
    static int runReference(const ChangeCommand::Options& options, const QString& reference, bool sameCameraOnly,
                            FILE* out, FILE* err);
    static int runGps(const ChangeCommand::Options& options, const QString& zoneText, FILE* out, FILE* err);
};

} // namespace chronoscribe
