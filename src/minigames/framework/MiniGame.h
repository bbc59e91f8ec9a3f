#pragma once
// The base of every bonus game. A game lives in the machine scene, hears every bonus result
// raised on "GAME_MSG_CONTROLLER_MINIGAME_RESULT" with its continuation, plays the ones whose id
// is its own and calls ExitMiniGame once when done, which hands control back to the producer.
//
// A subclass overrides Awake (calling the base first, then setting _resuldId) and
// OnMiniGameResult (calling the base first and playing only when it answers true). A game that
// accepts a result it cannot play logs why and exits at once (CannotPlay), so the spin still
// comes to its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/events/Messenger.h"
#include "slotmath/result/IMiniGameResult.h"

namespace Engine {
class GameObject;
}

namespace Zeph::MiniGame {

class IMachineScreen;

class MiniGame : public Engine::Component {
  public:
    MiniGame() = default;
    MiniGame(const MiniGame&) = delete;
    ~MiniGame() override;

    // --- scene fields --------------------------------------------------------------------------
    Engine::GameObject* _miniGameBG = nullptr;  // covers the machine while the game plays
    Engine::GameObject* _gameRoot = nullptr;    // the game's own visible parts; hidden when idle
    std::int32_t _resuldId = 0;

    // --- state ---------------------------------------------------------------------------------
    std::shared_ptr<Data::IMiniGameResult> _result;  // shared with the producer
    std::function<void()> _nextAction;
    std::vector<Engine::GameObject*> _listReelItems;  // reel-tile copies of an entry animation

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void OnDestroy() override;

    // The event handler; the answer of OnMiniGameResult is not needed here.
    void OnMessage(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next);
    // False (nothing changed) when the result is not this game's; else keeps it and answers true.
    virtual bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next);
    // Runs the kept continuation, when there is one.
    virtual void ExitMiniGame();
    virtual void DisposeAllListReelItems();

  protected:
    // Logs why the accepted result cannot be played and exits at once.
    void CannotPlay(std::string_view why);
    // The machine screen of this scene (never null).
    IMachineScreen& Screen() const;

  private:
    Events::ListenerId listener_ = 0;
};

}  // namespace Zeph::MiniGame
