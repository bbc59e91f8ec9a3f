/*
 * Sends the boxes to the spin button one after another and switches the screen to free play when
 * the last one lands. SendBoxes only launches the tweens; the path tween's completion callback
 * runs OnTweenToSpinButton, and the call for the last box goes on to StartFreePlay. The box list
 * and the two origin lists share one index and are filled together by CollectBoxes.
 */
#include "minigames/zerirev/ZerirevFreePlayGame.h"

#include <string>

#include "minigames/framework/MachineScreen.h"
#include "minigames/zerirev/ZerirevRoses.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void ZerirevFreePlayGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_FreePlay;
    Zerirev::CollectBoxes(_gameRoot, _listStars, _listOriginPosition, _listOriginScale);
}

bool ZerirevFreePlayGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                           std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // A root set after creation (as code-built scenes do) is read at the first result.
    if (_listStars.empty())
        Zerirev::CollectBoxes(_gameRoot, _listStars, _listOriginPosition, _listOriginScale);
    // Without boxes no flight would ever end the game: free play starts at once.
    if (_listStars.empty())
        StartFreePlay();
    else
        StartCoroutine(SendBoxes());
    return true;
}

Engine::Routine ZerirevFreePlayGame::SendBoxes() {
    const Engine::Vector3 target = _spinButton ? _spinButton->transform().position() : Engine::Vector3{};
    for (std::size_t i = 0; i < _listStars.size(); ++i) {
        // The wait comes before each launch, so box i leaves 0.1 * (i + 1) s after the start: of
        // five boxes the last leaves at 0.5 s and lands at 1.6 s.
        co_await Engine::WaitForSeconds(kBoxInterval);
        Engine::GameObject* box = _listStars[i];
        const auto index = static_cast<std::int32_t>(i);
        Tween::Path(box, {Engine::Vector3{}, target}, static_cast<float>(kBoxFlight))
            .SetEase(Tween::Ease::InOutSine)
            .OnComplete([this, index] { OnTweenToSpinButton(index); });
        Tween::Scale(box, Engine::Vector3{1, 1, 1}, 0.45f).SetEase(Tween::Ease::Linear);
        Tween::Scale(box, Engine::Vector3{1, 1, 1}, 0.55f).SetDelay(0.45f).SetEase(Tween::Ease::OutCubic);
    }
}

void ZerirevFreePlayGame::OnTweenToSpinButton(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(_listStars.size())) return;
    const auto i = static_cast<std::size_t>(index);
    Engine::GameObject* box = _listStars[i];
    // The box regains its recorded place and size, so it appears in its own slot when it is next
    // made active.
    box->transform().SetLocalPosition(_listOriginPosition[i]);
    box->transform().SetLocalScale(_listOriginScale[i]);
    box->SetActive(false);
    // Boxes leave in index order with equal flight times, so the last index is also the last to
    // land.
    if (index + 1 == static_cast<std::int32_t>(_listStars.size())) StartFreePlay();
}

void ZerirevFreePlayGame::StartFreePlay() {
    if (_redRoseLabel) _redRoseLabel->SetText("0/5");
    ShowFreePlay();
    Screen().OnFreePlay(_result->BonusPayout());
    Screen().SetFreePlay(0);
    CelebrateThenExit(kCelebrationSeconds);
}

}  // namespace Zeph::MiniGame
