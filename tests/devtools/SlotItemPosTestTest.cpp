// The reel position test in its developer scene (the Ruzav Ezirud machine with the test's
// anchors), its buttons pressed through the pointer path: the tile of the row and reel the scene
// names is found and logged, a copy of it flies to the destination box and goes, and the box is
// left hidden.
#include <gtest/gtest.h>

#include "MachineScreenLink.h"
#include "devtools/DevScenesFixture.h"
#include "devtools/SlotItemPosTest.h"
#include "platform/engine/GameObject.h"

namespace {

using SlotItemPos = DevScenesTesting::Fixture;

TEST_F(SlotItemPos, ATileCopyFliesToTheBoxAndGoes) {
    App::WireMachineScreen();
    Open("SlotItemPosTest");
    Step(2);
    auto* test =
        Engine::GameObject::Find("RuzavEzirud/SlotItemPosTest")->GetComponent<DevTools::SlotItemPosTest>();
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->dest.get(), nullptr);

    ASSERT_TRUE(Press(DevTools::SlotItemPosTest::kDestPos));
    EXPECT_TRUE(logs_.Contains("moveTo: (380.0, 230.0, 0.0)")) << "the box under the camera's play area";
    EXPECT_EQ(test->copy.get(), nullptr);

    // Row 1 of reel 2: the tile at array position 3 of the third reel ("ReelItem04").
    ASSERT_TRUE(Press(DevTools::SlotItemPosTest::kIconItemPos));
    EXPECT_TRUE(logs_.Contains("parent.name: Reel03 name: ReelItem04 type: ")) << [&] {
        std::string all;
        for (const auto& l : logs_.Lines())
            all += l.text + "\n";
        return all;
    }();
    EXPECT_TRUE(logs_.Contains("pos2: "));
    Engine::GameObject* copy = test->copy.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), test->fxCamera.get());
    ASSERT_EQ(test->path.size(), 3u);
    EXPECT_FLOAT_EQ(test->path.back().x, 380);
    Step(12, 0.1);  // past the second of the flight
    EXPECT_EQ(test->copy.get(), nullptr);
    EXPECT_FALSE(test->dest.get()->activeSelf());
}

}  // namespace
