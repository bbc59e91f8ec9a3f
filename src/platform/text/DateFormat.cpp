/*
 * Converts between Unix seconds, a DateTime of separate fields, and text. DaysFromCivil and
 * CivilFromDays carry the calendar arithmetic in both directions, and the seconds conversions add
 * the time of day and a Local value's offset around them. FormatDate walks a pattern run by run,
 * first expanding the short forms "o" and "s" into such a pattern. Both parsers read digits
 * through one shared cursor and pass their fields through Valid, so a date that does not exist
 * gives no result.
 */
#include "platform/text/DateFormat.h"

#include <cstdlib>

namespace Text {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // end of the shifted year, where it disturbs no later month.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are lowered by 399 first: y = -1
    // gives era -1. Era 0 would leave a negative year of era, which wraps when cast to unsigned.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months are numbered from March = 0. 1 March gives (0 + 2) / 5 + 1 - 1 = 0, and 1 January
    // (month 10) gives 1532 / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Check with 1970-01-01: the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080. Then 4
    // * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Undoes DaysFromCivil step by step. For z = 0 the shifted value 719468 gives era 4, doe 135080,
// yoe 369 and doy 306, then mp 10, which is 1 January, and the year 369 + 1600 + 1 = 1970.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The three corrections remove the leap days before dividing by 365. Without them the last
    // days of later years in the era would spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the year before, so they get their year back here.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1..12, because it indexes the table unchecked. Valid meets this by
// testing the month earlier in its && chain.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

bool Valid(const DateTime& v) {
    // Second 60 is refused, so a leap second does not pass. The kind and the offset are not looked
    // at here; ParseIsoDate bounds the offset itself.
    return v.year >= 1 && v.year <= 9999 && v.month >= 1 && v.month <= 12 && v.day >= 1 &&
           v.day <= DaysInMonth(v.year, v.month) && v.hour >= 0 && v.hour < 24 && v.minute >= 0 &&
           v.minute < 60 && v.second >= 0 && v.second < 60 && v.ticks >= 0 && v.ticks < 10000000;
}

// The width counts digits and not the sign, so -5 at width 2 gives "-05". A longer number is never
// cut.
std::string Padded(long value, std::size_t width) {
    std::string digits = std::to_string(std::labs(value));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (value < 0) digits.insert(digits.begin(), '-');
    return digits;
}

// The sign is taken from the total, not from the hours: -30 minutes has 0 hours and must still
// read "-00:30". A value that is not Local counts as offset 0 and gives "+00:00".
std::string Offset(const DateTime& v, bool withColon) {
    const int total = v.kind == DateKind::Local ? v.offsetMinutes : 0;
    const int magnitude = std::abs(total);
    std::string out(1, total < 0 ? '-' : '+');
    out += Padded(magnitude / 60, 2);
    if (withColon) out += ':';
    out += Padded(magnitude % 60, 2);
    return out;
}

// Reads `count` digits at `pos`; false when they are not all digits.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
    // On failure neither pos nor out changes, since both are written after the loop. Signs and
    // spaces are refused because each character must be a digit.
    if (pos + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

}  // namespace

DateTime FromUnixSeconds(std::int64_t seconds, DateKind kind, int offsetMinutes) {
    DateTime v;
    v.kind = kind;
    v.offsetMinutes = kind == DateKind::Local ? offsetMinutes : 0;
    // The offset is added before the split, so a Local value's fields hold its own clock time and
    // not UTC.
    const std::int64_t local = seconds + static_cast<std::int64_t>(v.offsetMinutes) * 60;
    std::int64_t days = local / kSecondsPerDay;
    std::int64_t rest = local % kSecondsPerDay;
    // Division truncates toward zero, so times before 1970 leave a negative rest. For -1 the rest
    // becomes 86399 and the day -1, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CivilFromDays(days, v.year, v.month, v.day);
    v.hour = static_cast<int>(rest / 3600);
    v.minute = static_cast<int>(rest % 3600 / 60);
    v.second = static_cast<int>(rest % 60);
    return v;
}

// Reverses FromUnixSeconds by subtracting the offset it added. Ticks are dropped, and the fields
// are used without a validity check.
std::int64_t ToUnixSeconds(const DateTime& v) {
    const std::int64_t days =
        DaysFromCivil(v.year, static_cast<unsigned>(v.month), static_cast<unsigned>(v.day));
    const std::int64_t local = days * kSecondsPerDay + v.hour * 3600 + v.minute * 60 + v.second;
    return v.kind == DateKind::Local ? local - static_cast<std::int64_t>(v.offsetMinutes) * 60 : local;
}

std::string FormatDate(const DateTime& v, std::string_view format) {
    // The expanded pattern is longer than one character, so the inner call cannot come back to
    // this branch. An Unspecified value gets no zone suffix.
    if (format == "o" || format == "O") {
        std::string out = FormatDate(v, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff");
        if (v.kind == DateKind::Utc) out += 'Z';
        if (v.kind == DateKind::Local) out += Offset(v, true);
        return out;
    }
    if (format == "s") return FormatDate(v, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        // Counts how often the same character repeats. The run's length selects the width or form,
        // and the whole run is consumed at once.
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c) {
            case 'y':
                // Up to two letters show the year within its century, so 2005 gives "5" for "y"
                // and "05" for "yy". Longer runs pad the full year.
                out += run <= 2 ? Padded(v.year % 100, run) : Padded(v.year, run);
                break;
            case 'M':
                out += Padded(v.month, std::min<std::size_t>(run, 2));
                break;
            case 'd':
                out += Padded(v.day, std::min<std::size_t>(run, 2));
                break;
            case 'H':
                out += Padded(v.hour, std::min<std::size_t>(run, 2));
                break;
            case 'h':
                // On the 12-hour clock both 0 and 12 read as 12, and 13 reads as 1.
                out += Padded(v.hour % 12 == 0 ? 12 : v.hour % 12, std::min<std::size_t>(run, 2));
                break;
            case 'm':
                out += Padded(v.minute, std::min<std::size_t>(run, 2));
                break;
            case 's':
                out += Padded(v.second, std::min<std::size_t>(run, 2));
                break;
            case 'f': {
                // Ticks are padded to seven digits before the cut, so leading zeros survive: 50000
                // becomes "0050000", and "fff" shows "005". The cut truncates and does not round.
                const std::string all = Padded(v.ticks, 7);
                out += all.substr(0, std::min<std::size_t>(run, 7));
                break;
            }
            case 't':
                out += (v.hour < 12 ? std::string("AM") : std::string("PM")).substr(0, run >= 2 ? 2 : 1);
                break;
            case 'K':
                if (v.kind == DateKind::Utc) out += 'Z';
                if (v.kind == DateKind::Local) out += Offset(v, true);
                break;
            case 'z':
                out += run >= 3 ? Offset(v, true) : Offset(v, false).substr(0, 3);
                break;
            case '\'':
            case '"': {
                // An unclosed quote runs to the end of the pattern. The branch sets i itself and
                // continues, because run may have counted both quotes of an empty pair.
                const auto end = format.find(c, i + 1);
                const auto stop = end == std::string_view::npos ? format.size() : end;
                out += format.substr(i + 1, stop - i - 1);
                i = stop + 1;
                continue;
            }
            case '\\':
                // A backslash at the very end writes nothing; i then passes the size and the loop
                // ends.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    DateTime v;
    std::size_t pos = 0;
    // The order inside the condition matters: the bounds test comes before text[pos++], which
    // reads the separator and steps over it in one go.
    if (!Digits(text, pos, 4, v.year) || pos >= text.size() || text[pos++] != '-' ||
        !Digits(text, pos, 2, v.month) || pos >= text.size() || text[pos++] != '-' ||
        !Digits(text, pos, 2, v.day)) {
        return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!Digits(text, pos, 2, v.hour) || pos >= text.size() || text[pos++] != ':' ||
            !Digits(text, pos, 2, v.minute)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!Digits(text, pos, 2, v.second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                std::size_t digits = 0;
                int ticks = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Digits past the seventh are below a tick and dropped.
                    if (digits < 7) ticks = ticks * 10 + (text[pos] - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
                // Scales a short fraction up to ticks: ".5" reads as 5 and six multiplications
                // make it 5000000.
                for (std::size_t d = digits; d < 7; ++d)
                    ticks *= 10;
                v.ticks = ticks;
            }
        }
    }
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            v.kind = DateKind::Utc;
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            const int sign = text[pos++] == '-' ? -1 : 1;
            int hours = 0;
            int minutes = 0;
            // The colon and the minutes are optional, so "+05", "+0530" and "+05:30" all read.
            // "-05:30" gives -(5 * 60 + 30) = -330.
            if (!Digits(text, pos, 2, hours)) return std::nullopt;
            if (pos < text.size() && text[pos] == ':') ++pos;
            if (pos < text.size() && !Digits(text, pos, 2, minutes)) return std::nullopt;
            if (hours > 14 || minutes > 59) return std::nullopt;
            v.kind = DateKind::Local;
            v.offsetMinutes = sign * (hours * 60 + minutes);
        }
    }
    // Unread text at the end fails the parse, and Valid refuses fields that are digits but no
    // date, such as 2026-02-30.
    if (pos != text.size() || !Valid(v)) return std::nullopt;
    return v;
}

std::optional<DateTime> ParseCompactDate(std::string_view text) {
    // The reads below take 4 + 5 * 2 = 14 characters, so this length test already excludes
    // trailing text.
    if (text.size() != 14) return std::nullopt;
    DateTime v;
    std::size_t pos = 0;
    if (!Digits(text, pos, 4, v.year) || !Digits(text, pos, 2, v.month) || !Digits(text, pos, 2, v.day) ||
        !Digits(text, pos, 2, v.hour) || !Digits(text, pos, 2, v.minute) || !Digits(text, pos, 2, v.second) ||
        !Valid(v)) {
        return std::nullopt;
    }
    return v;
}

}  // namespace Text
