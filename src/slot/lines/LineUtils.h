#pragma once
// The glue between pay lines and the line layer: one line created under a parent with the
// house width rule, and the end caps registered once per name.
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/lines/PolyLine.h"
#include "platform/render/Material.h"

namespace Zeph::Slot {

class LineUtils {
  public:
    // Sorting and object layer every pay line is drawn on.
    static constexpr const char* kSortingLayer = "Default";
    static constexpr int kSortingOrder = 1;
    static constexpr int kLayer = 1;

    // A welded line through localPoints under parent; width is in thousandths of the screen
    // height (20 is 2 %), divided by the parent's world x scale. endCap "" draws no caps.
    static Lines::PolyLine* CreateChildLine(Engine::GameObject* parent,
                                            const std::vector<Engine::Vector3>& localPoints, float width,
                                            Engine::Color color, Render::MaterialPtr material,
                                            const std::string& endCap);
    // Registers a mirrored cap named after the picture, once per name; false when it was not
    // registered (empty picture, or already registered).
    static bool SetupEndCap(const std::string& endCap, Render::MaterialPtr material);
    static void CleanupCaps();
    static const std::vector<std::string>& caps();
};

}  // namespace Zeph::Slot
