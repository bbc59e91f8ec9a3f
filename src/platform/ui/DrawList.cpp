/*
 * Turns the collected render commands into flat items that can be looked up by object path. Build
 * copies what it needs from each command and, for widgets, asks the widget itself for kind, name
 * and rectangle; order is kept from the render list.
 */
#include "platform/ui/DrawList.h"

#include "platform/render/Collect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UISprite.h"

namespace UI {

std::vector<DrawItem> DrawList::Build(bool includeInvisible) {
    Render::RenderList list;
    Render::Collect(list, includeInvisible);
    std::vector<DrawItem> out;
    out.reserve(list.size());
    for (const Render::Command& c : list) {
        DrawItem item;
        const auto* widget = dynamic_cast<const UIWidget*>(c.source);
        if (widget) {
            item.kind = widget->drawKind();
            item.name = widget->drawName();
            item.rect = widget->worldRect();
        } else if (dynamic_cast<const Render::SpriteRenderer*>(c.source)) {
            item.kind = DrawKind::Renderer;
            item.name = c.picture;
            item.rect = c.bounds();
        } else {
            // Commands from any other source are skipped, so the result can be shorter than the
            // render list.
            continue;
        }
        item.path = c.path;
        item.color = c.color;
        item.fillAmount = c.fill.amount;
        // The cast gives null for a null widget, so sprite renderers keep the command's fill
        // amount.
        if (const auto* sprite = dynamic_cast<const UISprite*>(widget))
            item.fillAmount = sprite->fillAmount();
        item.sortingLayer = c.key.layer;
        item.sortingOrder = c.key.order;
        item.panelDepth = c.key.panelDepth;
        item.depth = c.key.depth;
        item.clipped = c.clipped;
        item.clip = c.clip;
        item.widget = widget;
        item.source = c.source;
        out.push_back(std::move(item));
    }
    return out;
}

// The pointer refers into `items`, so the vector must outlive it unchanged.
const DrawItem* DrawList::Find(const std::vector<DrawItem>& items, std::string_view path) {
    for (const auto& item : items) {
        if (item.path == path) return &item;
    }
    return nullptr;
}

}  // namespace UI
