/*
 * Turns a sprite's settings into a draw command. The sprite name is set for each type, sliced
 * sprites become nine-slice commands, and filled ones also carry method, amount and direction. The
 * fill amount comes in through SetFillAmount(), from code and from the field table alike, so both
 * get the same checks.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Settings.h"

namespace UI {

void UISprite::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so the old amount is kept instead.
    if (std::isnan(amount)) return;
    fill_ = std::clamp(amount, 0.f, 1.f);
}

void UISprite::DescribeCommand(Render::Command& c, Render::Collector&) const {
    c.picture = spriteName;
    if (type == SpriteType::Sliced) c.kind = Render::CommandKind::NineSlice;
    // Simple, tiled and advanced sprites leave here with the command's kind as it was passed in.
    if (type != SpriteType::Filled) return;
    // Indexed by the value of FillDirection, so the entries must stay in the order of that enum.
    static constexpr Render::FillMethod kMethods[] = {
        Render::FillMethod::Horizontal, Render::FillMethod::Vertical, Render::FillMethod::Radial90,
        Render::FillMethod::Radial180, Render::FillMethod::Radial360};
    c.fill = {kMethods[static_cast<int>(fillDirection)], fill_, invert};
    // Horizontal and vertical fills keep the command's kind and differ only in c.fill; the three
    // radial ones need their own kind.
    if (fillDirection != FillDirection::Horizontal && fillDirection != FillDirection::Vertical)
        c.kind = Render::CommandKind::RadialFill;
}

const Engine::FieldTable& UISprite::Fields() {
    static const auto table = Engine::FieldTable::Make<UISprite>(
        {
            Engine::Member("atlas", &UISprite::atlas),
            Engine::Member("spriteName", &UISprite::spriteName, Engine::FieldType::Picture),
            Engine::EnumMember("type", &UISprite::type, {"Simple", "Sliced", "Tiled", "Filled", "Advanced"}),
            Engine::EnumMember("fillDirection", &UISprite::fillDirection,
                               {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}),
            Engine::Member("invert", &UISprite::invert),
            Engine::Property<UISprite, float>(
                "fillAmount", [](const UISprite& s) { return s.fillAmount(); },
                [](UISprite& s, float v) { s.SetFillAmount(v); }),
        },
        &UIWidget::Fields());
    return table;
}

}  // namespace UI
