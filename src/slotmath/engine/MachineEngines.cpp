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

void CandyMagicSlotEngine::CalculatePayout(ISpinResult& result) {
    SlotEngine::CalculatePayout(result);
    if (!result.FreeSpin()) return;
    result.TotalPayout(result.TotalPayout() * 2);
    result.TotalLinePayout(result.TotalLinePayout() * 2);
}

bool IceFireSlotEngine::Initialize(std::shared_ptr<ConfigData> config) {
    _matrixRow = ROWS;
    return SlotEngine::Initialize(std::move(config));
}

}  // namespace Zeph::Data
