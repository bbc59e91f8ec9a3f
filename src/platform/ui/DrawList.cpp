#include "platform/ui/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/ui/UISprite.h"
#include "platform/ui/detail/WidgetWalk.h"

namespace UI {

std::vector<DrawItem> DrawList::Build(bool includeInvisible) {
    struct Keyed {
        std::tuple<int, int, int, int> key;
        DrawItem item;
    };
    std::vector<Keyed> keyed;
    detail::WalkWidgets([&](const detail::WidgetVisit& v) {
        const DrawKind kind = v.widget.drawKind();
        if (kind == DrawKind::None) return;
        if (!includeInvisible && v.finalAlpha <= 0) return;
        const Rect rect = v.widget.worldRect();
        if (v.panel.clipped && !rect.Overlaps(v.panel.clip)) return;
        DrawItem item;
        item.path = v.path;
        item.kind = kind;
        item.name = v.widget.drawName();
        item.rect = rect;
        item.color = v.widget.color;
        item.color.a = v.finalAlpha;
        if (const auto* sprite = dynamic_cast<const UISprite*>(&v.widget))
            item.fillAmount = sprite->fillAmount();
        item.panelDepth = v.panel.depth;
        item.depth = v.widget.depth;
        item.clipped = v.panel.clipped;
        item.clip = v.panel.clip;
        item.widget = &v.widget;
        keyed.push_back({{v.panel.depth, v.panel.order, v.widget.depth, v.order}, std::move(item)});
    });
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<DrawItem> out;
    out.reserve(keyed.size());
    for (auto& k : keyed)
        out.push_back(std::move(k.item));
    return out;
}

const DrawItem* DrawList::Find(const std::vector<DrawItem>& items, std::string_view path) {
    for (const auto& item : items) {
        if (item.path == path) return &item;
    }
    return nullptr;
}

}  // namespace UI
