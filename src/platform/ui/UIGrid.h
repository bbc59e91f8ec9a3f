#pragma once
// Lays its children out in cells: along x (Horizontal) or down y (Vertical), wrapping after
// `maxPerLine` cells (0: one line). Repositions when it starts and whenever asked.
#include <functional>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace UI {

enum class Arrangement { Horizontal, Vertical };
enum class GridSorting { None, Alphabetic };

class UIGrid : public Engine::Component {
  public:
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    GridSorting sorting = GridSorting::None;
    bool repositionNow = false;  // set to reposition on the next frame
    std::function<void()> onReposition;

    // The children laid out, in order.
    std::vector<Engine::GameObject*> GetChildList() const;
    void Reposition();

    void Start() override;
    void Update() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
};
REGISTER_COMPONENT(UIGrid);

}  // namespace UI
