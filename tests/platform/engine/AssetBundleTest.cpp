#include <gtest/gtest.h>

#include <string>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::AssetBundle;

const nlohmann::json kContents = nlohmann::json::parse(R"({
    "name": "s5_3",
    "scenes": {"Machine5": {"objects": [{"name": "SlotRoot", "children": [{"name": "BtnSpin"}]}]}},
    "resources": {"Prefabs/Tile": {"name": "Tile"}, "Data/lines": "[1, 2, 3]"}})");

class Bundles : public TestSupport::EngineTest {};

TEST_F(Bundles, ALoadedBundleServesItsScenesAndResourcesUntilUnloaded) {
    const std::string bytes = AssetBundle::Build(kContents);
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "s5_3");
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Machine5"});
    EXPECT_TRUE(bundle->Contains("Prefabs/Tile"));
    auto tile = bundle->LoadAsset("Prefabs/Tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->IsTemplate());
    EXPECT_EQ((*bundle->LoadAsset("Data/lines")->json())[2], 3);
    EXPECT_EQ(bundle->LoadAsset("Data/none"), nullptr);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Machine5"));
    EXPECT_NE(Engine::GameObject::Find("SlotRoot/BtnSpin"), nullptr);

    TestSupport::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);  // the same bundle twice
    EXPECT_TRUE(log.Contains("already loaded"));
    bundle->Unload();
    EXPECT_FALSE(Engine::SceneManager::HasScene("Machine5"));
    EXPECT_NE(AssetBundle::LoadFromMemory(bytes), nullptr);  // loadable again
}

TEST_F(Bundles, DamagedOrForeignBytesAreRefused) {
    TestSupport::LogCapture log;
    const std::string bytes = AssetBundle::Build(kContents);
    for (const std::string& bad : {bytes.substr(0, bytes.size() / 2), std::string("\x1f\x8b garbage", 10),
                                   std::string("not a bundle"), std::string(R"({"scenes": {}})"),
                                   std::string(R"({"name": "x", "scenes": {"S": {"objects": 1}}})")}) {
        EXPECT_EQ(AssetBundle::LoadFromMemory(bad), nullptr);
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_NE(AssetBundle::LoadFromMemory(R"({"name": "plain"})"), nullptr);  // uncompressed JSON
}

TEST_F(Bundles, BackgroundLoadCompletesAtTheEndOfTheNextFrame) {
    auto request = AssetBundle::LoadFromMemoryAsync(AssetBundle::Build(kContents));
    EXPECT_FALSE(request->isDone());
    Step();
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->assetBundle(), nullptr);
    EXPECT_TRUE(Engine::SceneManager::HasScene("Machine5"));
    auto failed = AssetBundle::LoadFromMemoryAsync("junk");
    TestSupport::LogCapture log;
    Step();
    EXPECT_TRUE(failed->isDone());
    EXPECT_EQ(failed->assetBundle(), nullptr);
}

}  // namespace
