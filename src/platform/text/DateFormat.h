#pragma once
// Date and time texts: the custom patterns ("yyyyMMddHHmmss", "yyyy-MM-dd HH:mm:ss"), the
// round-trip form "o" (2026-12-20T02:06:34.0000000Z) and a reader of the ISO 8601 forms.
// Calendar arithmetic is proleptic Gregorian and never consults the device's time zone:
// whoever needs local time passes its offset in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Text {

enum class DateKind { Unspecified, Utc, Local };

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;  // 100-nanosecond units within the second, 0..9999999
    DateKind kind = DateKind::Unspecified;
    int offsetMinutes = 0;  // a Local value's distance from UTC (east positive)

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A UTC (or, with an offset, Local) value from whole seconds since 1970-01-01 UTC.
DateTime FromUnixSeconds(std::int64_t seconds, DateKind kind = DateKind::Utc, int offsetMinutes = 0);

// Seconds since 1970-01-01 UTC; a Local value is moved by its offset, Unspecified is taken as UTC.
std::int64_t ToUnixSeconds(const DateTime& value);

// "o"/"O": round trip; "s": sortable "yyyy-MM-ddTHH:mm:ss"; otherwise a custom pattern of
// yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff tt K zzz, with '...' and \x as literals.
std::string FormatDate(const DateTime& value, std::string_view format);

// Reads "yyyy-MM-dd[Thh:mm[:ss[.f...]]][Z|+hh:mm|-hh:mm]" and "yyyy-MM-dd HH:mm:ss"; Z gives a
// Utc value, an offset a Local one, neither an Unspecified one. None for anything else.
std::optional<DateTime> ParseIsoDate(std::string_view text);

// Reads exactly the fourteen digits of "yyyyMMddHHmmss" as an Unspecified value.
std::optional<DateTime> ParseCompactDate(std::string_view text);

}  // namespace Text
