#pragma once
// A widget showing a whole texture: a built-in picture by resource path, or a picture whose
// bytes arrived at run time (a downloaded avatar).
#include <memory>
#include <string>

#include "platform/ui/UIWidget.h"

namespace UI {

class UITexture : public UIWidget {
  public:
    // The picture's name: its resource path, or a name the caller gives downloaded bytes.
    std::string mainTexture;

    // Downloaded picture bytes (as received; decoding is the drawing backend's business).
    const std::shared_ptr<const std::string>& textureBytes() const { return bytes_; }
    void SetTexture(std::string name, std::shared_ptr<const std::string> bytes = nullptr);
    bool hasTexture() const { return !mainTexture.empty() || bytes_; }

    DrawKind drawKind() const override { return DrawKind::Texture; }
    std::string drawName() const override { return mainTexture; }
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    void DescribeCommand(Render::Command& command, Render::Collector& out) const override;

  private:
    std::shared_ptr<const std::string> bytes_;
};
REGISTER_COMPONENT(UITexture);

}  // namespace UI
