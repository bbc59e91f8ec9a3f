#pragma once
// Number texts as the screens write them: the custom patterns ("#,##0", "$#,##0", "#%", "0.00"),
// the standard letters ("n0", "N2", "F2", "D2", "P0", "X") and composite texts ("{0:n0}").
// Rounding is half away from zero on the value's exact decimal expansion; the culture is fixed
// (',' groups, '.' decimals), so a text never depends on the device's locale.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Text {

// Formats a floating value. An unknown or malformed format falls back to the general form.
std::string FormatNumber(double value, std::string_view format);

// Formats a 64-bit integer without passing through a double, so chip totals stay exact.
std::string FormatInteger(std::int64_t value, std::string_view format);

// One argument of a composite text.
using FormatArg = std::variant<std::int64_t, double, std::string>;

// Fills "{index}" and "{index:format}" (and "{index,width}") places; "{{" and "}}" are braces.
// A place whose index has no argument is left as written.
std::string FormatComposite(std::string_view pattern, std::initializer_list<FormatArg> args);

// Shorthand for the thousands form every amount label uses ("#,##0").
inline std::string Thousands(std::int64_t value) {
    return FormatInteger(value, "#,##0");
}

}  // namespace Text
