// The scene helpers of the utilities and the avatar widget of the data agent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/social/SocialFixture.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/image/Picture.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::KeyCode;
using Engine::Vector3;
using SceneUtilities = TestSupport::SocialFixture;

// The root is compared by the address of its transform, so an equal but different object would not
// pass.
TEST_F(SceneUtilities, UiRootAndLabelText) {
    EXPECT_EQ(Utilities::GetUIRootTransform(), &uiRootObject->transform());
    GameObject* labelled = GameObject::Create("l", uiRootObject);
    auto* label = labelled->AddComponent<UI::UILabel>();
    Utilities::SetUILableText(labelled, "hello");
    EXPECT_EQ(label->text(), "hello");
    Utilities::SetUILableText(GameObject::Create("plain"), "ignored");  // no label: nothing
    // A null object must be ignored as quietly as one without a label.
    Utilities::SetUILableText(nullptr, "ignored");
}

// The bytes are read from the highest down, each divided by 255: FF gives 1, 80 gives 128/255, 40
// gives 64/255 and 00 gives 0.
TEST_F(SceneUtilities, Int2ColorSplitsTheChannels) {
    const auto c = Utilities::Int2Color(0xFF804000u);
    EXPECT_FLOAT_EQ(c[0], 1.0f);
    EXPECT_FLOAT_EQ(c[1], 128.0f / 255);
    EXPECT_FLOAT_EQ(c[2], 64.0f / 255);
    EXPECT_FLOAT_EQ(c[3], 0.0f);
}

TEST_F(SceneUtilities, ExcludedKeysOfTheFrame) {
    // One frame's input and the answers expected from the two checks. In the rows below, the plain
    // check turns false for a pointer press and for keys such as Q or F12, but not for Tab or
    // Escape; the Ext check turns false for just those two. Return passes both.
    struct Case {
        std::vector<KeyCode> keys;
        bool pointerDown;
        bool plain;
        bool ext;
    };
    const Case cases[] = {
        {{}, false, true, true},
        {{KeyCode::Q}, false, false, true},
        {{KeyCode::Alpha7}, false, false, true},
        {{KeyCode::F12}, false, false, true},
        {{KeyCode::RightShift}, false, false, true},
        {{KeyCode::Menu}, false, false, true},
        {{}, true, false, true},
        {{KeyCode::Tab}, false, true, false},
        {{KeyCode::Escape}, false, true, false},
        {{KeyCode::Return}, false, true, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Adds the row number to a failure message, since the rows share the same checks.
        SCOPED_TRACE(i);
        for (const KeyCode k : cases[i].keys)
            Engine::Input::QueueKey(k);
        if (cases[i].pointerDown) Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Down, {1, 1}});
        // Queued input counts from the next BeginFrame, so the queueing has to come first. The
        // call also ends the previous row's presses, without which the Tab row could not expect a
        // true plain answer.
        Engine::Input::BeginFrame();
        EXPECT_EQ(Utilities::checkExcludeKeyCode(), cases[i].plain);
        EXPECT_EQ(Utilities::checkExcludeKeyCodeExt(), cases[i].ext);
    }
    // An empty frame drops the last row's Return press so that it does not reach a later test.
    Engine::Input::BeginFrame();
}

// The parent stands at x = 100 so that local and world placement give different numbers. The
// prefab is inactive and has scale 2, which shows that the copy is switched on and that its scale
// starts from the prefab's.
TEST_F(SceneUtilities, EffectsArePlacedScaledAndShown) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({100, 0, 0});
    GameObject* prefab = GameObject::Create("fx");
    prefab->transform().SetLocalScale({2, 2, 2});
    prefab->SetActive(false);

    GameObject* local = Utilities::PlayEffect(parent, prefab, false, 50, Vector3{1, 2, 3}, true);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->parent(), parent);
    EXPECT_TRUE(local->activeSelf());
    EXPECT_FLOAT_EQ(local->transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(local->transform().localScale().x, 1);  // 2 * 50 * 0.01

    // With the last argument false and no position, the copy lands on the world origin although
    // its parent is at 100. The scale stays at the prefab's 2, so the 50 has no effect in this
    // form.
    GameObject* world = Utilities::PlayEffectTest(parent, prefab, false, 50, std::nullopt, false);
    ASSERT_NE(world, nullptr);
    EXPECT_FLOAT_EQ(world->transform().position().x, 0);  // the origin, in world space
    EXPECT_FLOAT_EQ(world->transform().localScale().x, 2);

    GameObject* aperture = GameObject::Create("Aperture", parent);
    aperture->SetActive(false);
    const int children = parent->childCount();
    // With the third argument true the existing "Aperture" child is switched on and returned. No
    // copy is made, so the child count must not change.
    EXPECT_EQ(Utilities::PlayEffect(parent, prefab, true, 50, std::nullopt, true), aperture);
    EXPECT_TRUE(aperture->activeSelf());
    EXPECT_EQ(parent->childCount(), children);

    // A missing parent or prefab gives null and no effect.
    EXPECT_EQ(Utilities::PlayEffect(nullptr, prefab, false, 1, std::nullopt, true), nullptr);
    EXPECT_EQ(Utilities::PlayEffect(parent, nullptr, false, 1, std::nullopt, true), nullptr);

    // The routine forms act at once and end a frame later.
    GameObject* host = GameObject::Create("host", uiRootObject);
    auto* behaviour = host->AddComponent<UI::UILabel>();
    // New children are appended, so the old count is the index of the first routine's copy and the
    // count plus one that of the second.
    const int before = parent->childCount();
    behaviour->StartCoroutine(
        Utilities::PlayEffectCoroutineTest(parent, prefab, false, 50, std::nullopt, true));
    // No frame has run yet: a started routine runs at once up to its first wait.
    ASSERT_EQ(parent->childCount(), before + 1);
    EXPECT_FLOAT_EQ(parent->GetChild(before)->transform().localScale().x, 0.01f);  // 2 * 0.005
    behaviour->StartCoroutine(Utilities::PlayEffectCoroutine(parent, prefab, false, 50, std::nullopt, true));
    // This form scales like the direct call, 2 * 50 * 0.01 = 1, and not like the test form above.
    EXPECT_FLOAT_EQ(parent->GetChild(before + 1)->transform().localScale().x, 1);
    // Runs frames so that both routines can end before the scene is torn down.
    Step(2, 0.1);
}

TEST_F(SceneUtilities, UserPictureFromTheAvatarOrTheBuiltInPictures) {
    // The process id keeps test runs that share the temporary directory apart.
    const auto dir = std::filesystem::temp_directory_path() / ("pics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "resources/Lobby/PersonInfo");
    // 2 x 2 pixels of four bytes each make the 16 bytes.
    Image::Picture picture{2, 2, std::vector<uint8_t>(16, 0x7f)};
    const auto png = *Image::EncodePng(picture);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "resources/Lobby/PersonInfo/pic3.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "resources/Lobby/PersonInfo/pic4.jpg", std::ios::binary) << "not a picture";
    const auto roots = Engine::Application::contentRoots();
    Engine::Application::SetContentRoots({dir});
    // The roots are global and loaded resources are cached, so the cache is cleared at both
    // changes of root; otherwise a result from the former root could be served.
    Engine::Resources::ClearCache();

    // Names are given without an extension, and the result is the file's encoded bytes. A file
    // that is no picture and a missing file both give nothing.
    EXPECT_EQ(DataStoreAgent::LoadTexture2D("Lobby/PersonInfo/pic3"), png);
    EXPECT_FALSE(DataStoreAgent::LoadTexture2D("Lobby/PersonInfo/pic4"));
    EXPECT_FALSE(DataStoreAgent::LoadTexture2D("Lobby/PersonInfo/pic9"));

    DataStoreAgent* agent = DataStoreAgent::Instance();
    GameObject* widget = GameObject::Create("avatar", uiRootObject);
    auto* texture = widget->AddComponent<UI::UITexture>();
    // The calls that must leave the widget empty come before the one that sets a texture, since
    // hasTexture could not tell them apart afterwards.
    agent->UpdateUserPic(widget, 0);
    EXPECT_FALSE(texture->hasTexture());
    agent->UpdateUserPic(widget, 4);  // not a picture: nothing
    EXPECT_FALSE(texture->hasTexture());
    agent->UpdateUserPic(widget, 3);
    EXPECT_EQ(texture->mainTexture, "Lobby/PersonInfo/pic3");

    // Once the user's own head is stored, it wins over the built-in picture 3 asked for here.
    agent->UpdateMyHead(png);
    agent->UpdateUserPic(widget, 3);
    EXPECT_EQ(texture->mainTexture, "head");
    ASSERT_TRUE(texture->textureBytes());
    EXPECT_EQ(texture->textureBytes()->size(), png.size());

    TestSupport::LogCapture log;
    agent->UpdateUserPic(nullptr, 3);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "myHead null"));

    Engine::Application::SetContentRoots(roots);
    Engine::Resources::ClearCache();
    std::filesystem::remove_all(dir);
}

}  // namespace
