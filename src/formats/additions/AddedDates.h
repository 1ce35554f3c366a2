#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

namespace chronoscribe {

// The Exif texts an addition writes where a photo lacks them: the three
// dates ("YYYY:MM:DD HH:MM:SS"), their offset tags ("+HH:MM") and their
// sub-seconds (one to nine digits). A field the photo already holds is never
// added: the photo then keeps its own and a save changes it in place.
class AddedDates {
public:
    enum Field {
        DateTimeOriginal,
        DateTimeDigitized,
        DateTime,
        OffsetTime,
        OffsetTimeOriginal,
        OffsetTimeDigitized,
        SubSecTime,
        SubSecTimeOriginal,
        SubSecTimeDigitized,
    };
    static constexpr int fieldCount = SubSecTimeDigitized + 1;

    // False (and nothing set) when the text is not of the field's form.
    bool set(Field field, const QByteArray& text);
    const std::optional<QByteArray>& text(Field field) const { return m_texts[size_t(field)]; }
    bool isEmpty() const;

    static uint16_t tagOf(Field field);
    // The field of a date (Dates::Original, Digitized, Edited) and of its
    // offset tag.
    static Field dateTimeOf(int date);
    static Field offsetOf(int date);
    static Field subSecondsOf(int date);
    // DateTime lies in IFD0, every other field in the Exif IFD.
    static bool inIfd0(Field field) { return field == DateTime; }
    static bool isValidText(Field field, const QByteArray& text);

private:
    std::array<std::optional<QByteArray>, fieldCount> m_texts;
};

} // namespace chronoscribe
