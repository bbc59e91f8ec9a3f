#pragma once
// The immediate-mode GUI of the developer screens: buttons and labels at fixed rectangles,
// redeclared by their screens in every GUI pass (their Update), drawn through the render list
// and pressed through the UI camera's pointer path.
//
//   void MyTest::Update() {
//       Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
//       if (gui && gui->Button({50, 100, 200, 50}, "Send VERIFY_REQ Msg")) SendVerify();
//       gui->Label({50, 400, 400, 30}, status);
//   }
//
// Rectangles are x, y, width, height in GUI units from the top-left corner of the GUI's own
// widget rectangle (placed in the scene to cover the design screen, e.g. 1136 x 640), so a
// control keeps its place whatever the window size. The GUI widget is a raycast target: a press
// and release inside one control's rectangle is a click, answered by that control's next
// Button call. Controls are drawn above the screen's widgets, in the order they were declared.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Rect.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIWidget.h"

namespace Debug {

// x, y (top-left, y down), width, height, in GUI units.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

enum class ControlKind { Button, Label };

struct Control {
    ControlKind kind = ControlKind::Button;
    GuiRect rect;
    std::string text;
};

class DebugGui : public UI::UIWidget, public UI::PointerHandler {
  public:
    int fontSize = 18;

    // The GUI on this object or above it, else the first live one; null when there is none.
    static DebugGui* For(const Engine::GameObject& object);
    static DebugGui* Current();

    // Declares a button for this frame; true once for a click that went down and up inside it.
    bool Button(const GuiRect& rect, const std::string& caption);
    // Declares a label for this frame (text wraps in the rectangle's width).
    void Label(const GuiRect& rect, const std::string& text);

    // The controls declared in the current frame, in order.
    const std::vector<Control>& Controls() const;
    // The centre of a rectangle in world coordinates, where a pointer press hits it.
    Engine::Vector2 WorldCenter(const GuiRect& rect) const;
    // The rectangle in the object's local space (y up), as it is drawn.
    Render::Rect LocalRect(const GuiRect& rect) const;

    // UI::PointerHandler
    void OnPress(bool pressed) override;
    void OnClick() override;

    void Awake() override;
    void OnDestroy() override;
    void Collect(Render::Collector& out) const override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    // The GUI point (top-left, y down) of a world point.
    std::pair<float, float> GuiPoint(Engine::Vector2 world) const;
    void BeginFrameIfNew();

    std::int64_t _frame = -1;
    std::vector<Control> _controls;
    // Where the pointer went down, and a click waiting for the button it landed on.
    std::optional<std::pair<float, float>> _pressAt;
    std::optional<std::pair<float, float>> _clickDown;
    std::optional<std::pair<float, float>> _clickAt;
    std::int64_t _clickFrame = -1;
};

}  // namespace Debug
