/*
 * Prints the entries of a single photo, as lines or as one JSON object. The photo is opened first,
 * then handed to an InfoTableModel, whose rows are read here without any view: header rows name a
 * group and the other rows hold a title and a value. Either step can fail, and both failures end
 * in the same message and exit code.
 */
#include "cli/InfoCommand.h"

#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/FailureLine.h"
#include "cli/output/JsonText.h"
#include "cli/output/OneLineText.h"
#include "formats/ImageFile.h"
#include "presentation/InfoTableModel.h"

namespace chronoscribe {

namespace {
// A header row gives its title alone, any other row its title, a tab and its value. Both parts are
// escaped before they are joined, so the one real tab in a line is the separator: a tab inside a
// value comes out as a backslash and a t.
QString rowLine(const InfoTableModel& listing, int row)
{
    const QString title =
        listing.data(listing.index(row, InfoTableModel::TagNameColumn), InfoTableModel::TextRole).toString();
    if (listing.data(listing.index(row, 0), InfoTableModel::HeaderRole).toBool())
        return OneLineText::escaped(title);
    const QString value =
        listing.data(listing.index(row, InfoTableModel::ValueColumn), InfoTableModel::TextRole).toString();
    return OneLineText::escaped(title) + u'	' + OneLineText::escaped(value);
}

// Gives the text without the escaping of rowLine, since JsonText::string does the quoting for
// JSON.
QString cell(const InfoTableModel& listing, int row, int column)
{
    return listing.data(listing.index(row, column), InfoTableModel::TextRole).toString();
}

// The photo and its entries, each with the group it is listed under.
QByteArray listingObject(const QString& path, const InfoTableModel& listing)
{
    QList<QByteArray> entries;
    // Stays null until the first header row, which tells entries above any header from those under
    // a header with an empty title.
    QString group;
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QString title = cell(listing, row, InfoTableModel::TagNameColumn);
        if (listing.data(listing.index(row, 0), InfoTableModel::HeaderRole).toBool()) {
            // A header makes no entry of its own; its title goes into each entry up to the next
            // header.
            group = title;
            continue;
        }
        entries << JsonText::object({{"group", group.isNull() ? QByteArray() : JsonText::string(group)},
                                     {"title", JsonText::string(title)},
                                     {"value", JsonText::string(cell(listing, row, InfoTableModel::ValueColumn))}});
    }
    return JsonText::object({{"path", JsonText::string(path)}, {"entries", "[\n" + entries.join(",\n") + "\n]"}})
        + '\n';
}

// Returns the exit code, so that a caller can report and leave in one statement.
int failed(const QString& path, const Error& error, FILE* err)
{
    std::fprintf(err, "%s\n", FailureLine::unread(path, error).constData());
    return 1;
}
}

int InfoCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    // Exactly one path is taken; none or several are refused.
    if (arguments.positional.size() != 1)
        return CommandLine::refuse(arguments, err);
    const QString& path = arguments.positional.first();
    Error error;
    auto file = ImageFile::fromPath(path, &error);
    if (!file)
        return failed(path, error, err);
    InfoTableModel listing;
    // The model takes over the photo, so file is null from here on and only path and listing may
    // be used.
    listing.imageFileDidChange(std::move(file));
    // The photo is read a second time for its whole structure.
    if (listing.readError().code() != 0)
        return failed(path, listing.readError(), err);
    if (arguments.has("--json")) {
        const QByteArray text = listingObject(path, listing);
        std::fwrite(text.constData(), 1, size_t(text.size()), out);
        return 0;
    }
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QByteArray line = rowLine(listing, row).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
    }
    return 0;
}

} // namespace chronoscribe
