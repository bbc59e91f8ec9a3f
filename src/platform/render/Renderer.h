#pragma once
// The side of a component that the render walk sees. A component that draws, or that changes
// how what lies below it is drawn (a panel's clip and fade, a camera), also derives from
// Render::Renderer:
//
//   class SpriteRenderer : public Engine::Component, public Render::Renderer {
//       void Collect(Render::Collector& out) const override { Command& c = out.Add(*this); ... }
//   };
//
// For each active object, in tree order, the walk calls EnterScope on its enabled renderers
// (they may narrow the scope this object and its children draw with), then Collect on them,
// then ScopeChildren on all of them (what only the children inherit).
#include <string>

#include "platform/render/Command.h"
#include "platform/render/Rect.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Render {

class TextMetrics;
class RenderList;
struct RenderContext;

// What an object inherits from above it.
struct Scope {
    float alpha = 1;  // fades of panels and widgets above
    bool clipped = false;
    Rect clip;  // world: the intersection of every clip region above
    int camera = 0;
    int layer = 0;  // the sorting layer and order widgets draw on (their panel's)
    int order = 0;
    int panelDepth = 0;  // widgets: their panel's depth and discovery order
    int panelOrder = 0;
    const Engine::Component* panel = nullptr;  // the panel widgets belong to (null: none)
    unsigned objectFlags = 0;  // reset for each object; renderers of one object coordinate here
};

class Collector {
  public:
    Collector(RenderList& list, RenderContext& context, bool includeInvisible)
        : list_(list), context_(context), includeInvisible_(includeInvisible) {}

    // A new command for `source`, with the path, source, clip and camera of the current scope.
    Command& Add(const Engine::Component& source);
    const Scope& scope() const { return scope_; }
    Scope& scope() { return scope_; }
    const std::string& path() const { return path_; }
    RenderContext& context() const { return context_; }
    TextMetrics& metrics() const;
    // Whether commands with a final alpha of 0 are kept (tests and tools ask for them).
    bool includeInvisible() const { return includeInvisible_; }
    // The next panel discovery number (1, 2, ...).
    int NextPanelOrder() { return ++panels_; }

  private:
    friend void Collect(RenderList&, RenderContext&, bool);
    friend struct Walker;
    RenderList& list_;
    RenderContext& context_;
    bool includeInvisible_;
    Scope scope_;
    std::string path_;
    int panels_ = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void EnterScope(Collector& /*out*/) const {}
    virtual void Collect(Collector& /*out*/) const {}
    virtual void ScopeChildren(Collector& /*out*/) const {}
};

}  // namespace Render
