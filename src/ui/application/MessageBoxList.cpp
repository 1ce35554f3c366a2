/*
 * Fits a list of lines into a message box: the first few, shortened where needed, go into its
 * informative text, and the complete list into the detail when anything was dropped or shortened.
 */
#include "ui/application/MessageBoxList.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace chronoscribe {

namespace {
// A path has no place to wrap: a long one would make the box as wide as it.
QString shortened(const QString& line)
{
    if (line.size() <= MessageBoxList::longestLineShown)
        return line;
    // With the limit of 100, this keeps the first 50 characters, the ellipsis and the last 49, so
    // the end of a path, its file name, stays readable.
    const qsizetype half = MessageBoxList::longestLineShown / 2;
    return line.left(half) + QChar(0x2026) + line.right(half - 1);
}
}

void MessageBoxList::put(QMessageBox& box, const QString& lead, const QStringList& lines)
{
    QStringList shown;
    bool cut = false;
    for (const QString& line : lines.mid(0, linesShown)) {
        shown << shortened(line);
        cut = cut || shown.last() != line;
    }
    // Of 8 lines, 5 are shown and the note counts 3 more.
    if (lines.size() > linesShown)
        shown << QCoreApplication::translate("MessageBoxList", "… and %n more, listed under Show Details.", nullptr,
                                             int(lines.size() - linesShown));
    if (lines.size() > linesShown || cut)
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    QStringList parts;
    if (!lead.isEmpty())
        parts << lead;
    parts << shown.join(QLatin1Char('\n'));
    box.setInformativeText(parts.join(QStringLiteral("\n\n")));
}

} // namespace chronoscribe
