#pragma once
// The balance label's count-up after a coin flight lands: the label first shows the current
// chips, then counts from `lastCash` to them in 0.2 s (ease-out quadratic, "#,##0"), on the
// full 64-bit total.
#include <cstdint>

#include "platform/ui/UILabel.h"

namespace CoinCountUp {
inline constexpr float kSeconds = 0.2f;
void TweenMyChip(UI::UILabel* label, std::int64_t lastCash);
}  // namespace CoinCountUp
