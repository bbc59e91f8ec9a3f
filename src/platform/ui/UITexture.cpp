/*
 * Fills in draw commands for two widgets, UITexture and UI2DSprite, each of which gives its
 * picture by name. Bytes passed to SetTexture() are first registered with the current render
 * context under that name, so a later draw needs only the name.
 */
#include "platform/ui/UITexture.h"

#include "platform/render/RenderContext.h"
#include "platform/render/RuntimePictures.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UI2DSprite.h"

namespace UI {

void UITexture::SetTexture(std::string name, std::shared_ptr<const std::string> bytes) {
    // Downloaded bytes are drawn under the name given them.
    if (bytes) Render::AddRuntimePicture(Render::RenderContext::Current().pictures, name, *bytes);
    // Name and bytes are moved only after the registration above, which still reads both. A call
    // without bytes clears those kept from an earlier one.
    mainTexture = std::move(name);
    bytes_ = std::move(bytes);
}

void UITexture::DescribeCommand(Render::Command& c, Render::Collector&) const {
    c.picture = mainTexture;
}

void UI2DSprite::DescribeCommand(Render::Command& c, Render::Collector& out) const {
    c.picture = sprite2D;
    if (!material.empty()) {
        // A material that does not load leaves c.material unchanged. The command gets a bare
        // pointer, so the material must stay alive elsewhere until the command has been used.
        if (const auto m = out.context().materials.Load(material)) c.material = m.get();
    }
}

const Engine::FieldTable& UITexture::Fields() {
    // Only the name is a field; the run-time bytes are not part of the table.
    static const auto table = Engine::FieldTable::Make<UITexture>(
        {Engine::Member("mainTexture", &UITexture::mainTexture, Engine::FieldType::Picture)},
        &UIWidget::Fields());
    return table;
}

const Engine::FieldTable& UI2DSprite::Fields() {
    static const auto table = Engine::FieldTable::Make<UI2DSprite>(
        {Engine::Member("sprite2D", &UI2DSprite::sprite2D, Engine::FieldType::Picture),
         Engine::Member("material", &UI2DSprite::material, Engine::FieldType::Material)},
        &UIWidget::Fields());
    return table;
}

}  // namespace UI
