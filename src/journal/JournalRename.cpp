/*
 * Decodes a renamed file's old or new path into text for display.
 */
#include "journal/JournalRename.h"

#include "formats/FileNames.h"

namespace chronoscribe {

QString JournalRename::displayPath(bool renamed) const
{
    return FileNames::decode(renamed ? toPath() : fromPath());
}

} // namespace chronoscribe
