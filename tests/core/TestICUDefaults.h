#pragma once

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

// Changes ICU's default locale and zone for the life of one test and puts
// the previous ones back afterwards, so that no other test sees them.
class TestICUDefaults {
public:
    TestICUDefaults() : m_locale(icu::Locale::getDefault()), m_zone(icu::TimeZone::createDefault()) {}
    ~TestICUDefaults()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_locale, status);
        icu::TimeZone::adoptDefault(m_zone.release());
    }
    TestICUDefaults(const TestICUDefaults&) = delete;
    TestICUDefaults& operator=(const TestICUDefaults&) = delete;

    bool setLocale(const char* name)
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
        return U_SUCCESS(status);
    }
    void setZone(const char* id)
    {
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
    }

private:
    icu::Locale m_locale;
    std::unique_ptr<icu::TimeZone> m_zone;
};
