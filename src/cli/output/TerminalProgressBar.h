#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

namespace chronoscribe {

// A one-line progress bar on a terminal. It appears only when the stream is
// a terminal and the work has already run for a moment, so that quick runs
// and output piped into a file stay clean.
class TerminalProgressBar {
public:
    explicit TerminalProgressBar(FILE* stream);
    ~TerminalProgressBar() { finish(); }

    bool isEnabled() const { return m_enabled; }
    // percent 0 to 100, with what is being done.
    void update(double percent, const QString& label);
    // Clears the line when a bar was shown.
    void finish();

private:
    FILE* m_stream;
    bool m_enabled;
    bool m_shown = false;
    int m_lastPercent = -1;
    QElapsedTimer m_timer;
};

} // namespace chronoscribe
