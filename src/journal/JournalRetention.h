#pragma once

#include "journal/JournalRecord.h"

#include <cstdint>
#include <vector>

namespace chronoscribe {

class AppSettings;

inline constexpr char JournalKeepSavesKey[] = "JournalKeepSaves";
inline constexpr char JournalKeepDaysKey[] = "JournalKeepDays";

// How long the journal keeps finished saves: the last `saves` of them, and
// every one younger than `days`, whichever holds more. An unfinished save is
// always kept, so that it can still be resolved.
struct JournalRetention {
    int64_t saves = 100;
    int64_t days = 90;

    // The settings "JournalKeepSaves" and "JournalKeepDays"; a setting that
    // is absent, not a number or negative keeps its default.
    static JournalRetention fromSettings(const AppSettings& defaults);
    // The user's settings.
    static JournalRetention standard();

    // Which of the records (in the order begun) may be dropped now.
    std::vector<bool> droppable(const std::vector<JournalRecord>& records, int64_t nowMs) const;
};

} // namespace chronoscribe
