#pragma once
// A sprite from an atlas, by name. A filled sprite shows `fillAmount` of itself (0..1), which is
// how progress bars and count-down rings are drawn.
#include <string>

#include "platform/ui/UIWidget.h"

namespace UI {

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class UISprite : public UIWidget {
  public:
    std::string atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invert = false;

    float fillAmount() const { return fill_; }
    // Kept between 0 and 1.
    void SetFillAmount(float amount);

    DrawKind drawKind() const override { return DrawKind::Sprite; }
    std::string drawName() const override { return spriteName; }
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    void DescribeCommand(Render::Command& command, Render::Collector& out) const override;

  private:
    float fill_ = 1;
};
REGISTER_COMPONENT(UISprite);

}  // namespace UI
