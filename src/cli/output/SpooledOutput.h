#pragma once

#include <cstdio>

namespace chronoscribe {

// Output held back until it is known to be wanted: a batch lists its changes
// only once every photo has been checked, and a hundred thousand photos'
// lines are kept in a temporary file rather than in memory (in memory only
// when no temporary file can be made).
class SpooledOutput {
public:
    SpooledOutput();
    ~SpooledOutput();
    SpooledOutput(const SpooledOutput&) = delete;
    SpooledOutput& operator=(const SpooledOutput&) = delete;

    // False when neither a temporary file nor memory could be had.
    bool isOpen() const { return m_file != nullptr; }
    FILE* file() const { return m_file; }
    // Writes everything held so far to `out`, in the order it came.
    void copyTo(FILE* out);

private:
    FILE* m_file = nullptr;
    char* m_memory = nullptr;
    size_t m_memorySize = 0;
};

} // namespace chronoscribe
