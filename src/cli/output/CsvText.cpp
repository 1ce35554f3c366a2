/*
 * Joins byte fields into one CSV line, quoting only the fields that need it: the field a"b,c is
 * written as "a""b,c".
 */
#include "cli/output/CsvText.h"

namespace chronoscribe {

QByteArray CsvText::row(const QList<QByteArray>& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QByteArray field = fields[i];
        if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
            field = '"' + field.replace("\"", "\"\"") + '"';
        line += (i > 0 ? "," : "") + field;
    }
    return line + "\r\n";
}

} // namespace chronoscribe
