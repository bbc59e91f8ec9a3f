/*
 * Plays the prize award as one timed coroutine. An accepted result reports an achievement, puts a
 * box effect under the effects camera and starts Play, which blanks the pot display, counts the
 * award up and leaves the game. Display objects that are not set only lose their own step; the
 * timing and the exit do not depend on them.
 */
#include "minigames/pirate/PriateBonusPrizeGame.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void PriateBonusPrizeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Pirate_BonusPrize;
}

bool PriateBonusPrizeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                            std::function<void()> next) {
    // Both arguments are moved into the base call, so from here on the payout is read from _result
    // and not from the parameter.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementPrize, 1);
    CreateParticle(_fxCamera, _prefabBox);
    StartCoroutine(Play(_result->TotalPayout()));
    return true;
}

Engine::GameObject* PriateBonusPrizeGame::CreateParticle(Engine::GameObject* camera,
                                                         const Engine::GameObject* prefab) {
    if (!camera || !prefab) return nullptr;
    Engine::GameObject* box = Engine::Instantiate(prefab, camera);
    if (!box) return nullptr;
    // Inactive while it is placed and scaled, so whatever starts on activation starts at the final
    // position and size.
    box->SetActive(false);
    box->transform().SetLocalPosition({0, 0, 0});
    box->transform().SetLocalScale({150, 150, 150});
    box->SetActive(true);
    return box;
}

Engine::GameObject* PriateBonusPrizeGame::TweenGoldNumber(Engine::GameObject* camera,
                                                          const Engine::GameObject* prefab, std::int64_t from,
                                                          std::int64_t to) {
    if (!camera || !prefab) return nullptr;
    Engine::GameObject* number = Engine::Instantiate(prefab, camera);
    if (!number) return nullptr;
    number->transform().SetLocalPosition({0, 0, 0});
    number->transform().SetLocalScale({1, 1, 1});
    number->SetActive(true);
    UI::UILabel* label = number->GetComponent<UI::UILabel>();
    if (!label) label = number->GetComponentInChildren<UI::UILabel>(true);
    TweenExt::TweenLabelLongNumber(label, from, to, kCountSeconds, Tween::Ease::Linear, "#,##0");
    return number;
}

Engine::Routine PriateBonusPrizeGame::Play(std::int64_t award) {
    // The marks count from the start of the show, so each wait is the difference of two: 0.5, 1.0
    // and 5.5 s add up to 7.
    co_await Engine::WaitForSeconds(kClearAt);
    if (_labelPrizePot) _labelPrizePot->SetText("");
    if (_lableEnergyPercent) _lableEnergyPercent->SetText("");
    if (_spritePercent) _spritePercent->SetFillAmount(0);
    co_await Engine::WaitForSeconds(kNumberAt - kClearAt);
    TweenGoldNumber(_fxCamera, _prfabGoldNumber, 0, award);
    // The count started at 1.5 s takes 3.5 s, so the full award stands from 5 s until the exit.
    co_await Engine::WaitForSeconds(kEndAt - kNumberAt);
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
