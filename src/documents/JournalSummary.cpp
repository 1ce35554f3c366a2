/*
 * Boils a journal record down to a summary, filled by position.
 */
#include "JournalSummary.h"

namespace chronoscribe {

JournalSummary JournalSummary::of(const JournalRecord& record)
{
    return {record.id, record.when(), record.command, record.photoCount(), record.finished};
}

} // namespace chronoscribe
