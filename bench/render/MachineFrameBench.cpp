// A machine screen mid-spin drawn offscreen at 1136 x 640 with SDL's software renderer: the
// background and frame, 30 symbol tiles from the s3 atlas sliding in a clipped reel window, 20
// coins flying and turning, and the labels of a machine screen with changing numbers. The aims
// are under 8 ms per frame on one core, and under 2 ms for the engine frame and draw list alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/Toolkit.h"

namespace {

constexpr int kReels = 5;
constexpr int kRows = 6;  // 5 x 6 = 30 tiles, three shown and three sliding in per reel
constexpr int kCoins = 20;
// The distance between tiles, not their size: the sprites are 140 wide and high, which leaves a
// gap of 10.
constexpr float kTile = 150;
constexpr double kFrame = 1.0 / 60;

// The pointers are to objects of the engine's scene and are not owned here, so a Screen must not
// be used after Engine::Reset. Advance finds things by position: tiles lie reel by reel, kRows to
// a reel, and labels follow the order of the names in BuildScene.
struct Screen {
    std::vector<Engine::GameObject*> tiles, coins;
    std::vector<UI::UILabel*> labels;
    int frame = 0;
};

Engine::GameObject* Add(Engine::GameObject* parent, const std::string& name, Engine::Vector3 at = {}) {
    auto* o = Engine::GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
}

UI::UISprite* Sprite(Engine::GameObject* o, const std::string& picture, int w, int h, int depth) {
    auto* s = o->AddComponent<UI::UISprite>();
    s->spriteName = picture;
    s->width = w;
    s->height = h;
    s->depth = depth;
    return s;
}

Screen BuildScreen() {
    Engine::Reset();
    Engine::Application::SetScreenSize(1136, 640);
    Screen screen;
    auto* root = Engine::GameObject::Create("UI Root");
    // The same 640 as the screen height set above; change the two together.
    root->AddComponent<UI::UIRoot>()->manualHeight = 640;
    Sprite(Add(root, "bg"), "s3/bg", 1136, 640, 0);
    auto* reelsObject = Add(root, "reels", {0, 20, 0});
    auto* reels = reelsObject->AddComponent<UI::UIPanel>();
    reels->depth = 1;
    reels->clipping = UI::Clipping::SoftClip;
    // The window is 750 x 450, five tiles by three, so half of each reel's six rows lies outside
    // it.
    reels->baseClipRegionSize = {kReels * kTile, 3 * kTile};
    for (int r = 0; r < kReels; ++r) {
        // Subtracting 2 centres five reels, at x -300 to 300. It does not follow kReels, and
        // Advance uses the same 2.
        Sprite(Add(reelsObject, "reel" + std::to_string(r), {(r - 2) * kTile, 0, 0}), "s3/reel_bg",
               static_cast<int>(kTile), static_cast<int>(3 * kTile), 0);
        for (int row = 0; row < kRows; ++row) {
            // Tiles and coins start at their parent's origin; the first Advance puts them in
            // place.
            auto* tile = Add(reelsObject, "tile" + std::to_string(r * kRows + row));
            char picture[16];
            // Spreads the 15 pictures, 00 to 14, over the reels: reel 2, row 3 gives 14 + 9 = 23,
            // so tile_08. The name takes 10 characters and its terminator, within the 16.
            std::snprintf(picture, sizeof picture, "s3/tile_%02d", (r * 7 + row * 3) % 15);
            Sprite(tile, picture, 140, 140, 1);
            screen.tiles.push_back(tile);
        }
    }
    auto* top = Add(root, "top");
    // A sibling of the reel panel and not its child, so the frame, coins and labels are outside
    // the reel clipping.
    top->AddComponent<UI::UIPanel>()->depth = 2;
    Sprite(Add(top, "frame"), "s3/frame", 1136, 640, 0);
    for (int i = 0; i < kCoins; ++i) {
        auto* coin = Add(top, "coin" + std::to_string(i));
        Sprite(coin, "coin", 48, 48, 2);
        screen.coins.push_back(coin);
    }
    const char* names[] = {"balance", "bet", "lines", "win", "level", "title"};
    for (int i = 0; i < 6; ++i) {
        // Labels stand 180 apart from x -450 to 450, and at 170 wide they do not touch.
        auto* label = Add(top, names[i], {-450.f + 180.f * i, -290, 0})->AddComponent<UI::UILabel>();
        label->width = 170;
        label->height = 30;
        label->fontSize = 22;
        label->depth = 3;
        screen.labels.push_back(label);
    }
    // Two frames run here so that the scene's first-frame work is done before a benchmark starts
    // timing.
    Engine::RunFrames(2, kFrame);
    return screen;
}

// The spin's next frame: tiles slide down their reels, coins fly on arcs and turn, numbers count.
void Advance(Screen& s) {
    // Positions and numbers are all worked out from this counter and not from the previous frame's
    // values, so no rounding error builds up over a long run.
    ++s.frame;
    for (std::size_t i = 0; i < s.tiles.size(); ++i) {
        const int reel = static_cast<int>(i) / kRows, row = static_cast<int>(i) % kRows;
        // Distance travelled, wrapped at six tiles (900); each reel is faster than the one to its
        // left, from 37 to 66.6 units a frame. Reel 1, row 2 at frame 10 gives 300 + 444 = 744, so
        // the tile is at 375 - 744 = -369, below the window. At frame 14 it gives 921.6, wraps to
        // 21.6 and reappears at 353.4. Both ends of the path lie outside the window's -225 to 225,
        // so the jump is not seen.
        const float y = std::fmod(row * kTile + s.frame * 37.f * (1 + reel * 0.2f), kRows * kTile);
        s.tiles[i]->transform().SetLocalPosition({(reel - 2) * kTile, 2.5f * kTile - y, 0});
    }
    for (std::size_t i = 0; i < s.coins.size(); ++i) {
        // A flight lasts 50 frames, and the 20 coins are 0.05 apart, so they are spread evenly
        // along the whole path. Height runs from -200 up to 50 at t = 0.5 and back.
        const float t = std::fmod(s.frame * 0.02f + i * 0.05f, 1.f);
        s.coins[i]->transform().SetLocalPosition({-500 + 1000 * t, -200 + 500 * t * (1 - t) * 2, 0});
        s.coins[i]->transform().SetLocalEulerAngles({0, 0, s.frame * 9.f + i * 18});
    }
    const std::string win = "[ffcc00]" + std::to_string(s.frame * 125) + "[-]";
    // Balance and win get new text in every frame, which makes their labels' work part of the
    // measurement. Bet, lines and title are set to the same text again, and the level changes once
    // in 600 frames.
    s.labels[0]->SetText(std::to_string(1000000 - s.frame * 50));
    s.labels[1]->SetText("BET 500");
    s.labels[2]->SetText("LINES 25");
    s.labels[3]->SetText(win);
    s.labels[4]->SetText("LV " + std::to_string(12 + s.frame / 600));
    s.labels[5]->SetText("Marzelle");
    // Runs after all the changes, so the list collected next shows this frame's positions and
    // texts.
    Engine::RunFrames(1, kFrame);
}

// Times the scene update, engine frame and list collection without drawing;
// BM_MachineFrameSoftware adds the drawing to the same steps.
void BM_MachineDrawList(benchmark::State& state) {
    Screen screen = BuildScreen();
    Render::RenderList list;
    for (auto _ : state) {
        Advance(screen);
        Render::Collect(list);
        benchmark::DoNotOptimize(list);
    }
    Engine::Reset();
}
BENCHMARK(BM_MachineDrawList)->Unit(benchmark::kMillisecond);

void BM_MachineFrameSoftware(benchmark::State& state) {
    std::string error;
    const auto video = Render::SdlVideo::Open({.offscreen = true}, &error);
    if (!video) {
        state.SkipWithError(error.c_str());
        return;
    }
    Screen screen = BuildScreen();
    auto& pictures = Render::RenderContext::Current().pictures;
    if (!Render::LoadPictureIndex(pictures, Render::DefaultPictureDir(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Built from the video and the pictures, and declared after the video so that it is destroyed
    // first.
    Render::SdlBackend backend(*video, pictures);
    Render::RenderList list;
    // One full frame, shared by the untimed first run and the timed loop so that both do the same
    // work. The list has to be complete before Submit, and drawing stays between BeginFrame and
    // Present.
    const auto frame = [&] {
        Advance(screen);
        Render::Collect(list);
        video->BeginFrame();
        backend.Submit(list);
        video->Present();
    };
    frame();  // the atlases load on first use: not part of a frame
    for (auto _ : state) {
        frame();
    }
    Engine::Reset();
}
BENCHMARK(BM_MachineFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
