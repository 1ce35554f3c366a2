#include "CHSInfoCommand.h"

#include "CHSImageFile.h"
#include "CHSInfoDataSource.h"
#include "CHSOpenErrorTexts.h"
#include "GVTextDecoding.h"

namespace {
QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': line += QLatin1String("\\\\"); break;
        case u'\t': line += QLatin1String("\\t"); break;
        case u'\n': line += QLatin1String("\\n"); break;
        case u'\r': line += QLatin1String("\\r"); break;
        default:
            // No other control character may reach the terminal either.
            if (GVIsControlCharacter(c))
                line += QLatin1String("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
            else
                line += c;
        }
    }
    return line;
}

QString rowLine(const CHSInfoDataSource& listing, int row)
{
    const QString title =
        listing.data(listing.index(row, CHSInfoDataSource::TagNameColumn), CHSInfoDataSource::TextRole).toString();
    if (listing.data(listing.index(row, 0), CHSInfoDataSource::HeaderRole).toBool())
        return oneLine(title);
    const QString value =
        listing.data(listing.index(row, CHSInfoDataSource::ValueColumn), CHSInfoDataSource::TextRole).toString();
    return oneLine(title) + u'\t' + oneLine(value);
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
                     qUtf8Printable(CHSOpenErrorTexts::lineForFile(
                         {path, CHSError::domain(), error.code(), true, error.systemError()})));
        return 1;
    }
    CHSInfoDataSource listing;
    listing.imageFileDidChange(std::move(file));
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QByteArray line = rowLine(listing, row).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
    }
    return 0;
}
