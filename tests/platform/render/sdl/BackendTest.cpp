#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlInput.h"
#include "platform/ui/UiFixture.h"

namespace {

using Engine::GameObject;

struct Rgba {
    int r, g, b, a;
};

Rgba PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class SdlBackendTest : public UiTesting::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Application::SetScreenSize(1136, 640);
        std::string error;
        video_ = Render::SdlVideo::Open({.offscreen = true}, &error);
        ASSERT_TRUE(video_) << error;
        ASSERT_TRUE(Render::LoadPictureIndex(Render::RenderContext::Current().pictures,
                                             Render::DefaultPictureDir(), &error))
            << error;
        backend_ = std::make_shared<Render::SdlBackend>(*video_, Render::RenderContext::Current().pictures);
        frames_ = std::make_unique<Render::FrameDraw>(backend_, Render::FrameDraw::When::OnRequest);
    }
    void TearDown() override {
        frames_.reset();
        backend_.reset();
        video_.reset();
        UiFixture::TearDown();
    }
    // The way the client draws a frame.
    Render::SurfacePtr Draw() {
        frames_->Draw();
        return video_->ReadFrame();
    }
    std::unique_ptr<Render::SdlVideo> video_;
    std::shared_ptr<Render::SdlBackend> backend_;
    std::unique_ptr<Render::FrameDraw> frames_;
};

TEST_F(SdlBackendTest, DrawsColoursPicturesClipsAndPlaceholdersWhereTheListSays) {
    // World origin is the frame's centre (568, 320), y up; frame pixels are y down.
    auto* red = AddWidget(Child(root(), "red", {-300, 200, 0}), 100, 100);
    red->color = {1, 0, 0, 1};
    auto* coin = AddWidget(Child(root(), "coin", {0, 0, 0}), 64, 64);
    coin->spriteName = "coin";
    auto* missing = AddWidget(Child(root(), "missing", {300, 200, 0}), 60, 60);
    missing->spriteName = "no/such/picture";
    // A clipping panel lets only its region of a wide bar show.
    auto* panelObject = Child(root(), "panel", {0, -200, 0});
    auto* panel = panelObject->AddComponent<UI::UIPanel>();
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionSize = {100, 100};
    auto* bar = AddWidget(Child(panelObject, "bar"), 600, 40);
    bar->color = {0, 1, 0, 1};

    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const Rgba r = PixelAt(frame.get(), 568 - 300, 320 - 200);
    EXPECT_GT(r.r, 240);
    EXPECT_LT(r.g, 10);
    const Rgba gold = PixelAt(frame.get(), 568 + 24, 320);  // the coin's face is gold
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 100);
    const Rgba magenta = PixelAt(frame.get(), 568 + 300 + 15, 320 - 200 - 5);
    EXPECT_GT(magenta.r, 240);
    EXPECT_GT(magenta.b, 240);
    EXPECT_LT(magenta.g, 10);
    EXPECT_GT(PixelAt(frame.get(), 568 + 40, 320 + 200).g, 240);  // inside the clip
    EXPECT_EQ(PixelAt(frame.get(), 568 + 200, 320 + 200).g, 0);   // cut off by it
    EXPECT_EQ(PixelAt(frame.get(), 20, 20).r, 0);                 // nothing drawn there
}

TEST_F(SdlBackendTest, TextIsSetInItsColourAndKeptBetweenFrames) {
    auto* label = Child(root(), "label", {0, 0, 0})->AddComponent<UI::UILabel>();
    label->width = 400;
    label->height = 60;
    label->fontSize = 40;
    label->SetText("[ffff00]WWWW[-]");
    auto frame = Draw();
    ASSERT_TRUE(frame);
    int yellow = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 468; x < 668; ++x) {
            const Rgba p = PixelAt(frame.get(), x, y);
            if (p.r > 200 && p.g > 200 && p.b < 80) ++yellow;
        }
    EXPECT_GT(yellow, 200);
    const auto cached = backend_->cachedTexts();
    EXPECT_EQ(cached, 1u);
    Draw();
    EXPECT_EQ(backend_->cachedTexts(), cached);
}

TEST_F(SdlBackendTest, ScaledAndMirroredPicturesDrawTheirPixelsAndLetTheBackgroundShowThrough) {
    auto* under = AddWidget(Child(root(), "under"), 1136, 640);
    under->color = {1, 0, 0, 1};
    // A 160-pixel tile drawn at 140, once as it is and once mirrored left to right.
    auto* plain = AddWidget(Child(root(), "plain", {-200, 0, 0}), 140, 140, 1);
    plain->spriteName = "s3/tile_03";
    auto* mirroredObject = Child(root(), "mirrored", {200, 0, 0});
    mirroredObject->transform().SetLocalScale({-1, 1, 1});
    AddWidget(mirroredObject, 140, 140, 1)->spriteName = "s3/tile_03";

    const auto frame = Draw();
    ASSERT_TRUE(frame);
    // Box left edges in frame pixels: 568 - 200 - 70 and 568 + 200 - 70.
    int differing = 0, shown = 0;
    for (int y = 250; y < 390; ++y)
        for (int i = 0; i < 140; ++i) {
            const Rgba a = PixelAt(frame.get(), 298 + i, y), b = PixelAt(frame.get(), 698 + 139 - i, y);
            if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++differing;
            if (a.r < 200 || a.g > 40) ++shown;  // the tile's own pixels, not the red under it
        }
    EXPECT_LT(differing, 140 * 140 / 100);
    EXPECT_GT(shown, 140 * 140 / 4);
    // The tile's transparent corner shows the red under it.
    EXPECT_GT(PixelAt(frame.get(), 299, 251).r, 240);
    EXPECT_LT(PixelAt(frame.get(), 299, 251).g, 10);

    // The scaled copies are kept while drawn and dropped a few frames after they are not.
    const auto kept = backend_->cachedScaled();
    EXPECT_EQ(kept, 2u);
    Draw();
    EXPECT_EQ(backend_->cachedScaled(), kept);
    plain->gameObject()->SetActive(false);
    mirroredObject->SetActive(false);
    for (int i = 0; i < 4; ++i)
        Draw();
    EXPECT_EQ(backend_->cachedScaled(), 0u);
}

// A window's frame drawn in part, where only part changed, is the frame drawn whole: pictures
// over and under the change, text, a clipped panel and turned and scaled pictures, through moves,
// recolouring, new text and hiding; at the design size and at twice its pixels.
TEST_F(SdlBackendTest, AFrameDrawnInPartIsTheFrameDrawnWhole) {
    auto* under = AddWidget(Child(root(), "under"), 1136, 640);
    under->spriteName = "s3/tile_03";
    auto* coin = AddWidget(Child(root(), "coin", {-100, 50, 0}), 64, 64, 2);
    coin->spriteName = "coin";
    auto* tileObject = Child(root(), "tile", {150, -60, 0});
    tileObject->transform().SetLocalEulerAngles({0, 0, 30});
    AddWidget(tileObject, 120, 120, 1)->spriteName = "s3/tile_03";
    auto* label = Child(root(), "label", {-100, 40, 0})->AddComponent<UI::UILabel>();
    label->width = 300;
    label->height = 50;
    label->fontSize = 30;
    label->depth = 3;
    label->SetText("[ffff00]1,000[-]");
    auto* panelObject = Child(root(), "panel", {300, 200, 0});
    auto* panel = panelObject->AddComponent<UI::UIPanel>();
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionSize = {100, 100};
    auto* bar = AddWidget(Child(panelObject, "bar"), 400, 40);
    bar->color = {0, 1, 0, 0.5f};

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"coin moved",
         [&] {
             coin->transform().SetLocalPosition({-90, 45, 0});
         }},
        {"coin moved again",
         [&] {
             coin->transform().SetLocalPosition({-60, 70, 0});
         }},
        {"new text", [&] { label->SetText("[ffff00]1,000,250[-]"); }},
        {"bar recoloured",
         [&] {
             bar->color = {0, 0, 1, 0.8f};
         }},
        {"turned tile turned on",
         [&] {
             tileObject->transform().SetLocalEulerAngles({0, 0, 35});
         }},
        {"coin hidden", [&] { coin->gameObject()->SetActive(false); }},
        {"coin shown", [&] { coin->gameObject()->SetActive(true); }},
        // Changes in opposite corners: two small parts, not one over the whole frame.
        {"coin and clipped bar at once",
         [&] {
             coin->transform().SetLocalPosition({-500, -260, 0});
             bar->color = {1, 0, 0, 0.6f};
         }},
        {"coin back under the label",
         [&] {
             coin->transform().SetLocalPosition({-100, 50, 0});
         }},
        // Commands gone and the two left swapped over each other, in one frame.
        {"tile hidden and the label under the coin",
         [&] {
             tileObject->SetActive(false);
             label->depth = 1;
         }},
    };
    // At the design size, and in a frame of twice its pixels (a window of 2272 x 1280).
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        coin->transform().SetLocalPosition({-100, 50, 0});
        tileObject->transform().SetLocalEulerAngles({0, 0, 30});
        tileObject->SetActive(true);
        label->depth = 3;
        label->SetText("[ffff00]1,000[-]");
        bar->color = {0, 1, 0, 0.5f};
        std::string error;
        const auto partVideo = Render::SdlVideo::Open({.offscreen = true, .pixelScale = scale}, &error);
        const auto wholeVideo = Render::SdlVideo::Open({.offscreen = true, .pixelScale = scale}, &error);
        ASSERT_TRUE(partVideo && wholeVideo) << error;
        auto partBackend =
            std::make_shared<Render::SdlBackend>(*partVideo, Render::RenderContext::Current().pictures);
        partBackend->SetPartialFrames(true);
        Render::FrameDraw partFrames(partBackend, Render::FrameDraw::When::OnRequest);
        // The reference draws every frame whole, making the same choices of kept copies.
        Render::SdlBackend whole(*wholeVideo, Render::RenderContext::Current().pictures);
        whole.SetPartialFrames(true);
        const int width = partVideo->pixelWidth(), height = partVideo->pixelHeight();
        std::vector<int> areas;
        for (const auto& [what, step] : steps) {
            step();
            partFrames.Draw();
            const auto part = partVideo->ReadFrame();
            whole.RedrawWhole();
            whole.BeginFrame();
            whole.Submit(partFrames.list());
            whole.EndFrame();
            const auto full = wholeVideo->ReadFrame();
            ASSERT_TRUE(part && full) << what;
            int differing = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const Rgba a = PixelAt(part.get(), x, y), b = PixelAt(full.get(), x, y);
                    differing += a.r != b.r || a.g != b.g || a.b != b.b;
                }
            EXPECT_EQ(differing, 0) << what;
            int area = 0;
            for (const SDL_Rect& drawn : partBackend->lastDrawnParts())
                area += drawn.w * drawn.h;
            areas.push_back(area);
        }
        // The first frame is drawn whole; the moves, the new text, a picture hidden and shown again
        // (the list changes length) and two changes far apart only in part.
        EXPECT_EQ(areas[0], width * height);
        for (const std::size_t step : {1, 2, 3, 6, 7, 8}) {
            EXPECT_LT(areas[step], width * height / 4) << steps[step].first;
            EXPECT_GT(areas[step], 0) << steps[step].first;
        }
    }
}

TEST_F(SdlBackendTest, APanelsClipCutsItsPicturesAndEndsWithThem) {
    AddWidget(Child(root(), "under"), 1136, 640)->color = {1, 0, 0, 1};
    auto* clippedObject = Child(root(), "clipped");
    auto* clipped = clippedObject->AddComponent<UI::UIPanel>();
    clipped->depth = 1;
    clipped->clipping = UI::Clipping::SoftClip;
    clipped->baseClipRegionSize = {100, 100};
    AddWidget(Child(clippedObject, "tile"), 140, 140)->spriteName = "s3/bg";
    auto* afterObject = Child(root(), "after");
    afterObject->AddComponent<UI::UIPanel>()->depth = 2;
    AddWidget(Child(afterObject, "coin", {300, 0, 0}), 64, 64)->spriteName = "coin";

    const auto frame = Draw();
    ASSERT_TRUE(frame);
    EXPECT_LT(PixelAt(frame.get(), 568, 320).r, 200);       // the picture inside the clip
    EXPECT_GT(PixelAt(frame.get(), 568 + 60, 320).r, 240);  // cut off: the red under it
    EXPECT_LT(PixelAt(frame.get(), 568 + 60, 320).g, 10);
    const Rgba gold = PixelAt(frame.get(), 568 + 300 + 24, 320);  // drawn after, not cut
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
}

// A nine-slice stretched over the whole frame keeps to its own picture: its centre, blown up
// from a small part of the atlas, is one colour, with nothing of the pictures beside it.
TEST_F(SdlBackendTest, ALargeSlicedPictureShowsOnlyItsOwnPixels) {
    AddWidget(Child(root(), "under"), 1136, 640)->color = {1, 0, 0, 1};
    auto* panel = AddWidget(Child(root(), "panel"), 1136, 640, 1);
    panel->spriteName = "dialog_bg";
    panel->type = UI::SpriteType::Sliced;

    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const Rgba centre = PixelAt(frame.get(), 568, 320);
    int stray = 0;
    for (int y = 100; y < 580; y += 5)  // below the picture's header band
        for (int x = 60; x < 1076; x += 5) {
            const Rgba p = PixelAt(frame.get(), x, y);
            if (std::abs(p.r - centre.r) > 6 || std::abs(p.g - centre.g) > 6 || std::abs(p.b - centre.b) > 6)
                ++stray;
        }
    EXPECT_EQ(stray, 0);
    EXPECT_LT(centre.r, 100);  // the picture's dark centre, not the red under it
}

TEST_F(SdlBackendTest, ATurnedPictureIsThePictureTurned) {
    for (const float degrees : {90.f, 270.f}) {
        SCOPED_TRACE(degrees);
        auto* plain = AddWidget(Child(root(), "plain", {-200, 0, 0}), 64, 64);
        plain->spriteName = "coin";
        auto* turnedObject = Child(root(), "turned", {200, 0, 0});
        turnedObject->transform().SetLocalEulerAngles({0, 0, degrees});
        AddWidget(turnedObject, 64, 64)->spriteName = "coin";
        const auto frame = Draw();
        ASSERT_TRUE(frame);
        // Box top-left corners in frame pixels: (336, 288) and (736, 288); a quarter turn
        // anticlockwise takes (i, j) to (j, 63 - i), clockwise to (63 - j, i). Rounding may put
        // the turned picture a pixel off.
        const auto near = [](const Rgba& a, const Rgba& b) {
            return std::abs(a.r - b.r) <= 40 && std::abs(a.g - b.g) <= 40 && std::abs(a.b - b.b) <= 40;
        };
        int differing = 0;
        for (int j = 1; j < 63; ++j)
            for (int i = 1; i < 63; ++i) {
                const Rgba a = PixelAt(frame.get(), 336 + i, 288 + j);
                const int x = degrees == 90.f ? j : 63 - j, y = degrees == 90.f ? 63 - i : i;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = near(a, PixelAt(frame.get(), 736 + x + dx, 288 + y + dy));
                if (!found) ++differing;
            }
        EXPECT_LT(differing, 64 * 64 / 25);
        Engine::Destroy(plain->gameObject());
        Engine::Destroy(turnedObject);
        Step();
    }
}

// Pixels of a row that lie between the black background and the white drawn on it: the
// smoothing of the edges the row crosses (a picture blown up from fewer pixels has twice as many).
int SmoothedPixels(SDL_Surface* s, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
        if (const int v = PixelAt(s, x, y).g; v > 24 && v < 231) ++n;
    return n;
}
// From the first lit pixel of the row to the last (none: 0).
int LitSpan(SDL_Surface* s, int y, int x0, int x1) {
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x)
        if (PixelAt(s, x, y).g >= 128) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

// A frame of twice the pixels (a window of 2272 x 1280) sets text at twice the size and draws
// pictures from the atlases drawn at twice the size: edges as sharp as at 1136 x 640, in the same
// places.
TEST_F(SdlBackendTest, AFrameOfTwiceThePixelsDrawsTextAndPicturesSharpAtItsOwnSize) {
    auto* label = Child(root(), "label", {-200, 0, 0})->AddComponent<UI::UILabel>();
    label->width = 300;
    label->height = 80;
    label->fontSize = 48;
    label->SetText("IIII");
    // A white disc of 28 pixels (the line cap) at its own size, and four times it.
    AddWidget(Child(root(), "cap", {150, 0, 0}), 32, 32, 1)->spriteName = "line_cap";
    AddWidget(Child(root(), "big", {350, 0, 0}), 128, 128, 1)->spriteName = "line_cap";
    const auto one = Draw();
    ASSERT_TRUE(one);
    EXPECT_EQ(backend_->atlasDensity(), 1);

    std::string error;
    const auto video = Render::SdlVideo::Open({.offscreen = true, .pixelScale = 2}, &error);
    ASSERT_TRUE(video) << error;
    EXPECT_EQ(video->frameWidth(), 1136);
    EXPECT_EQ(video->pixelWidth(), 2272);
    EXPECT_EQ(video->pixelHeight(), 1280);
    auto backend = std::make_shared<Render::SdlBackend>(*video, Render::RenderContext::Current().pictures);
    EXPECT_EQ(backend->atlasDensity(), 2);
    {
        Render::FrameDraw frames(backend, Render::FrameDraw::When::OnRequest);
        frames.Draw();
    }
    const auto two = video->ReadFrame();
    ASSERT_TRUE(two);
    ASSERT_EQ(two->w, 2272);

    struct Edge {
        const char* what;
        int x0, x1;  // design pixels across
    };
    // The rows from 3 to 10 above the middle (y 320): the discs' edges cross them aslant.
    constexpr int kTop = 310, kRows = 8;
    for (const Edge& e :
         {Edge{"text", 218, 518}, Edge{"picture", 700, 740}, Edge{"large picture", 850, 990}}) {
        SCOPED_TRACE(e.what);
        int lit1 = 0, lit2 = 0, smooth1 = 0, smooth2 = 0;
        for (int y = kTop; y < kTop + kRows; ++y) {
            lit1 += LitSpan(one.get(), y, e.x0, e.x1);
            smooth1 += SmoothedPixels(one.get(), y, e.x0, e.x1);
        }
        for (int y = 2 * kTop; y < 2 * (kTop + kRows); ++y) {
            lit2 += LitSpan(two.get(), y, 2 * e.x0, 2 * e.x1);
            smooth2 += SmoothedPixels(two.get(), y, 2 * e.x0, 2 * e.x1);
        }
        ASSERT_GT(lit1, 0);
        ASSERT_GT(smooth1, 0);
        // Twice as wide on twice the rows (the glyphs' hinting moves their edges by a pixel)...
        EXPECT_NEAR(lit2, 4 * lit1, 8 * kRows) << "lit at 1x " << lit1 << ", at 2x " << lit2;
        // ...with edges as sharp, a row of 2x having about the smoothed pixels of a row of 1x:
        // drawn for these pixels, not blown up from half as many (which doubles them).
        EXPECT_LE(smooth2, 2 * smooth1 + smooth1 / 2 + kRows)
            << "smoothed pixels at 1x " << smooth1 << ", at 2x " << smooth2;
    }
}

TEST_F(SdlBackendTest, AClickAtAButtonsDrawnPlaceReachesItInEveryWindowSize) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    auto* button = Child(root(), "button", {250, -120, 0});
    AddWidget(button, 120, 60, 5);
    auto* other = Child(root(), "other", {-250, 120, 0});
    AddWidget(other, 120, 60, 5);
    std::vector<std::string> clicks;
    UI::UIEventListener::Get(button)->onClick = [&](GameObject*) { clicks.push_back("button"); };
    UI::UIEventListener::Get(other)->onClick = [&](GameObject*) { clicks.push_back("other"); };

    for (const auto& [w, h] :
         std::vector<std::pair<int, int>>{{1136, 640}, {1920, 1080}, {800, 600}, {640, 960}, {2000, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Render::Letterbox box;
        box.windowWidth = w;
        box.windowHeight = h;
        // Where the button's centre is drawn in this window.
        const auto at = box.ToWindow({568 + 250, 320 - 120});
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            SDL_PushEvent(&e);
        }
        Render::PumpEvents(box);
        Step();
        EXPECT_EQ(clicks, std::vector<std::string>{"button"});
        clicks.clear();
        Step(1, 1.0);  // past the double-click time
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
