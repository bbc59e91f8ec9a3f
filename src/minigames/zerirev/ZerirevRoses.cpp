/*
 * Shared helpers for the rose games: they collect the numbered boxes, find a rose on the reels and
 * fly a copy of it. ScenePlaces::Find looks up the cameras, whose offsets carry tile and target
 * positions over to the effect camera. The order of use is FindRose, MakeRoseCopy, then
 * FlyRoseCopy, which activates the hidden copy; destroying it after the flight is left to the
 * caller.
 */
#include "minigames/zerirev/ZerirevRoses.h"

#include <span>
#include <string>

#include "minigames/reels/ReelScan.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/ObjectTweens.h"

namespace Zeph::MiniGame::Zerirev {

namespace {
// A missing object counts as a zero offset, so the sums below work without it.
Engine::Vector3 PositionOf(const Engine::GameObject* o) {
    return o ? o->transform().position() : Engine::Vector3{};
}
}  // namespace

// The three lists stay parallel: entry i of each belongs to Box(i + 1). They are cleared first, so
// a repeated call does not add duplicates, and a null root leaves them empty.
void CollectBoxes(Engine::GameObject* root, std::vector<Engine::GameObject*>& boxes,
                  std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector3>& scales) {
    boxes.clear();
    positions.clear();
    scales.clear();
    if (!root) return;
    for (std::int32_t n = 1;; ++n) {
        Engine::GameObject* box = root->FindChild("Box" + std::to_string(n));
        if (!box) break;
        boxes.push_back(box);
        positions.push_back(box->transform().localPosition());
        scales.push_back(box->transform().localScale());
    }
}

ScenePlaces ScenePlaces::Find() {
    ScenePlaces p;
    p.fxCamera = Engine::GameObject::Find("effectCamera");
    p.renderCamera = Engine::GameObject::Find("renderCamera");
    p.mainCamera = Engine::GameObject::Find("mainCamera");
    if (p.mainCamera) p.projectRect = p.mainCamera->FindChild("GameMain/projectRect");
    return p;
}

// Swaps the render camera's offset for the effect camera's and adds that of projectRect. On one
// axis, a tile at 25, cameras at 100 and 20 and a rect at 3 give 25 + 100 - 20 + 3 = 108.
Engine::Vector3 ScenePlaces::CopyPosition(const Engine::GameObject& tile) const {
    return tile.transform().position() + PositionOf(fxCamera) - PositionOf(renderCamera) +
           PositionOf(projectRect);
}

Engine::Vector3 ScenePlaces::EndPosition(const Engine::GameObject& destination) const {
    return destination.transform().position() + PositionOf(fxCamera);
}

Engine::GameObject* FindRose(const IMachineReels& reels, std::int32_t type) {
    const auto found = LastReelFirstTile(reels, std::span<const std::int32_t>(kWindowRows),
                                         [type](std::int32_t t) { return t == type; });
    return found ? found->tile : nullptr;
}

Engine::GameObject* MakeRoseCopy(IMachineReels& reels, const ScenePlaces& places,
                                 const Engine::GameObject& tile, std::int32_t type) {
    const Engine::GameObject* prefab = reels.ReelItemPrefab();
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(prefab, places.fxCamera);
    if (!copy) return nullptr;
    // Hidden while it is placed and given its symbol; FlyRoseCopy shows it.
    copy->SetActive(false);
    copy->transform().SetPosition(places.CopyPosition(tile));
    copy->transform().SetLocalScale({160, 160, 1});
    reels.SetTileType(copy, type);
    reels.SetVisible(copy);
    return copy;
}

void FlyRoseCopy(Engine::GameObject* copy, Engine::Vector3 end) {
    if (!copy) return;
    copy->SetActive(true);
    const Engine::Vector3 start = copy->transform().position();
    // The control point lies 80% along the way, raised by 5% of the distance: from (0, 0) to (100,
    // 0) it is (80, 5).
    const float lift = 0.05f * Engine::Vector3::Distance(start, end);
    const Engine::Vector3 control = start + (end - start) * 0.8f + Engine::Vector3{0, lift, 0};
    Tween::Path(copy, {control, end}, static_cast<float>(kFlightSeconds)).SetEase(Tween::Ease::InOutSine);
    Tween::Scale(copy, Engine::Vector3{80, 80, 1}, 0.45f).SetEase(Tween::Ease::Linear);
    // The delay equals the first tween's length, so the two scalings follow each other: 160 to 80
    // by 0.45 s, then to 50 by 1 s.
    Tween::Scale(copy, Engine::Vector3{50, 50, 1}, 0.55f).SetDelay(0.45f).SetEase(Tween::Ease::OutCubic);
}

}  // namespace Zeph::MiniGame::Zerirev
