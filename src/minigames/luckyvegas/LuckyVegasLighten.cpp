/*
 * Flies a copy of the letter tile from the reels to its box on the letter board and pays the award
 * when the board is full. Start reads the saved count and the boxes' resting transforms;
 * OnMiniGameResult makes sure that has happened, finds the letter and prepares a hidden copy. Fly
 * then animates the copy, lights the box and either exits or hands over to OnFinishMiniGame, which
 * empties the board and exits. The size of _oldRotationList, fixed in Start, serves as the board
 * size throughout the flight.
 */
#include "minigames/luckyvegas/LuckyVegasLighten.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/store/DataKeys.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/PersistedCounters.h"
#include "minigames/reels/ReelScan.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
// Rows to search on each of the five reels when looking for the letter.
constexpr std::array<std::int32_t, 5> kWindowRows{3, 3, 3, 3, 3};
constexpr double kFlightSeconds = 1.0;
}  // namespace

void LuckyVegasLighten::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::LuckyVegas_Lighten;
}

// Counts the boxes before the first null: A, B, null, C gives 2, so the loops using it do not
// reach a null box.
std::size_t LuckyVegasLighten::BoxCount() const {
    return static_cast<std::size_t>(std::find(_listBoxs.begin(), _listBoxs.end(), nullptr) -
                                    _listBoxs.begin());
}

void LuckyVegasLighten::Start() {
    // Start can be reached from the engine and from OnMiniGameResult; the flag makes the second
    // call do nothing, so a box moved or lit since is not read again as the original.
    if (started_) return;
    started_ = true;
    // The persisted counter is preferred. The fallback is 64 bits wide and is clamped before the
    // cast: 5,000,000,000 becomes INT32_MAX, and -7 becomes -1 and then 0 below.
    if (const auto held = PersistedCounter("Vegas_BoxCount"))
        _nStart = *held;
    else
        _nStart = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            Data::DataManager::Instance().GetGameDataLong(DataKeys::VegasC_S2), -1, INT32_MAX));
    if (_nStart < 0) _nStart = 0;
    _listOriginPosition.clear();
    _listOriginScale.clear();
    _oldRotationList.clear();
    for (std::size_t i = 0; i < BoxCount(); ++i) {
        Engine::GameObject* box = _listBoxs[i];
        _oldRotationList.push_back(box->transform().localEulerAngles());
        _listOriginPosition.push_back(box->transform().localPosition());
        _listOriginScale.push_back(box->transform().localScale());
        // A count of 2 lights boxes 0 and 1.
        box->SetActive(static_cast<std::int32_t>(i) < _nStart);
    }
}

bool LuckyVegasLighten::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Clears the copy of an earlier result, so Fly does not use it when this one gets no prefab.
    _flyingCopy = nullptr;
    const std::int32_t letters = _result->BonusPayout();
    // A result that comes before the scene's first frame finds the board not yet read.
    Start();
    // The count picks the box (a count past the board means the last box).
    if (letters < 1 || _oldRotationList.empty()) {
        CannotPlay("letter count " + std::to_string(letters) + " for " +
                   std::to_string(_oldRotationList.size()) + " boxes");
        return true;
    }
    IMachineReels* reels = MachineReels();
    // Tile types are compared after adding 1, because they sit one below the symbol codes the base
    // constant is given in.
    const std::optional<WindowTile> letter =
        reels
            ? LastReelFirstTile(*reels, std::span<const std::int32_t>(kWindowRows),
                                [](std::int32_t type) { return type + 1 >= CORVANE_ICON_VEGAS_LETTER_BASE; })
            : std::nullopt;
    // The centre is looked up only once a letter is found, which also means reels is not null.
    const std::optional<Engine::Vector3> centre =
        letter ? TileCentre(*reels, letter->reel, letter->position) : std::nullopt;
    if (!letter || !centre) {
        CannotPlay(letter ? "no tile centre for the letter" : "no letter in view");
        return true;
    }
    _bonusItem = letter->tile;
    // The copy is optional: without a prefab the flight is not drawn, but the box still lights
    // after the same delay.
    if (const Engine::GameObject* prefab = reels->ReelItemPrefab()) {
        Engine::GameObject* root = reels->GameRoot();
        _flyingCopy = Engine::Instantiate(prefab, root ? root->parent() : nullptr);
        // Hidden until Fly shows it, so it is not seen while its place, scale and picture are
        // being set.
        _flyingCopy->SetActive(false);
        _flyingCopy->transform().SetLocalPosition(*centre);
        _flyingCopy->transform().SetLocalScale({160, 160, 1});
        reels->SetTileType(_flyingCopy, reels->GetTileType(_bonusItem));
        reels->SetVisible(_flyingCopy);
    }
    reels->ShowChoice(_bonusItem, 0.5f);
    StartCoroutine(Fly());
    return true;
}

Engine::Routine LuckyVegasLighten::Fly() {
    const auto boxes = static_cast<std::int32_t>(_oldRotationList.size());
    // With five boxes a count of 7 becomes 5 and picks index 4; OnMiniGameResult has already ruled
    // out counts below 1 and an empty board.
    _nStart = std::min(_result->BonusPayout(), boxes);
    const auto index = static_cast<std::size_t>(_nStart - 1);
    // Held by reference: the scene may take the box, the tile or the copy away during the flight.
    const Engine::ObjectRef destination(_listBoxs[index]);
    const Engine::ObjectRef copy(_flyingCopy);
    const Engine::ObjectRef item(_bonusItem);
    if (_flyingCopy) {
        _flyingCopy->SetActive(true);
        // Without thunkPos the path bends through a default Vector3.
        const Engine::Vector3 bend = thunkPos ? thunkPos->transform().position() : Engine::Vector3{};
        Tween::Path(_flyingCopy, {bend, destination->transform().position()},
                    static_cast<float>(kFlightSeconds))
            .SetEase(Tween::Ease::InOutSine);
        // The two scalings follow each other: growth takes 0.45 s and shrinking 0.55 s, together
        // the one second of the flight.
        Tween::Scale(_flyingCopy, Engine::Vector3{350, 350, 1}, 0.45f).SetEase(Tween::Ease::Linear);
        Tween::Scale(_flyingCopy, Engine::Vector3{110, 110, 1}, 0.55f)
            .SetDelay(0.45f)
            .SetEase(Tween::Ease::OutCubic);
        Tween::LocalRotate(_flyingCopy, _oldRotationList[index], static_cast<float>(kFlightSeconds))
            .SetEase(Tween::Ease::Linear);
    }
    // Waits on time and not on the tween, so the steps below also run when there is no copy to
    // move.
    co_await Engine::WaitForSeconds(kFlightSeconds);
    if (destination) destination->SetActive(true);
    if (copy) Engine::Destroy(copy.get());
    _flyingCopy = nullptr;
    // The letter's tile turns wild after the flight, if both it and the reels are still there.
    if (IMachineReels* reels = MachineReels(); reels && item) reels->SetTileType(item.get(), kWildType);
    // Exactly one branch leads to ExitMiniGame: directly here for a partly filled board, or at the
    // end of the award routine for a full one.
    if (_nStart == boxes) {
        Data::DataManager::Instance().SetGameDataLong(DataKeys::VegasC_S2, 0);
        StartCoroutine(OnFinishMiniGame());
    } else {
        ExitMiniGame();
    }
}

Engine::Routine LuckyVegasLighten::OnFinishMiniGame() {
    const std::int32_t win = _result->TotalPayout();
    _effectParticleGO =
        EffectManager::CreateParticle(_effectPrefeb, _effectCamera, {0, 0, 0}, {92, 92, 1}, true);
    _MinigameWinLabel =
        _effectParticleGO ? _effectParticleGO->GetComponentInChildren<UI::UILabel>(true) : nullptr;
    // Without an award label the waits are skipped and the routine goes straight to emptying the
    // board.
    if (_MinigameWinLabel) {
        _MinigameWinLabel->SetText("");
        co_await Engine::WaitForSeconds(2.0);
        tweenWinBase = 0;
        // The count takes 3 s of the 4.5 s wait below, so the final amount stands for 1.5 s before
        // the main label takes it over.
        TweenWin(win);
        co_await Engine::WaitForSeconds(4.5);
        if (_mainWinLabel) _mainWinLabel->SetText(Text::Thousands(win));
        Tween::Fade(_MinigameWinLabel->gameObject(), 0, 0.6f);
        co_await Engine::WaitForSeconds(3.0);
    }
    // The board is empty now (the stored count went back to 0), also when no award could show.
    ResetVegas();
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementLighten, 1);
    ExitMiniGame();
}

void LuckyVegasLighten::TweenWin(std::int32_t value) {
    if (!_MinigameWinLabel) return;
    _MinigameWinLabel->SetText(std::to_string(tweenWinBase));
    // Starts from tweenWinBase, which the award routine sets to 0 just before, so the label counts
    // up from zero to the win.
    TweenExt::TweenLabelNumber(_MinigameWinLabel, tweenWinBase, value, 3.0f, Tween::Ease::OutQuad, "#,##0");
}

void LuckyVegasLighten::ResetVegas() {
    for (std::size_t i = 0; i < BoxCount(); ++i)
        _listBoxs[i]->SetActive(false);
}

}  // namespace Zeph::MiniGame
