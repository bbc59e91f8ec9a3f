/*
 * Walks the scene's objects depth-first and lets their renderers append draw commands to one list,
 * sorted at the end. The current path and scope live in the Collector, and each visit puts them
 * back on leaving, so siblings start from the same state.
 */
#include "platform/render/Collect.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Render {

Command& Collector::Add(const Engine::Component& source) {
    Command& c = list_.Append();
    c.path = path_;
    c.source = &source;
    c.clipped = scope_.clipped;
    c.clip = scope_.clip;
    c.key.camera = scope_.camera;
    return c;
}

TextMetrics& Collector::metrics() const {
    return *context_.metrics;
}

struct Walker {
    Collector& out;
    std::vector<std::pair<const Engine::Component*, const Renderer*>> renderers;  // reused per object
    // Whether a component class is a renderer, and where its Renderer part lies: a cross cast
    // per component is the dearest part of a walk, and a class's layout never changes.
    struct Kind {
        const std::type_info* type;
        std::ptrdiff_t offset;  // of the Renderer part from the Component part; kNone: no renderer
    };
    // Not 0, because a Renderer part may really lie at offset 0.
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    std::vector<Kind> kinds;

    const Renderer* AsRenderer(const Engine::Component& c) {
        // This is the dynamic type, so objects of one class share a single entry and the cast runs
        // once per class.
        const std::type_info* type = &typeid(c);
        for (const Kind& k : kinds) {
            if (k.type == type) {
                if (k.offset == kNone) return nullptr;
                return reinterpret_cast<const Renderer*>(reinterpret_cast<const char*>(&c) + k.offset);
            }
        }
        const auto* r = dynamic_cast<const Renderer*>(&c);
        kinds.push_back(
            {type, r ? reinterpret_cast<const char*>(r) - reinterpret_cast<const char*>(&c) : kNone});
        return r;
    }

    void Walk(const Engine::GameObject& o) {
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        const std::size_t pathLength = out.path_.size();
        if (!out.path_.empty()) out.path_ += '/';
        out.path_ += o.name();
        const Scope saved = out.scope_;
        out.scope_.objectFlags = 0;

        // Every EnterScope runs before the first Collect, so a scope set by a later component also
        // holds for an earlier one's commands.
        const std::size_t first = renderers.size();
        for (const auto& c : o.components()) {
            if (const auto* r = AsRenderer(*c)) {
                renderers.emplace_back(c.get(), r);
                if (c->enabled()) r->EnterScope(out);
            }
        }
        const std::size_t last = renderers.size();
        for (std::size_t i = first; i < last; ++i) {
            if (renderers[i].first->enabled()) renderers[i].second->Collect(out);
        }
        // Unlike the two passes above, this one includes disabled renderers.
        for (std::size_t i = first; i < last; ++i)
            renderers[i].second->ScopeChildren(out);
        // Emptied before the children are walked, so they reuse the buffer and it does not grow
        // with depth.
        renderers.resize(first);

        for (int i = 0; i < o.childCount(); ++i)
            Walk(*o.GetChild(i));
        out.scope_ = saved;
        // Cuts off what this object added: "Root/A" goes back to "Root" before the next sibling
        // appends its name.
        out.path_.resize(pathLength);
    }
};

void Collect(RenderList& list, RenderContext& context, bool includeInvisible) {
    list.Clear();
    Collector out(list, context, includeInvisible);
    Walker walker{out, {}, {}};
    for (const auto* root : Engine::GameObject::Roots())
        walker.Walk(*root);
    list.Sort();
}

}  // namespace Render
