/*
 * Builds the sentences that the addition code hands back through its reason argument. Each call
 * looks its text up anew, so the result follows the translator installed at that moment. The
 * English literal together with the context "DateAdditions", which differs from the namespace
 * name, is the lookup key: changing either one detaches existing translations.
 */
#include "formats/additions/AdditionTexts.h"

#include <QCoreApplication>

namespace chronoscribe::AdditionTexts {

QString unreadable()
{
    return QCoreApplication::translate("DateAdditions",
                                       "The photo's structure could not be read, so no date can be added to it.");
}

QString tooLarge()
{
    // The adjacent literals join into one string, and that whole sentence is the key.
    return QCoreApplication::translate("DateAdditions",
                                       "The dates do not fit: the photo's metadata would grow past what its format "
                                       "can hold.");
}

QString neverRewritten()
{
    return QCoreApplication::translate("DateAdditions",
                                       "Raws and movies are never rewritten: their added dates go into the XMP "
                                       "sidecar.");
}

QString notInThisHeif()
{
    return QCoreApplication::translate("DateAdditions",
                                       "Dates cannot be added to this HEIF without moving its image data: they go "
                                       "into the XMP sidecar.");
}

QString sidecarUnclean()
{
    return QCoreApplication::translate("DateAdditions",
                                       "The sidecar's XMP packet cannot be extended cleanly, so no date is added "
                                       "to it.");
}

} // namespace chronoscribe::AdditionTexts
