/*
 * Checks the text, transform and colour helpers against literal results. The text and colour
 * checks are plain calls, while the transform check needs the engine fixture because it builds a
 * small tree of objects. That tree changes as the test goes on, so its later expectations rest on
 * the earlier moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "presentation/util/Extensions.h"
#include "presentation/widgets/CircleItem.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

TEST(TextHelpers, IndexRepeatPercentAndShuffle) {
    EXPECT_EQ(StringExtensions::IndexNotOf("  x", " "), 2u);
    EXPECT_EQ(StringExtensions::IndexNotOf("aaa", "a"), 3u);
    EXPECT_EQ(StringExtensions::Repeat("ab", 3), "ababab");
    EXPECT_EQ(StringExtensions::Repeat("ab", 0), "");
    EXPECT_EQ(StringExtensions::Repeat("ab", -2), "");
    struct Case {
        const char* text;
        float value;
    };
    // A percent sign divides by 100, and so does the bare "40", while the bare "0.5" is already
    // taken as a fraction. Text that holds no number gives 0.
    for (const Case c : {Case{"25%", 0.25f}, Case{"7%", 0.07f}, Case{"0.5", 0.5f}, Case{"40", 0.4f},
                         Case{"junk", 0.f}, Case{"%", 0.f}})
        EXPECT_FLOAT_EQ(StringExtensions::ParsePercent(c.text), c.value) << c.text;

    Engine::Random::InitState(7);
    std::string shuffled = StringExtensions::Shuffle("abcdef");
    std::string sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Sorting undoes the shuffle, so this proves that no letter is lost or doubled without
    // depending on the order drawn.
    EXPECT_EQ(sorted, "abcdef");
    EXPECT_EQ(StringExtensions::Shuffle(""), "");
}

class PositionHelpers : public TestSupport::EngineTest {};

TEST_F(PositionHelpers, CoordinatesParentsAndTotalOffset) {
    auto* top = GameObject::Create("top");
    top->transform().SetLocalPosition({100, 0, 0});
    top->transform().SetLocalScale({2, 2, 2});
    auto* mid = GameObject::Create("mid", top);
    mid->transform().SetLocalPosition({10, 20, 0});
    mid->transform().SetLocalScale({0.25f, 0.25f, 1});  // not counted: x scale below 0.5
    auto* leaf = GameObject::Create("leaf", mid);
    leaf->transform().SetLocalPosition({2, 4, 6});

    EXPECT_EQ(TransformExtensions::GetTotalOffset(leaf, false), (Vector3{112, 24, 6}));
    // The flag brings in the scales: the sum (112, 24, 6) over top's scale 2 gives (56, 12, 3).
    // Had mid's 0.25 counted too, x would be 112 / 0.5 = 224.
    EXPECT_EQ(TransformExtensions::GetTotalOffset(leaf, true), (Vector3{56, 12, 3}));

    TransformExtensions::SetLocalPositionY(leaf, -1);
    EXPECT_EQ(leaf->transform().localPosition(), (Vector3{2, -1, 6}));
    TransformExtensions::SetPositionX(top, 5);
    EXPECT_FLOAT_EQ(top->transform().position().x, 5.f);

    auto* other = GameObject::Create("other");
    other->transform().SetLocalScale({3, 3, 3});
    TransformExtensions::ParentScaled(leaf, other);
    EXPECT_EQ(leaf->parent(), other);
    // The child ends with a local scale of 1, so under a parent scaled by 3 it is drawn at the
    // parent's scale.
    EXPECT_EQ(leaf->transform().localScale(), (Vector3{1, 1, 1}));

    // A lobby tile pairs its entry with the object that shows it.
    CircleItem tile{LobbyItemData{}, leaf};
    tile._lobbyItemData->unlockLevel = 4;
    EXPECT_EQ(tile._objectItem.get(), leaf);
    EXPECT_EQ(tile._lobbyItemData->unlockLevel, 4);
}

TEST(ColourHelpers, LightenAndAlpha) {
    const Engine::Color c = ColorExtensions::Lighten({0, 0.5f, 1, 0.3f}, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    // Each colour channel moves half of its way to 1: 0.5 + (1 - 0.5) * 0.5 = 0.75. Alpha stays as
    // given.
    EXPECT_FLOAT_EQ(c.g, 0.75f);
    EXPECT_FLOAT_EQ(c.b, 1.f);
    EXPECT_FLOAT_EQ(c.a, 0.3f);
    EXPECT_FLOAT_EQ(ColorExtensions::WithAlpha(c, 0.9f).a, 0.9f);
}

}  // namespace
