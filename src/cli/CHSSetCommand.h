#pragma once

#include <QStringList>

#include <cstdio>

// `chronoscribe-cli set "YYYY:MM:DD HH:MM:SS" [--targets original,digitized,edited]
// [--dry-run] PATH...`: sets the dates of photos to one date-time and saves
// them in place.
class CHSSetCommand {
public:
    static int run(const QStringList& arguments, FILE* out, FILE* err);
};
