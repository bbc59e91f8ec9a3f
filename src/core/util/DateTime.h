#pragma once
// A calendar date and time of day with the zone mark it was made with: UTC, local time with its
// offset, or unspecified. Stored texts use the round-trip form, seven fractional digits and the
// zone mark ("2026-12-20T02:06:34.0000000Z"); the value is 64-bit ticks of 100 ns since
// 0001-01-01 00:00 on its own clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86400;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);

    static DateTime UtcNow();
    // Local time of this machine, with its current offset from UTC.
    static DateTime Now();
    static DateTime FromUnixSeconds(std::int64_t seconds);  // UTC

    // Accepts "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.f...]]" (or a blank instead of "T"), then an
    // optional "Z" or "+hh:mm"/"-hh:mm". A mark gives a UTC or local value; none, unspecified.
    static std::optional<DateTime> Parse(std::string_view text, std::string* error = nullptr);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int OffsetMinutes() const { return offsetMinutes_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(std::int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }
    DateTime AddDays(std::int64_t days) const { return AddTicks(days * TicksPerDay); }
    // Same day of month, clamped to the new month's length; time of day kept.
    DateTime AddMonths(int months) const;

    DateTime ToUniversalTime() const;
    std::int64_t ToUnixSeconds() const;  // of the UTC instant; unspecified counts as UTC

    // The round-trip form: "yyyy-MM-ddTHH:mm:ss.fffffff" and "Z", "+hh:mm" or nothing.
    std::string ToRoundTripString() const;
    // Digits of the fields: yyyy, MM, dd, HH, mm, ss, fffffff; other characters are copied.
    std::string Format(std::string_view pattern) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

  private:
    DateTime(std::int64_t ticks, DateTimeKind kind, int offsetMinutes)
        : ticks_(ticks), kind_(kind), offsetMinutes_(offsetMinutes) {}
    struct Civil {
        int year, month, day;
    };
    Civil Date() const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    int offsetMinutes_ = 0;
};
