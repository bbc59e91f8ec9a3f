#pragma once
// One thing to draw, as every renderer (widgets, sprite renderers, lines, particles, debug GUI)
// describes it to the backend. The backend never walks objects: what it needs is all here.
//
//   kind       what to draw: a quad of a picture (or plain colour), a nine-slice of one, a
//              radially or linearly filled quad, laid-out text, or a mesh of world vertices.
//   transform  the source object's local space to world space (rotation and scale included);
//              `rect` is the box drawn, in that local space.
//   color      straight colour with the final alpha (inherited fades applied); the material's
//              colour transform is applied on top by the backend (Material::Apply).
//   clip       world rectangle the command is cut to, when `clipped`.
//   key        what the list is sorted by (then append order, which is tree order).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/Affine.h"
#include "platform/render/Rect.h"

namespace Engine {
class Component;
}

namespace Render {

struct Material;

enum class CommandKind { Quad, NineSlice, RadialFill, Text, Mesh };

// How much of the picture a filled quad shows.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0..1
    bool invert = false;
};

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Engine::Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// One laid-out line: its runs, its measured width, and where its left edge and top sit in the
// command's local space (y grows upwards, so the first line has the highest y).
struct TextLine {
    std::vector<TextRun> runs;
    std::string text;  // the runs' text joined
    float width = 0;
    float x = 0;
    float top = 0;
};

struct TextBlock {
    std::string font;  // "" is the default face
    int fontSize = 0;
    float lineHeight = 0;  // distance from one line's top to the next
    std::vector<TextLine> lines;
};

struct Vertex {
    Engine::Vector2 position;  // world
    Engine::Vector2 uv;
    Engine::Color color;
};
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

struct SortKey {
    int camera = 0;      // camera depth: lower draws first
    int layer = 0;       // sorting layer index (SortingLayers)
    int order = 0;       // order within the layer
    int panelDepth = 0;  // widgets: their panel's depth, then the panel's discovery order
    int panelOrder = 0;
    int depth = 0;  // widgets: depth within the panel

    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

struct Command {
    CommandKind kind = CommandKind::Quad;
    Affine2D transform;
    Rect rect;
    Engine::Color color;
    bool clipped = false;
    Rect clip;
    std::string picture;                 // picture name ("" draws plain colour)
    const Material* material = nullptr;  // null: the default material; valid for the frame
    Fill fill;
    TextBlock text;    // kind Text
    Mesh mesh;         // kind Mesh
    std::string path;  // the source object's path from its root
    SortKey key;
    const Engine::Component* source = nullptr;  // valid until objects are destroyed (end of frame)

    // The world bounding box of `rect` (of the vertices for a mesh).
    Rect bounds() const;
};

}  // namespace Render
