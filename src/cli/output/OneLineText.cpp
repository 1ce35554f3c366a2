/*
 * Replaces characters one at a time to keep a text on one line. Doubling the backslash keeps a
 * real line feed (\n) distinct from a typed backslash and n (\\n). A path is escaped while still a
 * QString and only then encoded to bytes.
 */
#include "cli/output/OneLineText.h"

#include "formats/FileNames.h"
#include "presentation/TextDecoding.h"

namespace chronoscribe {

QString OneLineText::escaped(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            line += QLatin1String("\\\\");
            break;
        case u'\t':
            line += QLatin1String("\\t");
            break;
        case u'\n':
            line += QLatin1String("\\n");
            break;
        case u'\r':
            line += QLatin1String("\\r");
            break;
        default:
            // Padding keeps the escape at two digits for small codes: 0x7 is written as \x07, 0x1B
            // as \x1B.
            if (isControlCharacter(c))
                line += QLatin1String("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
            else
                line += c;
        }
    }
    return line;
}

QByteArray OneLineText::escapedPath(const QString& path)
{
    return FileNames::encode(escaped(path));
}

} // namespace chronoscribe
