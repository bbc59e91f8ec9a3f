/*
 * Leads a game into free play in two steps: one locks the bottom bar and shows the displays, the
 * other broadcasts the celebration and starts a coroutine that ends the game after a delay. Both
 * work on scene objects set through the field table.
 */
#include "minigames/framework/FreePlayGame.h"

#include <cstdint>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/GameFields.h"
#include "minigames/framework/MachineScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"

namespace Zeph::MiniGame {

namespace {
// A null parent or a missing child is skipped, so a scene without that object still reaches the
// exit.
void ShowChild(Engine::GameObject* parent, const char* name) {
    if (!parent) return;
    if (Engine::GameObject* child = parent->FindChild(name)) child->SetActive(true);
}
}  // namespace

const Engine::FieldTable& FreePlayGame::Fields() {
    static const auto table = Engine::FieldTable::Make<FreePlayGame>(
        {
            ObjectField("_fxCamera", &FreePlayGame::_fxCamera),
            ObjectField("_freeSpinObject", &FreePlayGame::_freeSpinObject),
            ObjectField("_bottom", &FreePlayGame::_bottom),
        },
        &MiniGame::Fields());
    return table;
}

void FreePlayGame::ShowFreePlay() {
    Screen().DisEnableBottomBts();
    ShowChild(_bottom, "freePlayMiniResult");
    if (_freeSpinObject) _freeSpinObject->SetActive(true);
}

void FreePlayGame::CelebrateThenExit(double seconds) {
    Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>(GameMessageType::MSG_MORE_BONUS_EFFECT, 0,
                                                                   0, false);
    // Returns without waiting for the delay; the game is still running when the caller continues.
    StartCoroutine(ExitAfter(seconds));
}

Engine::Routine FreePlayGame::ExitAfter(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Comes before the exit, because ExitMiniGame runs the continuation directly and the next
    // result may start inside that call.
    ShowChild(_fxCamera, "FxFreeGame");
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
