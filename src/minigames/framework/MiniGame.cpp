/*
 * Ties a game to the result broadcast: Awake subscribes, OnMessage filters by _resuldId and claims
 * the result, OnMiniGameResult keeps it with its continuation, and ExitMiniGame runs that
 * continuation to hand control back.
 */
#include "minigames/framework/MiniGame.h"

#include <string>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/MiniGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Zeph::MiniGame {

namespace {
// Stands in when there is no controller. It has no state, so all games can share it.
NoMachineScreen noScreen;
}

// The handler captures this, so it must not outlive the game. OnDestroy zeroes listener_, which
// keeps this from removing the same listener twice.
MiniGame::~MiniGame() {
    if (listener_)
        Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_CONTROLLER_MINIGAME_RESULT, listener_);
}

void MiniGame::Awake() {
    _listReelItems.clear();
    listener_ = Events::Messenger::AddListener<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_CONTROLLER_MINIGAME_RESULT,
        [this](std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) {
            OnMessage(std::move(result), std::move(next));
        });
}

void MiniGame::OnDestroy() {
    if (listener_)
        Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_CONTROLLER_MINIGAME_RESULT, listener_);
    listener_ = 0;
}

void MiniGame::OnMessage(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) {
    // Every game hears every result, so a mismatch is normal and leaves the result unclaimed for
    // others.
    if (!result || result->ResultId() != _resuldId) return;
    // Noted before the game plays: a game that exits at once raises the next result from here.
    MiniGameController::NoteAccepted();
    OnMiniGameResult(std::move(result), std::move(next));
}

bool MiniGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) {
    // Tested again because this method is public and can be called without OnMessage.
    if (!result || result->ResultId() != _resuldId) return false;
    _result = std::move(result);
    _nextAction = std::move(next);
    return true;
}

void MiniGame::ExitMiniGame() {
    // _nextAction stays set afterwards; the controller's continuation ignores a second run by
    // itself.
    if (_nextAction) {
        // A copy: the continuation may raise the next result, which this game may accept again.
        const auto next = _nextAction;
        next();
    }
}

void MiniGame::DisposeAllListReelItems() {
    for (Engine::GameObject* item : _listReelItems) {
        if (item) Engine::Destroy(item);
    }
    // Drops the pointers to the destroyed tiles, so a repeated call finds nothing to destroy.
    _listReelItems.clear();
}

void MiniGame::CannotPlay(std::string_view why) {
    Engine::Log::Warning("MiniGame " + std::to_string(_resuldId) +
                         " cannot play its result: " + std::string(why));
    ExitMiniGame();
}

IMachineScreen& MiniGame::Screen() const {
    // Looked up on each call, so a screen set later on the controller is picked up.
    if (MiniGameController* c = MiniGameController::Instance()) return c->Screen();
    return noScreen;
}

}  // namespace Zeph::MiniGame
