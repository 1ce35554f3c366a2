#pragma once

#include "datetime/ZoneOffset.h"

#include <QComboBox>

#include <optional>

namespace chronoscribe {

// A zone to choose or type: the whole-hour and common half-hour offsets, then
// every zone by name with the offset it had at a given date ("Asia/Tokyo
// (+09:00)"). An entry of its own may stand first for "no zone" (e.g. each
// photo's own offset tag). What is typed is read as an offset or a name.
class ZoneComboBox : public QComboBox {
    Q_OBJECT
public:
    // noZoneText: the first entry, for no zone; none when null.
    ZoneComboBox(const QString& noZoneText, const QString& atLocalDateTime, QWidget* parent = nullptr);

    // The zone chosen or typed; nullopt for the "no zone" entry. *valid is
    // false, with the reason in *error, for a text that names no zone.
    std::optional<ZoneOffset> zone(bool* valid, QString* error = nullptr) const;
    // Chooses the entry of an offset or a name, or types it.
    void setZoneText(const QString& text);
};

} // namespace chronoscribe
