#include "minigames/luckyvegas/PexaRules.h"

#include <cstdlib>

#include "platform/text/NumberFormat.h"

namespace Zeph::MiniGame::Pexa {

std::optional<std::int32_t> RoundFor(std::int32_t onTable) {
    if (onTable < 1 || onTable > kCards) return std::nullopt;
    for (std::size_t i = 0; i < kRounds.size(); ++i) {
        if (onTable >= kRounds[i]) return static_cast<std::int32_t>(i + 1);
    }
    return std::nullopt;
}

std::int32_t CalculateCasesToOpen(std::int32_t onTable) {
    const auto round = RoundFor(onTable);
    if (!round || onTable == 1) return 0;
    // A round removes cards until one fewer than its own count is left.
    return onTable - kRounds[static_cast<std::size_t>(*round - 1)] + 1;
}

AfterRemoval CheckBankerCall(std::int32_t removed) {
    switch (removed) {
        case 5:
        case 9:
        case 12:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
            return AfterRemoval::Offer;
        case 19:
            return AfterRemoval::FinalDeal;
        default:
            return AfterRemoval::Choose;
    }
}

std::optional<float> OfferModifier(std::int32_t removed) {
    switch (removed) {
        case 5:
            return 0.8f;
        case 9:
            return 0.9f;
        case 12:
            return 1.0f;
        default:
            return std::nullopt;
    }
}

std::int32_t CalculateOffer(const std::vector<std::int32_t>& valuesOnTable, float modifier) {
    if (valuesOnTable.empty()) return 0;
    std::int64_t sum = 0;
    for (std::int32_t v : valuesOnTable)
        sum += v;
    const float average = static_cast<float>(sum) / static_cast<float>(valuesOnTable.size());
    return static_cast<std::int32_t>(average * modifier + 0.001f);
}

std::string N0(std::int64_t value) {
    return Text::Thousands(value);
}

std::string CasesToRemoveText(std::int32_t count) {
    return std::to_string(count) + " CARD" + (count == 1 ? "" : "S") + " TO REMOVE";
}

std::string ContinueText(std::int32_t roundNo, std::int32_t casesToOpen) {
    if (roundNo >= 9) return "IF YOU CONTINUE, YOU CAN REMOVE ONE CARD";
    return "IF YOU CONTINUE, YOU WILL HAVE " + CasesToRemoveText(casesToOpen);
}

}  // namespace Zeph::MiniGame::Pexa
