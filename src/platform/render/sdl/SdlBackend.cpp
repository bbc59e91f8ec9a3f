#include "platform/render/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/render/ListSignature.h"
#include "platform/render/Material.h"
#include "platform/render/sdl/DamageParts.h"
#include "platform/render/sdl/FadedBlit.h"

namespace Render {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kDefaultFace = "DejaVuSans";
constexpr std::uint64_t kTextKeepFrames = 120;  // a text not drawn for this long is dropped
const Engine::Color kPlaceholder{1, 0, 1, 1};
// Kept copies of pictures not drawn for this many frames are dropped, so a picture that grows in
// a tween leaves no trail of sizes behind; and all of them together stay under a few screens.
constexpr std::uint64_t kScaledKeepFrames = 2;
constexpr std::int64_t kScaledBudgetPixels =
    std::int64_t{8} * SdlVideo::kMaxFrameWidth * SdlVideo::kDesignHeight;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}
SDL_Color ToSdl(const Engine::Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Engine::Color Modulate(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// `toFrame` maps to frame pixels with y up; the frame's rows run down from `height`.
SDL_Vertex FrameVertex(const Affine2D& toFrame, float height, Engine::Vector2 local, SDL_Color color, float u,
                       float v) {
    const auto p = toFrame.Apply(local);
    return {{p.x, height - p.y}, color, {u, v}};
}

// The atlas drawn at twice the size, beside the one drawn at one pixel a unit.
std::string DoubleAtlasPath(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// Mirrors a 32-bit surface in place.
void Mirror(SDL_Surface* s, int flip) {
    const auto row = [s](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    };
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y)
            std::reverse(row(y), row(y) + s->w);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}

// A picture drawn larger than this many pixels is cut to what can be seen before it is drawn.
constexpr double kHugeDrawPixels = 4.0 * SdlVideo::kMaxFrameWidth * SdlVideo::kDesignHeight;
// A part over more of the frame than this is drawn as the whole frame.
constexpr double kMostPartOfFrame = 0.6;
// Pixels around a command's box that its drawing may still touch (rounding, smoothing).
constexpr int kBoxMargin = 2;

SDL_Rect Cut(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{};
}

void AddQuadIndices(std::vector<int>& indices, int first) {
    for (const int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(first + i);
}

}  // namespace

SdlBackend::SdlBackend(SdlVideo& video, const PictureRegistry& pictures)
    : video_(video), pictures_(pictures) {
    // Before any decoding thread: the loader's set-up is not safe to race.
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) Engine::Log::Warning(std::string("text will not draw: ") + TTF_GetError());
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(video_.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    view_ = [w = video_.frameWidth()](int) {
        return Affine2D::Translation(static_cast<float>(w) / 2.f, SdlVideo::kDesignHeight / 2.f);
    };
    SetScale(video_.scale());
}

void SdlBackend::SetScale(float scale) {
    scale_ = scale;
    // The atlases drawn nearest the frame's pixels: twice the size from a scale of 1.5 on.
    density_ = scale >= 1.5f ? 2 : 1;
}

void SdlBackend::DropTextures() {
    texts_.clear();
    scaled_.clear();
    scaledPixels_ = 0;
    sizes_.clear();
    opaque_.clear();
    atlases_.clear();
}

void SdlBackend::FollowWindow() {
    const float wanted = video_.WantedScale();
    if (wanted == video_.scale() && wanted == scale_) return;
    // The renderer may be made anew with the frame: nothing made with the old one may outlive it.
    DropTextures();
    std::string error;
    if (!video_.Rescale(wanted, &error)) Engine::Log::Warning("the frame keeps its scale: " + error);
    SetScale(video_.scale());
    wholeNext_ = true;
    drawn_.clear();
}

Affine2D SdlBackend::ToFrame(int camera) const {
    const Affine2D view = view_(camera);
    if (scale_ == 1) return view;
    return Affine2D{scale_, 0, 0, scale_, 0, 0} * view;
}

SdlBackend::~SdlBackend() {
    texts_.clear();
    scaled_.clear();
    fonts_.clear();
    atlases_.clear();
    TTF_Quit();
}

void SdlBackend::BeginFrame() {
    FollowWindow();
    if (!partial_) {
        video_.BeginFrame();
        return;
    }
    begun_ = true;  // cleared in Submit, once the part to draw is known
}

void SdlBackend::EndFrame() {
    video_.Present(inParts_ ? &parts_ : nullptr);
    inParts_ = false;
    part_.reset();
}

SDL_Rect SdlBackend::FrameBox(const Command& c) const {
    Rect world = c.bounds();
    if (c.kind == CommandKind::Text) {
        // The glyphs stand from each line's top down, as wide as they are set: a font size of room.
        const float pad = static_cast<float>(std::max(c.text.fontSize, 1));
        for (const TextLine& line : c.text.lines)
            world = world.Union(c.transform.Bounds(Rect{line.x - pad, line.top - c.text.lineHeight - 2 * pad,
                                                        line.x + line.width + 2 * pad, line.top + pad}));
    }
    const Affine2D view = ToFrame(c.key.camera);
    Rect box = view.Bounds(world);
    if (c.clipped) box = box.Intersect(view.Bounds(c.clip));
    if (box.width() <= 0 || box.height() <= 0) return {};
    const int margin = static_cast<int>(std::ceil(kBoxMargin * scale_));
    const int height = video_.pixelHeight();
    const int x0 = static_cast<int>(std::floor(box.xMin)) - margin;
    const int x1 = static_cast<int>(std::ceil(box.xMax)) + margin;
    const int y0 = height - static_cast<int>(std::ceil(box.yMax)) - margin;
    const int y1 = height - static_cast<int>(std::floor(box.yMin)) + margin;
    return Cut({x0, y0, x1 - x0, y1 - y0}, {0, 0, video_.pixelWidth(), height});
}

bool SdlBackend::Damage(const RenderList& list, std::vector<SDL_Rect>& parts) {
    drawing_.clear();
    occurrences_.clear();
    for (const Command& c : list)
        drawing_.push_back(
            {CommandSignature(c), FrameBox(c), c.source, c.source ? occurrences_[c.source]++ : 0});
    const bool whole = wholeNext_;
    changed_.clear();
    if (!whole && drawing_.size() == drawn_.size()) {
        for (std::size_t i = 0; i < drawing_.size(); ++i)
            if (drawing_[i].signature != drawn_[i].signature) {
                changed_.push_back(drawn_[i].box);
                changed_.push_back(drawing_[i].box);
            }
    } else if (!whole) {
        ChangedAcrossLists();
    }
    drawn_.swap(drawing_);
    wholeNext_ = false;
    if (whole) return false;
    parts = MergeDamage(changed_);
    const double frame = static_cast<double>(video_.pixelWidth()) * video_.pixelHeight();
    return static_cast<double>(DamageArea(parts)) <= kMostPartOfFrame * frame;
}

void SdlBackend::ChangedAcrossLists() {
    // Commands are paired by source; what has no pair came or went. A pixel may keep its picture
    // only when the commands over it are the same, the same way, in the same order: a pair that
    // changed, or that now comes before one it came after, is drawn again where it was and is.
    struct KeyHash {
        std::size_t operator()(const std::pair<const void*, int>& k) const {
            return std::hash<const void*>()(k.first) * 31 + static_cast<std::size_t>(k.second);
        }
    };
    std::unordered_map<std::pair<const void*, int>, std::size_t, KeyHash> before;
    for (std::size_t j = 0; j < drawn_.size(); ++j)
        if (drawn_[j].source) before.emplace(std::make_pair(drawn_[j].source, drawn_[j].occurrence), j);
    std::vector<bool> paired(drawn_.size(), false);
    std::size_t latest = 0;  // the latest place in the last frame of a pair so far
    bool any = false;
    for (const Drawn& now : drawing_) {
        const auto it = now.source ? before.find({now.source, now.occurrence}) : before.end();
        if (it == before.end()) {
            changed_.push_back(now.box);
            continue;
        }
        const std::size_t j = it->second;
        paired[j] = true;
        if (drawn_[j].signature != now.signature || (any && j < latest)) {
            changed_.push_back(drawn_[j].box);
            changed_.push_back(now.box);
        }
        latest = any ? std::max(latest, j) : j;
        any = true;
    }
    for (std::size_t j = 0; j < drawn_.size(); ++j)
        if (!paired[j]) changed_.push_back(drawn_[j].box);
}

void SdlBackend::Submit(const RenderList& list) {
    ++frame_;
    submitting_ = &list;
    if (begun_) {
        begun_ = false;
        inParts_ = Damage(list, parts_);
        video_.BeginFrame(inParts_ ? &parts_ : nullptr);
        if (inParts_)
            lastParts_ = parts_;
        else
            lastParts_.assign(1, SDL_Rect{0, 0, video_.pixelWidth(), video_.pixelHeight()});
    }
    if (!inParts_) {
        for (const Command& c : list)
            Draw(c);
    } else {
        // Each part is drawn anew from what lies over it, cut to it.
        for (const SDL_Rect& part : parts_) {
            part_ = part;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (SDL_HasIntersection(&part, &drawn_[i].box)) Draw(list[i]);
        }
        part_.reset();
    }
    submitting_ = nullptr;
    SDL_RenderSetClipRect(video_.renderer(), nullptr);
    std::erase_if(texts_,
                  [this](const auto& entry) { return frame_ - entry.second.lastFrame > kTextKeepFrames; });
    std::erase_if(
        sizes_, [this](const auto& entry) { return frame_ - std::get<2>(entry.second) > kScaledKeepFrames; });
    std::erase_if(scaled_, [this](const auto& entry) {
        if (frame_ - entry.second.lastFrame <= kScaledKeepFrames) return false;
        scaledPixels_ -= entry.second.pixels;
        return true;
    });
}

void SdlBackend::Draw(const Command& c) {
    const Affine2D toFrame = ToFrame(c.key.camera) * c.transform;
    SetClip(c, toFrame);
    switch (c.kind) {
        case CommandKind::Text:
            DrawText(c, toFrame);
            break;
        case CommandKind::Mesh:
            DrawMesh(c, toFrame);
            break;
        default:
            DrawPicture(c, toFrame);
            break;
    }
}

void SdlBackend::SetClip(const Command& c, const Affine2D& toFrame) {
    SDL_Renderer* r = video_.renderer();
    clipped_ = c.clipped || part_.has_value();
    if (!c.clipped) {
        if (part_) clip_ = *part_;
        SDL_RenderSetClipRect(r, part_ ? &*part_ : nullptr);
        return;
    }
    // The clip is in world space: only the view applies.
    const Rect box = ToFrame(c.key.camera).Bounds(c.clip);
    (void)toFrame;
    const int x0 = static_cast<int>(std::floor(box.xMin)), x1 = static_cast<int>(std::ceil(box.xMax));
    const int yTop = video_.pixelHeight() - static_cast<int>(std::ceil(box.yMax));
    const int yBottom = video_.pixelHeight() - static_cast<int>(std::floor(box.yMin));
    SDL_Rect rect{x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
    if (part_) rect = Cut(rect, *part_);
    // An empty clip would mean none to SDL: a clip outside the frame cuts everything.
    if (rect.w <= 0 || rect.h <= 0) rect = {-1, -1, 0, 0};
    SDL_RenderSetClipRect(r, &rect);
    clip_ = rect;
}

SdlBackend::DecodedAtlas SdlBackend::Decode(const std::string& path) const {
    DecodedAtlas decoded;
    if (density_ == 2) {
        // Drawn for a frame of twice the pixels or more; the build may have left it out.
        decoded.surface.reset(IMG_Load(DoubleAtlasPath(path).c_str()));
        if (decoded.surface) decoded.density = 2;
    }
    if (!decoded.surface) decoded.surface.reset(IMG_Load(path.c_str()));
    if (!decoded.surface) decoded.error = IMG_GetError();  // the error text is the thread's own
    return decoded;
}

SdlBackend::AtlasTexture SdlBackend::MakeTexture(const std::string& path, const DecodedAtlas& decoded) {
    AtlasTexture atlas;
    SDL_Surface* loaded = decoded.surface.get();
    if (!loaded) {
        Engine::Log::Warning("picture atlas " + path + " did not load: " + decoded.error);
        return atlas;
    }
    atlas.density = decoded.density;
    atlas.texture.reset(SDL_CreateTextureFromSurface(video_.renderer(), loaded));
    atlas.width = loaded->w;
    atlas.height = loaded->h;
    if (atlas.texture) SDL_SetTextureBlendMode(atlas.texture.get(), SDL_BLENDMODE_BLEND);
    return atlas;
}

SurfacePtr SdlBackend::PixelsFor(const AtlasTexture& atlas, const DecodedAtlas& decoded) const {
    if (!software_ || !atlas.texture) return nullptr;
    Uint32 format = 0;
    SDL_QueryTexture(atlas.texture.get(), &format, nullptr, nullptr, nullptr);
    SurfacePtr pixels{SDL_ConvertSurfaceFormat(decoded.surface.get(), format, 0)};
    if (pixels) SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    return pixels;
}

const SdlBackend::AtlasTexture* SdlBackend::Atlas(const std::string& path) {
    auto it = atlases_.find(path);
    if (it == atlases_.end() && submitting_) {
        // The first atlas of the frame not loaded yet: the others the frame draws come with it.
        LoadAtlasesOf(*std::exchange(submitting_, nullptr));
        it = atlases_.find(path);
    }
    if (it == atlases_.end()) {
        const DecodedAtlas decoded = Decode(path);
        AtlasTexture atlas = MakeTexture(path, decoded);
        atlas.pixels = PixelsFor(atlas, decoded);
        it = atlases_.emplace(path, std::move(atlas)).first;  // a failed load is not retried
    }
    return it->second.texture ? &it->second : nullptr;
}

void SdlBackend::LoadAtlasesOf(const RenderList& list) {
    std::vector<std::string> missing;
    for (const Command& c : list) {
        const Picture* picture = c.picture.empty() ? nullptr : pictures_.Find(c.picture);
        if (!picture || picture->atlas.empty() || atlases_.contains(picture->atlas)) continue;
        if (std::find(missing.begin(), missing.end(), picture->atlas) == missing.end())
            missing.push_back(picture->atlas);
    }
    if (missing.size() < 2) return;  // one is decoded where it is drawn
    const auto each = [&](auto work) {
        std::vector<std::future<void>> running;
        running.reserve(missing.size());
        for (std::size_t i = 0; i < missing.size(); ++i)
            running.push_back(std::async(std::launch::async, [&work, i] { work(i); }));
        for (auto& r : running)
            r.get();
    };
    std::vector<DecodedAtlas> decoded(missing.size());
    each([&](std::size_t i) { decoded[i] = Decode(missing[i]); });
    // Textures are made on this thread, which the renderer belongs to; the drawing copies of
    // their pixels on the threads again.
    std::vector<AtlasTexture> made(missing.size());
    for (std::size_t i = 0; i < missing.size(); ++i)
        made[i] = MakeTexture(missing[i], decoded[i]);
    each([&](std::size_t i) { made[i].pixels = PixelsFor(made[i], decoded[i]); });
    for (std::size_t i = 0; i < missing.size(); ++i)
        atlases_.emplace(missing[i], std::move(made[i]));
}

bool SdlBackend::Opaque(const AtlasTexture& atlas, const SDL_Rect& src) {
    const auto key = std::make_tuple(&atlas, src.x, src.y, src.w, src.h);
    if (const auto it = opaque_.find(key); it != opaque_.end()) return it->second;
    const SDL_Surface* s = atlas.pixels.get();
    bool opaque = s && src.x >= 0 && src.y >= 0 && src.x + src.w <= s->w && src.y + src.h <= s->h;
    const Uint32 alpha = opaque ? s->format->Amask : 0;
    for (int y = src.y; opaque && alpha != 0 && y < src.y + src.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        opaque =
            std::all_of(row + src.x, row + src.x + src.w, [alpha](Uint32 p) { return (p & alpha) == alpha; });
    }
    opaque_.emplace(key, opaque);
    return opaque;
}

const SdlBackend::ScaledPicture* SdlBackend::Scaled(const AtlasTexture& atlas, const SDL_Rect& src, int width,
                                                    int height, int flip, CopyKind kind) {
    const ScaledKey key{&atlas, src.x, src.y, src.w, src.h, width, height, flip, kind};
    if (const auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    if (partial_) {
        // In the window a picture whose drawn size changes from frame to frame (a tween) is
        // drawn by the renderer: a copy made for one frame would cost more than it saves.
        const auto [seen, fresh] = sizes_.try_emplace({&atlas, src.x, src.y, src.w, src.h, flip, kind},
                                                      std::make_tuple(width, height, frame_));
        auto& [lastW, lastH, lastFrame] = seen->second;
        // A picture first seen is kept at its size; one whose size moved on since is not.
        const bool steady = fresh || (lastW == width && lastH == height) || frame_ - lastFrame > 1;
        seen->second = {width, height, frame_};
        if (!steady) return nullptr;
    }
    const std::int64_t pixels = std::int64_t{width} * height;
    if (!atlas.pixels || static_cast<double>(scaledPixels_ + pixels) > kScaledBudgetPixels * scale_ * scale_)
        return nullptr;
    SurfacePtr made{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, atlas.pixels->format->format)};
    if (!made) return nullptr;
    SDL_Rect to{0, 0, width, height};
    if (SDL_BlitScaled(atlas.pixels.get(), &src, made.get(), &to) != 0) return nullptr;
    Mirror(made.get(), flip);
    ScaledPicture scaled;
    if (kind == kRunLengthCopy) {
        // Run-length coding skips the clear pixels and copies the opaque runs whole.
        SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(made.get(), 1);
        scaled.surface = std::move(made);
    } else if (kind == kFadingCopy) {
        scaled.surface = std::move(made);  // read pixel by pixel as it is blended
    } else {
        scaled.texture.reset(SDL_CreateTextureFromSurface(video_.renderer(), made.get()));
        if (!scaled.texture) return nullptr;
        SDL_SetTextureBlendMode(scaled.texture.get(), SDL_BLENDMODE_BLEND);
    }
    scaled.lastFrame = frame_;
    scaled.pixels = pixels;
    scaledPixels_ += pixels;
    return &scaled_.emplace(key, std::move(scaled)).first->second;
}

void SdlBackend::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                          const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    SDL_RenderGeometry(video_.renderer(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

bool SdlBackend::CopyAlignedQuad(const AtlasTexture& atlas) {
    // The software renderer rasterises large textured triangles wrongly (a picture the size of
    // the screen comes out shrunk and sheared), so an unrotated quad goes through its blitter.
    const SDL_Vertex& a = vertices_[0];
    const SDL_Vertex& b = vertices_[1];
    const SDL_Vertex& c = vertices_[2];
    const SDL_Vertex& d = vertices_[3];
    if (a.position.y != b.position.y || c.position.y != d.position.y || a.position.x != d.position.x ||
        b.position.x != c.position.x)
        return false;
    const int atlasW = atlas.width, atlasH = atlas.height;
    const float x0 = std::min(a.position.x, b.position.x), x1 = std::max(a.position.x, b.position.x);
    const float y0 = std::min(a.position.y, d.position.y), y1 = std::max(a.position.y, d.position.y);
    if (x1 <= x0 || y1 <= y0) return true;
    // The texture rectangle as drawn from the top-left corner of the frame rectangle.
    const bool flipX = a.position.x > b.position.x, flipY = a.position.y > d.position.y;
    const float uL = std::min(a.tex_coord.x, b.tex_coord.x), uR = std::max(a.tex_coord.x, b.tex_coord.x);
    const float vT = std::min(a.tex_coord.y, d.tex_coord.y), vB = std::max(a.tex_coord.y, d.tex_coord.y);
    const bool texFlipX = (a.tex_coord.x > b.tex_coord.x) != flipX;
    const bool texFlipY = (a.tex_coord.y > d.tex_coord.y) != flipY;
    SDL_Rect src{static_cast<int>(std::lround(uL * atlasW)), static_cast<int>(std::lround(vT * atlasH)),
                 static_cast<int>(std::lround((uR - uL) * atlasW)),
                 static_cast<int>(std::lround((vB - vT) * atlasH))};
    if (src.w <= 0 || src.h <= 0) return true;
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    int flip = (texFlipX ? SDL_FLIP_HORIZONTAL : 0) | (texFlipY ? SDL_FLIP_VERTICAL : 0);
    // The software renderer makes a scaled or mirrored copy on every draw: make it once.
    // Its rectangles are whole pixels, cut as it cuts them.
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    SDL_Surface* frame = video_.target();
    // Fading over the window's frame (it has no alpha channel of its own): blended here.
    const bool fading = software_ && frame && partial_ && frame->format->Amask == 0 && a.color.a < 255 &&
                        a.color.r == 255 && a.color.g == 255 && a.color.b == 255;
    if (fading && width > 0 && height > 0)
        if (const ScaledPicture* made = Scaled(atlas, src, width, height, flip, kFadingCopy)) {
            SDL_RenderFlush(video_.renderer());
            SDL_SetClipRect(frame, clipped_ ? &clip_ : nullptr);
            if (BlitFaded(*made->surface, *frame, {static_cast<int>(dst.x), static_cast<int>(dst.y)},
                          a.color.a))
                return true;
        }
    if (software_ && frame && width > 0 && height > 0)
        if (const ScaledPicture* made = Scaled(atlas, src, width, height, flip, kRunLengthCopy)) {
            // Offscreen, straight onto the frame: the renderer's copy cannot skip clear pixels.
            SDL_RenderFlush(video_.renderer());
            SDL_SetClipRect(frame, clipped_ ? &clip_ : nullptr);
            SDL_SetSurfaceColorMod(made->surface.get(), a.color.r, a.color.g, a.color.b);
            SDL_SetSurfaceAlphaMod(made->surface.get(), a.color.a);
            SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), width, height};
            SDL_BlitSurface(made->surface.get(), nullptr, frame, &to);
            return true;
        }
    // Opaque pixels need no blending; the result is the same, at a third of the cost.
    const bool opaque = a.color.a == 255 && Opaque(atlas, src);
    SDL_Texture* texture = atlas.texture.get();
    if (software_ && width > 0 && height > 0 && (width != src.w || height != src.h || flip != 0))
        if (const ScaledPicture* made = Scaled(atlas, src, width, height, flip, kTextureCopy)) {
            texture = made->texture.get();
            src = {0, 0, width, height};
            flip = SDL_FLIP_NONE;
        }
    SDL_FRect drawn = dst;
    if (software_ && static_cast<double>(dst.w) * dst.h > kHugeDrawPixels * scale_ * scale_ &&
        !CutToView(src, drawn, flip))
        return true;
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(texture, a.color.a);
    SDL_RenderCopyExF(video_.renderer(), texture, &src, &drawn, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlBackend::DrawSlicesAligned(const AtlasTexture& atlas) {
    // The software renderer's triangles stray outside a slice's texture rectangle on a large
    // box, drawing pieces of the neighbouring pictures: an unrotated nine-slice is nine copies
    // instead, each cut from its own rectangle. Cell edges are whole frame pixels so the copies
    // meet without a seam.
    std::array<SDL_Vertex, 16> grid;
    std::copy_n(vertices_.begin(), grid.size(), grid.begin());
    for (SDL_Vertex& v : grid)
        v.position = {std::round(v.position.x), std::round(v.position.y)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i;
            vertices_.assign({grid[a], grid[a + 1], grid[a + 5], grid[a + 4]});
            if (!CopyAlignedQuad(atlas)) {
                // Turned or skewed (the transform is shared): only empty cells came before.
                vertices_.assign(grid.begin(), grid.end());
                return false;
            }
        }
    return true;
}

bool SdlBackend::CutToView(SDL_Rect& src, SDL_FRect& dst, int flip) const {
    // The software renderer scales through a copy of the whole destination: a picture blown up
    // far past the frame would cost a copy of that size. Only what can be seen is drawn, from
    // the whole source pixels under it.
    SDL_Rect view{0, 0, video_.pixelWidth(), video_.pixelHeight()};
    if (clipped_) view = Cut(view, clip_);
    const float vx0 = std::max(dst.x, static_cast<float>(view.x)),
                vy0 = std::max(dst.y, static_cast<float>(view.y));
    const float vx1 = std::min(dst.x + dst.w, static_cast<float>(view.x + view.w));
    const float vy1 = std::min(dst.y + dst.h, static_cast<float>(view.y + view.h));
    if (vx1 <= vx0 || vy1 <= vy0) return false;
    const float sx = src.w / dst.w, sy = src.h / dst.h;
    // Source columns and rows under the visible part, counted from the drawn left and top.
    float c0 = (vx0 - dst.x) * sx, c1 = (vx1 - dst.x) * sx, r0 = (vy0 - dst.y) * sy, r1 = (vy1 - dst.y) * sy;
    const int i0 = static_cast<int>(std::floor(c0)), i1 = std::min(src.w, static_cast<int>(std::ceil(c1)));
    const int j0 = static_cast<int>(std::floor(r0)), j1 = std::min(src.h, static_cast<int>(std::ceil(r1)));
    SDL_FRect cut{dst.x + i0 / sx, dst.y + j0 / sy, (i1 - i0) / sx, (j1 - j0) / sy};
    // A mirrored picture shows its far columns (rows) first.
    const int fromX = (flip & SDL_FLIP_HORIZONTAL) ? src.w - i1 : i0;
    const int fromY = (flip & SDL_FLIP_VERTICAL) ? src.h - j1 : j0;
    src = {src.x + fromX, src.y + fromY, i1 - i0, j1 - j0};
    dst = cut;
    return src.w > 0 && src.h > 0;
}

bool SdlBackend::CopyTurnedQuad(const AtlasTexture& atlas) {
    // The software renderer fills each textured triangle through a scratch surface of its own;
    // its rotating copy draws the same turned picture in a third of the time.
    const SDL_Vertex& a = vertices_[0];
    const SDL_Vertex& b = vertices_[1];
    const SDL_Vertex& c = vertices_[2];
    const SDL_Vertex& d = vertices_[3];
    const float ex = b.position.x - a.position.x, ey = b.position.y - a.position.y;  // the bottom edge
    const float fx = d.position.x - a.position.x, fy = d.position.y - a.position.y;  // the left edge
    const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
    if (w < 1 || h < 1) return false;
    // Only a turned rectangle (not skewed, not mirrored) with its picture upright in it.
    if (std::abs(ex * fx + ey * fy) > 1e-3f * w * h || ex * fy - ey * fx >= 0) return false;
    if (a.tex_coord.x >= b.tex_coord.x || a.tex_coord.y <= d.tex_coord.y || b.tex_coord.x != c.tex_coord.x ||
        a.tex_coord.x != d.tex_coord.x || a.tex_coord.y != b.tex_coord.y || c.tex_coord.y != d.tex_coord.y)
        return false;
    SDL_Rect src{static_cast<int>(std::lround(a.tex_coord.x * atlas.width)),
                 static_cast<int>(std::lround(d.tex_coord.y * atlas.height)),
                 static_cast<int>(std::lround((b.tex_coord.x - a.tex_coord.x) * atlas.width)),
                 static_cast<int>(std::lround((a.tex_coord.y - d.tex_coord.y) * atlas.height))};
    if (src.w <= 0 || src.h <= 0) return true;
    const float cx = (a.position.x + c.position.x) / 2, cy = (a.position.y + c.position.y) / 2;
    const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    const double angle = std::atan2(ey, ex) * 180 / std::numbers::pi;  // clockwise, y down
    SDL_Texture* texture = atlas.texture.get();
    const int width = static_cast<int>(w), height = static_cast<int>(h);
    if (width != src.w || height != src.h)
        if (const ScaledPicture* made = Scaled(atlas, src, width, height, SDL_FLIP_NONE, kTextureCopy)) {
            texture = made->texture.get();
            src = {0, 0, width, height};
        }
    SDL_SetTextureColorMod(texture, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(texture, a.color.a);
    SDL_RenderCopyExF(video_.renderer(), texture, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlBackend::DrawPicture(const Command& c, const Affine2D& toFrame) {
    const Engine::Color drawn = c.material ? c.material->Apply(c.color) : c.color;
    const Picture* picture = c.picture.empty() ? nullptr : pictures_.Find(c.picture);
    const AtlasTexture* atlas = picture && !picture->atlas.empty() ? Atlas(picture->atlas) : nullptr;
    SDL_Texture* texture = atlas ? atlas->texture.get() : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Regions and borders are in the pixels of the atlas drawn at one pixel a unit.
    const float atlasW = atlas ? atlas->unitsWide() : 1, atlasH = atlas ? atlas->unitsHigh() : 1;
    SDL_Color color = ToSdl(drawn);
    if (texture) {
        u0 = picture->region.xMin / atlasW;
        u1 = picture->region.xMax / atlasW;
        v0 = picture->region.yMin / atlasH;
        v1 = picture->region.yMax / atlasH;
    } else if (!c.picture.empty() && !(picture && picture->atlas.empty())) {
        color = ToSdl(Modulate(kPlaceholder, {1, 1, 1, drawn.a}));  // a named picture that does not exist
    }

    Rect rect = c.rect;
    vertices_.clear();
    indices_.clear();
    const auto lerpU = [&](float x) {
        return rect.width() != 0 ? u0 + (u1 - u0) * (x - c.rect.xMin) / c.rect.width() : u0;
    };
    const auto lerpV = [&](float y) {
        return rect.height() != 0 ? v1 - (v1 - v0) * (y - c.rect.yMin) / c.rect.height() : v0;
    };
    const auto add = [&](float x, float y) {
        vertices_.push_back(FrameVertex(toFrame, FrameHeight(), {x, y}, color, lerpU(x), lerpV(y)));
    };

    const Fill& fill = c.fill;
    const bool radial = fill.method == FillMethod::Radial90 || fill.method == FillMethod::Radial180 ||
                        fill.method == FillMethod::Radial360;
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        const float amount = std::clamp(fill.amount, 0.f, 1.f);
        if (fill.method == FillMethod::Horizontal) {
            if (fill.invert)
                rect.xMin = rect.xMax - c.rect.width() * amount;
            else
                rect.xMax = rect.xMin + c.rect.width() * amount;
        } else {
            if (fill.invert)
                rect.yMin = rect.yMax - c.rect.height() * amount;
            else
                rect.yMax = rect.yMin + c.rect.height() * amount;
        }
    }
    if (radial) {
        const float amount = std::clamp(fill.amount, 0.f, 1.f);
        if (amount <= 0) return;
        // A fan from the fill's origin, clockwise from its start edge, cut to the rectangle.
        const Engine::Vector2 centre = fill.method == FillMethod::Radial360 ? rect.center()
                                       : fill.method == FillMethod::Radial180
                                           ? Engine::Vector2{rect.center().x, rect.yMin}
                                           : Engine::Vector2{rect.xMin, rect.yMin};
        const float sweep = (fill.method == FillMethod::Radial360   ? 360.f
                             : fill.method == FillMethod::Radial180 ? 180.f
                                                                    : 90.f) *
                            amount;
        const float start = fill.method == FillMethod::Radial360   ? 90.f
                            : fill.method == FillMethod::Radial180 ? 180.f
                                                                   : 90.f;
        const int steps = std::max(2, static_cast<int>(sweep / 6));
        add(centre.x, centre.y);
        for (int i = 0; i <= steps; ++i) {
            const float deg = start - (fill.invert ? -1.f : 1.f) * sweep * i / steps;
            const float rad = deg * std::numbers::pi_v<float> / 180;
            const float dx = std::cos(rad), dy = std::sin(rad);
            // Distance from the centre to the rectangle's edge along (dx, dy).
            float t = 1e9f;
            if (dx > 1e-6f) t = std::min(t, (rect.xMax - centre.x) / dx);
            if (dx < -1e-6f) t = std::min(t, (rect.xMin - centre.x) / dx);
            if (dy > 1e-6f) t = std::min(t, (rect.yMax - centre.y) / dy);
            if (dy < -1e-6f) t = std::min(t, (rect.yMin - centre.y) / dy);
            add(centre.x + dx * t, centre.y + dy * t);
            if (i > 0) {
                indices_.push_back(0);
                indices_.push_back(i);
                indices_.push_back(i + 1);
            }
        }
        Geometry(texture, vertices_, indices_);
        return;
    }

    if (c.kind == CommandKind::NineSlice && picture && texture) {
        // Borders keep their pixel size (one local unit a pixel), at most half the box each way.
        const float l = std::min(picture->border.xMin, rect.width() / 2),
                    r = std::min(picture->border.xMax, rect.width() / 2);
        const float b = std::min(picture->border.yMin, rect.height() / 2),
                    t = std::min(picture->border.yMax, rect.height() / 2);
        const float xs[4] = {rect.xMin, rect.xMin + l, rect.xMax - r, rect.xMax};
        const float ys[4] = {rect.yMin, rect.yMin + b, rect.yMax - t, rect.yMax};
        const float us[4] = {u0, u0 + picture->border.xMin / atlasW, u1 - picture->border.xMax / atlasW, u1};
        const float vs[4] = {v1, v1 - picture->border.yMin / atlasH, v0 + picture->border.yMax / atlasH, v0};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                vertices_.push_back(FrameVertex(toFrame, FrameHeight(), {xs[i], ys[j]}, color, us[i], vs[j]));
        if (software_ && DrawSlicesAligned(*atlas)) return;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const int a = j * 4 + i;
                for (const int k : {a, a + 1, a + 5, a, a + 5, a + 4})
                    indices_.push_back(k);
            }
        Geometry(texture, vertices_, indices_);
        return;
    }

    add(rect.xMin, rect.yMin);
    add(rect.xMax, rect.yMin);
    add(rect.xMax, rect.yMax);
    add(rect.xMin, rect.yMax);
    AddQuadIndices(indices_, 0);
    if (atlas && CopyAlignedQuad(*atlas)) return;
    if (atlas && software_ && CopyTurnedQuad(*atlas)) return;
    Geometry(texture, vertices_, indices_);
    if (!texture && !c.picture.empty() && !(picture && picture->atlas.empty())) {
        // The placeholder's cross, so a missing picture cannot pass for a colour.
        SDL_SetRenderDrawColor(video_.renderer(), 0, 0, 0, color.a);
        const auto p0 = vertices_[0].position, p2 = vertices_[2].position, p1 = vertices_[1].position,
                   p3 = vertices_[3].position;
        SDL_RenderDrawLineF(video_.renderer(), p0.x, p0.y, p2.x, p2.y);
        SDL_RenderDrawLineF(video_.renderer(), p1.x, p1.y, p3.x, p3.y);
    }
}

TTF_Font* SdlBackend::Font(const std::string& face, int size) {
    const auto key = std::make_pair(face, size);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        FontPtr font(TTF_OpenFont(
            (std::string(kFontDir) + (face.empty() ? kDefaultFace : face) + ".ttf").c_str(), size));
        if (!font && !face.empty())
            font.reset(TTF_OpenFont((std::string(kFontDir) + kDefaultFace + ".ttf").c_str(), size));
        it = fonts_.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

const SdlBackend::TextTexture* SdlBackend::Text(const std::string& face, int size, const std::string& text) {
    TextKey key{face, size, text};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font(face, size);
        if (!font) return nullptr;
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) return nullptr;
        TextTexture t;
        t.texture.reset(SDL_CreateTextureFromSurface(video_.renderer(), surface.get()));
        t.width = surface->w;
        t.height = surface->h;
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
        it = texts_.emplace(std::move(key), std::move(t)).first;
    }
    it->second.lastFrame = frame_;
    return &it->second;
}

void SdlBackend::DrawText(const Command& c, const Affine2D& toFrame) {
    const TextBlock& block = c.text;
    if (block.fontSize <= 0) return;
    for (const TextLine& line : block.lines) {
        float x = line.x;
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) continue;
            // Set at the frame's own pixel size, then drawn over the run's laid-out place.
            const int size = std::max(1, static_cast<int>(std::lround(block.fontSize * scale_)));
            const float pixelsPerUnit = static_cast<float>(size) / static_cast<float>(block.fontSize);
            const TextTexture* t = Text(block.font, size, run.text);
            if (!t) continue;
            Engine::Color runColor = Modulate(run.color, c.color);
            if (c.material) runColor = c.material->Apply(runColor);
            const SDL_Color color = ToSdl(runColor);
            vertices_.clear();
            indices_.clear();
            const float w = static_cast<float>(t->width) / pixelsPerUnit,
                        h = static_cast<float>(t->height) / pixelsPerUnit;
            vertices_.push_back(FrameVertex(toFrame, FrameHeight(), {x, line.top - h}, color, 0, 1));
            vertices_.push_back(FrameVertex(toFrame, FrameHeight(), {x + w, line.top - h}, color, 1, 1));
            vertices_.push_back(FrameVertex(toFrame, FrameHeight(), {x + w, line.top}, color, 1, 0));
            vertices_.push_back(FrameVertex(toFrame, FrameHeight(), {x, line.top}, color, 0, 0));
            AddQuadIndices(indices_, 0);
            Geometry(t->texture.get(), vertices_, indices_);
            x += w;
        }
    }
}

void SdlBackend::DrawMesh(const Command& c, const Affine2D& /*toFrame*/) {
    // Mesh vertices are already in world space: only the view applies.
    const Affine2D view = ToFrame(c.key.camera);
    const Picture* picture = c.picture.empty() ? nullptr : pictures_.Find(c.picture);
    const AtlasTexture* atlas = picture && !picture->atlas.empty() ? Atlas(picture->atlas) : nullptr;
    SDL_Texture* texture = atlas ? atlas->texture.get() : nullptr;
    const float atlasW = atlas ? atlas->unitsWide() : 1, atlasH = atlas ? atlas->unitsHigh() : 1;
    vertices_.clear();
    indices_.clear();
    for (const auto& v : c.mesh.vertices) {
        Engine::Color col = Modulate(v.color, c.color);
        if (c.material) col = c.material->Apply(col);
        float u = v.uv.x, w = 1 - v.uv.y;
        if (texture) {
            u = (picture->region.xMin + v.uv.x * picture->region.width()) / atlasW;
            w = (picture->region.yMax - v.uv.y * picture->region.height()) / atlasH;
        }
        vertices_.push_back(FrameVertex(view, FrameHeight(), v.position, ToSdl(col), u, w));
    }
    for (const auto i : c.mesh.indices)
        if (i < vertices_.size()) indices_.push_back(static_cast<int>(i));
    indices_.resize(indices_.size() - indices_.size() % 3);
    Geometry(texture, vertices_, indices_);
}

}  // namespace Render
