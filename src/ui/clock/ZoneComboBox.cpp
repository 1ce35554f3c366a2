/*
 * Offers zones as fixed offsets and as names, and reads back what was chosen or typed. Each entry
 * keeps its plain offset or name as item data beside the text shown; zone() and setZoneText() both
 * go through that data.
 */
#include "ui/clock/ZoneComboBox.h"

#include <QLineEdit>

namespace chronoscribe {

namespace {
// The offsets in use somewhere, from Baker Island to the Line Islands.
constexpr int quarterHours[] = {-48, -44, -40, -36, -32, -28, -24, -20, -16, -14, -12, -8, -4, 0,  4,  8,  12, 14, 16,
                                18,  20,  22,  23,  24,  26,  28,  32,  35,  36,  38,  39, 40, 42, 44, 48, 51, 52, 56};
}

ZoneComboBox::ZoneComboBox(const QString& noZoneText, const QString& atLocalDateTime, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Typed text must not become an entry: it would carry no data, and zone() would take it for
    // "no zone".
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    if (!noZoneText.isNull())
        addItem(noZoneText, QString());
    for (const int quarters : quarterHours) {
        // Quarter hours to seconds: 22 gives 19800, which is five and a half hours east.
        const QString text = ZoneOffset::offsetText(quarters * 15 * 60);
        addItem(text, text);
    }
    for (const QString& name : ZoneOffset::zoneNames()) {
        const auto zone = ZoneOffset::fromText(name);
        // The offset depends on the date because of summer time; a name without a known offset is
        // listed bare.
        const auto seconds = zone ? zone->secondsEastAtLocal(atLocalDateTime) : std::nullopt;
        const QString offset = seconds ? ZoneOffset::offsetText(*seconds) : QString();
        addItem(offset.isNull() ? name : QStringLiteral("%1 (%2)").arg(name, offset), name);
    }
}

std::optional<ZoneOffset> ZoneComboBox::zone(bool* valid, QString* error) const
{
    const QString typed = currentText().trimmed();
    // "Asia/Tokyo (+09:00)" is a label, so a listed text is replaced by its data; a bare
    // "Asia/Tokyo" is not found and is parsed as typed.
    const int found = findText(typed);
    const QString text = found >= 0 ? itemData(found).toString() : typed;
    *valid = true;
    // Covers the "no zone" entry and a blank box alike: valid, with *error untouched.
    if (text.isEmpty())
        return std::nullopt;
    std::optional<ZoneOffset> zone = ZoneOffset::fromText(text, error);
    *valid = zone.has_value();
    return zone;
}

void ZoneComboBox::setZoneText(const QString& text)
{
    const int found = findData(text);
    if (found >= 0)
        setCurrentIndex(found);
    else
        setEditText(text);
}

} // namespace chronoscribe
