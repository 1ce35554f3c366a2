/*
 * Converts file names between the system's bytes and QString, and runs stat and open on the
 * encoded names. decode keeps each byte that is not valid UTF-8 as a lone low surrogate, and
 * encode turns it back into that byte, so a decoded name still reaches the same file. The two must
 * change together.
 */
#include "formats/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
// A stray byte 0xE9 becomes U+DCE9. Bytes below 0x80 are always valid, so escapes span U+DC80 to
// U+DCFF.
constexpr char16_t escapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at p (of at most left bytes) and its
// code point; 0 when the bytes there are not one. Overlong forms, encoded
// surrogates and code points beyond U+10FFFF are not valid.
int sequenceAt(const uint8_t* p, qsizetype left, char32_t* codePoint)
{
    const uint8_t lead = p[0];
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Were surrogates let through, the bytes ED B3 A9 would decode to U+DCE9, the escape of the
    // single byte E9, and encode would give back a different name.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}
}

QString FileNames::decode(const QByteArray& name)
{
    QString text;
    text.reserve(name.size());
    const auto* p = reinterpret_cast<const uint8_t*>(name.constData());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size;) {
        char32_t c = 0;
        const int length = sequenceAt(p + i, size - i, &c);
        if (length == 0) {
            // Only one byte is escaped before trying again, so a valid sequence right after it is
            // still read as text.
            text += QChar(char16_t(escapeBase + p[i]));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
        i += length;
    }
    return text;
}

QByteArray FileNames::encode(const QString& path)
{
    QByteArray out;
    out.reserve(path.size());
    const qsizetype size = path.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = path[i].unicode();
        // Pairs must be tested before escapes: U+1F480 is D83D DC80, and its second half alone
        // would look like an escaped byte 0x80.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(path[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF) {
            out += char(unit - escapeBase);
        } else if (QChar::isSurrogate(unit)) {
            // Other lone surrogates have no valid UTF-8 form and stand for no byte, so U+FFFD
            // replaces them and the original unit is lost.
            appendUtf8(out, QChar::ReplacementCharacter);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

bool FileNames::exists(const QString& path)
{
    struct stat st {};
    // Failures such as EACCES count as existing, since they do not prove that the name is free.
    return ::stat(encode(path).constData(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<FileNames::Identity> FileNames::identity(const QString& path)
{
    struct stat st {};
    if (::stat(encode(path).constData(), &st) != 0)
        return std::nullopt;
    // stat follows symbolic links, so a link and its target, like two hard links, share one
    // identity.
    return Identity{uint64_t(st.st_dev), uint64_t(st.st_ino)};
}

bool FileNames::openForReading(const QString& path, QFile& file)
{
    const int fd = ::open(encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    // The descriptor belongs to file only once file.open succeeds; until then each failure has to
    // close it here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool FileNames::open(const QString& path, QFile& file)
{
    // Unlike openForReading, this does not require a regular file.
    const int fd = ::open(encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace chronoscribe
