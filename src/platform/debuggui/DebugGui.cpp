#include "platform/debuggui/DebugGui.h"

#include <algorithm>

#include "platform/engine/Context.h"
#include "platform/engine/Time.h"
#include "platform/render/Affine.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UICamera.h"

namespace Debug {

namespace {

// Every live GUI of this run, first made first: screens without a GUI above them use the first.
// Kept in the engine context, so a reset starts with none. Main thread only.
struct LiveGuis {
    std::vector<DebugGui*> list;
};
std::vector<DebugGui*>& Live() {
    return Engine::Context::Current().Service<LiveGuis>()->list;
}

constexpr Engine::Color kButtonFace{0.16f, 0.18f, 0.24f, 0.92f};
constexpr Engine::Color kButtonText{0.95f, 0.95f, 0.95f, 1};
constexpr Engine::Color kLabelText{1, 1, 0.75f, 1};

}  // namespace

DebugGui* DebugGui::For(const Engine::GameObject& object) {
    if (auto* own = const_cast<Engine::GameObject&>(object).GetComponentInParent<DebugGui>()) return own;
    return Current();
}

DebugGui* DebugGui::Current() {
    return Live().empty() ? nullptr : Live().front();
}

void DebugGui::Awake() {
    raycastTarget = true;
    Live().push_back(this);
}

void DebugGui::OnDestroy() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void DebugGui::BeginFrameIfNew() {
    const std::int64_t now = Engine::Time::frameCount();
    if (now == _frame) return;
    _frame = now;
    _controls.clear();
    // A click is answered by the GUI pass of the frame it came in, or of the next one when it
    // came after that frame's pass; after that it has missed every button.
    if (_clickAt && _clickFrame < now - 1) _clickAt.reset();
}

bool DebugGui::Button(const GuiRect& rect, const std::string& caption) {
    BeginFrameIfNew();
    _controls.push_back({ControlKind::Button, rect, caption});
    if (!_clickAt || !_clickDown) return false;
    const bool hit = rect.Contains(_clickAt->first, _clickAt->second) &&
                     rect.Contains(_clickDown->first, _clickDown->second);
    if (hit) _clickAt.reset();
    return hit;
}

void DebugGui::Label(const GuiRect& rect, const std::string& text) {
    BeginFrameIfNew();
    _controls.push_back({ControlKind::Label, rect, text});
}

const std::vector<Control>& DebugGui::Controls() const {
    static const std::vector<Control> none;
    return _frame == Engine::Time::frameCount() ? _controls : none;
}

Render::Rect DebugGui::LocalRect(const GuiRect& rect) const {
    const Render::Rect area = localRect();
    return {area.xMin + rect.x, area.yMax - rect.y - rect.height, area.xMin + rect.x + rect.width,
            area.yMax - rect.y};
}

Engine::Vector2 DebugGui::WorldCenter(const GuiRect& rect) const {
    const Engine::Vector2 c = LocalRect(rect).center();
    const auto world = transform().TransformPoint({c.x, c.y, 0});
    return {world.x, world.y};
}

std::pair<float, float> DebugGui::GuiPoint(Engine::Vector2 world) const {
    const auto local = transform().InverseTransformPoint({world.x, world.y, 0});
    const Render::Rect area = localRect();
    return {local.x - area.xMin, area.yMax - local.y};
}

void DebugGui::OnPress(bool pressed) {
    if (pressed) _pressAt = GuiPoint(UI::UICamera::lastPosition());
}

void DebugGui::OnClick() {
    if (!_pressAt) return;
    _clickDown = _pressAt;
    _clickAt = GuiPoint(UI::UICamera::lastPosition());
    _clickFrame = Engine::Time::frameCount();
    _pressAt.reset();
}

void DebugGui::Collect(Render::Collector& out) const {
    const auto& controls = Controls();
    if (controls.empty()) return;
    const Render::Scope& scope = out.scope();
    const auto transform2d = Render::Affine2D::Of(transform());
    int d = depth;
    const auto place = [&](Render::Command& c, const Render::Rect& box) {
        c.transform = transform2d;
        c.rect = box;
        c.key.layer = scope.layer;
        c.key.order = scope.order;
        c.key.panelDepth = scope.panelDepth;
        c.key.panelOrder = scope.panelOrder;
        c.key.depth = d++;
    };
    for (const Control& control : controls) {
        const Render::Rect box = LocalRect(control.rect);
        const bool button = control.kind == ControlKind::Button;
        if (button) {
            // A unit's inset keeps buttons that touch apart.
            Render::Command& face = out.Add(*this);
            place(face, {box.xMin + 1, box.yMin + 1, box.xMax - 1, box.yMax - 1});
            face.kind = Render::CommandKind::Quad;
            face.color = kButtonFace;
            face.color.a *= scope.alpha;
        }
        if (control.text.empty()) continue;
        const Engine::Color ink = button ? kButtonText : kLabelText;
        Render::TextStyle style;
        style.fontSize = fontSize;
        style.maxWidth = std::max(1.f, control.rect.width - (button ? 8.f : 0.f));
        style.alignment = button ? 0.5f : 0;
        const Render::LaidOutText laid = Render::LayoutText(out.metrics(), {{control.text, ink}}, style);
        Render::Command& text = out.Add(*this);
        place(text, box);
        text.kind = Render::CommandKind::Text;
        text.color = ink;
        text.color.a *= scope.alpha;
        text.text = laid.block;
        // Buttons centre their caption; labels start at their top-left corner.
        const float left = button ? box.xMin + 4 : box.xMin;
        const float top = button ? box.yMax - std::max(0.f, (box.height() - laid.height) / 2) : box.yMax;
        for (auto& line : text.text.lines) {
            line.x += left;
            line.top += top;
            for (auto& run : line.runs)
                run.color.a = text.color.a;
        }
    }
}

const Engine::FieldTable& DebugGui::Fields() {
    static const auto table = Engine::FieldTable::Make<DebugGui>(
        {Engine::Member("fontSize", &DebugGui::fontSize)}, &UI::UIWidget::Fields());
    return table;
}

}  // namespace Debug
