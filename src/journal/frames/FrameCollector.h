#pragma once

#include "journal/JournalFormat.h"

#include <QByteArrayView>
#include <QHash>

#include <cstdint>
#include <set>
#include <vector>

namespace chronoscribe {

class PayloadReader;

// The saves of the frames taken one after the other, and their finishes:
// what a reading of the journal, whole or frame by frame, makes of them.
class FrameCollector {
public:
    FrameCollector(uint64_t wholeId, JournalFormat::PhotoVisitor visitor);

    JournalFormat::Contents contents;

    // False for a payload that is not one we write.
    bool take(QByteArrayView payload, JournalFormat::Detail detail, qsizetype at);
    // A damaged frame began where the reading lost its way; the id its bytes
    // read as is taken from there whatever its length says.
    void damaged(QByteArrayView file, qsizetype at);
    JournalFormat::Contents done();

private:
    // An id named by a finish or a resolve, and where its frame is.
    struct Reference {
        uint64_t id = 0;
        qsizetype at = 0;
    };

    void takeWritten(uint64_t id, uint32_t photos, QByteArrayView flags);
    void takeKinds(uint64_t id, QByteArrayView kinds);
    bool takeMore(PayloadReader& in);
    bool takeRewrite(PayloadReader& in, bool sidecar, JournalFormat::Detail detail);
    void countPaths(uint64_t id);
    void settleDamage();

    QHash<uint64_t, size_t> m_indexOfId;
    std::vector<qsizetype> m_recordAt;
    std::vector<Reference> m_finished;
    std::vector<uint64_t> m_wroteNothing;
    std::vector<uint64_t> m_forgotten;
    // For each damaged frame, whether it reads as a frame of kind 5.
    std::vector<bool> m_damageReadsAsMore;
    QHash<uint64_t, uint32_t> m_filesOf; // the files each record's begun frame lists
    std::set<uint64_t> m_writtenTaken;   // records whose files written are known
    QHash<uint64_t, std::vector<QByteArray>> m_countedPaths; // of the records a summary counts
    uint64_t m_wholeId = 0;
    JournalFormat::PhotoVisitor m_visitor;
};

} // namespace chronoscribe
