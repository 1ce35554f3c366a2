/*
 * Sets up the state that ChangeFlow shares between its chunks. ChangeFlow::run checks isOpen
 * before it reads any photo, then start takes the paths and sizes the flags, which are indexed by
 * a photo's place in the whole list. For each chunk, itemsOf gathers the photos that loaded,
 * paired with those places.
 */
#include "cli/flow/ChangeBatch.h"

#include "formats/FileNames.h"

#include <QCryptographicHash>

#include <cstring>
#include <sys/stat.h>

namespace chronoscribe {

void ChangeBatch::start(QStringList paths)
{
    photos = std::move(paths);
    unread.assign(size_t(photos.size()), 0);
    follower.assign(size_t(photos.size()), 0);
}

bool ChangeBatch::isOpen() const
{
    for (const SpooledOutput* spool : {&illegalDates, &skipped, &leftTwins, &changes, &offsets, &spans, &files}) {
        if (!spool->isOpen())
            return false;
    }
    return true;
}

void ChangeBatch::itemsOf(qsizetype start, std::vector<ChangeCommand::Read>& read, ItemList* items,
                          std::vector<size_t>* index) const
{
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i].item)
            continue;
        // Moves the item out, leaving null in read, so unread photos must be reported before this
        // call.
        items->push_back(std::move(read[i].item));
        // Entry 3 of the chunk starting at 2048 is photo 2051.
        index->push_back(size_t(start) + i);
    }
}

ChangeBatch::Digest ChangeBatch::digestOf(const std::vector<JournalPhoto>& files)
{
    JournalFormat::PhotoBytes bytes;
    bytes.append(files);
    QCryptographicHash sha(QCryptographicHash::Sha256);
    sha.addData(bytes.bytes);
    for (const QByteArray& rewrite : bytes.rewrites)
        sha.addData(rewrite);
    const QByteArray hash = sha.result();
    Digest digest{};
    std::memcpy(&digest.first, hash.constData(), sizeof digest.first);
    std::memcpy(&digest.second, hash.constData() + sizeof digest.first, sizeof digest.second);
    return digest;
}

qsizetype ChangeBatch::chunkLength()
{
    bool ok = false;
    const int length = qEnvironmentVariableIntValue("CHS_CLI_CHUNK", &ok);
    // Zero, a negative number or text that is no number falls back to 2048, since forEachChunk
    // advances by this length and would never end with 0.
    return ok && length > 0 ? length : 2048;
}

} // namespace chronoscribe
