#pragma once

#include "journal/JournalRecord.h"

#include <cstdint>
#include <vector>

namespace chronoscribe {

class AppSettings;

inline constexpr char JournalKeepSavesKey[] = "JournalKeepSaves";
inline constexpr char JournalKeepDaysKey[] = "JournalKeepDays";
inline constexpr char JournalKeepBytesKey[] = "JournalKeepBytes";

// How long the journal keeps finished saves: the last `saves` of them, and
// every one younger than `days`, whichever holds more. An unfinished save is
// always kept, so that it can still be resolved.
// Saves that rewrote files keep pieces of them (JournalRecord::keptBytes):
// once those of the finished saves pass `bytes`, the oldest of them go,
// whatever their number or age, but never the newest finished save, so
// that the last save can always be undone.
struct JournalRetention {
    int64_t saves = 100;
    int64_t days = 90;
    int64_t bytes = int64_t(256) << 20;

    // The settings "JournalKeepSaves", "JournalKeepDays" and
    // "JournalKeepBytes"; a setting that
    // is absent, not a number or negative keeps its default.
    static JournalRetention fromSettings(const AppSettings& defaults);
    // The user's settings.
    static JournalRetention standard();

    // Which of the records (in the order begun) may be dropped now.
    // `forBytes` is set when one of them goes for the bytes kept.
    std::vector<bool> droppable(const std::vector<JournalRecord>& records, int64_t nowMs,
                                bool* forBytes = nullptr) const;
};

} // namespace chronoscribe
