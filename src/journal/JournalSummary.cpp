#include "journal/JournalSummary.h"

namespace chronoscribe {

JournalSummary JournalSummary::of(const JournalRecord& record, bool inProgress)
{
    return {record.id,       record.when(), record.command, record.photoCount(), record.finished, inProgress,
            record.wroteNothing, false, record.folders(), record.keptBytes, record.renaming};
}

} // namespace chronoscribe
