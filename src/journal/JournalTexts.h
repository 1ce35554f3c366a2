#pragma once

#include <QString>

namespace chronoscribe {

// The texts the save journal and the undoing and recovering of saves give as
// reasons: what went wrong with the journal, or why a photo was left alone.
class JournalTexts {
public:
    static QString systemReason(int error);
    static QString notAFile();
    // The journal's folder or file cannot be made, opened or written.
    static QString journalUnusable(const QString& folder, const QString& reason);
    static QString journalUnreadable(const QString& folder, const QString& reason);
    // Why a journal folder is not used: another user owns it, or others may
    // write into it. Either could have planted records that an undo follows.
    static QString notTheUsersOwn();
    static QString writableByOthers();
    static QString replaced();
    static QString resized();
    static QString changed();
    static QString notAsSaved();
    static QString alreadyDone();
    static QString conflicting();
    static QString notAPhoto();
    static QString notDateShaped();
    static QString saveUnknown(quint64 id);
    // Why nothing is written while an interrupted save is not resolved.
    static QString unresolvedSave(quint64 id);
    // Why nothing is written while a damaged record may be an interrupted save.
    static QString damagedRecord(quint64 readsAs);
    static QString noDamagedRecord(quint64 readsAs);
    // Why a save that is still being written is not undone.
    static QString saveInProgress(quint64 id);
};

} // namespace chronoscribe
