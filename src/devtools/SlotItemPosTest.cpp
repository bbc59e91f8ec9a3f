/*
 * Awake looks up the cameras and boxes below the UI root once, and the two buttons drawn by Update
 * work from those references. One button only logs the destination; the other reads a tile,
 * converts its position, makes a copy and hands it to the Fly coroutine. Both take the end point
 * from DestinationPoint, so the logged point and the flight's end follow the same formula.
 */
#include "devtools/SlotItemPosTest.h"

#include <cstdio>
#include <string>

#include "minigames/reels/MachineReels.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/KeyTween.h"
#include "platform/ui/UIRoot.h"
#include "presentation/clock/GameClock.h"

namespace DevTools {

namespace {

// One decimal for each coordinate; snprintf cuts a text longer than 95 characters and still
// terminates it.
std::string Text(Engine::Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return buf;
}

// A missing object counts as the origin, so it simply drops out of the sums below.
Engine::Vector3 PositionOf(const Engine::Ref<Engine::GameObject>& o) {
    const Engine::GameObject* object = o.get();
    return object ? object->transform().position() : Engine::Vector3{};
}

}  // namespace

const Engine::FieldTable& SlotItemPosTest::Fields() {
    static const auto table = Engine::FieldTable::Make<SlotItemPosTest>(
        {Engine::Member("x", &SlotItemPosTest::x), Engine::Member("y", &SlotItemPosTest::y)});
    return table;
}

// Whatever is not found stays an empty reference, which the later steps tolerate. Nothing is
// looked up again after this.
void SlotItemPosTest::Awake() {
    UI::UIRoot* root = UI::UIRoot::Current();
    Engine::GameObject* top = root ? root->gameObject() : nullptr;
    if (!top) return;
    fxCamera = Engine::Ref<Engine::GameObject>(top->FindChild("effectCamera"));
    _renderCamera = Engine::Ref<Engine::GameObject>(top->FindChild("renderCamera"));
    _mainCamera = Engine::Ref<Engine::GameObject>(top->FindChild("mainCamera"));
    if (Engine::GameObject* camera = _mainCamera.get()) {
        _projectRectGO = Engine::Ref<Engine::GameObject>(camera->FindChild("GameMain/projectRect"));
        dest = Engine::Ref<Engine::GameObject>(camera->FindChild("GameMain/roseGame/roseGameRoot/Box2"));
    }
}

void SlotItemPosTest::Update() {
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    if (gui->Button({50, 50, 160, 50}, kIconItemPos)) GetIconItemPos();
    if (gui->Button({50, 100, 160, 50}, kDestPos)) GetDestPos();
}

// With the box at (2, -1, 0) and the effect camera at (10, 0, 0) the result is (12, -1, 0).
Engine::Vector3 SlotItemPosTest::DestinationPoint() const {
    return PositionOf(dest) + PositionOf(fxCamera);
}

void SlotItemPosTest::GetDestPos() const {
    Engine::Log::Error("moveTo: " + Text(DestinationPoint()));
}

void SlotItemPosTest::GetIconItemPos() {
    Zeph::MiniGame::IMachineReels* reels = Zeph::MiniGame::MachineReels();
    // The reel comes first, then the row. The visible rows begin at index 2 of the reel, so x = 0
    // asks for row 2.
    Engine::GameObject* tile = reels ? reels->Tile(y, x + 2) : nullptr;
    if (!tile) {
        Engine::Log::Error("SlotItemPosTest: no tile at row " + std::to_string(x) + " of reel " +
                           std::to_string(y));
        return;
    }
    const std::string parentName = tile->parent() ? tile->parent()->name() : std::string();
    Engine::Log::Error("parent.name: " + parentName + " name: " + tile->name() +
                       " type: " + std::to_string(reels->GetTileType(tile)) +
                       " LocalPos: " + Text(tile->transform().localPosition()) +
                       " Pos: " + Text(tile->transform().position()));
    // Takes the tile's offset from the render camera and applies it from the effect camera, then
    // adds the project rectangle's position. On one axis, with effect camera 10, render camera 20,
    // tile 21 and rectangle 0.5, this gives 10 - 20 + 21 + 0.5 = 11.5.
    const Engine::Vector3 target = PositionOf(fxCamera) - PositionOf(_renderCamera) +
                                   tile->transform().position() + PositionOf(_projectRectGO);
    Engine::Log::Error("pos2: " + Text(target));
    const Engine::GameObject* prefab = reels->ReelItemPrefab();
    Engine::GameObject* made = prefab ? Engine::Instantiate(prefab) : nullptr;
    copy = Engine::Ref<Engine::GameObject>(made);
    if (made) {
        made->SetName(tile->name());
        // The copy is set up while inactive. The parent is set before position and scale, because
        // the local scale counts relative to it and a later change of parent could disturb the
        // placement.
        made->SetActive(false);
        made->SetParent(fxCamera.get());
        made->transform().SetPosition(target);
        made->transform().SetLocalScale({160, 160, 160});
        reels->SetTileType(made, kCopyType);
        reels->SetVisible(made);
        made->SetActive(true);
    }
    // Started even when no copy was made; Fly then skips the tweens but still waits out the
    // flight.
    StartCoroutine(Fly(copy, target));
}

// Both parameters are taken by value because the coroutine outlives the call. A second press
// replaces the member copy, while this flight keeps its own tile.
Engine::Routine SlotItemPosTest::Fly(Engine::Ref<Engine::GameObject> flying, Engine::Vector3 from) {
    if (Engine::GameObject* f = flying.get()) f->SetActive(true);
    const Engine::Vector3 to = DestinationPoint();
    const float d = Engine::Vector3::Distance(from, to);
    // The middle point lies 60% along the way, raised by 5% of the distance: from (0, 0, 0) to
    // (10, 0, 0) it is (6, 0.5, 0).
    Engine::Vector3 middle = from + (to - from) * 0.6f;
    middle.y += d * 0.05f;
    path = {from, middle, to};
    if (Engine::GameObject* f = flying.get()) {
        KeyTween::MoveTo(f,
                         KeyTween::Hash("path", path, "time", kFlightSeconds, "easetype", "easeInOutSine"));
        // The two scalings follow each other and fill the flight: 0.45 + 0.55 seconds equals
        // kFlightSeconds. A change of the flight time needs these numbers changed too.
        KeyTween::ScaleTo(
            f, KeyTween::Hash("scale", Engine::Vector3{80, 80, 1}, "time", 0.45f, "easetype", "linear"));
        KeyTween::ScaleTo(f, KeyTween::Hash("scale", Engine::Vector3{50, 50, 1}, "time", 0.55f, "delay",
                                            0.45f, "easetype", "easeOutCubic"));
    }
    // The references are resolved again after the wait, since the objects may have been destroyed
    // meanwhile.
    co_await GameClock::WaitForSeconds(kFlightSeconds);
    if (Engine::GameObject* box = dest.get()) box->SetActive(true);
    if (Engine::GameObject* f = flying.get()) Engine::Destroy(f);
    if (Engine::GameObject* box = dest.get()) box->SetActive(false);
}

}  // namespace DevTools
