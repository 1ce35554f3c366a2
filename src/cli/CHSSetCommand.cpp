/*
 * Sets photos to one fixed date-time: the first positional argument is parsed strictly, the rest
 * are paths for the shared change command. Any usage error returns 2 before a photo is opened.
 */
#include "CHSSetCommand.h"

#include "CHSChangeCommand.h"
#include "CHSSharedFormats.h"

#include <QRegularExpression>

namespace {
constexpr const char* usage = "usage: chronoscribe-cli set \"YYYY:MM:DD HH:MM:SS\" "
                              "[--targets original,digitized,edited] [--dry-run] [-q|-v] PATH...\n";
}

// The fields are written before the last test, so they count only when this returns true.
bool CHSSetCommand::parseDateTime(const QString& text, CHSDateValues* fields)
{
    if (!CHSSharedFormats::dateFromString(text))
        return false;
    // "2008:05:30 15:56:01" splits into 2008, 5, 30, 15, 56 and 1.
    const QStringList pieces = text.split(QRegularExpression(QStringLiteral("[: ]")));
    *fields = {pieces[0].toInt(), pieces[1].toInt(), pieces[2].toInt(),
               pieces[3].toInt(), pieces[4].toInt(), pieces[5].toInt()};
    // Formatting the numbers must give back the very same text, which rejects any other spelling
    // of them.
    return fixedDateTimeString(*fields) == text;
}

int CHSSetCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    CHSChangeCommand::Options options;
    options.mode = CHSActionMode::SetTime;
    // Two positionals are the least: the date-time and one path.
    if (!CHSChangeCommand::parseOptions(arguments, false, &options, err) || options.positional.size() < 2) {
        std::fputs(usage, err);
        return 2;
    }
    const QString& text = options.positional.front();
    if (!parseDateTime(text, &options.fields)) {
        std::fprintf(err, "chronoscribe-cli: '%s' is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999\n",
                     qUtf8Printable(text));
        return 2;
    }
    return CHSChangeCommand::run(options, options.positional.mid(1), out, err);
}
