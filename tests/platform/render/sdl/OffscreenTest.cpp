/*
 * Exercises the offscreen mode of Render::SdlVideo and the golden image comparison built on its
 * frames. Each test opens its own video, draws between BeginFrame and a read of the frame, and
 * inspects the pixels or compares them with a stored reference. Files go to the system's temporary
 * folder under names that carry the process id, so runs side by side do not meet.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/render/sdl/SdlVideo.h"
#include "support/GoldenImage.h"

namespace {

TEST(Offscreen, DrawsWithoutADisplayAndWritesTheFrameAsPng) {
    std::string error;
    const auto video = Render::SdlVideo::Open({.offscreen = true}, &error);
    ASSERT_TRUE(video) << error;
    video->BeginFrame();
    SDL_SetRenderDrawColor(video->renderer(), 200, 30, 40, 255);
    const SDL_Rect rect{100, 100, 50, 20};
    SDL_RenderFillRect(video->renderer(), &rect);
    video->Present();

    const auto frame = video->ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->w, 1136);
    EXPECT_EQ(frame->h, 640);
    // Row 110, column 120 lies within the rectangle, which spans x 100 to 149 and y 100 to 119.
    // Rows are stepped by pitch, pixels by 4 bytes, with red first.
    const auto* inside = static_cast<const Uint8*>(frame->pixels) + 110 * frame->pitch + 120 * 4;
    EXPECT_EQ(inside[0], 200);
    EXPECT_EQ(inside[1], 30);
    const auto* outside = static_cast<const Uint8*>(frame->pixels) + 10 * frame->pitch + 10 * 4;
    EXPECT_EQ(outside[0], 0);
    const auto rgb = video->ReadRgb();
    ASSERT_EQ(rgb.size(), 1136u * 640u * 3u);
    // The RGB copy has no row padding, so the index is computed from the width: (110 * 1136 + 120)
    // * 3 = 375240.
    const std::size_t at = (110u * 1136u + 120u) * 3u;
    EXPECT_EQ(rgb[at], 200);
    EXPECT_EQ(rgb[at + 1], 30);
    EXPECT_EQ(rgb[at + 2], 40);

    const auto path =
        std::filesystem::temp_directory_path() / ("marzelle-offscreen-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(video->SavePng(path.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1136);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST(Golden, ToleratesSmallNoiseButNotAMissingBlock) {
    std::string error;
    const auto video = Render::SdlVideo::Open({.offscreen = true}, &error);
    ASSERT_TRUE(video) << error;
    // Returns a full frame of one grey, with or without a yellow 40x40 box, so two calls differ
    // only in what the arguments say.
    auto draw = [&](int shade, bool withBox) {
        video->BeginFrame();
        SDL_SetRenderDrawColor(video->renderer(), shade, shade, shade, 255);
        SDL_RenderFillRect(video->renderer(), nullptr);
        if (withBox) {
            SDL_SetRenderDrawColor(video->renderer(), 250, 250, 0, 255);
            const SDL_Rect box{300, 300, 40, 40};
            SDL_RenderFillRect(video->renderer(), &box);
        }
        return video->ReadFrame();
    };
    // The reference is written into a scratch folder, never into tests/golden.
    const auto dir = std::filesystem::temp_directory_path() / ("marzelle-golden-" + std::to_string(getpid()));
    const TestSupport::GoldenOptions options{.directory = dir.string()};
    // With this variable set, the first comparison stores its frame as the reference. It is unset
    // before the later comparisons, which must read that reference instead of replacing it.
    setenv("MARZELLE_UPDATE_GOLDEN", "1", 1);
    const auto reference = draw(100, true);
    ASSERT_TRUE(TestSupport::CompareWithGolden("scratch", reference.get(), options).matches);
    unsetenv("MARZELLE_UPDATE_GOLDEN");
    // The grey is 10 levels off the reference everywhere, which must pass; the next frame has the
    // exact grey but lacks the box, which must fail.
    EXPECT_TRUE(TestSupport::CompareWithGolden("scratch", draw(110, true).get(), options).matches);
    const auto missing = TestSupport::CompareWithGolden("scratch", draw(100, false).get(), options);
    EXPECT_FALSE(missing.matches);
    EXPECT_NE(missing.message.find("whole blocks"), std::string::npos) << missing.message;
    std::filesystem::remove_all(dir);
}

}  // namespace
