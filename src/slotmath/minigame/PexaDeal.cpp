/*
 * Replays a finished card game from its recorded choices and works out what it pays. ReplayDeal
 * removes the cards one by one, asks CheckBankerCall what follows each removal, and at an offer
 * point combines OfferModifier and CalculateOffer into a new offer. RoundFor and
 * CalculateCasesToOpen split the same 20 cards into rounds, so their table and the offer points
 * must agree. The functions keep no state between calls.
 */
#include "slotmath/minigame/PexaDeal.h"

namespace Zeph::MiniGame::Pexa {

// The thresholds fall, so the first one reached is the round: 15 cards miss 16 but reach 12, which
// gives round 2.
std::optional<std::int32_t> RoundFor(std::int32_t onTable) {
    if (onTable < 1 || onTable > kCards) return std::nullopt;
    for (std::size_t i = 0; i < kRounds.size(); ++i) {
        if (onTable >= kRounds[i]) return static_cast<std::int32_t>(i + 1);
    }
    return std::nullopt;
}

// With 20 cards the round's threshold is 16, so 20 - 16 + 1 = 5 go and 15 are left. The next
// rounds take 4, 3 and 2, then one card each, which lands on the removal counts in
// CheckBankerCall. The last card is never removed, hence the separate test for 1.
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

// From the 14th removal on there is no new modifier, so the 1.0 set at 12 stays in force.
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
    // The sum is exact in 64 bits and only then becomes a float. Values 10, 20 and 40 average
    // 23.33, and with modifier 0.9 the offer is 21.
    const float average = static_cast<float>(sum) / static_cast<float>(valuesOnTable.size());
    // The 0.001 lifts a product that rounding left just under a whole number, which the truncating
    // cast would otherwise lower by one.
    return static_cast<std::int32_t>(average * modifier + 0.001f);
}

std::optional<std::int32_t> ReplayDeal(const std::vector<std::int32_t>& cards,
                                       const std::vector<std::int32_t>& removals, bool deal) {
    // Fewer than 20 removals means at least one card always stays on the table, so no offer
    // averages an empty list.
    if (cards.size() != static_cast<std::size_t>(kCards) || removals.empty() ||
        removals.size() >= static_cast<std::size_t>(kCards))
        return std::nullopt;
    std::array<bool, kCards> onTable{};
    onTable.fill(true);
    float modifier = 1.0f;
    std::int32_t offer = 0;
    for (std::size_t i = 0; i < removals.size(); ++i) {
        const std::int32_t n = removals[i];
        // The range test has to come first, as it guards the index; a card already taken off ends
        // the replay too.
        if (n < 1 || n > kCards || !onTable[static_cast<std::size_t>(n - 1)]) return std::nullopt;
        onTable[static_cast<std::size_t>(n - 1)] = false;
        const auto removed = static_cast<std::int32_t>(i + 1);
        const AfterRemoval next = CheckBankerCall(removed);
        if (next == AfterRemoval::Offer) {
            // The modifier outlives the loop pass, so later offers without one of their own reuse
            // it.
            if (const auto m = OfferModifier(removed)) modifier = *m;
            std::vector<std::int32_t> left;
            for (std::size_t k = 0; k < onTable.size(); ++k)
                if (onTable[k]) left.push_back(cards[k]);
            offer = CalculateOffer(left, modifier);
        }
        const bool last = i + 1 == removals.size();
        if (!last) continue;
        // A deal counts only right after an offer: 9 removals give the second offer, 10 give
        // nullopt.
        if (deal) return next == AfterRemoval::Offer ? std::optional(offer) : std::nullopt;
        // Without a deal the game must have run to 19 removals, which leaves exactly one card to
        // pay.
        if (next != AfterRemoval::FinalDeal) return std::nullopt;
        for (std::size_t k = 0; k < onTable.size(); ++k)
            if (onTable[k]) return cards[k];
    }
    return std::nullopt;
}

}  // namespace Zeph::MiniGame::Pexa
