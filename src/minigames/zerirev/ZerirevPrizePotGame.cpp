/*
 * Shows the persisted pot at start and counts the label up when a result adds to it. The count-up
 * tween and the ExitAfter coroutine run side by side with the same duration.
 */
#include "minigames/zerirev/ZerirevPrizePotGame.h"

#include "minigames/reels/PersistedCounters.h"
#include "platform/text/NumberFormat.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void ZerirevPrizePotGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_PrizePot;
}

void ZerirevPrizePotGame::Start() {
    // Without a stored value _lData keeps what it held, which is 0 by default.
    if (const auto held = PersistedCounter("Zerirev_KBPOT")) _lData = *held;
    lPrizePot = _lData < 0 ? 0 : _lData;
    if (!_labelPrizePot) return;
    _labelPrizePot->SetText("");
    _labelPrizePot->SetText(lPrizePot == 0 ? "0" : Text::Thousands(lPrizePot));
}

bool ZerirevPrizePotGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                           std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    if (_result->TotalPayout() > 0) {
        // Summed wide: two large server values must not wrap into a negative pot.
        const std::int64_t before = _result->BonusPayout();
        // A BonusPayout of 1000 and a TotalPayout of 50 count from 1000 to 1050; the earlier
        // lPrizePot is replaced, not added to.
        lPrizePot = before + _result->TotalPayout();
        TweenExt::TweenLabelLongNumber(_labelPrizePot, before, lPrizePot, during, Tween::Ease::Linear,
                                       "#,##0");
    }
    // Started for every accepted result, so one that adds nothing also exits.
    StartCoroutine(ExitAfter(during));
    return true;
}

Engine::Routine ZerirevPrizePotGame::ExitAfter(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
