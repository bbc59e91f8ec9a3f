/*
 * Plays the bonus prize as one timed sequence. Awake finds the two scene labels, and
 * OnMiniGameResult hands the payout to the Play coroutine, which resets the rose count, shows two
 * particle effects in turn, counts the award up while the token label counts down, and then ends
 * the game.
 */
#include "minigames/zerirev/ZerirevBonusPrizeGame.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
// A missing root, path or label component gives null, so callers must check before using the label
// directly.
UI::UILabel* LabelAt(Engine::GameObject* root, const char* path) {
    Engine::GameObject* o = root ? root->FindChild(path) : nullptr;
    return o ? o->GetComponent<UI::UILabel>() : nullptr;
}
}  // namespace

void ZerirevBonusPrizeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_BonusPrize;
    _mainCameraTran = Engine::GameObject::Find("mainCamera");
    _blueRoseLabel = LabelAt(_mainCameraTran, "GameMain/blueRoseLabel");
    _tokenLabel = LabelAt(_mainCameraTran, "GameMain/tokenLabel");
}

bool ZerirevBonusPrizeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                             std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    StartCoroutine(Play(_result->TotalPayout()));
    return true;
}

Engine::Routine ZerirevBonusPrizeGame::Play(std::int32_t award) {
    if (_blueRoseLabel) _blueRoseLabel->SetText("0/9");
    EffectManager::CreateParticle(_prefabBox, _fxCamera, {-15.65f, -0.02f, 0}, FxStartScale, false);
    co_await Engine::WaitForSeconds(FxMiddleWaitTime);
    EffectManager::CreateParticle(FxMiddlePrefeb, _fxCamera, {0, 0, 0}, FxMiddleScale, true);
    co_await Engine::WaitForSeconds(UILabelWaitTime);

    // Cleared first so that a label from an earlier round is not counted again when no new one can
    // be made.
    _awardLabel = nullptr;
    if (UILabelPrefeb) {
        if (Engine::GameObject* award = Engine::Instantiate(UILabelPrefeb, _fxCamera)) {
            award->transform().SetLocalPosition(UILabelPosition);
            award->transform().SetLocalScale({1, 1, 1});
            award->SetActive(true);
            _awardLabel = award->GetComponent<UI::UILabel>();
            // The label may sit on the prefab's root or below it; the root is tried first.
            if (!_awardLabel) _awardLabel = award->GetComponentInChildren<UI::UILabel>(true);
        }
    }
    // The fraction is cut off, so an award of 101 starts counting at 50.
    const auto half = static_cast<std::int32_t>(static_cast<float>(award) * 0.5f);
    TweenExt::TweenLabelNumber(_awardLabel, half, award, static_cast<float>(kCountSeconds),
                               Tween::Ease::OutQuad, "#,##0");
    TweenExt::TweenLabelNumber(_tokenLabel, award, 0, static_cast<float>(kCountSeconds), Tween::Ease::OutQuad,
                               "#,##0");
    co_await Engine::WaitForSeconds(kCountSeconds);
    // The text is set outright after the count, so the label ends on 0 whatever the tween showed
    // last.
    if (_tokenLabel) _tokenLabel->SetText("0");
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
