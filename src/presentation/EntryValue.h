#pragma once

#include "metadata/IfdTimeStamp.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace chronoscribe {

// The readable value of an entry: nothing (text bytes not valid in their
// encoding), a text ("" for what is not rendered), an unsigned number (the
// related image size of the Interoperability IFD) or a GPS time stamp.
using EntryValue = std::variant<std::monostate, QString, uint32_t, IfdTimeStamp>;

inline const QString* textOf(const EntryValue& object)
{
    return std::get_if<QString>(&object);
}

} // namespace chronoscribe
