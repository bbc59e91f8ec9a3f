#pragma once
// TextMetrics measured with SDL2_ttf from the DejaVu faces of fonts-dejavu-core. Face names are
// the file names without ".ttf" ("DejaVuSans", "DejaVuSans-Bold", ...); "" is DejaVuSans. An
// unknown name is measured with the default face and logged once. Opened fonts are kept per
// face and size. Main thread only (SDL2_ttf is not thread-safe).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/render/TextMetrics.h"

namespace Render {

class TtfTextMetrics final : public TextMetrics {
  public:
    static constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
    static constexpr const char* kDefaultFace = "DejaVuSans";

    // Null (logged) when SDL2_ttf cannot start or the default face cannot be opened.
    static std::unique_ptr<TtfTextMetrics> Create(std::string fontDir = kFontDir);
    ~TtfTextMetrics() override;

    FontMetrics Font(std::string_view font, int size) override;
    int Width(std::string_view font, int size, std::string_view text) override;

    // The file a face name is read from.
    std::string FileOf(std::string_view font) const;

  private:
    explicit TtfTextMetrics(std::string fontDir) : dir_(std::move(fontDir)) {}
    struct FontDeleter {
        void operator()(void* font) const;
    };
    using FontPtr = std::unique_ptr<void, FontDeleter>;
    void* Open(std::string_view font, int size);

    std::string dir_;
    std::map<std::pair<std::string, int>, FontPtr, std::less<>> fonts_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Render
