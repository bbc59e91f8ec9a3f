/*
 * Maps each machine name to a new engine and holds the points where single machines differ from
 * the shared SlotEngine: the trigger that decides the bonus rule, the free spin payout and the
 * matrix shape. MakeSlotEngine only constructs; its caller must still run Initialize before the
 * engine is used.
 */
#include "slotmath/engine/MachineEngines.h"

#include "slotmath/config/ConfigDataTag.h"

namespace Zeph::Data {
namespace {
// The trigger whose block decides the bonus rule of the Myths of Greece machine.
constexpr std::string_view kMythsBonusTrigger = "corvane";
}  // namespace

bool RuzavEzirudSlotEngine::BonusOnActivePayLine() const {
    return BonusRuleOfTrigger(ConfigDataTag::WHEEL);
}
bool Classic7SlotEngine::BonusOnActivePayLine() const {
    return BonusRuleOfTrigger(ConfigDataTag::WHEEL);
}
bool MythsOfGreeceSlotEngine::BonusOnActivePayLine() const {
    return BonusRuleOfTrigger(kMythsBonusTrigger);
}

// The base works out the totals first, then a free spin doubles both, so a total of 50 becomes
// 100. Doubling before the base call would act on totals not yet worked out.
void CandyMagicSlotEngine::CalculatePayout(ISpinResult& result) {
    SlotEngine::CalculatePayout(result);
    if (!result.FreeSpin()) return;
    result.TotalPayout(result.TotalPayout() * 2);
    result.TotalLinePayout(result.TotalLinePayout() * 2);
}

std::shared_ptr<SlotEngine> MakeSlotEngine(SlotGameName name) {
    switch (name) {
        case SlotGameName::RUZAVEZIRUD:
            return std::make_shared<RuzavEzirudSlotEngine>();
        case SlotGameName::LUCKYVEGAS:
            return std::make_shared<LuckyVegasSlotEngine>();
        case SlotGameName::PIRATE:
            return std::make_shared<PirateSlotEngine>();
        case SlotGameName::CANDYMAGIC:
            return std::make_shared<CandyMagicSlotEngine>();
        case SlotGameName::FORESTADVENTURE:
            return std::make_shared<ForestAdventureSlotEngine>();
        case SlotGameName::CLASSIC7:
            return std::make_shared<Classic7SlotEngine>();
        case SlotGameName::ZERIREV:
            return std::make_shared<ZerirevSlotEngine>();
        case SlotGameName::MYTHSOFGREECE:
            return std::make_shared<MythsOfGreeceSlotEngine>();
        case SlotGameName::ICEFIRE:
            return std::make_shared<IceFireSlotEngine>();
        case SlotGameName::WITCH:
            return std::make_shared<WitchSlotEngine>();
        // These names have no engine: they leave the switch and yield nullptr, which GetSlotEngine
        // logs and passes on.
        case SlotGameName::VAMPIRE:
        case SlotGameName::EGYPT:
        case SlotGameName::s10:
            break;
    }
    return nullptr;
}

bool DiamondSlotEngine::Initialize(std::shared_ptr<ConfigData> config) {
    // The height and the rows per reel are set before the base Initialize runs, so the shape is in
    // place for the whole of it.
    _matrixRow = ROWS;
    _reelRows = REEL_ROWS;
    return SlotEngine::Initialize(std::move(config));
}

bool IceFireSlotEngine::Initialize(std::shared_ptr<ConfigData> config) {
    _matrixRow = ROWS;
    return SlotEngine::Initialize(std::move(config));
}

}  // namespace Zeph::Data
