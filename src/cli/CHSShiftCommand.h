#pragma once

#include <QStringList>

#include <cstdio>

// `chronoscribe-cli shift [--backward] [--targets original,digitized,edited]
// [--dry-run] Y:M:D H:M:S PATH...`: shifts the dates of photos by an interval
// (forward unless --backward) and saves them in place.
class CHSShiftCommand {
public:
    static int run(const QStringList& arguments, FILE* out, FILE* err);

private:
    static bool pParseInterval(const QString& ymd, const QString& hms, struct CHSDateValues* values);
};
