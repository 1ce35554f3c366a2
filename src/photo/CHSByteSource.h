#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class CHSError;

// The bytes of a photo, made available from the start of the file as far as a
// reader asks. Metadata lies in the first few segments of a JPEG, so loading
// reads a few kilobytes instead of the whole picture. Reads go through read(2),
// never a mapping, so a file that another program shortens meanwhile gives a
// short read instead of a crash.
class CHSByteSource {
public:
    static std::optional<CHSByteSource> fromFile(const QString& path, CHSError* error);
    static CHSByteSource fromBytes(QByteArray bytes);

    CHSByteSource(CHSByteSource&&) noexcept;
    CHSByteSource& operator=(CHSByteSource&&) noexcept;
    ~CHSByteSource();

    // The length of the whole file.
    uint64_t size() const { return m_size; }
    // Makes bytes [0, end) available. False when end lies beyond the file or
    // the file could not be read that far.
    bool ensure(uint64_t end);
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(m_bytes.constData()); }
    uint64_t available() const { return uint64_t(m_bytes.size()); }
    const QString& path() const { return m_path; }

private:
    CHSByteSource() = default;

    QByteArray m_bytes;
    uint64_t m_size = 0;
    int m_fd = -1;
    QString m_path;
};
