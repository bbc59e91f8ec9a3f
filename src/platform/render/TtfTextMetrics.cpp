/*
 * Measures text with fonts that are opened on demand and kept until the object dies. Create starts
 * SDL2_ttf and opens the default face as a trial; Font and Width then both go through Open, which
 * returns a cached font, opens a new one or falls back to the default face. When even that fails,
 * they report zero sizes.
 */
#include "platform/render/TtfTextMetrics.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "platform/engine/Log.h"

namespace Render {

void TtfTextMetrics::FontDeleter::operator()(void* font) const {
    TTF_CloseFont(static_cast<TTF_Font*>(font));
}

std::unique_ptr<TtfTextMetrics> TtfTextMetrics::Create(std::string fontDir) {
    if (TTF_Init() != 0) {
        Engine::Log::Error(std::string("text metrics: SDL2_ttf did not start: ") + TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<TtfTextMetrics> metrics(new TtfTextMetrics(std::move(fontDir)));
    if (!metrics->Open("", 12)) return nullptr;  // logged; the destructor balances TTF_Init
    return metrics;
}

TtfTextMetrics::~TtfTextMetrics() {
    // The fonts must close while SDL2_ttf is still running; left to member destruction, they would
    // close after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

std::string TtfTextMetrics::FileOf(std::string_view font) const {
    return dir_ + std::string(font.empty() ? kDefaultFace : font) + ".ttf";
}

void* TtfTextMetrics::Open(std::string_view font, int size) {
    // Clamped before the lookup, so sizes 0 and 1 share one cache entry.
    if (size < 1) size = 1;
    if (auto it = fonts_.find(std::pair(std::string(font), size)); it != fonts_.end())
        return it->second.get();
    const std::string file = FileOf(font);
    TTF_Font* opened = nullptr;
    // Face names are file names in one folder: anything with a separator is no face name.
    if (font.find('/') == std::string_view::npos && font.find("..") == std::string_view::npos)
        opened = TTF_OpenFont(file.c_str(), size);
    if (!opened) {
        // The retry uses the empty name, so it recurses once at most. The fallback font is cached
        // under "", not under the unknown name.
        if (!font.empty()) {
            if (warned_.emplace(font).second)
                Engine::Log::Warning("text metrics: no font face '" + std::string(font) +
                                     "'; measured with " + kDefaultFace);
            return Open("", size);
        }
        Engine::Log::Error("text metrics: cannot open " + file + ": " + TTF_GetError());
        return nullptr;
    }
    // The map owns the font; callers borrow the pointer and must not close it.
    fonts_.emplace(std::pair(std::string(font), size), FontPtr(opened));
    return opened;
}

FontMetrics TtfTextMetrics::Font(std::string_view font, int size) {
    auto* f = static_cast<TTF_Font*>(Open(font, size));
    if (!f) return {};
    return {TTF_FontHeight(f), TTF_FontLineSkip(f), TTF_FontAscent(f)};
}

int TtfTextMetrics::Width(std::string_view font, int size, std::string_view text) {
    auto* f = static_cast<TTF_Font*>(Open(font, size));
    if (!f || text.empty()) return 0;
    int w = 0;
    int h = 0;
    const std::string z(text);  // SDL2_ttf reads a terminated string
    if (TTF_SizeUTF8(f, z.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace Render
