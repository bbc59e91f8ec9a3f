#pragma once
// How text is measured. Labels lay out their lines once, at collect time, through this
// interface, so a headless run and the window break lines at the same places and report the
// same sizes. The default is TtfTextMetrics (SDL2_ttf with DejaVu; it needs no display).
#include <memory>
#include <string_view>

namespace Render {

struct FontMetrics {
    int height = 0;    // of one line of glyphs (ascent + descent)
    int lineSkip = 0;  // recommended distance between the tops of two lines
    int ascent = 0;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // `font` is a face name ("" the default face); `size` in pixels.
    virtual FontMetrics Font(std::string_view font, int size) = 0;
    // The advance width of a single line of UTF-8 text.
    virtual int Width(std::string_view font, int size, std::string_view text) = 0;
};

// A fixed-pitch stand-in (each code point `glyph` x size wide): for tests that need numbers they
// can work out by hand, and the fallback when no font can be opened.
class FixedTextMetrics final : public TextMetrics {
  public:
    explicit FixedTextMetrics(float glyph = 0.5f) : glyph_(glyph) {}
    FontMetrics Font(std::string_view font, int size) override;
    int Width(std::string_view font, int size, std::string_view text) override;

  private:
    float glyph_;
};

}  // namespace Render
