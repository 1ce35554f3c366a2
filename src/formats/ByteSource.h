#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class Error;

// The bytes of a photo, made available from the start of the file as far as a
// reader asks. Metadata lies in the first few segments of a JPEG, so loading
// reads a few kilobytes instead of the whole picture. A TIFF's directories and
// values may lie anywhere in a file of gigabytes, so they are read where they
// lie (span), a window at a time, and the file is never held whole. Reads go
// through pread(2), never a mapping, so a file that another program shortens
// meanwhile gives a short read instead of a crash.
//
// Every read asks for a window of 64 KiB at least, and what lies in a window
// is served from it: the walks ask for a few bytes at a time, and on a
// network share each read costs a round trip. A photo costs a few reads,
// which reads() counts.
class ByteSource {
public:
    static std::optional<ByteSource> fromFile(const QString& path, Error* error);
    static ByteSource fromBytes(QByteArray bytes);

    ByteSource(ByteSource&&) noexcept;
    ByteSource& operator=(ByteSource&&) noexcept;
    ~ByteSource();

    // The length of the whole file.
    uint64_t size() const { return m_size; }
    // Makes bytes [0, end) available. False when end lies beyond the file or
    // the file could not be read that far.
    bool ensure(uint64_t end);
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(m_bytes.constData()); }
    uint64_t available() const { return uint64_t(m_bytes.size()); }
    const QString& path() const { return m_path; }

    // Bytes [position, position + length) wherever they lie in the file; null
    // when they lie beyond it or cannot be read. The pointer is valid until
    // the next call of span, ensure or readAt.
    const uint8_t* span(uint64_t position, uint64_t length);
    // Copies up to length bytes from position; the number copied, 0 at or
    // beyond the end.
    uint64_t readAt(uint64_t position, void* buffer, uint64_t length);

    // The reads made of the file so far.
    unsigned reads() const { return m_reads; }

private:
    ByteSource() = default;

    struct Window {
        std::vector<uint8_t> bytes;
        uint64_t start = 0;
        bool holds(uint64_t position, uint64_t length) const
        {
            return position >= start && position + length <= start + bytes.size();
        }
    };

    bool readFully(uint64_t position, uint8_t* buffer, uint64_t length, uint64_t* got);
    bool growsStart(uint64_t position, uint64_t length) const;
    bool fill(Window& window, uint64_t position, uint64_t length);

    QByteArray m_bytes;
    // span's window and readAt's: a walk of a container's boxes and the walk
    // of a TIFF inside it each keep their place.
    Window m_window;
    Window m_copyWindow;
    unsigned m_reads = 0;
    uint64_t m_size = 0;
    int m_fd = -1;
    QString m_path;
};

} // namespace chronoscribe
