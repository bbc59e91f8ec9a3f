/*
 * Turns a sprite component into one quad command per collect pass. Collect takes the box from
 * localBounds, the placement from the object's transform and the sort key from the sprite's own
 * layer and order. The bounds queries share that box calculation but look the picture up in the
 * current RenderContext, while Collect uses the collector's context. The field tables expose the
 * same state by name.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/Log.h"
#include "platform/render/Affine.h"
#include "platform/render/RenderContext.h"

namespace Render {

// Loads before assigning, so a failure leaves both the material and its path as they were.
bool SpriteRenderer::SetMaterialPath(std::string_view path) {
    MaterialPtr m = RenderContext::Current().materials.Load(path);
    if (!m) return false;
    material_ = std::move(m);
    material_path_ = std::string(path);
    return true;
}

int SpriteRenderer::sortingLayerIndex() const {
    return RenderContext::Current().layers.IndexOf(sortingLayerName);
}

Rect SpriteRenderer::localBounds() const {
    return localBounds(RenderContext::Current());
}

// The pivot becomes the origin: a 200 x 100 picture at 100 pixels per unit with pivot (0.5, 0.5)
// spans (-1, -0.5) to (1, 0.5).
Rect SpriteRenderer::localBounds(const RenderContext& context) const {
    const Picture* p = picture.empty() ? nullptr : context.pictures.Find(picture);
    if (!p) return {};
    // A missing or negative scale counts as 100, which also keeps the division below from hitting
    // zero.
    const float ppu = p->pixelsPerUnit > 0 ? p->pixelsPerUnit : 100;
    const float w = static_cast<float>(p->width) / ppu;
    const float h = static_cast<float>(p->height) / ppu;
    return {-p->pivot.x * w, -p->pivot.y * h, (1 - p->pivot.x) * w, (1 - p->pivot.y) * h};
}

Rect SpriteRenderer::bounds() const {
    return Affine2D::Of(transform()).Bounds(localBounds());
}

void SpriteRenderer::Collect(Collector& out) const {
    if (picture.empty()) return;
    if (color.a <= 0 && !out.includeInvisible()) return;
    Command& c = out.Add(*this);
    c.kind = CommandKind::Quad;
    c.transform = Affine2D::Of(transform());
    c.rect = localBounds(out.context());
    c.color = color;
    c.picture = picture;
    // A raw pointer is handed over; ownership stays with material_.
    c.material = material_.get();
    // Layer and order come from the sprite, not from the scope's panel values that widgets use.
    c.key.layer = out.context().layers.IndexOf(sortingLayerName);
    c.key.order = sortingOrder;
}

const Engine::FieldTable& SpriteRenderer::Fields() {
    static const auto table = Engine::FieldTable::Make<SpriteRenderer>({
        Engine::Member("picture", &SpriteRenderer::picture, Engine::FieldType::Picture),
        Engine::Member("color", &SpriteRenderer::color),
        Engine::Property<SpriteRenderer, float>(
            "alpha", [](const SpriteRenderer& r) { return r.color.a; },
            [](SpriteRenderer& r, float a) { r.color.a = a; }),
        Engine::Property<SpriteRenderer, std::string>(
            "material", [](const SpriteRenderer& r) { return r.materialPath(); },
            [](SpriteRenderer& r, std::string path) {
                // SetMaterial leaves the stored path alone, so going back to the default material
                // has to clear it separately.
                if (path.empty()) {
                    r.SetMaterial(nullptr);
                    r.material_path_.clear();
                } else if (!r.SetMaterialPath(path)) {
                    Engine::Log::Warning("SpriteRenderer: material '" + path + "' kept the previous one");
                }
            },
            Engine::FieldType::Material),
        Engine::Member("sortingLayerName", &SpriteRenderer::sortingLayerName),
        Engine::Member("sortingOrder", &SpriteRenderer::sortingOrder),
    });
    return table;
}

std::vector<SpriteRenderer*> SpriteRenderersOf(const Engine::GameObject& object, bool children,
                                               bool includeInactive) {
    // includeInactive has an effect only when the children are searched as well.
    if (children) return object.GetComponentsInChildren<SpriteRenderer>(includeInactive);
    return object.GetComponents<SpriteRenderer>();
}

const Engine::FieldTable& Camera::Fields() {
    static const auto table = Engine::FieldTable::Make<Camera>({Engine::Member("depth", &Camera::depth)});
    return table;
}

}  // namespace Render
