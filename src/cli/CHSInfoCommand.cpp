/*
 * Prints the tag listing of exactly one photo, a line per row. The file is opened first, then
 * handed to the same kind of data source a view would use, whose rows are read through its roles
 * and written as UTF-8. A wrong argument count returns 2, a photo that cannot be read returns 1.
 */
#include "CHSInfoCommand.h"

#include "CHSImageFile.h"
#include "CHSInfoDataSource.h"
#include "CHSOneLineText.h"
#include "CHSOpenErrorTexts.h"

namespace {
QString rowLine(const CHSInfoDataSource& listing, int row)
{
    const QString title =
        listing.data(listing.index(row, CHSInfoDataSource::TagNameColumn), CHSInfoDataSource::TextRole).toString();
    // A header row has a title only, so it is printed without a tab; a script can tell it from a
    // tag row by that.
    if (listing.data(listing.index(row, 0), CHSInfoDataSource::HeaderRole).toBool())
        return CHSOneLineText::escaped(title);
    const QString value =
        listing.data(listing.index(row, CHSInfoDataSource::ValueColumn), CHSInfoDataSource::TextRole).toString();
    return CHSOneLineText::escaped(title) + u'	' + CHSOneLineText::escaped(value);
}
}

int CHSInfoCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    if (arguments.size() != 1) {
        std::fputs("usage: chronoscribe-cli info FILE\n", err);
        return 2;
    }
    const QString& path = arguments.first();
    CHSError error;
    auto file = CHSImageFile::imageFileWithURL(path, &error);
    if (!file) {
        std::fprintf(err, "%s\n",
                     CHSOneLineText::escapedPath(CHSOpenErrorTexts::lineForFile(
                         {path, CHSError::domain(), error.code(), true, error.systemError()})).constData());
        return 1;
    }
    CHSInfoDataSource listing;
    // Ownership moves to the listing here, so file is not to be used afterwards.
    listing.imageFileDidChange(std::move(file));
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QByteArray line = rowLine(listing, row).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
    }
    return 0;
}
