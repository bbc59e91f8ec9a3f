/*
 * Gives the achievement types their numbers and sorts them by how a reported value changes the
 * progress. KindOf asks IsAdditionalType first and splits the remaining types into raising and
 * setting.
 */
#pragma once
// The achievement types every reporter shares ("ach_callback" carries one of them) and what a
// reported value does to the progress: adds, sets, or raises (sets only when higher).
#include <cstdint>

namespace AchievementKinds {

inline constexpr std::int32_t InviteFriends = 0;
inline constexpr std::int32_t LoginDays = 1;
inline constexpr std::int32_t PlayerLevel = 2;
inline constexpr std::int32_t PlayerCoin = 3;
inline constexpr std::int32_t PlayerWins = 4;
inline constexpr std::int32_t PlayerSpins = 5;
inline constexpr std::int32_t Player5Kind = 6;
inline constexpr std::int32_t PlayerBigWins = 7;
inline constexpr std::int32_t PlayerMegaWins = 8;
inline constexpr std::int32_t PlayerJackpots = 9;
inline constexpr std::int32_t SlotWinLineNum = 10;
inline constexpr std::int32_t RuzavEzirudWheel = 11;
inline constexpr std::int32_t LuckyVegasPexa = 12;
inline constexpr std::int32_t PirateMermaid = 13;
inline constexpr std::int32_t CandyMagicMinigame = 14;
inline constexpr std::int32_t Clasic7Wheel = 15;
inline constexpr std::int32_t ForestTreasure = 16;
inline constexpr std::int32_t GreekMythsAphrodite = 17;
inline constexpr std::int32_t RuzavEzirudGift = 18;
inline constexpr std::int32_t LuckyVegasLighten = 19;
inline constexpr std::int32_t PirateTreasure = 20;
inline constexpr std::int32_t VipLevelAchType = 21;
inline constexpr std::int32_t CollectCoins = 22;
inline constexpr std::int32_t ContinueSpinWin = 23;

enum class Kind { Adds, Sets, Raises };

// The cases repeat the values of the constants above as plain numbers, so renumbering a constant
// means changing its case too. Types 1 to 4, 10, 21 and 23 give false, as does a number not
// listed.
inline bool IsAdditionalType(std::int32_t type) {
    switch (type) {
        case 0:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 22:
            return true;
        default:
            return false;
    }
}

// ContinueSpinWin (23) is the one type that raises: a report of 4 after 6 leaves 6. PlayerLevel
// (2) sets, so the report replaces the stored value. An unknown number also ends up as Sets, so a
// new adding type needs its case in the switch.
inline Kind KindOf(std::int32_t type) {
    if (IsAdditionalType(type)) return Kind::Adds;
    return type == ContinueSpinWin ? Kind::Raises : Kind::Sets;
}

}  // namespace AchievementKinds
