/*
 * Keeps a coin pot and an energy percent on display. Start loads both from the server's record or,
 * without one, from the player's data; each result then adds its payout to the pot and brings a
 * new percent. The pot label counts up at once, while the meter waits for the callback sent with
 * the energy animation message. Both fields hold the last values, from which the next count
 * starts.
 */
#include "minigames/pirate/PriatePrizePotGame.h"

#include <algorithm>
#include <string>

#include "core/runtime/GameMessageType.h"
#include "core/store/DataKeys.h"
#include "minigames/reels/PersistedCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void PriatePrizePotGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Pirate_PrizePot;
}

void PriatePrizePotGame::Start() {
    lPrizePot = 0;
    // The held record decides for both values together: a counter missing from it becomes 0 and is
    // not looked up in the player's data.
    if (HeldPersistData()) {
        lPrizePot = PersistedCounter("pot").value_or(0);
        lPercent = PersistedCounter("percent").value_or(0);
    } else {
        const Data::DataManager& data = Data::DataManager::Instance();
        // A negative stored pot is not taken over, which leaves the 0 set above.
        if (const std::int64_t pot = data.GetGameDataLong(DataKeys::Pot_S3); pot >= 0) lPrizePot = pot;
        lPercent = data.GetGameDataLong(DataKeys::Percent_S3);
    }
    // A damaged store shows an empty pot and meter rather than a negative one.
    lPrizePot = std::max<std::int64_t>(0, lPrizePot);
    // The range also bounds the fill below: 130 becomes 100 and fills the bar, -5 becomes 0.
    lPercent = std::clamp<std::int64_t>(lPercent, 0, kFullPercent);
    if (_labelPrizePot) _labelPrizePot->SetText(lPrizePot == 0 ? "0" : Text::Thousands(lPrizePot));
    if (_lableEnergyPercent) _lableEnergyPercent->SetText(std::to_string(lPercent) + "%");
    if (_spritePercent) _spritePercent->SetFillAmount(static_cast<float>(lPercent) / 100.0f);
}

bool PriatePrizePotGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                          std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    if (_result->TotalPayout() > 0) {
        // Summed wide: a pot near the top of 32 bits must not wrap.
        const std::int64_t before = lPrizePot;
        // The field takes the full sum at once and the label catches up over half a second, so a
        // later result adds to the real total and not to a number halfway through its count.
        lPrizePot = before + _result->TotalPayout();
        TweenExt::TweenLabelLongNumber(_labelPrizePot, before, lPrizePot, kCountSeconds, Tween::Ease::Linear,
                                       "#,##0");
    }
    // The bonus payout carries the meter's new level, not an amount to add to it.
    const std::int64_t percent = std::clamp<std::int64_t>(_result->BonusPayout(), 0, kFullPercent);
    if (_result->Multiplier() > 0) {
        // The callback runs when the receiver chooses, perhaps after this object is gone; the
        // reference is tested before any member is touched.
        Engine::ObjectRef self(gameObject());
        Events::Messenger::Broadcast<std::function<void()>>(GameMessageType::REFRESH_MYENERGY_ANIMATION,
                                                            [this, self, percent] {
                                                                if (self) MeterTo(percent);
                                                            });
        Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "FoundFish",
                                                        false);
    }
    if (_result->BonusPayout() >= kFullPercent) {
        // The award show that follows pays the pot and clears the display.
        lPrizePot = 0;
        lPercent = 0;
        StartCoroutine(ExitAfter(kFullExitSeconds));
    } else {
        StartCoroutine(ExitAfter(0));
    }
    return true;
}

// Counts the label and the fill from the last percent to the new one. lPercent is overwritten last
// because both tweens take their starting value from it.
void PriatePrizePotGame::MeterTo(std::int64_t percent) {
    TweenExt::TweenLabelNumber(_lableEnergyPercent, static_cast<std::int32_t>(lPercent),
                               static_cast<std::int32_t>(percent), kCountSeconds, Tween::Ease::Linear,
                               kPercentFormat);
    // The ends of the fill are whole thousandths of the bar: 45 percent is passed as 450, where
    // Start sets 0.45.
    TweenExt::TweenFillAmount(_spritePercent, static_cast<std::int32_t>(lPercent * 10),
                              static_cast<std::int32_t>(percent * 10), kCountSeconds, Tween::Ease::Linear);
    lPercent = percent;
}

Engine::Routine PriatePrizePotGame::ExitAfter(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
