/*
 * Names the numeric ids by which a bonus result selects its game. The constants are plain numbers
 * with no name table or parser, so renaming one changes no stored or sent value, while changing
 * its number does. No two share a value, and a new one must keep it so.
 */
#pragma once
// Which bonus game plays a result (MiniGameResult::ResultId). Plain int32 values: the server sends
// them as numbers and unknown ids must pass through unchanged.
#include <cstdint>

namespace Zeph::Data::MiniGameResultId {

inline constexpr std::int32_t UpgradeLevel = 1;
inline constexpr std::int32_t BonusFreeGame = 2;
// The same suffix recurs with a different number in each group: FreePlay is 101 here, 151, 301,
// 501, 551, 601 and 611 further down. A test against one of them therefore covers that group
// alone.
inline constexpr std::int32_t CandyMagic_FreePlay = 101;
inline constexpr std::int32_t CandyMagic_BonusToken = 102;
inline constexpr std::int32_t CandyMagic_BonusStar = 103;
inline constexpr std::int32_t RuzavEzirud_FreePlay = 151;
inline constexpr std::int32_t RuzavEzirud_Envelope = 152;
inline constexpr std::int32_t RuzavEzirud_Wheel = 153;
inline constexpr std::int32_t RuzavEzirud_Box = 154;
inline constexpr std::int32_t LuckyVegas_BonusToken = 201;
inline constexpr std::int32_t LuckyVegas_PexaMiniGame = 202;
inline constexpr std::int32_t LuckyVegas_Lighten = 203;
inline constexpr std::int32_t Pirate_FreePlay = 301;
inline constexpr std::int32_t Pirate_FindMe = 302;
inline constexpr std::int32_t Pirate_PrizePot = 303;
inline constexpr std::int32_t Pirate_BonusPrize = 304;
// Numbers need not be contiguous; this group has 402 but no 401, so don't loop over a range.
inline constexpr std::int32_t ForestVenture_BonusToken = 402;
inline constexpr std::int32_t Classic7_Wheel = 451;
inline constexpr std::int32_t Zerirev_FreePlay = 501;
inline constexpr std::int32_t Zerirev_PrizePot = 502;
inline constexpr std::int32_t Zerirev_BonusPrize = 503;
inline constexpr std::int32_t Zerirev_BonusRedRose = 504;
inline constexpr std::int32_t Zerirev_BonusBlueRose = 505;
inline constexpr std::int32_t MythsOfGreece_FreePlay = 551;
inline constexpr std::int32_t MythsOfGreece_FindMe = 552;
inline constexpr std::int32_t Witch_FreePlay = 601;
inline constexpr std::int32_t Witch_WildMini = 602;
inline constexpr std::int32_t Witch_OneIn3 = 603;
inline constexpr std::int32_t Witch_PrizePot = 604;
inline constexpr std::int32_t WitchFlyGosht = 605;
inline constexpr std::int32_t WitchRandomWild = 606;
// These four repeat the suffixes of 151 to 154 in the same order, each 460 higher.
inline constexpr std::int32_t S10_FreePlay = 611;
inline constexpr std::int32_t S10_Envelope = 612;
inline constexpr std::int32_t S10_Wheel = 613;
inline constexpr std::int32_t S10_Box = 614;

}  // namespace Zeph::Data::MiniGameResultId
