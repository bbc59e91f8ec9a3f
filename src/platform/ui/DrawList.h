#pragma once
// What the UI would draw this frame, in drawing order: a view over the render list (see
// platform/render/RenderList.h) keeping the widgets' and sprite renderers' commands. Order:
// camera, sorting layer, order, panel depth, widget depth within a panel, ties in tree order.
// Widgets of inactive objects, disabled widgets, widgets with nothing to draw and those wholly
// outside their panels' clip regions are left out. Tests read the list to check a screen
// without a window.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Command.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UIWidget.h"

namespace UI {

struct DrawItem {
    std::string path;                // the object's path from its root
    DrawKind kind = DrawKind::None;  // Renderer for a sprite renderer
    std::string name;                // sprite or picture name, label text (markup removed) or texture path
    Rect rect;                       // world bounding box
    Color color;                     // with the final alpha
    float fillAmount = 1;
    int sortingLayer = 0;  // index (Render::SortingLayers)
    int sortingOrder = 0;
    int panelDepth = 0;
    int depth = 0;
    bool clipped = false;                       // cut by a panel's clip region
    Rect clip;                                  // that region (world), when clipped
    const UIWidget* widget = nullptr;           // valid until objects are destroyed (end of frame)
    const Engine::Component* source = nullptr;  // the widget or sprite renderer
};

class DrawList {
  public:
    // Walks every root of the scene. With `includeInvisible`, widgets whose final alpha is 0
    // are listed too.
    static std::vector<DrawItem> Build(bool includeInvisible = false);

    // The first item drawn for the object at `path`, or null.
    static const DrawItem* Find(const std::vector<DrawItem>& items, std::string_view path);
};

}  // namespace UI
