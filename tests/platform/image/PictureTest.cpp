/*
 * Checks the picture codec by round trips: a computed gradient is encoded, recognised by its
 * bytes, decoded and compared with the original, exactly for PNG and within a tolerance for JPEG.
 * The JPEG input is made in memory with SDL_image, so the tests need no picture files. Empty,
 * foreign and cut-off data must give no picture at all.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/image/Picture.h"

namespace {

// Red grows with x and green with y, so swapped axes or channels would show. The casts wrap at
// 256: up to 7 columns (6 * 40 = 240) and 5 rows (4 * 60 = 240) stay clear of that.
Image::Picture Gradient(int w, int h) {
    Image::Picture p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.rgba.insert(p.rgba.end(),
                          {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200, 255});
    return p;
}

// A JPEG written by the library's own encoder, as a camera or a web server would send one.
std::vector<uint8_t> Jpeg(const Image::Picture& p) {
    // The surface borrows the pixels, so the picture must outlive it. ABGR8888 names a packed
    // value, which on a little-endian machine lies in memory as R, G, B, A.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width,
                                                        p.height, 32, p.width * 4, SDL_PIXELFORMAT_ABGR8888);
    std::vector<uint8_t> buffer(65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, because its position is needed next as the file's
    // length.
    EXPECT_EQ(IMG_SaveJPG_RW(s, rw, 0, 95), 0) << SDL_GetError();
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}

TEST(Picture, PngRoundTripKeepsEveryPixel) {
    const auto picture = Gradient(5, 3);
    const auto png = Image::EncodePng(picture);
    ASSERT_TRUE(png);
    EXPECT_EQ(Image::Sniff(*png), Image::Format::Png);
    const auto back = Image::Decode(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, picture.rgba);
    EXPECT_EQ(Image::ToPng(*png), png);  // a PNG stays as it came
}

TEST(Picture, JpegBecomesAPngOfTheSamePicture) {
    const auto picture = Gradient(6, 4);
    const auto jpeg = Jpeg(picture);
    ASSERT_EQ(Image::Sniff(jpeg), Image::Format::Jpeg);
    const auto png = Image::ToPng(jpeg);
    ASSERT_TRUE(png);
    EXPECT_EQ(Image::Sniff(*png), Image::Format::Png);
    const auto back = Image::Decode(*png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->rgba.size(), picture.rgba.size());
    // Lossy (and with halved colour resolution on so small a picture), but the same picture.
    double total = 0;
    for (size_t i = 0; i < picture.rgba.size(); ++i) {
        const int d = std::abs(int(back->rgba[i]) - int(picture.rgba[i]));
        // The wide limit per channel leaves room for single blurred pixels; the mean below catches
        // a picture that is off as a whole.
        EXPECT_LT(d, 64) << i;
        total += d;
    }
    EXPECT_LT(total / picture.rgba.size(), 16);
}

TEST(Picture, WhatIsNoPictureIsRefused) {
    const auto png = *Image::EncodePng(Gradient(4, 4));
    const auto jpeg = Jpeg(Gradient(4, 4));
    const std::vector<std::vector<uint8_t>> refused = {
        {},
        {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0},
        std::vector<uint8_t>(png.begin(), png.begin() + 8 + 1),  // the signature and a byte
        std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20),
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Image::Decode(refused[i]));
        EXPECT_FALSE(Image::ToPng(refused[i]));
    }
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, so 3 do not fit its size.
    EXPECT_FALSE(Image::EncodePng(Image::Picture{2, 2, std::vector<uint8_t>(3)}));
}

}  // namespace
