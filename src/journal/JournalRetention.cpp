/*
 * Decides which finished saves the journal may drop, by number, age and the bytes kept for them.
 * The limits come from the settings, and the records are only marked here, not removed.
 */
#include "journal/JournalRetention.h"

#include "settings/AppSettings.h"

namespace chronoscribe {

namespace {
constexpr int64_t msPerDay = 24 * 60 * 60 * 1000;

// Zero is accepted as a limit; only a missing, unreadable or negative value gives the fallback.
int64_t setting(const AppSettings& defaults, const char* key, int64_t fallback)
{
    bool ok = false;
    const int64_t value = defaults.value(key).toLongLong(&ok);
    return ok && value >= 0 ? value : fallback;
}
}

JournalRetention JournalRetention::fromSettings(const AppSettings& defaults)
{
    JournalRetention retention;
    retention.saves = setting(defaults, JournalKeepSavesKey, retention.saves);
    retention.days = setting(defaults, JournalKeepDaysKey, retention.days);
    retention.bytes = setting(defaults, JournalKeepBytesKey, retention.bytes);
    return retention;
}

JournalRetention JournalRetention::standard()
{
    return fromSettings(AppSettings());
}

std::vector<bool> JournalRetention::droppable(const std::vector<JournalRecord>& records, int64_t nowMs,
                                              bool* forBytes) const
{
    std::vector<bool> drop(records.size(), false);
    // Capped so that the multiplication below can't overflow, however many days the setting asks
    // for.
    const int64_t keptDays = std::min<int64_t>(days, INT64_MAX / msPerDay);
    const int64_t oldestKept = nowMs - keptDays * msPerDay;
    int64_t newer = 0;
    uint64_t kept = 0;
    bool newestFinished = true;
    if (forBytes)
        *forBytes = false;
    for (size_t i = records.size(); i-- > 0;) {
        const JournalRecord& record = records[i];
        // Both limits must be passed: with 100 saves and 90 days, a save 200 days old stays while
        // only 40 records are newer.
        drop[i] = record.finished && newer >= saves && record.timeMs < oldestKept;
        ++newer;
        if (!record.finished || drop[i])
            continue;
        kept += record.keptBytes;
        // The newest finished save still kept is exempt, though its bytes count against older
        // ones.
        const bool tooMany = !newestFinished && record.keptBytes > 0 && kept > uint64_t(bytes);
        newestFinished = false;
        if (tooMany) {
            drop[i] = true;
            kept -= record.keptBytes;
            if (forBytes)
                *forBytes = true;
        }
    }
    return drop;
}

} // namespace chronoscribe
