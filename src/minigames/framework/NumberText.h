#pragma once
// Amounts as the games show them: "#,##0" (1234567 -> "1,234,567").
#include <cstdint>
#include <string>

namespace Zeph::MiniGame {

std::string GroupedNumber(std::int64_t value);

}  // namespace Zeph::MiniGame
