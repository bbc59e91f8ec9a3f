#include "platform/render/RenderList.h"

#include <algorithm>

namespace Render {

Rect Command::bounds() const {
    if (kind == CommandKind::Mesh && !mesh.vertices.empty()) {
        const auto& p0 = mesh.vertices.front().position;
        Rect r{p0.x, p0.y, p0.x, p0.y};
        for (const auto& v : mesh.vertices)
            r = r.Union({v.position.x, v.position.y, v.position.x, v.position.y});
        return r;
    }
    return transform.Bounds(rect);
}

Command& RenderList::Append() {
    if (count_ == slots_.size()) {
        // Growing may move the slots: point the order at the new storage then.
        const Command* before = slots_.data();
        slots_.emplace_back();
        if (slots_.data() != before) {
            order_.clear();
            for (std::size_t i = 0; i < count_; ++i)
                order_.push_back(&slots_[i]);
        }
    } else {
        // Reuse the slot and the capacity of its strings and vectors.
        Command& c = slots_[count_];
        c.kind = CommandKind::Quad;
        c.transform = {};
        c.rect = {};
        c.color = Engine::Color::White();
        c.clipped = false;
        c.clip = {};
        c.picture.clear();
        c.material = nullptr;
        c.fill = {};
        c.text.font.clear();
        c.text.fontSize = 0;
        c.text.lineHeight = 0;
        c.text.lines.clear();
        c.mesh.vertices.clear();
        c.mesh.indices.clear();
        c.path.clear();
        c.key = {};
        c.source = nullptr;
    }
    Command& c = slots_[count_++];
    order_.push_back(&c);
    return c;
}

void RenderList::Clear() {
    count_ = 0;
    order_.clear();
}

void RenderList::Sort() {
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Command* a, const Command* b) { return a->key < b->key; });
}

const Command* RenderList::Find(std::string_view path) const {
    for (const Command* c : order_) {
        if (c->path == path) return c;
    }
    return nullptr;
}

std::vector<const Command*> RenderList::FindAll(std::string_view path) const {
    std::vector<const Command*> out;
    for (const Command* c : order_) {
        if (c->path == path) out.push_back(c);
    }
    return out;
}

}  // namespace Render
