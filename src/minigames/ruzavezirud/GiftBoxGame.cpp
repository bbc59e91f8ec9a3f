/*
 * Fills a row of boxes one result at a time. StartCount chooses the count and CollectBoxes finds
 * the boxes and shows that many. OnMiniGameResult checks the box number and the symbol, then
 * prepares a hidden copy that BonusTweenAnim flies to its box. A box before the last ends the game
 * on landing; the last one starts MoveStarToSpinButton, and the game then ends when the final box
 * arrives in OnTweenToSpinButton. The box, position and scale lists share one index, which is the
 * box number less 1.
 */
#include "minigames/ruzavezirud/GiftBoxGame.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>

#include "core/util/Utilities.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/PersistedCounters.h"
#include "minigames/reels/ReelScan.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void RuzavEzirudBoxGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::RuzavEzirud_Box;
    _inst = this;
}

void RuzavEzirudBoxGame::OnDestroy() {
    // Clears the pointer only while it still names this object, so a later instance that has
    // registered itself stays reachable.
    if (_inst == this) _inst = nullptr;
    MiniGame::OnDestroy();
}

void RuzavEzirudBoxGame::OnEnable() {
    UpdateBoxState(StartCount());
}

// Calls MiniGame::Awake directly and so skips the RuzavEzirud set-up: Instance() is not pointed at
// this game. The keys and storesCount_ must be set before StartCount and CollectBoxes, which
// depend on them.
void S10BoxGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::S10_Box;
    persistKey_ = "s10_BoxCount";
    windowRows_.fill(4);
    configKey_ = "s10_BoxCount";
    storesCount_ = false;
    CollectBoxes(StartCount());
}

// Deliberately empty: the row is built in Awake, and enabling the object again neither rebuilds it
// nor writes a count.
void S10BoxGame::OnEnable() {}

// A persisted 0 is still a value and wins: with 0 persisted and 5 in the copy, the row starts at
// 0.
std::int64_t RuzavEzirudBoxGame::StartCount() const {
    // The server's count wins once it has sent one: after a reconnect the row shows what it kept.
    if (const auto persisted = PersistedCounter(persistKey_)) return std::max<std::int64_t>(0, *persisted);
    return std::max<std::int64_t>(0, Data::DataManager::Instance().GetGameDataLong(configKey_));
}

// Boxes are numbered from 1 and the search stops at the first gap. A count of 3 shows boxes 1 to 3
// and hides the rest; a count above the row's length shows them all. Positions and scales are
// recorded as they are now, so call this while the boxes are at rest, or a place in mid-flight
// becomes the origin.
void RuzavEzirudBoxGame::CollectBoxes(std::int64_t count) {
    _listBoxs.clear();
    _listOriginPosition.clear();
    _listOriginScale.clear();
    for (int k = 1; _gameRoot; ++k) {
        Engine::GameObject* box = _gameRoot->FindChild("Box" + std::to_string(k));
        if (!box) break;
        _listBoxs.push_back(box);
        _listOriginPosition.push_back(box->transform().localPosition());
        _listOriginScale.push_back(box->transform().localScale());
        box->SetActive(k <= count);
    }
}

void RuzavEzirudBoxGame::UpdateBoxState(std::int64_t count) {
    CollectBoxes(count);
    // The stored value has 32 bits, so the count is limited instead of wrapping: -1 is stored as 0
    // and 3000000000 as 2147483647.
    if (storesCount_)
        Data::DataManager::Instance().SetUserConfigInt(
            configKey_, static_cast<std::int32_t>(
                            std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max())));
}

bool RuzavEzirudBoxGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                          std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Sent before the checks below, so a result that ends in CannotPlay has sent it too.
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementGift, 1);
    if (_listBoxs.empty()) CollectBoxes(StartCount());
    const std::int32_t box = _result->Multiplier();
    if (box < 1 || box > static_cast<std::int32_t>(_listBoxs.size())) {
        CannotPlay("box " + std::to_string(box) + " of " + std::to_string(_listBoxs.size()));
        return true;
    }
    IMachineReels* reels = MachineReels();
    const auto found = reels ? LastReelFirstTile(*reels, std::span<const std::int32_t>(windowRows_),
                                                 [](std::int32_t t) { return t == kBoxType; })
                             : std::nullopt;
    // Without reels, found is empty, so testing it first keeps the reels calls from running on
    // null.
    if (!found || !reels->ReelItemPrefab() || !reels->GameRoot()) {
        CannotPlay("no box symbol in view");
        return true;
    }
    // The cell point of a three-row window; a taller window's tile stands where it is drawn.
    const Engine::GameObject* area = reels->GameRoot()->parent();
    // The point must be local to the area, because the copy becomes the area's child and is placed
    // by local position. The fallback therefore converts the tile's world position.
    const auto centre =
        TileCentre(*reels, found->reel, found->position)
            .value_or(area ? area->transform().InverseTransformPoint(found->tile->transform().position())
                           : found->tile->transform().position());
    _flyingCopy = Engine::Instantiate(reels->ReelItemPrefab(), reels->GameRoot()->parent());
    if (!_flyingCopy) {
        CannotPlay("the box symbol cannot be copied");
        return true;
    }
    // The copy stays hidden until it has its place, size and picture; BonusTweenAnim then shows
    // it.
    _flyingCopy->SetActive(false);
    _flyingCopy->transform().SetLocalPosition(centre);
    _flyingCopy->transform().SetLocalScale({160, 160, 1});
    reels->SetTileType(_flyingCopy, kBoxType);
    reels->SetVisible(_flyingCopy);
    reels->ShowChoice(found->tile, 0.5f);
    StartCoroutine(BonusTweenAnim(box));
    return true;
}

Engine::Routine RuzavEzirudBoxGame::BonusTweenAnim(std::int32_t box) {
    Engine::GameObject* copy = _flyingCopy;
    copy->SetActive(true);
    // Shows the row as it was before this box, so the target is still hidden while the copy flies.
    // This rebuilds _listBoxs, so the target is looked up afterwards.
    if (storesCount_) UpdateBoxState(box - 1);
    Engine::GameObject* target = _listBoxs[static_cast<std::size_t>(box - 1)];
    // Without usable line data the middle point stays at the start, and the path bends nowhere.
    Engine::Vector3 middle = copy->transform().position();
    if (IMachineReels* reels = MachineReels()) {
        const auto& lines = reels->ListLineData();
        if (!lines.empty() && lines[0].size() > 3) {
            const Engine::GameObject* area = reels->GameRoot() ? reels->GameRoot()->parent() : nullptr;
            middle = area ? area->transform().TransformPoint(lines[0][3]) : lines[0][3];
            middle.y -= 1.95f;
        }
    }
    Tween::Path(copy, {copy->transform().position(), middle, target->transform().position()}, 1.0f)
        .SetEase(Tween::Ease::InOutSine);
    // The copy grows for 0.45 s and shrinks for 0.55 s, which together match the 1 s path and the
    // wait below.
    Tween::Scale(copy, Engine::Vector3{350, 350, 1}, 0.45f).SetEase(Tween::Ease::Linear);
    Tween::Scale(copy, Engine::Vector3{80, 80, 1}, 0.55f).SetDelay(0.45f).SetEase(Tween::Ease::OutCubic);
    co_await Engine::WaitForSeconds(1.0);
    if (_pfxBox) Utilities::PlayEffect(target, _pfxBox, true, 1, std::nullopt, true);
    target->SetActive(true);
    Engine::Destroy(copy);
    _flyingCopy = nullptr;
    // For box 4 the stored count is 3 at take-off and becomes 4 here, on landing.
    if (storesCount_) Data::DataManager::Instance().SetUserConfigInt(configKey_, box);
    if (box == static_cast<std::int32_t>(_listBoxs.size()))
        StartCoroutine(MoveStarToSpinButton());
    else
        ExitMiniGame();
}

// Box k sets off 0.1 × k seconds after the start and flies for 1.1 s. In a row of five the last
// box leaves at 0.5 s and lands at 1.6 s, after the others.
Engine::Routine RuzavEzirudBoxGame::MoveStarToSpinButton() {
    for (std::size_t i = 0; i < _listBoxs.size(); ++i) {
        co_await Engine::WaitForSeconds(0.1);
        Engine::GameObject* box = _listBoxs[i];
        const Engine::Vector3 from = box->transform().position();
        const Engine::Vector3 root = _gameRoot->transform().position();
        // The path reaches the root's x at half the height: from y 4 to a root at y 0, it passes
        // through y 2.
        const Engine::Vector3 middle{root.x, (from.y + root.y) / 2, root.z};
        const auto index = static_cast<std::int32_t>(i);
        Tween::Path(box, {from, middle, root}, 1.1f)
            .SetEase(Tween::Ease::InOutSine)
            .OnComplete([this, index] { OnTweenToSpinButton(index); });
        Tween::Scale(box, Engine::Vector3{1, 1, 1}, 0.45f).SetEase(Tween::Ease::Linear);
        Tween::Scale(box, Engine::Vector3{1, 1, 1}, 0.55f).SetDelay(0.45f).SetEase(Tween::Ease::OutCubic);
    }
}

// Puts the box back at its origin and hides it, which leaves the row empty for the next round. The
// last index ends the game, which relies on the boxes landing in order.
void RuzavEzirudBoxGame::OnTweenToSpinButton(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(_listBoxs.size())) return;
    const auto i = static_cast<std::size_t>(index);
    _listBoxs[i]->transform().SetLocalPosition(_listOriginPosition[i]);
    _listBoxs[i]->transform().SetLocalScale(_listOriginScale[i]);
    _listBoxs[i]->SetActive(false);
    if (index + 1 == static_cast<std::int32_t>(_listBoxs.size())) ExitMiniGame();
}

void RuzavEzirudWheelGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::RuzavEzirud_Wheel;
}

// A result the base refuses returns false without an exit; an accepted one shows nothing.
bool RuzavEzirudWheelGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                            std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    ExitMiniGame();
    return true;
}

}  // namespace Zeph::MiniGame
