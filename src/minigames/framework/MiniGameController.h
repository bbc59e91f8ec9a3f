#pragma once
// The scene's player of bonus-result lists: ProcessMiniGame raises the first result on
// "GAME_MSG_CONTROLLER_MINIGAME_RESULT" with a continuation that plays the rest, so results are
// played strictly one after another and the final action runs once, after the last game exits.
//
// A result that no game of the scene accepts is logged and skipped at once, so the chain always
// reaches its final action. Each continuation runs at most once, whatever a game does.
//
// The machine screen reaches the chain through its own bonus-game interface; app/ wires that to
// ProcessMiniGame of MiniGameController::Instance().
#include <functional>
#include <memory>

#include "minigames/framework/MachineScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::MiniGame {

class MiniGameController : public Engine::Component {
  public:
    MiniGameController();
    MiniGameController(const MiniGameController&) = delete;
    ~MiniGameController() override;

    // The scene's controller; null when the scene has none (never created on demand).
    static MiniGameController* Instance();

    void Awake() override;
    void OnDestroy() override;
    // It takes no settings: its games are its children.
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }

    void ProcessMiniGame(const Data::MiniGameResultList& arrayMiniGame, std::function<void()> nextAction);

    // The machine screen the games change; NoMachineScreen until set.
    void SetScreen(std::shared_ptr<IMachineScreen> screen);
    IMachineScreen& Screen() const { return *screen_; }

    // Called by a game as it accepts a raised result: marks the result being raised as taken.
    static void NoteAccepted();

  private:
    std::shared_ptr<IMachineScreen> screen_;
};

// Scenes name it by class.
REGISTER_COMPONENT(MiniGameController);

}  // namespace Zeph::MiniGame
