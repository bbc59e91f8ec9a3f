/*
 * Keeps the bonus games in a constant table and finds the entry that plays a result id on a
 * machine. The lookup walks the table from the top and returns a copy of the first match, so row
 * order decides if two rows could answer one request. Nothing here changes at run time, so there
 * is no call order to keep.
 */
#include "minigames/framework/MiniGameTable.h"

#include <array>

#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
namespace Id = Data::MiniGameResultId;

// A row beyond the stated size does not compile, while a size larger than the row count leaves
// blank entries with id 0 at the end.
constexpr std::array<MiniGameEntry, 35> kTable{{
    {"UpgradeMyLevelGame", Id::UpgradeLevel, ""},
    {"BonusFreeGame", Id::BonusFreeGame, ""},
    {"CandyMagicFreePlayGame", Id::CandyMagic_FreePlay, "s4"},
    {"CandyMagicBonusTokenGame", Id::CandyMagic_BonusToken, "s4"},
    {"CandyMagicBonusStarGame", Id::CandyMagic_BonusStar, "s4"},
    {"RuzavEzirudFreePlayGame", Id::RuzavEzirud_FreePlay, "s1"},
    {"FruistFiestaEnvelopeGame", Id::RuzavEzirud_Envelope, "s1"},
    {"RuzavEzirudWheelGame", Id::RuzavEzirud_Wheel, "s1"},
    {"RuzavEzirudBoxGame", Id::RuzavEzirud_Box, "s1"},
    {"LuckyVegasBonusMiniGame", Id::LuckyVegas_BonusToken, "s2"},
    {"PexaMiniGame", Id::LuckyVegas_PexaMiniGame, "s2"},
    {"LuckyVegasLighten", Id::LuckyVegas_Lighten, "s2"},
    {"PriateFreePlayGame", Id::Pirate_FreePlay, "s3"},
    {"PirateFindMeGame", Id::Pirate_FindMe, "s3"},
    {"PriatePrizePotGame", Id::Pirate_PrizePot, "s3"},
    {"PriateBonusPrizeGame", Id::Pirate_BonusPrize, "s3"},
    {"ForestAdventureBonusTokenGame", Id::ForestVenture_BonusToken, "s5"},
    {"Classic7WheelGame", Id::Classic7_Wheel, "s6"},
    {"ZerirevFreePlayGame", Id::Zerirev_FreePlay, "s8"},
    {"ZerirevPrizePotGame", Id::Zerirev_PrizePot, "s8"},
    {"ZerirevBonusPrizeGame", Id::Zerirev_BonusPrize, "s8"},
    {"ZerirevRedRoseFly", Id::Zerirev_BonusRedRose, "s8"},
    {"ZerirevFlyBlueRose", Id::Zerirev_BonusBlueRose, "s8"},
    {"MythsOfGreeceFreePlayGame", Id::MythsOfGreece_FreePlay, "s7"},
    {"MythsOfGreeceFindMeGame", Id::MythsOfGreece_FindMe, "s7"},
    {"WitchFreeMiniGame", Id::Witch_FreePlay, "s9"},
    {"WitchOneIn3Game", Id::Witch_OneIn3, "s9"},
    {"WitchPrizePotGame", Id::Witch_PrizePot, "s9"},
    {"WitchFlyGosht", Id::WitchFlyGosht, "s9"},
    {"WitchRandomWildGame", Id::WitchRandomWild, "s9"},
    {"S10FreePlayGame", Id::S10_FreePlay, "s10"},
    {"S10EnvelopeGame", Id::S10_Envelope, "s10"},
    {"S10WheelGame", Id::S10_Wheel, "s10"},
    {"S10BoxGame", Id::S10_Box, "s10"},
    // Takes its id from the scene layout.
    {"OneIn3Game", 0, ""},
}};
}  // namespace

// The span views kTable itself, which lives as long as the program, so a caller may keep it.
std::span<const MiniGameEntry> MiniGameTable() {
    return kTable;
}

std::optional<MiniGameEntry> FindMiniGame(std::string_view machineId, std::int32_t resultId) {
    for (const MiniGameEntry& e : kTable) {
        // A request for id 0 finds nothing, so OneIn3Game cannot be found here although its empty
        // machine would match.
        if (e.resultId == 0 || e.resultId != resultId) continue;
        // For "s2" and LuckyVegas_Lighten this returns the LuckyVegasLighten row; for "s3" that
        // row is passed over.
        if (e.machineId.empty() || e.machineId == machineId) return e;
    }
    return std::nullopt;
}

}  // namespace Zeph::MiniGame
