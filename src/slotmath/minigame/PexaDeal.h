#pragma once
// The briefcase-and-banker game's rules, shared by the phone that plays it and the server that
// pays it: the rounds, the offer points and the banker's offer, and the replay of a whole game
// from the cards dealt and the player's choices.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Zeph::MiniGame::Pexa {

inline constexpr std::int32_t kCards = 20;
// A round lasts while at least this many cards are on the table.
inline constexpr std::array<std::int32_t, 10> kRounds{16, 12, 9, 7, 6, 5, 4, 3, 2, 1};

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

// The deal a game ends with, in multiples of the game's unit: `cards` as dealt (20 values),
// `removals` the cards taken off in order (1 to 20, each once), `deal` whether the player took
// the offer made after the last removal (else the game went on to the last card, which it
// pays). nullopt when the choices cannot be a game of these rules.
std::optional<std::int32_t> ReplayDeal(const std::vector<std::int32_t>& cards,
                                       const std::vector<std::int32_t>& removals, bool deal);

}  // namespace Zeph::MiniGame::Pexa
