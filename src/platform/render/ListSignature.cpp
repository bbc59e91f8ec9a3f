/*
 * Feeds the fields of each command, in list order, through one running 64-bit hash. The hash
 * depends on byte order, so the same commands in another sequence give another value. Floats are
 * hashed by their bits: 0 and -0 count as different, which costs at most a needless redraw.
 */
#include "platform/render/ListSignature.h"

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/render/Material.h"

namespace Render {

namespace {

// FNV-1a over the bytes fed in: fast, and a collision needs two different screens to meet.
class Hasher {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
    }
    template <class T>
    void Value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c" would
    // otherwise feed the same bytes as "a" then "bc".
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Color(const Engine::Color& c) { Value(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
    void Box(const Rect& r) { Value(std::array<float, 4>{r.xMin, r.yMin, r.xMax, r.yMax}); }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

void AddMaterial(Hasher& h, const Material* m) {
    // The null flag keeps a command without a material distinct from one whose material holds
    // default values.
    h.Value(m != nullptr);
    if (!m) return;
    // The values, not the pointer: a material animated in place changes the picture.
    h.Text(m->shader);
    h.Color(m->tint);
    h.Color(m->flash);
    h.Value(m->flashAmount);
    h.Value(m->darken);
    h.Color(m->outline);
    h.Value(m->outlineWidth);
}

void AddCommand(Hasher& h, const Command& c) {
    h.Value(c.kind);
    const Affine2D& t = c.transform;
    // Raw bytes of the whole struct: Affine2D must stay free of padding and pointers, or equal
    // transforms could hash differently.
    h.Bytes(&t, sizeof t);
    h.Box(c.rect);
    h.Color(c.color);
    // The clip box counts only while clipping is on, so a leftover box in an unclipped command
    // changes nothing.
    h.Value(c.clipped);
    if (c.clipped) h.Box(c.clip);
    h.Text(c.picture);
    AddMaterial(h, c.material);
    h.Value(c.fill.method);
    h.Value(c.fill.amount);
    h.Value(c.fill.invert);
    // Of the sort key only the camera is hashed; the other fields act through the order of the
    // commands.
    h.Value(c.key.camera);
    if (c.kind == CommandKind::Text) {
        h.Text(c.text.font);
        h.Value(c.text.fontSize);
        // Line and run counts mark where each nested list ends, as the length does for a text.
        h.Value(c.text.lines.size());
        for (const TextLine& line : c.text.lines) {
            h.Value(line.x);
            h.Value(line.top);
            h.Value(line.runs.size());
            for (const TextRun& run : line.runs) {
                h.Text(run.text);
                h.Color(run.color);
            }
        }
    }
    if (c.kind == CommandKind::Mesh) {
        h.Value(c.mesh.vertices.size());
        for (const Vertex& v : c.mesh.vertices) {
            h.Value(std::array<float, 4>{v.position.x, v.position.y, v.uv.x, v.uv.y});
            h.Color(v.color);
        }
        h.Value(c.mesh.indices.size());
        if (!c.mesh.indices.empty())
            h.Bytes(c.mesh.indices.data(), c.mesh.indices.size() * sizeof c.mesh.indices[0]);
    }
}

}  // namespace

std::uint64_t CommandSignature(const Command& c) {
    Hasher h;
    AddCommand(h, c);
    return h.value();
}

std::uint64_t ListSignature(const RenderList& list) {
    Hasher h;
    h.Value(list.size());
    for (const Command& c : list)
        AddCommand(h, c);
    return h.value();
}

}  // namespace Render
