/*
 * Supplies the sentences that explain journal and file problems. Fixed sentences go through one
 * lookup in the SaveJournal translation context, while system errors use the C library's wording.
 */
#include "JournalTexts.h"

#include <QCoreApplication>

#include <cstring>

namespace {
QString text(const char* key)
{
    // The English text is the key, so rewording it loses its translation.
    return QCoreApplication::translate("SaveJournal", key);
}
}

QString JournalTexts::systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString JournalTexts::notAFile()
{
    return text("It is not a regular file.");
}

QString JournalTexts::journalUnusable(const QString& folder, const QString& reason)
{
    // Both markers are replaced in one pass, so a %2 inside the folder name stays as it is.
    return text("The save journal in %1 cannot be written: %2").arg(folder, reason);
}

QString JournalTexts::replaced()
{
    return text("Another file has taken its place since the save.");
}

QString JournalTexts::resized()
{
    return text("Its size has changed since the save.");
}

QString JournalTexts::changed()
{
    return text("Another program has changed its dates since the save.");
}

QString JournalTexts::notAsSaved()
{
    return text("It no longer holds the dates this save wrote.");
}

QString JournalTexts::alreadyDone()
{
    return text("It already holds these dates.");
}

QString JournalTexts::conflicting()
{
    return text("The journal holds two different records of it.");
}

QString JournalTexts::saveUnknown(quint64 id)
{
    return text("The journal holds no save %1.").arg(id);
}
