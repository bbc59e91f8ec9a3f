// One frame of a busy screen: 500 widgets in nested panels and 200 running tweens of the three
// kinds (toolkit, value and key-table), advanced by the engine frame, then the draw list built.
// The aim is under 0.5 ms per frame on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/tween/KeyTween.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Toolkit.h"

namespace {

constexpr int kPanels = 5;
constexpr int kRowsPerPanel = 10;
constexpr int kWidgetsPerRow = 10;  // 5 x 10 x 10 = 500 widgets
// A fixed step: tweens advance by the same game time per iteration, however long the frame really
// takes to compute.
constexpr double kFrame = 1.0 / 60;

std::string Name(const char* prefix, int i) {
    std::string name(prefix);
    name += std::to_string(i);
    return name;
}

// Builds the same screen for both benchmarks. The benchmark library may call a benchmark function
// several times while it settles the iteration count, so this starts from Reset rather than adding
// a second screen to the first.
void BuildScreen() {
    Engine::Reset();
    Engine::Application::SetScreenSize(1280, 720);
    auto* root = Engine::GameObject::Create("UI Root");
    root->AddComponent<UI::UIRoot>();
    int tweens = 0;
    for (int p = 0; p < kPanels; ++p) {
        auto* panelObject = Engine::GameObject::Create(Name("panel", p), root);
        auto* panel = panelObject->AddComponent<UI::UIPanel>();
        // Depth falls as panels are created (panel 0 gets 5, panel 4 gets 1), so creation order is
        // the reverse of depth order. Panels 1 and 3 clip softly, the others not at all.
        panel->depth = kPanels - p;
        panel->clipping = p % 2 ? UI::Clipping::SoftClip : UI::Clipping::None;
        panel->baseClipRegionSize = {900, 600};
        for (int r = 0; r < kRowsPerPanel; ++r) {
            auto* row = Engine::GameObject::Create(Name("row", r), panelObject);
            // Rows run from y = 300 down to -240 in steps of 60, which leaves 10 units between
            // widgets 50 high. The panels get no position of their own, so their grids coincide.
            row->transform().SetLocalPosition({0, 300.f - 60.f * r, 0});
            row->AddComponent<UI::UIWidget>();  // a container that fades the row
            for (int w = 0; w < kWidgetsPerRow; ++w) {
                auto* o = Engine::GameObject::Create(Name("w", w), row);
                o->transform().SetLocalPosition({-450.f + 100.f * w, 0, 0});
                UI::UIWidget* widget = nullptr;
                // Columns 0, 3, 6 and 9 are labels and the other six sprites: 200 labels and 300
                // sprites in all.
                if (w % 3 == 0) {
                    auto* label = o->AddComponent<UI::UILabel>();
                    std::string text = "[ffcc00]";
                    // Gives each label its own number: panel 2, row 3, column 6 shows 2036.
                    text += std::to_string(p * 1000 + r * 10 + w);
                    text += "[-] coins";
                    label->SetText(std::move(text));
                    widget = label;
                } else {
                    auto* sprite = o->AddComponent<UI::UISprite>();
                    sprite->spriteName = "tile";
                    widget = sprite;
                }
                widget->width = 90;
                widget->height = 50;
                widget->depth = w;
                // 200 tweens: every other widget of the first four panels.
                if (p < 4 && w % 2 == 0 && tweens < 200) {
                    // The count picks the kind, 50 of each. A row adds five, so the next row
                    // starts one kind further on and the kinds spread over the columns. All of
                    // them loop back and forth, to keep the load steady however many frames are
                    // timed.
                    switch (tweens % 4) {
                        case 0: {
                            auto* t = o->AddComponent<UI::TweenAlpha>();
                            t->from = 0.2f;
                            t->to = 1;
                            t->style = UI::TweenStyle::PingPong;
                            t->PlayForward();
                            break;
                        }
                        case 1:
                            Tween::Scale(o, 1.2f, 0.8f).SetLoops(-1, Tween::LoopType::Yoyo);
                            break;
                        case 2:
                            KeyTween::MoveTo(o, KeyTween::Hash("y", 10.0, "islocal", true, "time", 0.5,
                                                               "looptype", "pingPong"));
                            break;
                        default:
                            Tween::Path(o, {{0, 0, 0}, {20, 20, 0}, {40, 0, 0}}, 1.f)
                                .SetLoops(-1, Tween::LoopType::Yoyo);
                            break;
                    }
                    ++tweens;
                }
            }
        }
    }
    // Done before the timed loop, so that first-frame work stays out of the measurement.
    Engine::RunFrames(2, kFrame);  // wake everything up
}

void BM_ScreenFrame(benchmark::State& state) {
    BuildScreen();
    std::size_t drawn = 0;
    for (auto _ : state) {
        // The frame comes first, so the list is built from the state the tweens have just reached;
        // both are timed.
        Engine::Frame(kFrame);
        const auto items = UI::DrawList::Build();
        drawn = items.size();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["tweens"] = Tween::ActiveCount();
    Engine::Reset();
}
BENCHMARK(BM_ScreenFrame)->Unit(benchmark::kMicrosecond);

// No frame runs inside the loop, so each pass casts the same point against an unchanged screen and
// only the lookup is timed.
void BM_HitTest(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(UI::UICamera::Raycast({12, 34}));
    }
    Engine::Reset();
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
