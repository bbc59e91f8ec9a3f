#pragma once
// The rules of the briefcase-and-banker game, pure: the rounds, the cards each round removes,
// the offer points and the banker's offer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zeph::MiniGame::Pexa {

inline constexpr std::int32_t kCards = 20;
// A round lasts while at least this many cards are on the table.
inline constexpr std::array<std::int32_t, 10> kRounds{16, 12, 9, 7, 6, 5, 4, 3, 2, 1};
inline constexpr std::int32_t kBigWinCheer = 200;      // a deal above this multiple is cheered
inline constexpr std::int32_t kAchievementDeal = 300;  // a deal of at least this is an achievement

// The round for `onTable` cards (1 to 10), or nullopt for no round (0 or more than 20 cards).
std::optional<std::int32_t> RoundFor(std::int32_t onTable);
// The cards still to remove in the round with `onTable` cards; 0 outside 1..20.
std::int32_t CalculateCasesToOpen(std::int32_t onTable);

// What follows a completed removal once `removed` cards are gone.
enum class AfterRemoval { Choose, Offer, FinalDeal };
AfterRemoval CheckBankerCall(std::int32_t removed);
// The modifier that an offer at `removed` sets; nullopt where it keeps the last one.
std::optional<float> OfferModifier(std::int32_t removed);

// trunc(average of the values still on the table x modifier + 0.001), in single precision.
std::int32_t CalculateOffer(const std::vector<std::int32_t>& valuesOnTable, float modifier);

// "n0": the number with thousands separators, no decimals.
std::string N0(std::int64_t value);
// "5 CARDS TO REMOVE", "1 CARD TO REMOVE".
std::string CasesToRemoveText(std::int32_t count);
// The offer panel's line for the next round.
std::string ContinueText(std::int32_t roundNo, std::int32_t casesToOpen);

}  // namespace Zeph::MiniGame::Pexa
