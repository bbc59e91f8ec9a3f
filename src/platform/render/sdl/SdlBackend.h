#pragma once
// Draws a sorted render list with SDL2 into the frame of an SdlVideo, at the frame's own pixels
// (design units times its scale, which follows the window's size): pictures from
// their atlases (quads, nine-slices, filled quads, meshes, all as geometry so rotation and skew
// hold), text runs set with SDL2_ttf in DejaVu, clip rectangles, and the material's colour
// transform. A picture with no entry in the registry draws as a magenta placeholder. Text is set
// at the frame's pixel size; pictures come from the atlases drawn nearest it (one or two pixels a
// unit, "atlas_x.png" and "atlas_x@2x.png"), so a large window is sharp, not blown up.
//
// On the software renderer a picture is kept at the size and mirroring it is drawn at while it
// is drawn (the renderer would remake it on every draw), turned pictures use the rotating copy,
// and offscreen the upright ones are run-length coded blits straight onto the frame surface; in
// the window an upright picture fading in or out is blended onto the frame by the backend itself.
//
// In a window the frame keeps the last picture, so a frame can be drawn in part: the commands
// that changed since the last frame (by their fingerprint, at the same place in the list, or
// paired by source when commands came or went) mark the parts of the frame to draw again (a few
// rectangles, so changes far apart stay small), and each part is drawn anew from the commands
// over it, cut to it. Parts over most of the frame are drawn as the whole frame.
//
// World space maps to the frame through a view per camera; the default puts the world origin at
// the frame's centre with one unit per pixel (the UI root's space at the design size).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/Backend.h"
#include "platform/render/Pictures.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/SdlVideo.h"

namespace Render {

class SdlBackend final : public Backend {
  public:
    using View = std::function<Affine2D(int camera)>;  // world to design pixels (origin bottom left)

    SdlBackend(SdlVideo& video, const PictureRegistry& pictures);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The video's frame: cleared first, shown in the window after. A window resized to another
    // scale has its frame made anew first, and is drawn whole.
    void BeginFrame() override;
    void EndFrame() override;
    void Submit(const RenderList& list) override;
    void SetView(View view) { view_ = std::move(view); }
    // Frames drawn in part where only part changed (the window's frame keeps its picture).
    void SetPartialFrames(bool on) {
        partial_ = on;
        wholeNext_ = true;
    }
    // The next frame is drawn and shown whole (the window was shown again or resized).
    void RedrawWhole() { wholeNext_ = true; }
    // The parts of the frame the last frame drew (frame pixels); the whole frame when drawn whole.
    const std::vector<SDL_Rect>& lastDrawnParts() const { return lastParts_; }

    // Text textures kept between frames (tests read it to see the cache works).
    std::size_t cachedTexts() const { return texts_.size(); }
    // Pictures kept at the size and mirroring they are drawn at (software renderer only).
    std::size_t cachedScaled() const { return scaled_.size(); }
    // Pixels a unit of the atlases drawn from (1 or 2).
    int atlasDensity() const { return density_; }

  private:
    struct TextTexture {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, std::string>;
    struct AtlasTexture {
        TexturePtr texture;
        SurfacePtr pixels;  // the atlas in the texture's format: scaled copies are made from it
        int width = 0, height = 0;
        int density = 1;  // pixels a unit
        float unitsWide() const { return static_cast<float>(width) / static_cast<float>(density); }
        float unitsHigh() const { return static_cast<float>(height) / static_cast<float>(density); }
    };
    // How a kept copy is drawn: by the renderer, blitted onto the frame run-length coded, or
    // blended onto the window's frame as it fades.
    enum CopyKind : int { kTextureCopy, kRunLengthCopy, kFadingCopy };
    // An atlas region at one drawn size, mirrored or not, as a texture or a surface.
    using ScaledKey = std::tuple<const AtlasTexture*, int, int, int, int, int, int, int, int>;
    struct ScaledPicture {
        TexturePtr texture;  // for the renderer
        SurfacePtr surface;  // for blits straight onto the frame
        std::int64_t pixels = 0;
        std::uint64_t lastFrame = 0;
    };

    struct Drawn {
        std::uint64_t signature = 0;
        SDL_Rect box{};  // the frame pixels it may touch
        // Which command it is from frame to frame: its source, and the how-manieth of its commands.
        const void* source = nullptr;
        int occurrence = 0;
    };
    void SetScale(float scale);
    void DropTextures();
    // Remakes the frame when the window asks for another scale.
    void FollowWindow();
    // World to frame pixels (y up) for the camera: its view, times the frame's scale.
    Affine2D ToFrame(int camera) const;
    float FrameHeight() const { return static_cast<float>(video_.pixelHeight()); }
    SDL_Rect FrameBox(const Command& c) const;
    // The parts to draw again, from the last frame's commands to these; false: the whole frame.
    bool Damage(const RenderList& list, std::vector<SDL_Rect>& parts);
    // The boxes changed between the last frame's commands and these, when commands came or went.
    void ChangedAcrossLists();
    void Draw(const Command& c);
    void DrawPicture(const Command& c, const Affine2D& toFrame);
    bool CopyAlignedQuad(const AtlasTexture& atlas);  // false: not axis-aligned
    bool CopyTurnedQuad(const AtlasTexture& atlas);   // false: not a turned upright rectangle
    // The nine-slice grid in vertices_ (16, row by row) as nine copies; false: not axis-aligned.
    bool DrawSlicesAligned(const AtlasTexture& atlas);
    // Cuts a picture drawn far larger than the frame to its visible part; false: none is visible.
    bool CutToView(SDL_Rect& src, SDL_FRect& dst, int flip) const;
    const ScaledPicture* Scaled(const AtlasTexture& atlas, const SDL_Rect& src, int width, int height,
                                int flip, CopyKind kind);
    bool Opaque(const AtlasTexture& atlas, const SDL_Rect& src);
    void DrawText(const Command& c, const Affine2D& toFrame);
    void DrawMesh(const Command& c, const Affine2D& toFrame);
    void SetClip(const Command& c, const Affine2D& toFrame);
    const AtlasTexture* Atlas(const std::string& path);
    // An atlas decoded from its file (the one drawn at twice the size when the frame wants it).
    struct DecodedAtlas {
        SurfacePtr surface;
        int density = 1;
        std::string error;
    };
    DecodedAtlas Decode(const std::string& path) const;
    AtlasTexture MakeTexture(const std::string& path, const DecodedAtlas& decoded);  // this thread only
    SurfacePtr PixelsFor(const AtlasTexture& atlas, const DecodedAtlas& decoded) const;
    // Decodes at once, each on a thread of its own, the atlases the list draws that are not loaded
    // yet: a screen's first frame would otherwise decode them one after another. Run at the frame's
    // first atlas that is missing, so a frame that has every atlas pays nothing for it.
    void LoadAtlasesOf(const RenderList& list);
    TTF_Font* Font(const std::string& face, int size);
    const TextTexture* Text(const std::string& face, int size, const std::string& text);
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices);

    SdlVideo& video_;
    const PictureRegistry& pictures_;
    View view_;
    std::uint64_t frame_ = 0;
    const RenderList* submitting_ = nullptr;  // the list being drawn, until its atlases were looked for
    bool software_ = false;                   // scaling and mirroring cost a copy per draw: keep them made
    float scale_ = 1;                         // frame pixels a unit
    int density_ = 1;                         // pixels a unit of the atlases drawn from
    std::map<std::string, AtlasTexture, std::less<>> atlases_;
    std::map<ScaledKey, ScaledPicture> scaled_;
    std::int64_t scaledPixels_ = 0;
    // In the window: the size each picture was last drawn at, and in which frame.
    std::map<std::tuple<const AtlasTexture*, int, int, int, int, int, int>,
             std::tuple<int, int, std::uint64_t>>
        sizes_;
    std::map<std::tuple<const AtlasTexture*, int, int, int, int>, bool> opaque_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::map<TextKey, TextTexture> texts_;
    bool partial_ = false, wholeNext_ = true, begun_ = false;
    bool inParts_ = false;          // this frame is drawn in parts_
    std::vector<SDL_Rect> parts_;   // this frame's parts when drawn in part
    std::optional<SDL_Rect> part_;  // the part being drawn
    std::vector<SDL_Rect> lastParts_;
    std::vector<SDL_Rect> changed_;                     // reused every frame
    std::unordered_map<const void*, int> occurrences_;  // commands of each source so far, this frame
    std::vector<Drawn> drawn_, drawing_;                // the last frame's commands, and this one's
    bool clipped_ = false;  // the clip of the command being drawn, in frame pixels
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;  // reused every command
    std::vector<int> indices_;
};

}  // namespace Render
