// Polylines: their triangles, their commands in the render list, end caps, the line list and
// the line camera, and lines set from scene data.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/lines/LineLibrary.h"
#include "platform/lines/LineMesh.h"
#include "platform/lines/PolyLine.h"
#include "platform/render/Collect.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Lines {
namespace {

using Engine::GameObject;
using Engine::Vector2;

Render::Picture Pic(std::string name, int w, int h) {
    Render::Picture p;
    p.name = std::move(name);
    p.width = w;
    p.height = h;
    return p;
}

StripStyle Width(float w) {
    StripStyle s;
    s.width = w;
    return s;
}

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

TEST(LineMesh, StraightWeldedAndSeparateJoins) {
    const Render::Mesh straight = BuildStrip({{0, 0}, {100, 0}}, Width(10));
    ASSERT_EQ(straight.vertices.size(), 4u);
    EXPECT_EQ(straight.indices.size(), 6u);
    // Vertices come in pairs, left then right as seen along the line with y upwards. Width 10 puts
    // them 5 to either side, so 0 and 1 are the start, 2 and 3 the end.
    ExpectNear(straight.vertices[0].position, {0, 5}, "left of start");
    ExpectNear(straight.vertices[1].position, {0, -5}, "right of start");
    ExpectNear(straight.vertices[3].position, {100, -5}, "right of end");

    // A right-angle turn: welded, both segments share the mitred corner.
    const Render::Mesh welded = BuildStrip({{0, 0}, {100, 0}, {100, 100}}, Width(10));
    ASSERT_EQ(welded.vertices.size(), 6u);
    EXPECT_EQ(welded.indices.size(), 12u);
    // The left edges of the two segments, y = 5 and x = 95, meet at (95, 5); the right edges, y =
    // -5 and x = 105, meet at (105, -5). Three points with two vertices each make 6, and two quads
    // of two triangles make 12 indices.
    ExpectNear(welded.vertices[2].position, {95, 5}, "inner corner");
    ExpectNear(welded.vertices[3].position, {105, -5}, "outer corner");

    StripStyle separate = Width(10);
    separate.weld = false;
    const Render::Mesh quads = BuildStrip({{0, 0}, {100, 0}, {100, 100}}, separate);
    // Without welding each segment has four vertices of its own, 2 * 4 = 8, and the first one's
    // right edge stops at x = 100 instead of running on to the mitre at 105.
    EXPECT_EQ(quads.vertices.size(), 8u);
    ExpectNear(quads.vertices[3].position, {100, -5}, "first quad ends square");
}

TEST(LineMesh, DegenerateInputAndSharpTurnsStayFinite) {
    // No points, points that all coincide and so give no direction, and a width of zero each yield
    // an empty mesh.
    EXPECT_TRUE(BuildStrip({}, Width(10)).vertices.empty());
    EXPECT_TRUE(BuildStrip({{3, 3}, {3, 3}}, Width(10)).vertices.empty());
    EXPECT_TRUE(BuildStrip({{0, 0}, {1, 0}}, Width(0)).vertices.empty());
    // Repeated neighbours collapse: the four points leave (0,0) and (50,0), one segment with 4
    // vertices.
    EXPECT_EQ(BuildStrip({{0, 0}, {0, 0}, {50, 0}, {50, 0}}, Width(10)).vertices.size(), 4u);
    // A point with a coordinate that is not a number is dropped whole, and the line joins its
    // neighbours directly.
    EXPECT_EQ(BuildStrip({{0, 0}, {NAN, 1}, {50, 0}}, Width(10)).vertices.size(), 4u);

    // The first path turns back exactly on itself, where the two edge directions cancel out and a
    // plain mitre has no finite length. The second turns back almost exactly, where the mitre
    // would be finite but very long.
    for (const auto& pts :
         std::vector<std::vector<Vector2>>{{{0, 0}, {100, 0}, {0, 0}}, {{0, 0}, {100, 0}, {0, 1}}}) {
        const Render::Mesh m = BuildStrip(pts, Width(10));
        ASSERT_EQ(m.vertices.size(), 6u);
        for (const auto& v : m.vertices)
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        // The corner's mitre is cut at the limit: no spike past it.
        for (int corner : {2, 3}) {
            const Vector2 v = m.vertices[static_cast<std::size_t>(corner)].position;
            // The corner lies at (100, 0) and half the width is 5, so its vertices may be at most
            // 5 * kMiterLimit away; the small addition absorbs float rounding.
            EXPECT_LE(std::hypot(v.x - 100, v.y), 5 * kMiterLimit + 1e-3);
        }
    }
}

TEST(LineMesh, TextureScaleRepeatsAlongTheLine) {
    StripStyle s = Width(10);
    // With the default scale the texture is stretched once over the whole line, so u ends at 1
    // whatever the length.
    EXPECT_FLOAT_EQ(BuildStrip({{0, 0}, {50, 0}, {100, 0}}, s).vertices.back().uv.x, 1);
    s.textureScale = 1;
    const Render::Mesh m = BuildStrip({{0, 0}, {50, 0}, {100, 0}}, s);
    // At scale 1 a repeat is as long as the line is wide: 50 / 10 = 5 repeats at the middle point
    // and 100 / 10 = 10 at the end.
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 5);
    EXPECT_FLOAT_EQ(m.vertices.back().uv.x, 10);
}

// Gives each test the cap picture, whose 20 x 10 size decides the cap length, and lines from (0,0)
// to (10,0) of width 4. The expected bounds in the tests rest on these numbers, so changing them
// here shifts the expectations below.
class LineScene : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Render::RenderContext::Current().pictures.Add(Pic("GFX_LineEnd_Red", 20, 10));
    }
    PolyLine* MakeLine(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        auto* line = o->AddComponent<PolyLine>();
        line->points = {{0, 0, 0}, {10, 0, 0}};
        line->width = 4;
        return line;
    }
    // Collects into a fresh list on each call, so a test can change the scene and draw again. The
    // commands are returned as copies in list order, and they outlive the list.
    std::vector<Render::Command> Draw() {
        Render::RenderList list;
        Render::Collect(list);
        return {list.begin(), list.end()};
    }
};

TEST_F(LineScene, PointsFollowTheObjectButTheWidthStaysInPixels) {
    PolyLine* line = MakeLine("line");
    line->gameObject()->transform().SetLocalPosition({10, 20, 0});
    line->gameObject()->transform().SetLocalScale({3, 3, 1});
    line->sortingLayerName = "Line";
    line->sortingOrder = 2;
    line->color = {1, 0, 0, 0.5f};
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    const Render::Command& c = commands[0];
    EXPECT_EQ(c.kind, Render::CommandKind::Mesh);
    EXPECT_EQ(c.path, "line");
    EXPECT_EQ(c.key.layer, *Render::RenderContext::Current().layers.Find("Line"));
    EXPECT_EQ(c.key.order, 2);
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    ASSERT_EQ(c.mesh.vertices.size(), 4u);
    // The points go through the transform: x = 0 and 10 become 0 * 3 + 10 = 10 and 10 * 3 + 10 =
    // 40, at y = 20. Half the width, 2, is added afterwards and unscaled, giving 22 and 18; scaled
    // by 3 it would give 26 and 14.
    ExpectNear(c.mesh.vertices[0].position, {10, 22}, "start");
    ExpectNear(c.mesh.vertices[3].position, {40, 18}, "end");
    EXPECT_FLOAT_EQ(c.mesh.vertices[0].color.r, 1);
    const Render::Rect b = c.bounds();
    EXPECT_FLOAT_EQ(b.xMin, 10);
    EXPECT_FLOAT_EQ(b.xMax, 40);
}

TEST_F(LineScene, EndCapsByKind) {
    LineLibrary& lib = LineLibrary::Current();
    auto material = Render::MaterialLibrary::Create("Sprites/Default");
    ASSERT_TRUE(lib.SetEndCap({"red", EndCapKind::Mirror, material, {"GFX_LineEnd_Red"}}));
    ASSERT_TRUE(lib.SetEndCap({"redBack", EndCapKind::Back, material, {"GFX_LineEnd_Red"}}));
    // A cap needs a name to be found by and at least one picture; without either it is refused.
    EXPECT_FALSE(lib.SetEndCap({"", EndCapKind::Mirror, material, {"GFX_LineEnd_Red"}}));
    EXPECT_FALSE(lib.SetEndCap({"none", EndCapKind::Mirror, material, {}}));

    PolyLine* line = MakeLine("line");
    line->endCap = "red";
    auto commands = Draw();
    ASSERT_EQ(commands.size(), 3u);  // body, first cap, last cap
    // The cap is as long as the width times the picture's aspect (20 x 10 at width 4: 8).
    const Render::Command& first = commands[1];
    EXPECT_EQ(first.picture, "GFX_LineEnd_Red");
    EXPECT_EQ(first.material, material.get());
    // Caps lie outside the line and do not shorten it: the first covers -8 to 0, before the start,
    // and the last covers 10 to 18, past the end.
    EXPECT_FLOAT_EQ(first.bounds().xMin, -8);
    EXPECT_FLOAT_EQ(first.bounds().xMax, 0);
    EXPECT_FLOAT_EQ(first.mesh.vertices[0].uv.x, 1);  // mirrored: facing outwards
    EXPECT_FLOAT_EQ(commands[2].bounds().xMin, 10);
    EXPECT_FLOAT_EQ(commands[2].bounds().xMax, 18);
    EXPECT_FLOAT_EQ(commands[2].mesh.vertices[0].uv.x, 0);

    // This kind has a cap at the end only, so there is one command less and the cap starts at x =
    // 10.
    line->endCap = "redBack";
    commands = Draw();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FLOAT_EQ(commands[1].bounds().xMin, 10);

    line->endCap = "red";
    lib.RemoveEndCap("red");
    EXPECT_EQ(Draw().size(), 1u);  // a cap no longer registered: drawn without caps
}

TEST_F(LineScene, SortsWithSpriteRenderersByLayerAndOrder) {
    GameObject* tile = GameObject::Create("tile");
    auto* sprite = tile->AddComponent<Render::SpriteRenderer>();
    Render::RenderContext::Current().pictures.Add(Pic("s1", 100, 100));
    sprite->picture = "s1";
    sprite->sortingOrder = 2;
    PolyLine* line = MakeLine("line");
    line->sortingOrder = 1;
    auto commands = Draw();
    ASSERT_EQ(commands.size(), 2u);
    // Both are on the default layer, so the order decides: the line's 1 comes before the sprite's
    // 2.
    EXPECT_EQ(commands[0].path, "line");
    line->sortingLayerName = "Effect";
    commands = Draw();
    // The layer outweighs the order: the line still has the lower order, yet it now comes after
    // the tile.
    EXPECT_EQ(commands[0].path, "tile");
}

TEST_F(LineScene, TheLineCameraSetsDepthAndPixelSize) {
    GameObject* cam = GameObject::Create("effectCamera");
    cam->AddComponent<Render::Camera>()->depth = 5;
    PolyLine* line = MakeLine("line");
    // The second argument is the size of a pixel in world units. Width 4 becomes 4 * 0.5 = 2
    // units, half of it on each side, so the first vertex is at y = 1; the camera's depth goes
    // into the sort key.
    LineLibrary::Current().SetCamera(cam, 0.5f);
    auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].key.camera, 5);
    ExpectNear(commands[0].mesh.vertices[0].position, {0, 1}, "4 pixels of half a unit");
    LineLibrary::Current().ClearCamera();
    EXPECT_EQ(LineLibrary::Current().camera(), nullptr);
    commands = Draw();
    // Without a line camera the key's camera falls back to 0 and a pixel is one unit again, so
    // half of width 4 is 2.
    EXPECT_EQ(commands[0].key.camera, 0);
    ExpectNear(commands[0].mesh.vertices[0].position, {0, 2}, "back to pixels");
    (void)line;
}

TEST_F(LineScene, TheLineListCountsRemovesAndClears) {
    LineLibrary& lib = LineLibrary::Current();
    PolyLine* a = MakeLine("a");
    PolyLine* b = MakeLine("b");
    PolyLine* c = MakeLine("c");
    lib.Add(a);
    lib.Add(b);
    lib.Add(b);  // listed once
    lib.Add(c);
    EXPECT_EQ(lib.count(), 3);
    // Removes the line added last, c, and destroys its object as well instead of only taking it
    // off the list.
    EXPECT_TRUE(lib.RemoveLast());
    EXPECT_EQ(lib.count(), 2);
    EXPECT_TRUE(c->gameObject()->IsDestroying());
    Engine::Destroy(a->gameObject());  // destroyed elsewhere: no longer counted
    EXPECT_EQ(lib.count(), 1);
    lib.Clear();
    EXPECT_EQ(lib.count(), 0);
    // On an empty list there is nothing to remove, which is reported as false and not as an error.
    EXPECT_FALSE(lib.RemoveLast());
}

TEST_F(LineScene, SetFromSceneData) {
    TestSupport::LogCapture log;
    // In the text form spaces separate points and commas separate coordinates. The third
    // coordinate is optional: only the last point here gives its z.
    GameObject* o = Engine::Instantiate(nlohmann::ordered_json::parse(R"({"name": "payline", "components": [
        {"type": "PolyLine", "settings": {"width": 20, "color": "ff000080", "weld": false,
         "endCap": "red", "sortingLayerName": "Line", "sortingOrder": 1, "layer": 1,
         "textureScale": 1, "texture": "dots", "points": "0,0 74.6,25 223.6,-5.5,1"}}]})"));
    ASSERT_NE(o, nullptr);
    auto* line = o->GetComponent<PolyLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->width, 20);
    EXPECT_FALSE(line->weld);
    EXPECT_EQ(line->endCap, "red");
    EXPECT_EQ(line->sortingLayerName, "Line");
    EXPECT_EQ(line->layer, 1);
    EXPECT_EQ(line->texture, "dots");
    ASSERT_EQ(line->points.size(), 3u);
    EXPECT_FLOAT_EQ(line->points[1].x, 74.6f);
    EXPECT_FLOAT_EQ(line->points[2].y, -5.5f);
    EXPECT_FLOAT_EQ(line->points[2].z, 1);
    // A z of 0 is left out when writing, so the text comes back exactly as it was read.
    EXPECT_EQ(line->PointsText(), "0,0 74.6,25 223.6,-5.5,1");

    // In turn: a point with one coordinate, one with four, letters, an empty coordinate, and a
    // number beyond the range of float. Text is taken whole or not at all: although some of these
    // begin with a valid point, the three earlier points stay.
    for (const char* bad : {"0,0 1", "0,0 1,2,3,4", "a,b", "0,0 1,,2", "1e99,0"}) {
        EXPECT_FALSE(line->SetPointsText(bad)) << bad;
        EXPECT_EQ(line->points.size(), 3u) << bad;
    }
    // Empty text is valid, unlike the cases above: it clears the line, and a line without points
    // adds no command.
    EXPECT_TRUE(line->SetPointsText(""));
    EXPECT_TRUE(line->points.empty());
    EXPECT_TRUE(Draw().empty());
}

// Points as a list (what data holds now) and as the older text, which still loads; a list that
// is not of points is logged and keeps the default; the list form is what is written back.
TEST_F(LineScene, PointsAsAListOrAsTheOlderText) {
    struct Case {
        const char* points;
        std::size_t count;
        // Read only when count is not zero, as an empty line has no last point.
        float lastY;
    };
    for (const Case& c :
         {Case{R"([[0, 0], [74.6, 25], [223.6, -5.5, 1]])", 3, -5.5f},
          Case{R"("0,0 74.6,25 223.6,-5.5,1")", 3, -5.5f}, Case{R"([])", 0, 0},
          Case{R"([[0, 0], [1]])", 0, 0}, Case{R"("0,0 1")", 0, 0}, Case{R"([[0, "a"]])", 0, 0}}) {
        // A new capture for each case, so a message logged for an earlier one cannot satisfy the
        // check.
        TestSupport::LogCapture log;
        GameObject* o = Engine::Instantiate(nlohmann::ordered_json::parse(
            std::string(R"({"name": "l", "components": [{"type": "PolyLine", "settings": {"points": )") +
            c.points + "}}]}"));
        ASSERT_NE(o, nullptr) << c.points;
        const auto* line = o->GetComponent<PolyLine>();
        ASSERT_EQ(line->points.size(), c.count) << c.points;
        if (c.count) {
            EXPECT_FLOAT_EQ(line->points.back().y, c.lastY) << c.points;
        }
        // No points can mean a valid empty list or refused data, so the count alone does not tell
        // them apart; only the refused cases may log the message.
        const bool bad = c.count == 0 && std::string(c.points) != "[]";
        EXPECT_EQ(log.Contains("field \"points\" must be a list of points"), bad) << c.points;
        if (c.count == 3) {
            const nlohmann::ordered_json written = Engine::WriteFields(*line, PolyLine::Fields())["points"];
            ASSERT_TRUE(written.is_array() && written.size() == 3) << written;
            EXPECT_EQ(written[0], nlohmann::ordered_json::parse("[0.0, 0.0]"));  // z 0 is left out
            // The last point has z = 1, which must be kept, so it is written with three numbers.
            EXPECT_EQ(written[2].size(), 3u);
        }
        // Removed at once, so that the next case does not start with this line still in the scene.
        Engine::DestroyImmediate(o);
    }
}

}  // namespace
}  // namespace Lines
