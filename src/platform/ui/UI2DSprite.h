#pragma once
// A widget showing a single picture (not from an atlas) with an optional material; the spin
// button greys itself by taking the material away.
#include <string>

#include "platform/ui/UIWidget.h"

namespace UI {

class UI2DSprite : public UIWidget {
  public:
    std::string sprite2D;  // picture name
    std::string material;  // empty: the plain look

    DrawKind drawKind() const override { return DrawKind::Sprite2D; }
    std::string drawName() const override { return sprite2D; }
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    void DescribeCommand(Render::Command& command, Render::Collector& out) const override;
};
REGISTER_COMPONENT(UI2DSprite);

}  // namespace UI
