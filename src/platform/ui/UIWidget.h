#pragma once
// The base of everything the UI draws: a rectangle of `width` x `height` UI units placed on its
// object by `pivot`, a drawing `depth` within its panel, and a colour whose alpha multiplies
// with every widget and panel above it (so fading a container fades its contents).
//
// A plain UIWidget draws nothing; it is the container that fades, and the hit area of
// objects that carry a button or listener. `raycastTarget` makes it receive the pointer.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace UI {

class UIPanel;

enum class DrawKind { None, Sprite, Sprite2D, Texture, Label, Renderer };

// One edge of a widget tied to a target: the edge sits at `relative` of the way across the
// target's rectangle (0 its left or bottom edge, 1 its right or top edge) plus `absolute` units.
struct AnchorPoint {
    Engine::ObjectRef target;  // none: the edge is free
    float relative = 0;
    float absolute = 0;
};

class UIWidget : public Engine::Component, public Render::Renderer {
  public:
    int width = 100;
    int height = 100;
    Pivot pivot = Pivot::Center;
    int depth = 0;
    Color color = Color::White();
    bool raycastTarget = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // This widget's alpha times that of every widget and panel on its object and above it.
    float finalAlpha() const;
    // The rectangle in the object's own space, and its bounding box in world space.
    Rect localRect() const;
    Rect worldRect() const;
    // The nearest panel on this object or above it (null when none).
    UIPanel* panel() const;

    // Anchored edges; UpdateAnchors moves and sizes the widget to them (also when it starts).
    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    // Ties all four edges to `target` (relative 0, 0, 1, 1) with these offsets.
    void SetAnchor(Engine::GameObject* target, float left, float bottom, float right, float top);
    void UpdateAnchors();
    bool isAnchored() const;
    // The rectangle an anchor measures against: the target's widget, a clipping panel's region,
    // else the screen of the UI root (a root, a camera or any plain object).
    static Rect AnchorRect(const Engine::GameObject& target);

    void Start() override;

    // What the drawing backend draws for this widget, and the name it shows in a draw list
    // (sprite name, text, texture path).
    virtual DrawKind drawKind() const { return DrawKind::None; }
    virtual std::string drawName() const { return {}; }

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

    // The render walk: a widget with something to draw adds one command (culled when its final
    // alpha is 0 or it lies wholly outside its clip region); the first widget of an object fades
    // everything below it.
    void Collect(Render::Collector& out) const override;
    void ScopeChildren(Render::Collector& out) const override;

  protected:
    // Fills in what this kind of widget draws (kind, picture, fill, text); colour, transform,
    // rect, clip and sort key are already set.
    virtual void DescribeCommand(Render::Command& /*command*/, Render::Collector& /*out*/) const {}
};
REGISTER_COMPONENT(UIWidget);

// Bits of Render::Scope::objectFlags the UI uses to apply an object's first panel and first
// widget only.
inline constexpr unsigned kScopePanelSet = 1u << 0;
inline constexpr unsigned kScopeWidgetFadeSet = 1u << 1;

// The widget on the object, its panel's alpha otherwise: what fades take as "the object's
// alpha". Null when the object has neither.
float* AlphaOf(Engine::GameObject& object);

}  // namespace UI
