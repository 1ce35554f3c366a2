#pragma once

// The ICU classes that headers of this system name without using them, so
// that no header includes ICU: only sources do. ICU keeps its classes in a
// namespace named after its major version and calls it icu; the source that
// uses a class includes ICU's header, which checks that both agree
// (IcuString.cpp checks the version once for all).
namespace icu_72 {
class DecimalFormat;
class TimeZone;
class UnicodeString;
} // namespace icu_72

namespace icu = icu_72;
