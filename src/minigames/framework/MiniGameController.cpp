/*
 * Plays a result list as a chain: ProcessMiniGame broadcasts the first result, and its
 * continuation calls ProcessMiniGame again with the remainder until an empty list runs the final
 * action. A flag per broadcast, set through NoteAccepted, tells whether a game took the result.
 */
#include "minigames/framework/MiniGameController.h"

#include <string>
#include <vector>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

namespace Zeph::MiniGame {

namespace {
MiniGameController* instance = nullptr;
// The "taken" flag of the result being raised right now; main thread only.
std::shared_ptr<bool> currentClaim;
}  // namespace

MiniGameController::MiniGameController() : screen_(std::make_shared<NoMachineScreen>()) {}

MiniGameController::~MiniGameController() {
    // Another controller may have become the instance since; only the current one clears the
    // pointer.
    if (instance == this) instance = nullptr;
}

MiniGameController* MiniGameController::Instance() {
    return instance;
}

void MiniGameController::Awake() {
    instance = this;
}

void MiniGameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MiniGameController::SetScreen(std::shared_ptr<IMachineScreen> screen) {
    // Null becomes the do-nothing screen, since Screen() dereferences screen_ unchecked.
    screen_ = screen ? std::move(screen) : std::make_shared<NoMachineScreen>();
}

void MiniGameController::NoteAccepted() {
    // Outside a broadcast there is no claim, and the call does nothing.
    if (currentClaim) *currentClaim = true;
}

void MiniGameController::ProcessMiniGame(const Data::MiniGameResultList& arrayMiniGame,
                                         std::function<void()> nextAction) {
    if (arrayMiniGame.empty()) {
        if (nextAction) nextAction();
        return;
    }
    const std::shared_ptr<Data::IMiniGameResult> first = arrayMiniGame.front();
    // Copied because the game may exit long after this call, when the caller's list could be gone.
    // With [A, B], A's exit plays [B], and B's exit plays [], which runs nextAction.
    auto rest =
        std::make_shared<const Data::MiniGameResultList>(arrayMiniGame.begin() + 1, arrayMiniGame.end());
    auto done = std::make_shared<bool>(false);
    // The continuation runs once: a second exit of the same game must not replay the rest.
    std::function<void()> continuation = [this, rest, done, nextAction]() {
        if (*done) return;
        *done = true;
        ProcessMiniGame(*rest, nextAction);
    };

    auto claim = std::make_shared<bool>(false);
    // Broadcasts can nest: a game that exits at once raises the next result inside this one.
    // Saving the outer flag and restoring it afterwards keeps each claim with its own result.
    std::shared_ptr<bool> outer = std::exchange(currentClaim, claim);
    Events::Messenger::Broadcast<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_CONTROLLER_MINIGAME_RESULT, first, continuation);
    currentClaim = std::move(outer);

    // Reads the local flag, as currentClaim already belongs to the outer broadcast again.
    if (!*claim) {
        Engine::Log::Warning("MiniGameController: no game plays result " +
                             (first ? std::to_string(first->ResultId()) : std::string("(none)")) +
                             ", skipped");
        continuation();
    }
}

}  // namespace Zeph::MiniGame
