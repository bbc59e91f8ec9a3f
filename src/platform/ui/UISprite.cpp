#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Settings.h"

namespace UI {

void UISprite::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fill_ = std::clamp(amount, 0.f, 1.f);
}

void UISprite::Configure(const nlohmann::json& s) {
    UIWidget::Configure(s);
    Settings::Read(s, "atlas", atlas);
    Settings::Read(s, "spriteName", spriteName);
    static constexpr std::string_view kTypes[] = {"Simple", "Sliced", "Tiled", "Filled", "Advanced"};
    Settings::ReadEnum(s, "type", type, kTypes);
    static constexpr std::string_view kDirections[] = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                                       "Radial360"};
    Settings::ReadEnum(s, "fillDirection", fillDirection, kDirections);
    Settings::Read(s, "invert", invert);
    float fill = fill_;
    Settings::Read(s, "fillAmount", fill);
    SetFillAmount(fill);
}

}  // namespace UI
