#pragma once
// One walk over the scene's active UI in tree order, carrying what the draw list and the hit
// test both need: the inherited alpha, the panel each widget belongs to and the clip region.
#include <functional>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace UI::detail {

struct PanelContext {
    const UIPanel* panel = nullptr;  // null: the implicit panel
    int depth = 0;
    int order = 0;  // discovery order of the panel, so equal depths keep tree order
    int layer = 0;  // the sorting layer and order its widgets draw on, as the render list has them
    int sortingOrder = 0;
    bool clipped = false;
    Rect clip;  // world, the intersection of every clipping panel above
    // The innermost modal panel at or above this one (null: none), for the hit test.
    const PanelContext* modal = nullptr;
    const PanelContext* parent = nullptr;  // the enclosing panel's context (null: the implicit one)
};

struct WidgetVisit {
    const UIWidget& widget;
    const PanelContext& panel;
    float finalAlpha;
    int order;                // tree order of the widget
    const std::string& path;  // the object's path from its root
};

void WalkWidgets(const std::function<void(const WidgetVisit&)>& visit);

}  // namespace UI::detail
