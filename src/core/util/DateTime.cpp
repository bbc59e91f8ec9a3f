/*
 * Converts between calendar fields and a signed count of 100 ns ticks from 0001-01-01, and reads
 * and writes the text forms. The date conversions work on whole days, so ticks are first split
 * into days and time of day. The ticks of a Local value already include its offset;
 * ToUniversalTime takes it out again, and ToUnixSeconds relies on that. Parse checks the ranges
 * before it builds a value, because the constructor takes its fields as they come.
 */
#include "core/util/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/util/DeviceClock.h"

namespace {

// Days from 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // the counted year: 2024-02-29 is handled under 2023.
    y -= m <= 2;
    // Shifting a negative year by 399 makes the division round down: y = -1 gives -400 / 400 = -1,
    // not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1, which gives 0; April 1 gives 155 / 5 = 31 and January
    // 1 gives 1532 / 5 = 306. The unsigned sum with -3 wraps back to the right month index.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The two constants move the base from March of year 0 to 1970 and on to 0001, so 0001-01-01
    // gives 0 and 1970-01-01 gives 719162.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;  // 1970 -> 0001 base
}

// The inverse of DaysFromCivil. For z = 0 the shift gives 306, so yoe is 0, doy is 306 and mp is
// 10, which yields day 1, month 1 and, after the carry for January, year 1.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468 - 719162;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096 becomes
    // 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

constexpr std::int64_t kUnixEpochTicks = 719162LL * DateTime::TicksPerDay;

// Rounds towards negative infinity where plain division rounds towards zero: FloorDiv(-1, 10) is
// -1. Times before a base so fall into the day or second they belong to.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly `n` digits at text[pos].
bool Digits(std::string_view text, std::size_t& pos, int n, int& out) {
    // On failure pos stays where it was, but out may already be changed.
    if (pos + static_cast<std::size_t>(n) > text.size()) return false;
    out = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(n);
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// An offset is kept only for a Local value and is 0 otherwise. Equality compares ticks, kind and
// offset, so the same instant held in two zones is not equal.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                   int offsetMinutes)
    : ticks_((DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * TicksPerDay +
             (hour * 3600LL + minute * 60LL + second) * TicksPerSecond),
      kind_(kind),
      offsetMinutes_(kind == DateTimeKind::Local ? offsetMinutes : 0) {}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(kUnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc, 0);
}

DateTime DateTime::UtcNow() {
    const auto since = DeviceClock::Now().time_since_epoch();
    // One unit of this duration is one tick, so its count can be added to the epoch ticks
    // unscaled.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    const std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC: 7200 gives 120 minutes, and the ticks below move two
    // hours ahead.
    const int offset = static_cast<int>(local.tm_gmtoff / 60);
    return DateTime(utc.ticks_ + offset * 60LL * TicksPerSecond, DateTimeKind::Local, offset);
}

DateTime::Civil DateTime::Date() const {
    Civil c{};
    CivilFromDays(FloorDiv(ticks_, TicksPerDay), c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const {
    return Date().year;
}
int DateTime::Month() const {
    return Date().month;
}
int DateTime::Day() const {
    return Date().day;
}
int DateTime::Hour() const {
    return static_cast<int>((ticks_ - FloorDiv(ticks_, TicksPerDay) * TicksPerDay) / (3600 * TicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(FloorDiv(ticks_, 60 * TicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(FloorDiv(ticks_, TicksPerSecond) % 60);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(ticks_ + ticks, kind_, offsetMinutes_);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = Date();
    // Counts months with January as 0, so year changes need no special case. 2024-01-31 plus one
    // month gives 24289, which is year 2024, month 2, and the day is clamped to 29; minus one
    // month gives 24287, December 2023.
    const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    const int year = static_cast<int>(FloorDiv(total, 12));
    const int month = static_cast<int>(total - static_cast<std::int64_t>(year) * 12) + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    const std::int64_t timeOfDay = ticks_ - FloorDiv(ticks_, TicksPerDay) * TicksPerDay;
    return DateTime(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TicksPerDay +
            timeOfDay,
        kind_, offsetMinutes_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // 12:00 at +120 minutes becomes 10:00 UTC. An unspecified value has offset 0, so only its kind
    // changes.
    return DateTime(ticks_ - offsetMinutes_ * 60LL * TicksPerSecond, DateTimeKind::Utc, 0);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, so half a second before 1970 gives -1.
    return FloorDiv(ToUniversalTime().ticks_ - kUnixEpochTicks, TicksPerSecond);
}

std::string DateTime::Format(std::string_view pattern) const {
    const Civil c = Date();
    const std::int64_t fraction = ticks_ - FloorDiv(ticks_, TicksPerSecond) * TicksPerSecond;
    std::string out;
    char buf[16];
    auto put = [&](long long v, int width) {
        std::snprintf(buf, sizeof buf, "%0*lld", width, v);
        out += buf;
    };
    // Tokens are matched by case, which keeps MM (month) apart from mm (minute). A run too short
    // for its token, such as a single y, is copied as it stands.
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy"))
            put(c.year, 4), i += 4;
        else if (rest.starts_with("MM"))
            put(c.month, 2), i += 2;
        else if (rest.starts_with("dd"))
            put(c.day, 2), i += 2;
        else if (rest.starts_with("HH"))
            put(Hour(), 2), i += 2;
        else if (rest.starts_with("mm"))
            put(Minute(), 2), i += 2;
        else if (rest.starts_with("ss"))
            put(Second(), 2), i += 2;
        else if (rest.starts_with("fffffff"))
            put(fraction, 7), i += 7;
        else
            out.push_back(pattern[i++]);
    }
    return out;
}

std::string DateTime::ToRoundTripString() const {
    std::string out = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The sign is written on its own, so the parts must be positive: -90 gives "-01:30", and
        // -30 keeps the sign that its zero hours would lose.
        const int abs = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', abs / 60, abs % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string* error) {
    // Captures the text by reference, so the message quotes it after the trimming below.
    auto fail = [&]() -> std::optional<DateTime> {
        if (error) *error = "String '" + std::string(text) + "' was not recognized as a valid DateTime.";
        return std::nullopt;
    };
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return fail();
    // The month is tested before DaysInMonth is called with it.
    if (month < 1 || month > 12 || year < 1 || day < 1 || day > DaysInMonth(year, month)) return fail();
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute))
            return fail();
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!Digits(text, pos, 2, second)) return fail();
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int n = 0;
                std::int64_t scale = TicksPerSecond;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and
                    // 500,000 ticks. Digits after the seventh are read but add nothing.
                    scale /= 10;
                    if (n < 7) fraction += (text[pos] - '0') * scale;
                    ++pos, ++n;
                }
                if (n == 0) return fail();
            }
        }
        // Parts left out are still 0 and pass. A leap second written as 60 is refused.
        if (hour > 23 || minute > 59 || second > 59) return fail();
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            kind = DateTimeKind::Utc;
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            const int sign = text[pos] == '-' ? -1 : 1;
            ++pos;
            int oh = 0, om = 0;
            if (!Digits(text, pos, 2, oh)) return fail();
            // The colon is optional: "+0530" and "+05:30" both give 330 minutes.
            if (pos < text.size() && text[pos] == ':') ++pos;
            if (!Digits(text, pos, 2, om) || oh > 14 || om > 59) return fail();
            kind = DateTimeKind::Local;
            offset = sign * (oh * 60 + om);
        }
    }
    // Text left over after the date, time or zone mark makes the whole parse fail.
    if (pos != text.size()) return fail();
    DateTime value(year, month, day, hour, minute, second, kind, offset);
    // Added last because the constructor takes whole seconds only.
    return value.AddTicks(fraction);
}
