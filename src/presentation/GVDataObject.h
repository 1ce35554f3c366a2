#pragma once

#include "GVIFDTimeStamp.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

// The readable value of an entry: nothing (text bytes not valid in their
// encoding), a text ("" for what is not rendered), an unsigned number (the
// related image size of the Interoperability IFD) or a GPS time stamp.
using GVDataObject = std::variant<std::monostate, QString, uint32_t, std::shared_ptr<const GVIFDTimeStamp>>;

inline const QString* textOf(const GVDataObject& object)
{
    return std::get_if<QString>(&object);
}
