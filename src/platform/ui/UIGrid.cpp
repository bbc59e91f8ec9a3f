/*
 * Places child objects in rows or columns by writing their local positions. GetChildList picks and
 * orders the children, and Reposition walks that list with a cell counter and a line counter, then
 * runs the callback. Start does this once; later changes to children or settings show only after a
 * Reposition call or once repositionNow is set for Update.
 */
#include "platform/ui/UIGrid.h"

#include <algorithm>

#include "platform/ui/Settings.h"

namespace UI {

std::vector<Engine::GameObject*> UIGrid::GetChildList() const {
    std::vector<Engine::GameObject*> out;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        auto* c = gameObject()->GetChild(i);
        // Skipped children take no cell, so the ones after them close the gap.
        if (c->IsDestroying() || (hideInactive && !c->activeSelf())) continue;
        out.push_back(c);
    }
    if (sorting == GridSorting::Alphabetic) {
        // Names compare character by character, so "Item10" comes before "Item2"; equal names keep
        // their child order.
        std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
    }
    return out;
}

void UIGrid::Reposition() {
    // Cleared before the work, so a callback that sets it again gets another pass on the next
    // Update.
    repositionNow = false;
    const auto children = GetChildList();
    int x = 0;
    int y = 0;
    for (auto* c : children) {
        const float z = c->transform().localPosition().z;
        // Lines grow downwards, hence the minus on y. With 200 by 200 cells and maxPerLine 3, the
        // fourth child has x 0 and y 1: (0, -200) when Horizontal, (200, 0) when Vertical.
        const Engine::Vector3 p = arrangement == Arrangement::Horizontal
                                      ? Engine::Vector3{cellWidth * x, -cellHeight * y, z}
                                      : Engine::Vector3{cellWidth * y, -cellHeight * x, z};
        c->transform().SetLocalPosition(p);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (auto callback = onReposition) callback();
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

const Engine::FieldTable& UIGrid::Fields() {
    static const auto table = Engine::FieldTable::Make<UIGrid>({
        Engine::EnumMember("arrangement", &UIGrid::arrangement, {"Horizontal", "Vertical"}),
        Engine::EnumMember("sorting", &UIGrid::sorting, {"None", "Alphabetic"}),
        Engine::Member("cellWidth", &UIGrid::cellWidth),
        Engine::Member("cellHeight", &UIGrid::cellHeight),
        Engine::Member("maxPerLine", &UIGrid::maxPerLine),
        Engine::Member("hideInactive", &UIGrid::hideInactive),
    });
    return table;
}

}  // namespace UI
