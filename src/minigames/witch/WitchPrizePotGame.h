#pragma once
// The Witch pot bar beside the reels. The server holds the pot and its fill ("s9_Percent" of
// the machine's persisted data; the player's "s9_pe" only without a record); each pot result
// flies an icon from every reel's first bonus tile to the bar's "Thumb" and, 1.5 s later, sets
// the bar to the result's percent (TotalPayout); the game ends 0.5 s after. A full bar pays
// through the pick of three, which empties it.
#include <cstdint>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "minigames/witch/WitchWindow.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UIProgressBar.h"

namespace Zeph::MiniGame {

class WitchPrizePotGame : public MiniGame {
  public:
    static constexpr double kFlightWait = 1.5;
    static constexpr std::int32_t kFullPercent = 100;

    // Layout fields.
    UI::UIProgressBar* _progressBarUISlider = nullptr;
    const Engine::GameObject* _fxObject = nullptr;

    std::vector<Engine::GameObject*> _itemGOs;
    std::int32_t nPrizePot = 0;
    float during = 0.5f;
    Engine::GameObject* _fxCameraTran = nullptr;
    Engine::GameObject* _renderCameraTran = nullptr;
    Engine::GameObject* _mainCameraTran = nullptr;
    Engine::GameObject* _projectRectTran = nullptr;

    void Awake() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    Engine::Routine FlyIcon(Engine::GameObject* icon, bool last);
    void EndAnimCallback();

  private:
    Engine::Routine ExitAfter(double seconds);
};

}  // namespace Zeph::MiniGame
