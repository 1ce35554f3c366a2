/*
 * Rewrites a text in one pass over its characters, so a backslash added for a tab or line break is
 * not itself escaped again.
 */
#include "CHSOneLineText.h"

QString CHSOneLineText::escaped(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': line += QLatin1String("\\\\"); break;
        case u'\t': line += QLatin1String("\\t"); break;
        case u'\n': line += QLatin1String("\\n"); break;
        case u'\r': line += QLatin1String("\\r"); break;
        default: line += c;
        }
    }
    return line;
}
