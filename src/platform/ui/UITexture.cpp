#include "platform/ui/UITexture.h"

#include "platform/ui/Settings.h"
#include "platform/ui/UI2DSprite.h"

namespace UI {

void UITexture::SetTexture(std::string name, std::shared_ptr<const std::string> bytes) {
    mainTexture = std::move(name);
    bytes_ = std::move(bytes);
}

void UITexture::Configure(const nlohmann::json& s) {
    UIWidget::Configure(s);
    Settings::Read(s, "mainTexture", mainTexture);
}

void UI2DSprite::Configure(const nlohmann::json& s) {
    UIWidget::Configure(s);
    Settings::Read(s, "sprite2D", sprite2D);
    Settings::Read(s, "material", material);
}

}  // namespace UI
