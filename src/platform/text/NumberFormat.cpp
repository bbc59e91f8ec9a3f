/*
 * Turns doubles and 64-bit integers into text under standard letter formats or custom patterns,
 * and fills composite texts with the results. Apart from the general form of doubles and
 * hexadecimal, a value first becomes a Decimal of digit strings, on which Shift and Round work
 * without binary error. FormatNumber and FormatInteger try the general form, then a standard
 * letter, and take what remains as a custom pattern. FormatComposite calls one of the two for each
 * numeric placeholder.
 */
#include "platform/text/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace Text {
namespace {

// A number as decimal digit strings, so scaling by 100 or 1000 and rounding stay exact.
struct Decimal {
    // Kept apart from the digits, so it can stay set after rounding to zero. Code that writes a
    // minus therefore tests IsZero too.
    bool negative = false;
    std::string integer;   // no leading zeros; empty for 0
    std::string fraction;  // may have trailing zeros

    bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

void TrimLeadingZeros(std::string& digits) {
    // A string of zeros becomes empty, which is how Decimal stores an integer part of 0.
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

Decimal FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Through unsigned, so the most negative value has a magnitude too.
    std::uint64_t magnitude = d.negative ? ~static_cast<std::uint64_t>(value) + 1 : value;
    // Digits come off the low end and go in at the front: 120 builds "0", "20", "120". Zero skips
    // the loop and leaves the integer part empty.
    while (magnitude > 0) {
        d.integer.insert(d.integer.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    return d;
}

Decimal FromDouble(double value) {
    Decimal d;
    // signbit also reports -0.0 as negative; the IsZero test at output keeps that from showing as
    // "-0".
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // 40 fractional digits are more than any format shows; the digits past the rounding place
    // only decide ties. A double's integer part has at most 309 digits.
    std::array<char, 400> buffer{};
    // The longest result is 309 + 1 + 40 = 350 characters, so the buffer is large enough for any
    // finite value. Infinity and NaN must be filtered out first, as FormatNumber does.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, 40);
    const std::string text(buffer.data(), written.ptr);
    const auto point = text.find('.');
    d.integer = text.substr(0, point);
    d.fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    TrimLeadingZeros(d.integer);
    return d;
}

// Moves the decimal point: positive `places` multiplies by 10^places.
void Shift(Decimal& d, int places) {
    // Digits move from the front of the fraction to the end of the integer part, with zeros
    // filling in. 0.5 shifted by 2 moves "5", pads it to "50" and leaves an empty fraction.
    if (places > 0) {
        const auto n = static_cast<std::size_t>(places);
        std::string moved = d.fraction.substr(0, std::min(n, d.fraction.size()));
        moved.append(n - moved.size(), '0');
        d.fraction.erase(0, std::min(n, d.fraction.size()));
        d.integer += moved;
        // Shifting 0.05 by 2 moves "05", and the zero in front must go to keep the integer part
        // free of leading zeros.
        TrimLeadingZeros(d.integer);
    } else if (places < 0) {
        const auto n = static_cast<std::size_t>(-places);
        // Zeros are put in front so that at least n digits can move into the fraction. 12 shifted
        // by -3 becomes "012", all of which moves, giving 0.012.
        std::string digits = std::string(n > d.integer.size() ? n - d.integer.size() : 0, '0') + d.integer;
        d.fraction = digits.substr(digits.size() - n) + d.fraction;
        d.integer = digits.substr(0, digits.size() - n);
        TrimLeadingZeros(d.integer);
    }
}

// Rounds half away from zero to `places` fractional digits.
void Round(Decimal& d, std::size_t places) {
    // Round leaves exactly `places` fractional digits, padding when there are fewer. Fixed relies
    // on this when it appends the fraction as it stands.
    if (d.fraction.size() <= places) {
        d.fraction.append(places - d.fraction.size(), '0');
        return;
    }
    // One digit is enough to decide, as later digits cannot turn a 5 into less than half. The sign
    // is held apart, so raising the magnitude rounds away from zero. A double counts by its stored
    // value: 2.675 is held slightly below that and gives 2.67.
    const bool up = d.fraction[places] >= '5';
    d.fraction.resize(places);
    if (!up) return;
    // Both parts are joined so that a carry can cross the decimal point. 9.99 at one place leaves
    // "99", which turns into "00" and gets a 1 in front; "100" splits into "10" and "0".
    std::string all = d.integer + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
        } else {
            ++all[static_cast<std::size_t>(i)];
            break;
        }
    }
    // The index falls below 0 when the digits were all nines, or when there were none, as for 0.5
    // at 0 places. Both cases need a new leading 1.
    if (i < 0) all.insert(all.begin(), '1');
    d.integer = all.substr(0, all.size() - places);
    d.fraction = all.substr(all.size() - places);
    TrimLeadingZeros(d.integer);
}

// Expects bare digits without a sign. A comma goes in where the number of digits still to come is
// a multiple of 3, so "1234567" gets one before index 1 and index 4. The i > 0 test prevents a
// leading comma in "123".
std::string Group(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// ---- custom patterns -------------------------------------------------------------------------

struct Section {
    std::string prefix;           // literals before the first digit placeholder
    std::string suffix;           // literals after it (interleaved literals are not supported)
    std::size_t minInteger = 0;   // integer digits always shown
    std::size_t minFraction = 0;  // fractional digits always shown
    std::size_t maxFraction = 0;  // fractional digits shown at most
    bool grouping = false;
    bool hasPoint = false;
    int shift = 0;  // +2 per '%', -3 per scaling ','
};

// Reads the pattern once from left to right. What a comma means depends on what follows it, so it
// is held in pendingComma until the next character or the end settles it.
Section ParseSection(std::string_view pattern) {
    Section s;
    bool seenPlaceholder = false;
    bool afterPoint = false;
    std::size_t integerPlaceholders = 0;
    std::optional<std::size_t> firstIntegerZero;
    std::size_t fractionPlaceholders = 0;
    bool pendingComma = false;
    auto literal = [&](std::string_view text) { (seenPlaceholder ? s.suffix : s.prefix) += text; };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '#' || c == '0') {
            // A comma with digit placeholders on both sides asks for grouping, as in "#,##0".
            if (pendingComma) {
                s.grouping = true;
                pendingComma = false;
            }
            seenPlaceholder = true;
            if (afterPoint) {
                ++fractionPlaceholders;
                // Overwritten at each '0', so the last one counts: "0.0#0" always shows three
                // fractional digits.
                if (c == '0') s.minFraction = fractionPlaceholders;
            } else {
                // Only the first '0' is remembered; from there on integer digits are always shown.
                // "#,##0" has 4 placeholders with its first zero at index 3, so minInteger is 4 -
                // 3 = 1.
                if (c == '0' && !firstIntegerZero) firstIntegerZero = integerPlaceholders;
                ++integerPlaceholders;
            }
        } else if (c == ',' && seenPlaceholder && !afterPoint) {
            // Another comma settles the one before as scaling. "0,," subtracts 3 here and 3 after
            // the loop, so 1234567 is divided by a million and shows as "1".
            if (pendingComma) s.shift -= 3;
            pendingComma = true;
        } else if (c == '.' && !afterPoint) {
            // A comma directly before the point scales too: "0,.0" shows 1500 as "1.5".
            if (pendingComma) s.shift -= 3;
            pendingComma = false;
            afterPoint = true;
            s.hasPoint = true;
            seenPlaceholder = true;
        } else {
            if (pendingComma) {
                s.shift -= 3;
                pendingComma = false;
            }
            // The percent sign scales and then falls through to the last branch, which prints it,
            // so "#%" shows 0.25 as "25%". An escaped or quoted one is consumed as a literal and
            // does not scale.
            if (c == '%') s.shift += 2;
            if (c == '\\' && i + 1 < pattern.size()) {
                literal(pattern.substr(++i, 1));
            } else if (c == '\'' || c == '"') {
                const auto end = pattern.find(c, i + 1);
                const auto stop = end == std::string_view::npos ? pattern.size() : end;
                literal(pattern.substr(i + 1, stop - i - 1));
                // Stops on the closing quote, and the loop's own increment steps over it.
                i = stop;
            } else {
                literal(pattern.substr(i, 1));
            }
        }
    }
    if (pendingComma) s.shift -= 3;
    s.minInteger = firstIntegerZero ? integerPlaceholders - *firstIntegerZero : 0;
    s.maxFraction = fractionPlaceholders;
    return s;
}

std::string FormatCustom(Decimal d, std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Sections are positive, negative and zero in that order, separated by ';'.
        if (format[i] == '\\') {
            ++i;  // an escaped ';' does not split (a trailing '\\' escapes nothing)
        } else if (format[i] == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    Section s = ParseSection(sections[0]);
    bool showSign = true;
    {
        // Which section applies depends on the value as the first section would show it. With
        // "0;(0);-" the value 0.3 rounds to zero and takes the third section. An empty section
        // does not count as given.
        Decimal probe = d;
        Shift(probe, s.shift);
        Round(probe, s.maxFraction);
        if (sections.size() >= 3 && !sections[2].empty() && probe.IsZero()) {
            s = ParseSection(sections[2]);
            showSign = false;
        } else if (sections.size() >= 2 && !sections[1].empty() && d.negative) {
            s = ParseSection(sections[1]);
            // The negative section brings its own marking, so an automatic minus would double it:
            // "0;(0)" shows -5 as "(5)".
            showSign = false;
        }
    }
    // Starts again from the untouched value and not from the probe, as the chosen section can have
    // a different scale and number of places.
    Shift(d, s.shift);
    Round(d, s.maxFraction);
    std::string integer = d.integer;
    // With no '0' before the point minInteger is 0, so the value 0 under "#" yields an empty text.
    if (integer.size() < s.minInteger) integer.insert(0, s.minInteger - integer.size(), '0');
    std::string fraction = d.fraction;
    // Round filled the fraction up to maxFraction; optional zeros come off again. "0.0#" turns
    // 1.50 into "1.5" and keeps "1.0".
    while (fraction.size() > s.minFraction && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    // IsZero is tested after rounding, so -0.3 under "0" gives "0". The sign precedes the prefix:
    // "$#,##0" shows -1234 as "-$1,234".
    if (showSign && d.negative && !d.IsZero()) out += '-';
    out += s.prefix;
    out += s.grouping ? Group(integer) : integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    out += s.suffix;
    return out;
}

// ---- standard letters ----------------------------------------------------------------------

struct Standard {
    char letter;
    std::optional<int> precision;
};

// Accepts one letter with at most two digits, so "N2" and "D10" pass. For anything else the
// callers read the format as a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) return std::nullopt;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    if (format.size() == 1) return Standard{letter, std::nullopt};
    int precision = 0;
    for (const char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        precision = precision * 10 + (c - '0');
    }
    return Standard{letter, precision};
}

// Unlike a custom pattern, this always shows an integer digit, so zero at two places is "0.00". A
// small negative that rounds to zero loses its sign.
std::string Fixed(Decimal d, std::size_t places, bool grouping) {
    Round(d, places);
    std::string out;
    if (d.negative && !d.IsZero()) out += '-';
    const std::string integer = d.integer.empty() ? "0" : d.integer;
    out += grouping ? Group(integer) : integer;
    if (places > 0) out += '.' + d.fraction;
    return out;
}

// Writes the shortest digits that read back as the same double. It is also where FormatNumber
// sends infinity and NaN, whatever the format says.
std::string GeneralDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    const double magnitude = std::fabs(value);
    // Plain notation covers 1e-5 up to but not including 1e15, which also keeps the text well
    // inside the 64-character buffer. Zero is excluded because it is below the lower bound but
    // should read "0".
    const bool scientific = magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    const std::string_view written(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    if (written == "-0") return std::string(1, '0');
    const auto e = written.find('e');
    if (e == std::string_view::npos) return std::string(written);
    // The platform writes exponents as "E+15" / "E-05".
    std::string text(written.substr(0, e));
    // to_chars writes 'e', a sign and the exponent digits, so the digits begin two characters
    // after e: "1e+15" becomes "1E+15".
    text.push_back('E');
    text.push_back(written[e + 1] == '-' ? '-' : '+');
    const std::string_view exponent = written.substr(e + 2);
    if (exponent.size() < 2) text.push_back('0');
    text.append(exponent);
    return text;
}

// An empty result means that the letter does not apply to this value, and the caller then falls
// back to the general form.
std::optional<std::string> FormatStandard(const Decimal& d, const Standard& f, bool isInteger) {
    const auto places = [&](int fallback) {
        // The fallback is the precision for a letter given without digits: two places for N, F and
        // P, a width of one for D.
        return static_cast<std::size_t>(f.precision.value_or(fallback));
    };
    switch (f.letter) {
        case 'N':
        case 'n':
            return Fixed(d, places(2), true);
        case 'F':
        case 'f':
            return Fixed(d, places(2), false);
        case 'P':
        case 'p': {
            // Works on a copy as d is const. 0.256 becomes 25.6, and "P0" then rounds it to "26
            // %".
            Decimal scaled = d;
            Shift(scaled, 2);
            return Fixed(scaled, places(2), true) + " %";
        }
        case 'D':
        case 'd': {
            if (!isInteger) return std::nullopt;
            std::string digits = d.integer.empty() ? "0" : d.integer;
            // The width counts digits alone, as the minus is added afterwards: "D3" shows -5 as
            // "-005".
            const auto width = places(1);
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            if (d.negative && !d.IsZero()) digits.insert(digits.begin(), '-');
            return digits;
        }
        default:
            return std::nullopt;
    }
}

std::string Hex(std::int64_t value, const Standard& f) {
    static constexpr char kLower[] = "0123456789abcdef";
    static constexpr char kUpper[] = "0123456789ABCDEF";
    const char* digitsOf = f.letter == 'x' ? kLower : kUpper;
    // Negative values show their two's complement bits, so -1 gives sixteen f digits. The do loop
    // runs once even for 0, which gives "0", and 255 under "x4" gives "00ff".
    auto bits = static_cast<std::uint64_t>(value);
    std::string out;
    do {
        out.insert(out.begin(), digitsOf[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    const auto width = static_cast<std::size_t>(f.precision.value_or(0));
    if (out.size() < width) out.insert(0, width - out.size(), '0');
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) return GeneralDouble(value);
    if (format.empty() || format == "G" || format == "g" || format == "R" || format == "r") {
        return GeneralDouble(value);
    }
    if (const auto standard = ParseStandard(format)) {
        // The bound lies just under 2^63, so the cast to a 64-bit integer cannot overflow. Whole
        // values take the integer route because FormatStandard refuses D for doubles.
        const bool integral = std::trunc(value) == value && std::fabs(value) < 9.2e18;
        if ((standard->letter == 'D' || standard->letter == 'd') && integral) {
            return FormatInteger(static_cast<std::int64_t>(value), format);
        }
        if (auto text = FormatStandard(FromDouble(value), *standard, false)) return *text;
        if (standard->letter == 'G' || standard->letter == 'g') return GeneralDouble(value);
        return GeneralDouble(value);
    }
    return FormatCustom(FromDouble(value), format);
}

std::string FormatInteger(std::int64_t value, std::string_view format) {
    if (format.empty() || format == "G" || format == "g" || format == "R" || format == "r") {
        const auto d = FromInteger(value);
        std::string out = value < 0 ? "-" : "";
        out += d.integer.empty() ? "0" : d.integer;
        return out;
    }
    if (const auto standard = ParseStandard(format)) {
        // Hexadecimal needs the raw bits, so it is handled before the value is turned into decimal
        // digits.
        if (standard->letter == 'X' || standard->letter == 'x') return Hex(value, *standard);
        if (auto text = FormatStandard(FromInteger(value), *standard, true)) return *text;
        // "G" is answered by the first branch, so this call goes no deeper.
        return FormatInteger(value, "G");
    }
    return FormatCustom(FromInteger(value), format);
}

// An alignment this wide or wider is a malformed placeholder, as in the composite format the
// texts were written for; without the bound one text could ask for gigabytes of padding.
constexpr int kWidthLimit = 1'000'000;

std::string FormatComposite(std::string_view pattern, std::initializer_list<FormatArg> args) {
    const std::vector<FormatArg> list(args);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // "}}" writes one brace, and a single '}' outside a placeholder is written as it is.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the placeholder, so a format cannot contain one. With no '}' left the
        // rest is copied unchanged.
        const auto close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view place = pattern.substr(i + 1, close - i - 1);
        const auto colon = place.find(':');
        // The split at the first colon comes before the search for a comma. In "{0:#,##0}" the
        // head is "0" and the comma stays in the format, where it means grouping and not a width.
        const std::string_view head = place.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view() : place.substr(colon + 1);
        const auto comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        std::size_t index = 0;
        int width = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // from_chars stops at the first character it cannot use, so the end pointer is compared
        // too; an index such as "0a" is refused.
        bool ok = parsed.ec == std::errc() && parsed.ptr == indexText.data() + indexText.size() &&
                  !indexText.empty() && index < list.size();
        if (ok && comma != std::string_view::npos) {
            std::string_view widthText = head.substr(comma + 1);
            // from_chars does not skip spaces itself, and "{0, 8}" should read like "{0,8}".
            while (!widthText.empty() && widthText.front() == ' ')
                widthText.remove_prefix(1);
            const auto w = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
            ok = w.ec == std::errc() && w.ptr == widthText.data() + widthText.size() &&
                 width > -kWidthLimit && width < kWidthLimit;
        }
        if (!ok) {
            out += pattern.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text = std::visit(
            [&](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int64_t>) {
                    return FormatInteger(v, format);
                } else if constexpr (std::is_same_v<T, double>) {
                    return FormatNumber(v, format);
                } else {
                    // Text arguments ignore the format; the width below still applies to them.
                    return v;
                }
            },
            list[index]);
        // A positive width aligns right and a negative one left: 42 at width 6 gets four spaces in
        // front, at -6 four behind. Longer text is not cut.
        const auto pad = static_cast<std::size_t>(std::abs(width));
        if (text.size() < pad) {
            if (width > 0) {
                text.insert(0, pad - text.size(), ' ');
            } else {
                text.append(pad - text.size(), ' ');
            }
        }
        out += text;
        // Continues after the closing brace. The inserted text is not scanned again, so braces
        // inside an argument come out unchanged.
        i = close;
    }
    return out;
}

}  // namespace Text
