/*
 * Spools output through one FILE*, backed by a temporary file or, failing that, by a memory
 * stream, and copies it out on request.
 */
#include "cli/output/SpooledOutput.h"

#include <cstdlib>

namespace chronoscribe {

SpooledOutput::SpooledOutput() : m_file(std::tmpfile())
{
    if (!m_file)
        m_file = ::open_memstream(&m_memory, &m_memorySize);
}

SpooledOutput::~SpooledOutput()
{
    if (m_file)
        std::fclose(m_file);
    // Freed only after fclose(), which may still move the stream's buffer; free() accepts null.
    std::free(m_memory);
}

void SpooledOutput::copyTo(FILE* out)
{
    if (!m_file)
        return;
    // This flush also sets m_memory and m_memorySize for a memory stream, so it must come before
    // they are read.
    std::fflush(m_file);
    if (m_memory) {
        std::fwrite(m_memory, 1, m_memorySize, out);
        return;
    }
    std::rewind(m_file);
    char buffer[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
        std::fwrite(buffer, 1, n, out);
    // Reading moved the position; later output must be appended again.
    std::fseek(m_file, 0, SEEK_END);
}

} // namespace chronoscribe
