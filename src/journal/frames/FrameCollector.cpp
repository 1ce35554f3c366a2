#include "journal/frames/FrameCollector.h"

#include "journal/frames/BegunFrameCodec.h"
#include "journal/frames/FrameBytes.h"
#include "journal/frames/FrameKind.h"
#include "journal/frames/PayloadReader.h"
#include "journal/frames/RewriteFrameCodec.h"

#include <algorithm>

namespace chronoscribe {

FrameCollector::FrameCollector(uint64_t wholeId, JournalFormat::PhotoVisitor visitor)
    : m_wholeId(wholeId), m_visitor(std::move(visitor))
{
}

// A record read whole keeps the files written; one read in summary counts them.
void FrameCollector::takeWritten(uint64_t id, uint32_t photos, QByteArrayView flags)
{
    const auto index = m_indexOfId.constFind(id);
    if (index == m_indexOfId.cend())
        return;
    JournalRecord& record = contents.records[*index];
    // The first that fits the record counts; another names files no more.
    if (flags.size() != qsizetype(m_filesOf.value(id)) || !m_writtenTaken.insert(id).second)
        return;
    if (record.photos.empty()) {
        // The files written alone are counted here, rewritten ones too; the
        // paths, in the flags' order, are kept of those for its places.
        const auto paths = m_countedPaths.find(id);
        if (paths != m_countedPaths.end() && qsizetype(paths->size()) == flags.size()) {
            std::vector<QByteArray> written;
            for (size_t i = 0; i < paths->size(); ++i) {
                if (flags[qsizetype(i)] != 0)
                    written.push_back(std::move((*paths)[i]));
            }
            *paths = std::move(written);
        } else {
            m_countedPaths.remove(id);
        }
        record.photosCounted = int(photos);
        record.writtenInPart = true;
        return;
    }
    std::vector<JournalPhoto> kept;
    for (size_t i = 0; i < record.photos.size(); ++i) {
        if (flags[qsizetype(i)] != 0)
            kept.push_back(std::move(record.photos[i]));
    }
    record.photos = std::move(kept);
}

// The kinds go to the first frame of kinds of a record read whole.
void FrameCollector::takeKinds(uint64_t id, QByteArrayView kinds)
{
    const auto index = m_indexOfId.constFind(id);
    if (index == m_indexOfId.cend())
        return;
    JournalRecord& record = contents.records[*index];
    qsizetype spans = 0;
    for (const JournalPhoto& photo : record.photos)
        spans += qsizetype(photo.spans.size());
    qsizetype at = 0;
    for (JournalPhoto& photo : record.photos) {
        for (DateSpan& span : photo.spans) {
            if (span.kind != SpanKind::Unrecorded)
                return;
            span.kind = spans == kinds.size() ? SpanKind(uint8_t(kinds[at++])) : SpanKind::Unfit;
        }
    }
}

bool FrameCollector::takeMore(PayloadReader& in)
{
    const uint64_t id = in.number<uint64_t>();
    const uint8_t part = in.number<uint8_t>();
    const uint32_t photos = part == FrameKind::partWritten ? in.number<uint32_t>() : 0;
    const QByteArrayView bytes = in.text();
    if (!in.ok() || !in.atEnd() || (part != FrameKind::partSpanKinds && part != FrameKind::partWritten))
        return false;
    if (part == FrameKind::partSpanKinds)
        takeKinds(id, bytes);
    else
        takeWritten(id, photos, bytes);
    return true;
}

bool FrameCollector::take(QByteArrayView payload, JournalFormat::Detail detail, qsizetype at)
{
    PayloadReader in(payload);
    const uint8_t kind = in.number<uint8_t>();
    if ((kind == FrameKind::finished || kind == FrameKind::finishedEmpty || kind == FrameKind::forgotten)
        && in.left() == 8) {
        const uint64_t id = in.number<uint64_t>();
        if (kind == FrameKind::forgotten) {
            m_forgotten.push_back(id);
        } else {
            m_finished.push_back({id, at});
            countPaths(id);
        }
        if (kind == FrameKind::finishedEmpty)
            m_wroteNothing.push_back(id);
        return true;
    }
    if (kind == FrameKind::more && in.left() >= 13)
        return takeMore(in);
    if (kind == FrameKind::photoRewritten || kind == FrameKind::sidecarRewritten)
        return takeRewrite(in, kind == FrameKind::sidecarRewritten, detail);
    std::vector<QByteArray> paths;
    uint32_t files = 0;
    std::optional<JournalRecord> begun = kind == FrameKind::begun || kind == FrameKind::begunRenaming
        ? BegunFrameCodec::read(in, kind == FrameKind::begunRenaming, detail, m_wholeId, &paths, &files)
        : std::nullopt;
    if (!begun)
        return false;
    if (!m_indexOfId.contains(begun->id)) {
        if (!paths.empty())
            m_countedPaths.insert(begun->id, std::move(paths));
        m_indexOfId.insert(begun->id, contents.records.size());
        m_filesOf.insert(begun->id, files);
        contents.records.push_back(std::move(*begun));
        m_recordAt.push_back(at);
        if (m_visitor)
            BegunFrameCodec::visitPhotos(payload, contents.records.back(), m_visitor);
    }
    return true;
}

// A rewritten file of a save follows the save's begun frame in the same
// append. One whose record is not whole is left to that record's damage,
// which speaks for the save.
bool FrameCollector::takeRewrite(PayloadReader& in, bool sidecar, JournalFormat::Detail detail)
{
    const uint64_t id = in.number<uint64_t>();
    const auto found = m_indexOfId.constFind(id);
    JournalRecord* record = found == m_indexOfId.cend() ? nullptr : &contents.records[*found];
    const bool whole = record && (detail == JournalFormat::Detail::Whole || (m_wholeId != 0 && id == m_wholeId));
    // A file rewritten whole is one of its save's photos to a visitor too,
    // as the begun frame's are: a save that added dates is found by them.
    const bool visits = record && m_visitor;
    JournalPhoto photo;
    uint64_t kept = 0;
    QByteArray path;
    if (id == 0 || !RewriteFrameCodec::read(in, sidecar, whole || visits ? &photo : nullptr, &kept, &path))
        return false;
    if (!record)
        return true;
    if (visits)
        m_visitor(*record, photo);
    // The files written of a stopped save are flagged after the begun
    // frame's, rewritten ones in the order of their frames.
    ++m_filesOf[id];
    record->keptBytes += kept;
    if (whole)
        record->photos.push_back(std::move(photo));
    else if (m_countedPaths.contains(id))
        m_countedPaths[id].push_back(path);
    else if (detail == JournalFormat::Detail::Summary)
        m_countedPaths.insert(id, {path});
    return true;
}

// Every frame of a save comes before its finish: its paths, all a summary
// holds of its photos, are then made its count and places and let go, so
// that a summary of many large saves holds the paths of one at a time.
void FrameCollector::countPaths(uint64_t id)
{
    const auto paths = m_countedPaths.find(id);
    if (paths == m_countedPaths.end())
        return;
    JournalRecord& record = contents.records[m_indexOfId.value(id)];
    if (!record.writtenInPart)
        record.photosCounted = JournalPhoto::photoCount(*paths);
    record.placesRead = JournalPlaces::of(*paths);
    m_countedPaths.erase(paths);
}

void FrameCollector::damaged(QByteArrayView file, qsizetype at)
{
    JournalFormat::Damage damage;
    damage.at = at;
    const qsizetype payload = at + JournalFormat::frameHeaderLength;
    if (file.size() >= payload + 9) {
        PayloadReader in(file.sliced(payload + 1, 8));
        damage.readsAs = in.number<uint64_t>();
    }
    // The finish of a save: that save is left unfinished and speaks for itself.
    damage.settled = file.size() > payload && file.size() - at >= 8
        && (uint8_t(file[payload]) == FrameKind::finished || uint8_t(file[payload]) == FrameKind::finishedEmpty)
        && FrameBytes::littleEndian32(file, at + 4) == uint32_t(FrameKind::finishPayloadLength);
    contents.damage.push_back(damage);
    m_damageReadsAsMore.push_back(file.size() > payload && uint8_t(file[payload]) == FrameKind::more);
}

// A finish or a resolve of an id that no whole record has may be the
// damaged record's: matched first by the id it reads as, then in order.
void FrameCollector::settleDamage()
{
    std::vector<Reference> orphans;
    for (const Reference& reference : m_finished) {
        if (!m_indexOfId.contains(reference.id))
            orphans.push_back(reference);
    }
    // A recovery itself unfinished settles nothing: what it resolves
    // may hold its first save's dates only in part.
    for (size_t i = 0; i < contents.records.size(); ++i) {
        const JournalRecord& record = contents.records[i];
        if (record.resolves != 0 && record.finished && !m_indexOfId.contains(record.resolves))
            orphans.push_back({record.resolves, m_recordAt[i]});
    }
    std::sort(orphans.begin(), orphans.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    const auto settle = [&](JournalFormat::Damage& damage, const auto& matches) {
        const auto found = std::find_if(orphans.begin(), orphans.end(), matches);
        if (found == orphans.end())
            return;
        damage.settled = true;
        orphans.erase(found);
    };
    for (size_t i = 0; i < contents.damage.size(); ++i) {
        JournalFormat::Damage& damage = contents.damage[i];
        if (std::find(m_forgotten.begin(), m_forgotten.end(), damage.readsAs) != m_forgotten.end())
            damage.settled = true;
        const auto own = m_indexOfId.constFind(damage.readsAs);
        if (m_damageReadsAsMore[i] && own != m_indexOfId.cend() && m_recordAt[*own] < damage.at)
            damage.settled = true;
        if (!damage.settled)
            settle(damage, [&](const Reference& r) { return r.id == damage.readsAs; });
    }
    for (JournalFormat::Damage& damage : contents.damage) {
        if (!damage.settled)
            settle(damage, [&](const Reference& r) { return r.at > damage.at; });
    }
}

JournalFormat::Contents FrameCollector::done()
{
    for (const Reference& reference : m_finished) {
        if (m_indexOfId.contains(reference.id))
            contents.records[m_indexOfId.value(reference.id)].finished = true;
    }
    for (const uint64_t id : m_wroteNothing) {
        if (m_indexOfId.contains(id))
            contents.records[m_indexOfId.value(id)].wroteNothing = true;
    }
    for (const JournalRecord& record : contents.records) {
        if (record.resolves != 0 && m_indexOfId.contains(record.resolves))
            contents.records[m_indexOfId.value(record.resolves)].finished = true;
    }
    while (!m_countedPaths.isEmpty())
        countPaths(m_countedPaths.begin().key());
    settleDamage();
    return std::move(contents);
}

} // namespace chronoscribe
