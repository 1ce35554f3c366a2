#pragma once

#include "formats/twins/DateTwin.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace chronoscribe {

// An XMP packet written in UTF-16, as some writers of TIFF tag 700 and of
// sidecars do, read through a UTF-8 copy of its text: the copy keeps where
// each of its bytes came from, so that the dates found in it are located in
// the packet's own bytes and written back there, two bytes a character.
//
// The copy leaves out the byte order mark and blanks an XML declaration
// (which names UTF-16, or nothing) to spaces: the copy's parser must not
// take it for a UTF-16 text a second time.
class WidePacket {
public:
    // Nothing for a packet that is not UTF-16 (told by its byte order mark,
    // or by a '<' in its first two bytes), or not valid UTF-16, or whose
    // declaration names another encoding.
    static std::optional<WidePacket> of(QByteArrayView packet);

    const QByteArray& utf8() const { return m_utf8; }
    DateTwin::Encoding encoding() const { return m_encoding; }
    // The twins of the copy, read at offset 0, placed at `offset` + their
    // bytes in the packet.
    std::vector<DateTwin> placed(std::vector<DateTwin> twins, QByteArrayView packet, uint64_t offset) const;

    // Whether `head`, the first bytes of a file, begin a UTF-16 text with
    // markup ('<' after a mark and white space, in either byte order).
    static bool beginsAsMarkup(QByteArrayView head);

    // `text` (ASCII) in a packet's encoding; the text as it stands for UTF-8.
    static QByteArray encoded(QByteArrayView text, DateTwin::Encoding encoding);

private:
    bool blankDeclaration();

    QByteArray m_utf8;
    // For each byte of the copy, and one past its end: where its character
    // starts in the packet.
    std::vector<qsizetype> m_origins;
    DateTwin::Encoding m_encoding = DateTwin::Encoding::Utf16LE;
};

} // namespace chronoscribe
