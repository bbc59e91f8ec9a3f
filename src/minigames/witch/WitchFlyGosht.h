#pragma once
// The Witch ghost tray: a row of slots "Box1", "Box2", ... (each a ghost picture, with its empty
// background "Box<k>_bg") and a count label "k/N". On a ghost result an effect rises from each
// reel's lowest ghost, grows (0.8 s), and flies into the slot of the count the server sent
// (1.5 s); that slot fills and the label shows the count. The server keeps the count
// ("s9_Count" of the machine's persisted data; the player's "s9_kc" only without a record).
#include <cstdint>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "minigames/witch/WitchWindow.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class WitchFlyGosht : public MiniGame {
  public:
    static constexpr float kGrowSeconds = 0.8f;
    static constexpr double kFlightWait = 1.5;

    // Layout fields.
    UI::UILabel* _progressLabel = nullptr;
    const Engine::GameObject* _fxObject = nullptr;
    float _fxScale = 50;

    std::vector<Engine::GameObject*> _listItems;
    std::vector<Engine::GameObject*> _listItemBGs;
    std::vector<Engine::GameObject*> _itemGOs;
    std::int32_t _nStart = 0;
    Engine::GameObject* _fxCameraTran = nullptr;
    Engine::GameObject* _renderCameraTran = nullptr;
    Engine::GameObject* _mainCameraTran = nullptr;
    Engine::GameObject* _projectRectTran = nullptr;

    void Awake() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    void InitMiniGameAnim();
    void EnterMiniGameAnimOnComplete(std::size_t index);
    Engine::Routine BonusTweenAnim(Engine::GameObject* effect, bool last);

  private:
    std::int32_t Slots() const { return static_cast<std::int32_t>(_listItems.size()); }
    void ShowCount(std::int32_t count);
};

}  // namespace Zeph::MiniGame
