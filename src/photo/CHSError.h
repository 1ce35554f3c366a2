#pragma once

#include <QString>

// An error of this system's own domain. Reading a photo fails with
// -1 (not a JPEG or TIFF photo that can be read) or -2 (unreadable or empty).
class CHSError {
public:
    static constexpr int NotAPhoto = -1;
    static constexpr int Unreadable = -2;

    CHSError() = default;
    explicit CHSError(int code, QString reason = {}) : m_code(code), m_reason(std::move(reason)) {}

    static QString domain() { return QStringLiteral("CHSErrorDomain"); }
    int code() const { return m_code; }
    // What the system said when the read failed, for the log; often empty.
    const QString& reason() const { return m_reason; }

private:
    int m_code = 0;
    QString m_reason;
};
