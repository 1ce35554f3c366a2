#include "cli/HistoryCommand.h"

#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/JsonText.h"
#include "cli/output/OneLineText.h"
#include "journal/SaveJournal.h"
#include "journal/WindowSaveCommand.h"

#include <QCoreApplication>

namespace chronoscribe {

namespace {
QByteArray strings(const QStringList& texts)
{
    QList<QByteArray> elements;
    for (const QString& text : texts)
        elements << JsonText::string(text);
    return JsonText::array(elements);
}

// What follows the counts: nothing for a save that stands.
QString stateOf(const JournalSummary& save)
{
    if (!save.finished)
        return QLatin1Char('\t') + QCoreApplication::translate("CommandLine", "unfinished");
    return save.undone ? QLatin1Char('\t') + QCoreApplication::translate("CommandLine", "undone") : QString();
}

// Where a save wrote: a window's save as its command names it, any other
// as its files, read from the journal, are.
WindowSaveCommand::Parts placesOf(const JournalSummary& save)
{
    if (const std::optional<WindowSaveCommand::Parts> window = WindowSaveCommand::parse(save.command))
        return *window;
    WindowSaveCommand::Parts parts;
    parts.first = save.firstPhoto;
    parts.last = save.lastPhoto;
    parts.folders = save.folders;
    return parts;
}

// The command as `history` lists it: a window's save names its photos and
// folders in its command, the command line's saves are named alike.
QString listedCommand(const JournalSummary& save)
{
    if (WindowSaveCommand::parse(save.command) || save.firstPhoto.isEmpty())
        return save.command;
    return save.command + QStringLiteral(" | ")
        + WindowSaveCommand::placesText(save.firstPhoto, save.lastPhoto, save.folders);
}

// One save: when it began in UTC, and its counts as plain numbers, its
// first and last photo and its folders; a window's save has its steps too.
QByteArray saveObject(const JournalSummary& save)
{
    const std::optional<WindowSaveCommand::Parts> window = WindowSaveCommand::parse(save.command);
    const WindowSaveCommand::Parts places = placesOf(save);
    const bool named = window || !places.first.isEmpty();
    return JsonText::object({{"id", JsonText::number(qint64(save.id))},
                             {"when", JsonText::string(save.when.toUTC().toString(Qt::ISODate))},
                             {"command", JsonText::string(save.command)},
                             {"steps", window ? strings(window->steps) : QByteArray()},
                             {"first_photo", named ? JsonText::string(places.first) : QByteArray()},
                             {"last_photo", named ? JsonText::string(places.last) : QByteArray()},
                             {"folders", named ? strings(places.folders) : QByteArray()},
                             {"photos", JsonText::number(save.photoCount)},
                             {"renames", JsonText::boolean(save.renames)},
                             {"finished", JsonText::boolean(save.finished)},
                             {"nothing_written", JsonText::boolean(save.wroteNothing)},
                             {"kept_bytes", JsonText::number(qint64(save.keptBytes))},
                             {"undone", JsonText::boolean(save.undone)}});
}

void printJson(const std::vector<JournalSummary>& saves, FILE* out)
{
    QByteArray text = "[";
    for (const JournalSummary& save : saves)
        text += (text.size() > 1 ? ",\n" : "\n") + saveObject(save);
    text += "\n]\n";
    std::fwrite(text.constData(), 1, size_t(text.size()), out);
}
}

int HistoryCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    if (!arguments.positional.isEmpty())
        return CommandLine::refuse(arguments, err);
    const SaveJournal journal;
    QString reason;
    const std::vector<JournalSummary> saves = journal.history(&reason);
    if (!reason.isEmpty()) {
        std::fprintf(err, "chronoscribe-cli: %s\n", OneLineText::escapedUtf8(reason).constData());
        return 1;
    }
    if (arguments.has("--json")) {
        printJson(saves, out);
        return 0;
    }
    for (const JournalSummary& save : saves) {
        QByteArray photos = (save.wroteNothing ? QCoreApplication::translate("CommandLine", "nothing written")
                                               : QCoreApplication::translate("CommandLine", "%n photo(s)", nullptr,
                                                                             int(save.photoCount)))
                                .toUtf8();
        // What undo needs of files the save rewrote whole, kept in the journal.
        if (save.keptBytes > 0)
            photos += QCoreApplication::translate("CommandLine", ", %1 bytes kept")
                          .arg(QString::number(qulonglong(save.keptBytes)))
                          .toUtf8();
        std::fprintf(out, "%llu\t%s\t%s\t%s%s\n", static_cast<unsigned long long>(save.id),
                     qUtf8Printable(save.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                     OneLineText::escapedUtf8(listedCommand(save)).constData(), photos.constData(),
                     qUtf8Printable(stateOf(save)));
    }
    // Damage is never passed over: a damaged record may be a save whose
    // photos hold some of its dates.
    for (const JournalFormat::Damage& damage : journal.damage()) {
        const QString line = damage.settled
            ? QCoreApplication::translate("CommandLine",
                                          "the journal holds a damaged record at byte %1 (it reads as save %2)")
            : QCoreApplication::translate("CommandLine",
                                          "the journal holds a damaged record at byte %1 (it reads as save %2); "
                                          "chronoscribe-cli recover tells what to do");
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(line.arg(QString::number(damage.at), QString::number(damage.readsAs))));
    }
    return 0;
}

} // namespace chronoscribe
