#pragma once
// A picture drawn in world space: by name (PictureRegistry), in a colour with alpha, through a
// material, on a sorting layer (by name) at an order within it. Its world size is the picture's
// pixels / pixelsPerUnit, placed by the picture's pivot, under the object's full transform.
// Sprite renderers are not widgets: panels do not fade them, but a clipping panel above them
// cuts them to its window (the reel window hides the tiles outside it).
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"

namespace Render {

class SpriteRenderer : public Engine::Component, public Renderer {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::string picture;  // "" draws nothing
    Engine::Color color = Engine::Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The material drawn with: the shared one loaded by path, or one of its own; null is the
    // default material.
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    // Loads by resource path ("Materials/whiteShaderMat"); false (material unchanged) when it
    // does not load.
    bool SetMaterialPath(std::string_view path);
    const std::string& materialPath() const { return material_path_; }

    int sortingLayerIndex() const;
    // The drawn box in the object's space, and its world bounding box (empty box at the object
    // when the picture is unknown).
    Rect localBounds() const;
    Rect localBounds(const RenderContext& context) const;
    Rect bounds() const;

    void Collect(Collector& out) const override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    MaterialPtr material_;
    std::string material_path_;
};
REGISTER_COMPONENT(SpriteRenderer);

// The sprite renderers of the object, and with `children` those of every object below it too
// (inactive ones included when asked).
std::vector<SpriteRenderer*> SpriteRenderersOf(const Engine::GameObject& object, bool children,
                                               bool includeInactive = false);

// Objects below a camera draw with its depth: lower depths draw first.
class Camera : public Engine::Component, public Renderer {
  public:
    int depth = 0;
    void EnterScope(Collector& out) const override { out.scope().camera = depth; }
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(Camera);

}  // namespace Render
