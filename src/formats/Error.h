#pragma once

#include <QString>

namespace chronoscribe {

// An error of this system's own domain. Reading a photo fails with
// -1 (not a JPEG or TIFF photo that can be read), -2 (unreadable or empty) or,
// read again, -3 (changed since).
// An unreadable file also says why, as the system said it (an errno value),
// or that the path names no regular file, so the user is told the real reason.
class Error {
public:
    static constexpr int NotAPhoto = -1;
    static constexpr int Unreadable = -2;
    // A photo read again no longer holds what it held when it was opened.
    static constexpr int Changed = -3;
    // The system's word for a path that is a folder, a FIFO, a device or a
    // socket: opening one as a photo would block or read something endless.
    static constexpr int NotARegularFile = -1000;

    Error() = default;
    explicit Error(int code, QString reason = {}, int systemError = 0)
        : m_code(code), m_reason(std::move(reason)), m_systemError(systemError)
    {
    }

    static QString domain() { return QStringLiteral("CHSErrorDomain"); }
    int code() const { return m_code; }
    // What the system said when the read failed, for the log; often empty.
    const QString& reason() const { return m_reason; }
    // The errno value of a failed open or read, NotARegularFile, or 0 when
    // the system gave no reason.
    int systemError() const { return m_systemError; }

private:
    int m_code = 0;
    QString m_reason;
    int m_systemError = 0;
};

} // namespace chronoscribe
