/*
 * Turns a line component into mesh draw commands and exposes its settings as named fields. Collect
 * moves the points to world space, has BuildStrip make the body, then adds caps looked up in the
 * current LineLibrary, which also supplies the pixel scale and the camera. Body and caps share one
 * sort key and colour. Points can also be read from and written to text.
 */
#include "platform/lines/PolyLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/lines/LineLibrary.h"
#include "platform/lines/LineMesh.h"
#include "platform/render/Affine.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"

namespace Lines {
namespace {

// Coincident points give +x, so the result still has the unit length BuildCap expects.
Engine::Vector2 Direction(Engine::Vector2 from, Engine::Vector2 to) {
    const Engine::Vector2 d = to - from;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    return l > 0 ? d * (1 / l) : Engine::Vector2{1, 0};
}

// The first point after `points[index]` (stepping by `step`) that differs from it.
const Engine::Vector2* Neighbour(const std::vector<Engine::Vector2>& points, std::size_t index, int step) {
    // The index is signed so that stepping back past 0 gives -1 and ends the loop.
    for (auto i = static_cast<long>(index) + step; i >= 0 && i < static_cast<long>(points.size());
         i += step) {
        if (!(points[static_cast<std::size_t>(i)] == points[index]))
            return &points[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

}  // namespace

bool PolyLine::SetMaterialPath(std::string_view path) {
    Render::MaterialPtr m = Render::RenderContext::Current().materials.Load(path);
    if (!m) return false;
    SetMaterial(std::move(m), std::string(path));
    return true;
}

std::vector<Engine::Vector2> PolyLine::WorldPoints() const {
    const Render::Affine2D toWorld = Render::Affine2D::Of(transform());
    std::vector<Engine::Vector2> out;
    out.reserve(points.size());
    for (const Engine::Vector3& p : points)
        out.push_back(toWorld.Apply({p.x, p.y}));
    return out;
}

bool PolyLine::SetPointsText(std::string_view text) {
    auto read = Engine::ParsePointsText(text);
    if (!read) return false;
    points = std::move(*read);
    return true;
}

std::string PolyLine::PointsText() const {
    std::ostringstream out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) out << ' ';
        out << points[i].x << ',' << points[i].y;
        if (points[i].z != 0) out << ',' << points[i].z;
    }
    return out.str();
}

void PolyLine::Collect(Render::Collector& out) const {
    if (color.a <= 0 && !out.includeInvisible()) return;
    const std::vector<Engine::Vector2> world = WorldPoints();
    LineLibrary& library = LineLibrary::Current();
    // Width goes into world units here because the points are already there: 20 pixels at 0.5
    // units per pixel make 10. Object scale moves the points but never reaches this value.
    const float pixels = width * library.unitsPerPixel();
    Render::Mesh body = BuildStrip(world, {pixels, weld, textureScale, color});
    // Past this point at least two distinct points exist, which the cap code relies on when it
    // dereferences the result of Neighbour.
    if (body.vertices.empty()) return;

    Render::SortKey key;
    key.layer = out.context().layers.IndexOf(sortingLayerName);
    key.order = sortingOrder;
    key.camera = out.scope().camera;
    // A line camera with a Camera component overrides the collector's camera in the key; otherwise
    // the scope's value stays.
    if (Engine::GameObject* cam = library.camera()) {
        if (const auto* c = cam->GetComponent<Render::Camera>()) key.camera = c->depth;
    }
    auto add = [&](Render::Mesh mesh, const std::string& picture, const Render::Material* material) {
        Render::Command& c = out.Add(*this);
        c.kind = Render::CommandKind::Mesh;
        c.mesh = std::move(mesh);
        c.color = color;
        c.picture = picture;
        // A plain pointer: material_ or the cap keeps ownership, so the material must outlive the
        // use of the command.
        c.material = material;
        c.key = key;
        c.clipped = false;
        c.clip = {};
    };
    add(std::move(body), texture, material_.get());

    const EndCap* cap = endCap.empty() ? nullptr : library.FindEndCap(endCap);
    if (!cap) return;
    // Keeps the picture's proportions at the line's width: 64 by 32 on a 20-unit line is 40 long.
    // A picture that is not found, or has no height, gives a square cap.
    auto capLength = [&](const std::string& picture) {
        const Render::Picture* p = out.context().pictures.Find(picture);
        return p && p->height > 0 ? pixels * static_cast<float>(p->width) / static_cast<float>(p->height)
                                  : pixels;
    };
    const Render::Material* capMaterial = cap->material ? cap->material.get() : material_.get();
    const std::size_t last = world.size() - 1;
    const bool front = cap->kind != EndCapKind::Back;
    const bool back = cap->kind != EndCapKind::Front;
    if (front) {
        // front() needs a non-empty list, which holds because SetEndCap registers no cap without a
        // picture.
        const std::string& picture = cap->pictures.front();
        const Engine::Vector2* next = Neighbour(world, 0, 1);
        // Direction runs from the neighbour to the end, so the cap faces away from the line: for
        // points (0, 0) and (100, 0) the front one points along (-1, 0).
        add(BuildCap(world[0], Direction(*next, world[0]), pixels, capLength(picture),
                     cap->kind == EndCapKind::Mirror, color),
            picture, capMaterial);
    }
    if (back) {
        const std::string& picture = cap->kind == EndCapKind::Both && cap->pictures.size() > 1
                                         ? cap->pictures[1]
                                         : cap->pictures.front();
        const Engine::Vector2* prev = Neighbour(world, last, -1);
        add(BuildCap(world[last], Direction(*prev, world[last]), pixels, capLength(picture), false, color),
            picture, capMaterial);
    }
}

const Engine::FieldTable& PolyLine::Fields() {
    // The table is built once, on first use, and shared by all lines. The alpha entry has no
    // storage of its own: it reads and writes color.a.
    static const auto table = Engine::FieldTable::Make<PolyLine>({
        Engine::Member("width", &PolyLine::width),
        Engine::Member("color", &PolyLine::color),
        Engine::Property<PolyLine, float>(
            "alpha", [](const PolyLine& l) { return l.color.a; },
            [](PolyLine& l, float a) { l.color.a = a; }),
        Engine::Property<PolyLine, std::string>(
            "material", [](const PolyLine& l) { return l.materialPath(); },
            [](PolyLine& l, std::string path) {
                if (path.empty()) {
                    // The omitted path argument defaults to empty, so materialPath() is cleared
                    // together with the material.
                    l.SetMaterial(nullptr);
                } else if (!l.SetMaterialPath(path)) {
                    Engine::Log::Warning("PolyLine: material '" + path + "' kept the previous one");
                }
            },
            Engine::FieldType::Material),
        Engine::Member("points", &PolyLine::points),
        Engine::Member("weld", &PolyLine::weld),
        Engine::Member("endCap", &PolyLine::endCap),
        Engine::Member("texture", &PolyLine::texture, Engine::FieldType::Picture),
        Engine::Member("textureScale", &PolyLine::textureScale),
        Engine::Member("sortingLayerName", &PolyLine::sortingLayerName),
        Engine::Member("sortingOrder", &PolyLine::sortingOrder),
        Engine::Member("layer", &PolyLine::layer),
    });
    return table;
}

}  // namespace Lines
