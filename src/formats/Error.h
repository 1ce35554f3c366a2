#pragma once

#include <QString>

namespace chronoscribe {

// Why a photo could not be read: the one error every reader of the system
// reports, through an Error* out parameter beside its result. Its code says
// what went wrong; an unreadable file also says why, as the system said it
// (an errno value), or that the path names no regular file, so that the user
// is told the real reason. The texts the user reads are OpenErrorTexts'.
class Error {
public:
    enum Code {
        None = 0,
        // Not a photo of a format that can be read.
        NotAPhoto = -1,
        // Unreadable or empty.
        Unreadable = -2,
        // A photo read again no longer holds what it held when it was opened.
        Changed = -3,
    };
    // The system's word for a path that is a folder, a FIFO, a device or a
    // socket: opening one as a photo would block or read something endless.
    static constexpr int NotARegularFile = -1000;

    Error() = default;
    explicit Error(Code code, QString reason = {}, int systemError = 0)
        : m_code(code), m_reason(std::move(reason)), m_systemError(systemError)
    {
    }

    Code code() const { return m_code; }
    bool isError() const { return m_code != None; }
    // What the system said when the read failed, for the log; often empty.
    const QString& reason() const { return m_reason; }
    // The errno value of a failed open or read, NotARegularFile, or 0 when
    // the system gave no reason.
    int systemError() const { return m_systemError; }

private:
    Code m_code = None;
    QString m_reason;
    int m_systemError = 0;
};

} // namespace chronoscribe
