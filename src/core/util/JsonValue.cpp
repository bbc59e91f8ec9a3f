/*
 * Converts single JSON values to integers, floats and booleans, accepting both native values and
 * texts. Both integer widths run through one template, which switches on how the JSON library
 * stored the value. A failure gives an empty result and, if the caller passed a string for it, a
 * reason; on success that string is left untouched.
 */
#include "core/util/JsonValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace JsonValue {
namespace {

constexpr const char* kFormat = "Input string was not in a correct format.";
constexpr const char* kNotNumber = "Value is not a number or a text.";

// The error target is optional; the silent readers pass null.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class T>
std::string RangeMessage() {
    return std::string("Value was either too large or too small for an ") +
           (sizeof(T) == 4 ? "Int32." : "Int64.");
}

// Inside the switch, break means "out of range" and leads to the range message after it; wrong
// format or type returns at once with its own message. A new case must keep to this split.
template <class T>
std::optional<T> ToInteger(const Json& value, std::string* error) {
    using Limits = std::numeric_limits<T>;
    switch (value.type()) {
        case Json::value_t::number_integer: {
            const auto v = value.get<std::int64_t>();
            if (v < Limits::min() || v > Limits::max()) break;
            return static_cast<T>(v);
        }
        // The parser stores non-negative integers as unsigned, so this is the usual case for
        // parsed numbers. The limit is widened to 64 bits to keep the comparison unsigned.
        case Json::value_t::number_unsigned: {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max())) break;
            return static_cast<T>(v);
        }
        case Json::value_t::number_float: {
            const double v = value.get<double>();
            // The finite test comes first because infinity equals its own truncation and would
            // pass as whole.
            if (!std::isfinite(v) || std::trunc(v) != v) {
                SetError(error, kFormat);
                return std::nullopt;
            }
            // The bounds as doubles: -2^63 is exact, 2^63 is the first value out of range.
            if (v < static_cast<double>(Limits::min()) || v >= -static_cast<double>(Limits::min())) break;
            return static_cast<T>(v);
        }
        case Json::value_t::string: {
            std::string_view s = Trim(value.get_ref<const std::string&>());
            // std::from_chars takes no leading plus, so it is removed here. The minus check below
            // then refuses "+-5", which would otherwise be read as -5.
            const bool plus = !s.empty() && s.front() == '+';
            if (plus) s.remove_prefix(1);
            if (s.empty() || (plus && s.front() == '-')) {
                SetError(error, kFormat);
                return std::nullopt;
            }
            T out{};
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            if (ec == std::errc::result_out_of_range) break;
            // Parsing may stop early without an error: "12x" yields 12 with the end at the x, so
            // the whole text must have been consumed.
            if (ec != std::errc() || end != s.data() + s.size()) {
                SetError(error, kFormat);
                return std::nullopt;
            }
            return out;
        }
        default:
            SetError(error, kNotNumber);
            return std::nullopt;
    }
    SetError(error, RangeMessage<T>());
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ToInt32(const Json& value, std::string* error) {
    return ToInteger<std::int32_t>(value, error);
}

std::optional<std::int64_t> ToInt64(const Json& value, std::string* error) {
    return ToInteger<std::int64_t>(value, error);
}

std::optional<float> ToFloat(const Json& value, std::string* error) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (!value.is_string()) {
        SetError(error, kNotNumber);
        return std::nullopt;
    }
    std::string_view s = Trim(value.get_ref<const std::string&>());
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    // Emptying the view sends "+-1.5" to the format error below.
    if (plus && !s.empty() && s.front() == '-') s = {};
    double out = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The finite test is needed because std::from_chars also accepts texts such as "inf" and
    // "nan".
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(out)) {
        SetError(error, kFormat);
        return std::nullopt;
    }
    return static_cast<float>(out);
}

std::optional<bool> ToBool(const Json& value, std::string* error) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        std::string lower(Trim(value.get_ref<const std::string&>()));
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // bytes beyond ASCII can be.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    SetError(error, "String was not recognized as a valid Boolean.");
    return std::nullopt;
}

// The pointer refers into the dictionary itself, so it must not outlive it or a change to it.
const Json* Member(const Json& dict, std::string_view key) {
    if (!dict.is_object()) return nullptr;
    const auto it = dict.find(key);
    return it == dict.end() ? nullptr : &*it;
}

}  // namespace JsonValue
