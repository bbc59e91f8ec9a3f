#pragma once
// The Zerirev machine's bonus games: red roses fill five boxes and start free play, blue roses
// fill a counter of nine that pays a prize, and a prize pot grows. Counts and amounts come from
// the server (the result and the player's machine data); the games credit nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"

namespace UI {
class UILabel;
}

namespace Zeph::MiniGame {

namespace Zerirev {
inline constexpr std::int32_t kRedRose = 18;
inline constexpr std::int32_t kBlueRose = 19;
inline constexpr std::int32_t kBlueMax = 9;
// The count persisted under `key` in the machine data held by the table protocol; 0 without one.
std::int64_t Persisted(const char* key);
// True when the spin shows symbol `id` in the machine's window (3, 4, 5, 4 and 3 tiles a reel).
bool InView(const IMachineScreen& screen, std::int32_t id);
void SetLabel(UI::UILabel* label, std::string& shown, std::string text);
std::vector<Engine::GameObject*> Boxes(Engine::GameObject* root);
}  // namespace Zerirev

class ZerirevRedRoseFly : public MiniGame {
  public:
    UI::UILabel* _redRoseLabel = nullptr;
    std::vector<Engine::GameObject*> _listStars;
    std::int32_t _nStart = 0;
    std::string redRoseText;

    void Awake() override;
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Flight(std::int32_t box);
};

class ZerirevFlyBlueRose : public MiniGame {
  public:
    UI::UILabel* _blueRoseLabel = nullptr;
    std::int64_t _nStart = 0;
    std::string blueRoseText;

    void Awake() override;
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Flight(std::int32_t count);
};

class ZerirevFreePlayGame : public MiniGame {
  public:
    Engine::GameObject* _fxCamera = nullptr;
    Engine::GameObject* _freeSpinObject = nullptr;
    Engine::GameObject* _bottom = nullptr;
    UI::UILabel* _redRoseLabel = nullptr;
    std::vector<Engine::GameObject*> _listStars;
    std::string redRoseText;

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine BoxesToSpinButton();
};

class ZerirevBonusPrizeGame : public MiniGame {
  public:
    double FxMiddleWaitTime = 1.0;
    double UILabelWaitTime = 2.0;
    UI::UILabel* _blueRoseLabel = nullptr;
    UI::UILabel* _tokenLabel = nullptr;
    std::string blueRoseText, tokenText, awardText;
    std::int32_t awardFrom = 0;  // the award label counts from half the award

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Award();
};

class ZerirevPrizePotGame : public MiniGame {
  public:
    UI::UILabel* _labelPrizePot = nullptr;
    std::int64_t lPrizePot = 0;
    std::int64_t _lData = 0;
    double during = 0.5;
    std::string potText;

    void Awake() override;
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Grow(std::int64_t pot);
};

}  // namespace Zeph::MiniGame
