/*
 * Keeps the shared settings for lines (end caps by name, a camera and its scale) and a list of the
 * lines that exist. The library lives in a service of the current engine context, reached through
 * Current. Lines enter the list through Add, and the methods that use the list call Prune first,
 * so they meet only lines that still exist and are not being destroyed.
 */
#include "platform/lines/LineLibrary.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lines/PolyLine.h"

namespace Lines {
namespace {
// Kept in the engine context, so a reset starts with a fresh library.
struct LibrarySlot {
    std::unique_ptr<LineLibrary> library = std::make_unique<LineLibrary>();
};
std::unique_ptr<LineLibrary>& Slot() {
    return Engine::Context::Current().Service<LibrarySlot>()->library;
}
}  // namespace

LineLibrary& LineLibrary::Current() {
    return *Slot();
}
void LineLibrary::Reset() {
    // The old library is destroyed here, so a reference taken from Current before this call must
    // not be used afterwards.
    Slot() = std::make_unique<LineLibrary>();
}

bool LineLibrary::SetEndCap(EndCap cap) {
    if (cap.name.empty() || cap.pictures.empty() || cap.pictures.front().empty()) {
        Engine::Log::Warning("Lines: end cap '" + cap.name + "' needs a name and a picture");
        return false;
    }
    // The key is a copy, so the stored cap keeps its own name. A cap already stored under that
    // name is replaced.
    std::string name = cap.name;
    caps_[std::move(name)] = std::move(cap);
    return true;
}

void LineLibrary::RemoveEndCap(std::string_view name) {
    if (auto it = caps_.find(name); it != caps_.end()) caps_.erase(it);
}

// The pointer leads to the library's own entry, so do not keep it past a RemoveEndCap or Reset.
const EndCap* LineLibrary::FindEndCap(std::string_view name) const {
    auto it = caps_.find(name);
    return it == caps_.end() ? nullptr : &it->second;
}

void LineLibrary::SetCamera(Engine::GameObject* camera, float unitsPerPixel) {
    camera_ = camera;
    // Zero, a negative number or NaN fails the test and becomes 1, so the scale is always above
    // zero.
    units_per_pixel_ = unitsPerPixel > 0 ? unitsPerPixel : 1;
}

void LineLibrary::ClearCamera() {
    camera_.Reset();
    units_per_pixel_ = 1;
}

void LineLibrary::Add(PolyLine* line) {
    if (!line) return;
    Prune();
    // A line added twice is listed once and keeps its first place, which decides what RemoveLast
    // takes.
    const bool listed = std::any_of(lines_.begin(), lines_.end(),
                                    [&](const Engine::Ref<PolyLine>& l) { return l.get() == line; });
    if (!listed) lines_.emplace_back(line);
}

void LineLibrary::Prune() {
    // The empty reference is tested first, because gameObject() can be asked only of a line that
    // still exists.
    std::erase_if(lines_,
                  [](const Engine::Ref<PolyLine>& l) { return !l || l->gameObject()->IsDestroying(); });
}

int LineLibrary::count() {
    Prune();
    return static_cast<int>(lines_.size());
}

bool LineLibrary::RemoveLast() {
    Prune();
    if (lines_.empty()) return false;
    // The pointer is taken before the entry goes. The line's whole game object is then destroyed,
    // not just the component.
    PolyLine* line = lines_.back().get();
    lines_.pop_back();
    Engine::Destroy(line->gameObject());
    return true;
}

void LineLibrary::Clear() {
    Prune();
    for (const auto& l : lines_)
        Engine::Destroy(l->gameObject());
    lines_.clear();
}

std::vector<PolyLine*> LineLibrary::lines() {
    Prune();
    // The result is a separate list, so the caller may add or remove lines while walking it, but
    // its pointers do not keep the lines alive.
    std::vector<PolyLine*> out;
    for (const auto& l : lines_)
        out.push_back(l.get());
    return out;
}

}  // namespace Lines
