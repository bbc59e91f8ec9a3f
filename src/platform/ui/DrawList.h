#pragma once
// What the UI would draw this frame, in drawing order: by panel depth, then by widget depth
// within a panel, ties in tree order. Widgets of inactive objects, disabled widgets, widgets
// with nothing to draw and those wholly outside their panels' clip regions are left out. The
// headless backend stops here; tests read the list to check a screen without a window.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UIWidget.h"

namespace UI {

struct DrawItem {
    std::string path;  // the object's path from its root
    DrawKind kind = DrawKind::None;
    std::string name;  // sprite name, label text (markup removed) or texture path
    Rect rect;         // world bounding box
    Color color;       // with the final alpha
    float fillAmount = 1;
    int panelDepth = 0;
    int depth = 0;
    bool clipped = false;              // cut by a panel's clip region
    Rect clip;                         // that region (world), when clipped
    const UIWidget* widget = nullptr;  // valid until objects are destroyed (end of frame)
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
