/*
 * Redraws one terminal line in place as the whole percentage changes, and wipes it when the work
 * ends or the object is destroyed.
 */
#include "cli/output/TerminalProgressBar.h"

#include <unistd.h>

namespace chronoscribe {

namespace {
constexpr qint64 quietMilliseconds = 300;
constexpr int barWidth = 40;
}

TerminalProgressBar::TerminalProgressBar(FILE* stream) : m_stream(stream), m_enabled(::isatty(::fileno(stream)) == 1)
{
    // The quiet time runs from construction and is not restarted by finish(), so a later bar may
    // appear at once.
    m_timer.start();
}

void TerminalProgressBar::update(double percent, const QString& label)
{
    const int whole = int(std::clamp(percent, 0.0, 100.0));
    if (!m_enabled || whole == m_lastPercent || m_timer.elapsed() < quietMilliseconds)
        return;
    m_lastPercent = whole;
    m_shown = true;
    // Rounds down: 37 percent gives 37 * 40 / 100 = 14 marks and 26 blanks.
    const int filled = whole * barWidth / 100;
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(barWidth - filled, ' ');
    // The carriage return overwrites the old bar, and \033[K erases what a longer label left
    // behind.
    std::fprintf(m_stream, "\r[%s] %3d%% %s\033[K", bar.constData(), whole, qUtf8Printable(label));
    std::fflush(m_stream);
}

void TerminalProgressBar::finish()
{
    if (!m_shown)
        return;
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
    m_shown = false;
    // Lets a following bar draw even if it starts at the percentage where this one stopped.
    m_lastPercent = -1;
}

} // namespace chronoscribe
