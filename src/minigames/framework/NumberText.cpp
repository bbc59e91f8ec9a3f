#include "minigames/framework/NumberText.h"

namespace Zeph::MiniGame {

std::string GroupedNumber(std::int64_t value) {
    // Digits of the magnitude, taken without negating (the smallest value has no positive twin).
    const bool negative = value < 0;
    std::string digits;
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + u % 10));
        u /= 10;
    } while (u > 0);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace Zeph::MiniGame
