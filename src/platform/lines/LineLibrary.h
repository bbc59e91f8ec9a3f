#pragma once
// What every line shares: the named end caps, the camera lines are drawn for, and the list of
// lines on screen. One library is current per run (it lives in the engine context, so
// Engine::Reset starts a fresh one); Reset() puts a fresh one in place at once.
//
// Widths are in screen pixels of the line camera; `unitsPerPixel` is how many world units one
// of its pixels spans (1 for the 2D cameras, whose world unit is a pixel).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Lines {

class PolyLine;

enum class EndCapKind {
    Front,   // at the first point only
    Back,    // at the last point only
    Both,    // pictures[0] at the first point, pictures[1] (else pictures[0]) at the last
    Mirror,  // pictures[0] at both ends, mirrored at the first so both face outwards
};

struct EndCap {
    std::string name;
    EndCapKind kind = EndCapKind::Mirror;
    Render::MaterialPtr material;
    std::vector<std::string> pictures;
};

class LineLibrary {
  public:
    static LineLibrary& Current();
    static void Reset();

    // --- end caps -------------------------------------------------------------------------
    // Registers (or replaces) a cap; false (nothing registered) for an empty name or no picture.
    bool SetEndCap(EndCap cap);
    void RemoveEndCap(std::string_view name);
    const EndCap* FindEndCap(std::string_view name) const;
    std::size_t endCapCount() const { return caps_.size(); }

    // --- camera ---------------------------------------------------------------------------
    void SetCamera(Engine::GameObject* camera, float unitsPerPixel = 1);
    void ClearCamera();
    Engine::GameObject* camera() const { return camera_.get(); }
    float unitsPerPixel() const { return units_per_pixel_; }

    // --- the lines on screen --------------------------------------------------------------
    void Add(PolyLine* line);
    // Drops lines destroyed meanwhile, then counts.
    int count();
    // Destroys the last line (its object); false when the list is empty.
    bool RemoveLast();
    // Destroys every listed line's object and empties the list.
    void Clear();
    std::vector<PolyLine*> lines();

  private:
    void Prune();
    std::map<std::string, EndCap, std::less<>> caps_;
    Engine::Ref<Engine::GameObject> camera_;
    float units_per_pixel_ = 1;
    std::vector<Engine::Ref<PolyLine>> lines_;
};

}  // namespace Lines
