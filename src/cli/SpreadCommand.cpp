/*
 * Checks a start, an end and an order for the photos, then builds a function that dates a list of
 * photos between the two moments. That function is handed to SetFromCommand, which runs it as a
 * change with the paths left over. The arguments are checked in turn and the first bad one ends
 * the run with a message, so the function is built only from two valid moments whose end is not
 * before the start.
 */
#include "cli/SpreadCommand.h"

#include "cli/SetCommand.h"
#include "cli/SetFromCommand.h"
#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/OneLineText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace chronoscribe {

namespace {
// The photos as their paths were given: those a folder gave, where the
// folder stands, in the order of its walk (the photos come sorted).
MultiFileEngine::ItemList inGivenOrder(MultiFileEngine::ItemList items, const QStringList& given)
{
    QStringList roots;
    for (const QString& path : given)
        roots << QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A photo ranks by the first given path that is the photo itself or a folder above it, so one
    // covered twice takes its earliest place. Both sides are made absolute and cleaned, or a
    // relative argument would not match. A photo under none of them ranks last.
    const auto rank = [&](const MultiFileEngine::ItemRef& item) {
        const QString path = QDir::cleanPath(QFileInfo(item->filePath()).absoluteFilePath());
        for (qsizetype i = 0; i < roots.size(); ++i) {
            // The slash keeps the folder "/p/a" from claiming "/p/ab.jpg".
            if (path == roots[i] || path.startsWith(roots[i] + QLatin1Char('/')))
                return i;
        }
        return roots.size();
    };
    // Stability matters: photos of one folder have equal ranks and must keep their sorted order.
    // Given "b a.jpg", the sorted a.jpg, b/1.jpg, b/2.jpg rank 1, 0, 0 and come out as b/1.jpg,
    // b/2.jpg, a.jpg.
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return items;
}

std::optional<QDateTime> moment(const QString& text, FILE* err)
{
    DateValues fields;
    if (!SetCommand::parseDateTime(text, &fields)) {
        std::fprintf(
            err, "chronoscribe-cli: %s\n",
            qUtf8Printable(QCoreApplication::translate(
                               "CommandLine", "'%1' is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999")
                               .arg(QString::fromUtf8(OneLineText::escapedUtf8(text)))));
        return std::nullopt;
    }
    // UTC has no daylight-saving changes, so each wall time exists once and the distance between
    // two moments is plain clock time.
    return QDateTime(QDate(fields.years, fields.months, fields.days),
                     QTime(fields.hours, fields.minutes, fields.seconds), Qt::UTC);
}
}

int SpreadCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    ChangeCommand::Options options;
    if (!ChangeOptions::read(arguments, &options, err) || options.positional.size() < 3)
        return CommandLine::refuse(arguments, err);
    const QString order = arguments.has("--order") ? arguments.value("--order") : QStringLiteral("name");
    if (order != QLatin1String("name") && order != QLatin1String("given")) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "--order needs name or given, not '%1'")
                                        .arg(QString::fromUtf8(OneLineText::escapedUtf8(order)))));
        return 2;
    }
    const std::optional<QDateTime> start = moment(options.positional[0], err);
    // The end is parsed only after a good start, so two bad moments give one message, not two.
    const std::optional<QDateTime> end = start ? moment(options.positional[1], err) : std::nullopt;
    if (!start || !end)
        return 2;
    // Equal moments pass; only an end before the start is refused.
    if (*end < *start) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "the end %1 comes before the start %2")
                                        .arg(options.positional[1], options.positional[0])));
        return 2;
    }
    // Built while the two moments still lead the positional arguments; the next step drops them
    // and leaves only paths.
    options.command =
        QStringLiteral("spread %1 %2 --order %3").arg(options.positional[0], options.positional[1], order);
    options.positional = options.positional.mid(2);
    const int mask = options.targetMask;
    const bool byName = order == QLatin1String("name");
    const QStringList given = options.positional;
    // Captured by value, so the function holds its own copies of the moments, the mask and the
    // given paths and does not depend on this method's locals.
    const auto dating = [=](const MultiFileEngine::ItemList& items) {
        return ElsewhereDates::spread(byName ? ElsewhereDates::inNameOrder(items) : inGivenOrder(items, given), *start,
                                      *end, mask);
    };
    return SetFromCommand::runDated(options, dating, out, err);
}

} // namespace chronoscribe
