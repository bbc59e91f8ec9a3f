#pragma once
// The bonus-icon game of the Revez Izozi machine: every bonus tile in view is covered by an icon;
// one after another the icons turn over, show ListData[k] x BonusPayout and vanish, leaving a
// wild on the reel, while the win label adds the values up. On exit every bonus cell of the
// spin's matrix holds a plain wild, so the win lines drawn next see the wilds.
//
// A result whose ListData does not give one value per bonus tile in view is not played.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class LuckyVegasBonusMiniGame : public MiniGame {
  public:
    static constexpr std::int32_t kBonusType = 10;  // tile type of the bonus symbol
    static constexpr std::int32_t kWildType = 11;
    static constexpr const char* kTurnClip = "bonusRotaeX180";
    static constexpr const char* kGoldPath = "Vfx/gold";
    static constexpr double kFinishDelay = 1.0;
    static constexpr float kCountSeconds = 3.0f;

    // Layout fields.
    Engine::GameObject* bonusPrefeb = nullptr;    // the icon: turn clip, 2D sprite, hidden "label"
    Engine::GameObject* bonusMiniGame = nullptr;  // parent of the icons
    std::string spr2;                             // the picture of a turned icon
    UI::UILabel* winLabel = nullptr;
    float fadeDuring = 0.5f;
    float fadeOutTime = 0.2f;

    // State of the result being played.
    std::vector<Engine::GameObject*> icons;  // in scan order
    std::vector<Engine::ObjectRef> tiles;    // the reel tiles under them, same order
    std::int32_t wildCount = 0;
    std::int32_t finishNum = 0;
    std::int32_t labelIndex = 0;
    std::int64_t winTokens = 0;  // wide: values times the bet must not wrap
    std::shared_ptr<const Engine::Resource> gold;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    // Reached from the icon's animation events (middle, end).
    void SetBonusLabelCallback(Engine::GameObject* icon);
    void BonusAnimEndCallback(Engine::GameObject* icon);

  private:
    // The bonus tiles in view with their positions, in scan order.
    struct Found {
        Engine::GameObject* tile;
        std::int32_t reel, position;
    };
    std::vector<Found> ScanBonusTiles() const;
    void GetMiniGameIconItemPos(const std::vector<Found>& found);
    void PalyRotationAnim(Engine::GameObject* icon);
    void TweenWin(std::int64_t value);
    void ReplaceBonusIconWithWild();
    std::int32_t ValueAt(std::int32_t index) const;
    Engine::Routine Finish();
};

}  // namespace Zeph::MiniGame
