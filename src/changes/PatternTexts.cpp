/*
 * Words the translated messages for an unknown pattern field and for an invalid file name.
 */
#include "changes/PatternTexts.h"

#include <QCoreApplication>

namespace chronoscribe::PatternTexts {

QString unknownField(QChar field)
{
    // RenameTemplate::parse passes a null field for a "%" that ends the text.
    return QCoreApplication::translate("PatternTexts", "The pattern holds %1, which is no field it knows.")
        .arg(field.isNull() ? QStringLiteral("%") : QLatin1Char('%') + field);
}

QString invalidName()
{
    return QCoreApplication::translate("PatternTexts",
                                       "A file name cannot hold \"/\" or NUL, nor be empty, \".\" or \"..\".");
}

} // namespace chronoscribe::PatternTexts
