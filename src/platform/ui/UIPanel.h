#pragma once
// A panel groups the widgets below it: they draw after every panel of lower depth, fade with
// the panel's alpha, and are cut to its clip region when it clips. Widgets with no panel above
// them belong to an implicit panel of depth 0.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Geometry.h"

namespace UI {

enum class Clipping { None, SoftClip, ConstrainButDontClip, TextureMask };

class UIPanel : public Engine::Component, public Render::Renderer {
  public:
    float alpha = 1;
    int depth = 0;
    Clipping clipping = Clipping::None;
    // The clip region in the panel's space: centre and size.
    Engine::Vector3 baseClipRegionCenter{};
    Engine::Vector2 baseClipRegionSize{100, 100};
    // Added to the region's centre; a scroll view moves the panel and shifts this back so the
    // region stays where it is on screen.
    Engine::Vector2 clipOffset{};
    // Where the panel's widgets sort among other renderers (sprite renderers, lines, effects).
    // A panel inside another draws on the enclosing panel's layer and order, so a raised screen
    // stays raised with every panel of its own, unless it sets `overrideSorting`; the outermost
    // panel always uses its own.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    // A dialog's panel: while it is active, nothing drawn under it takes the pointer; only its
    // own widgets and what draws over it do.
    bool modal = false;

    bool clips() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // The panel's alpha times that of every widget and panel above it.
    float finalAlpha() const;
    // The clip region in the panel's space (offset applied) and in world space.
    Rect localClipRect() const;
    Rect worldClipRect() const;
    // False when the point is outside the clip region of this panel or one above it.
    bool IsVisible(Engine::Vector2 worldPoint) const;
    UIPanel* parentPanel() const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    // The render walk: widgets below take this panel's depth, its layer and order (see above),
    // its fade and its clip region (within every clip region above).
    void EnterScope(Render::Collector& out) const override;
};
REGISTER_COMPONENT(UIPanel);

}  // namespace UI
