/*
 * Builds the reason texts that the journal code hands back through its reason strings and
 * failures. Apart from systemReason, which passes on the C library's message, they are looked up
 * under the one translation context SaveJournal. That context and the English source text together
 * form the lookup key, so changing either loses the existing translation.
 */
#include "journal/JournalTexts.h"

#include <QCoreApplication>

#include <cstring>

namespace chronoscribe {

QString JournalTexts::systemReason(int error)
{
    // strerror may reuse its buffer on a later call, so the message is copied into a QString at
    // once. It comes in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString JournalTexts::notAFile()
{
    return QCoreApplication::translate("SaveJournal", "It is not a regular file.");
}

QString JournalTexts::journalUnusable(const QString& folder, const QString& reason)
{
    // Both values go in with one arg call, so a folder whose name contains %2 is shown as it is
    // rather than having the reason put into it.
    return QCoreApplication::translate("SaveJournal", "The save journal in %1 cannot be written: %2")
        .arg(folder, reason);
}

QString JournalTexts::journalUnreadable(const QString& folder, const QString& reason)
{
    return QCoreApplication::translate("SaveJournal", "The save journal in %1 cannot be read: %2").arg(folder, reason);
}

QString JournalTexts::notTheUsersOwn()
{
    // This text and the next start in lower case because they are put after the colon of
    // journalUnusable or journalUnreadable.
    return QCoreApplication::translate("SaveJournal", "it belongs to another user");
}

QString JournalTexts::writableByOthers()
{
    return QCoreApplication::translate("SaveJournal", "other users may write to it");
}

QString JournalTexts::replaced()
{
    return QCoreApplication::translate("SaveJournal", "Another file has taken its place since the save.");
}

QString JournalTexts::resized()
{
    return QCoreApplication::translate("SaveJournal", "Its size has changed since the save.");
}

QString JournalTexts::changed()
{
    // JournalWriter also gives this when a span cannot be read, and JournalRewriter when the
    // splices do not apply.
    return QCoreApplication::translate("SaveJournal", "Another program has changed its dates since the save.");
}

QString JournalTexts::notAsSaved()
{
    return QCoreApplication::translate("SaveJournal", "It no longer holds the dates this save wrote.");
}

QString JournalTexts::alreadyDone()
{
    return QCoreApplication::translate("SaveJournal", "It already holds these dates.");
}

QString JournalTexts::conflicting()
{
    return QCoreApplication::translate("SaveJournal", "The journal holds two different records of it.");
}

QString JournalTexts::notAPhoto()
{
    return QCoreApplication::translate("SaveJournal", "It is not a photo or sidecar of a kind Chronoscribe reads.");
}

QString JournalTexts::notDateShaped()
{
    // The adjacent literals join into one source string, so the spaces at their ends are part of
    // the text.
    return QCoreApplication::translate("SaveJournal",
                                       "The journal's record of it names bytes that are not of the kind it says "
                                       "(a date, an offset, a checksum): it was not written by a save.");
}

QString JournalTexts::saveUnknown(quint64 id)
{
    return QCoreApplication::translate("SaveJournal", "The journal holds no save %1.").arg(id);
}

QString JournalTexts::unresolvedSave(quint64 id)
{
    return QCoreApplication::translate("SaveJournal",
                                       "Nothing was written: save %1 was interrupted and is not resolved yet. Complete "
                                       "it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.")
        .arg(id);
}

QString JournalTexts::damagedRecord(quint64 readsAs)
{
    // %1 stands twice and one arg call fills both: for 7 the text says save 7 and recover --forget
    // 7. SaveJournal::forget looks the record up by this same number.
    return QCoreApplication::translate(
               "SaveJournal",
               "Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save "
               "interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; "
               "once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.")
        .arg(readsAs);
}

QString JournalTexts::noDamagedRecord(quint64 readsAs)
{
    return QCoreApplication::translate("SaveJournal", "The journal holds no damaged record that reads as save %1.")
        .arg(readsAs);
}

QString JournalTexts::saveInProgress(quint64 id)
{
    return QCoreApplication::translate("SaveJournal",
                                       "Save %1 is still in progress, in another window or another program.")
        .arg(id);
}

} // namespace chronoscribe
