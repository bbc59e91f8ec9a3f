/*
 * Packs small bundles in memory, loads them and checks what they add to the engine and what is
 * refused. Pack turns scene and resource JSON into bytes; Read validates those bytes without side
 * effects, Load registers the scenes, and LoadFromMemory does both. Loaded bundles and the scene
 * list are shared engine state, so the tests run on the engine fixture and check that a failed
 * load leaves no bundle behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/compress/Gzip.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::AssetBundle;
using Bytes = std::vector<std::uint8_t>;

const nlohmann::ordered_json kScenes = nlohmann::ordered_json::parse(
    R"({"Machine5": {"objects": [{"name": "SlotRoot", "children": [{"name": "BtnSpin"}]}]}})");
// The two resources differ in kind: an object, which loads as a prefab template, and a string,
// whose text is itself JSON and is parsed on request.
const nlohmann::ordered_json kResources =
    nlohmann::ordered_json::parse(R"({"Prefabs/Tile": {"name": "Tile"}, "Data/lines": "[1, 2, 3]"})");

class Bundles : public TestSupport::EngineTest {};

// Follows one bundle from load to unload, with its scenes available just in between.
TEST_F(Bundles, ALoadedBundleServesItsScenesAndResourcesUntilUnloaded) {
    const Bytes bytes = AssetBundle::Pack("s5", 3, kScenes, kResources);
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->gameId(), "s5");
    EXPECT_EQ(bundle->version(), 3);
    EXPECT_TRUE(bundle->HasScene("Machine5"));
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Machine5"});
    EXPECT_TRUE(bundle->Contains("Prefabs/Tile"));
    auto tile = bundle->LoadAsset("Prefabs/Tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->IsTemplate());
    // The stored string is parsed by json() into an array, whose third element is the number 3.
    EXPECT_EQ((*bundle->LoadAsset("Data/lines")->json())[2], 3);
    EXPECT_EQ(bundle->LoadAsset("Data/none"), nullptr);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Machine5"));
    EXPECT_NE(Engine::GameObject::Find("SlotRoot/BtnSpin"), nullptr);

    TestSupport::LogCapture log;
    // The bytes are valid, so the refusal comes from the bundle already registered, which stays
    // usable.
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);  // the same machine twice
    EXPECT_TRUE(log.Contains("already loaded"));
    bundle->Unload();
    EXPECT_FALSE(Engine::SceneManager::HasScene("Machine5"));
    // Unload has to clear the registration as well as the scenes, or this load would be refused
    // like the one above.
    EXPECT_NE(AssetBundle::LoadFromMemory(bytes), nullptr);  // loadable again
}

TEST_F(Bundles, ReadChecksWithoutLoadingAndLoadAddsTheScenesLater) {
    const auto bundle = AssetBundle::Read(AssetBundle::Pack("s5", 3, kScenes, kResources));
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(Engine::SceneManager::HasScene("Machine5"));
    ASSERT_TRUE(bundle->Load());
    EXPECT_TRUE(Engine::SceneManager::HasScene("Machine5"));
    // Reading a second bundle works while the first is loaded; the conflict is found in Load. A
    // newer version number does not replace the loaded bundle, so it would have to be unloaded
    // first.
    const auto other = AssetBundle::Read(AssetBundle::Pack("s5", 4, kScenes, kResources));
    std::string error;
    EXPECT_FALSE(other->Load(&error));
    EXPECT_NE(error.find("already loaded"), std::string::npos);
}

// Each case breaks one layer: the header, the compressed body, the JSON or the names within it.
// Names matter because a path such as `../x` or `/etc/x` would point outside the bundle.
TEST_F(Bundles, BytesThatAreNoBundleAreRefusedWithAReason) {
    TestSupport::LogCapture log;
    const Bytes valid = AssetBundle::Pack("s2", 3, kScenes, kResources);
    const Bytes truncated(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2));
    Bytes wrongFormat = valid;
    // Byte 4 follows the four-letter tag and holds the format number, which withHeader below
    // writes as 1.
    wrongFormat[4] = 9;
    // Wraps given JSON in a valid header and valid gzip, so that a case gets past the outer checks
    // and fails on its content.
    const auto withHeader = [](const std::string& json) {
        Bytes out{'M', 'Z', 'A', 'B', 1};
        const std::string packed = Compress::Gzip(json);
        out.insert(out.end(), packed.begin(), packed.end());
        return out;
    };
    // A sound gzip stream without the tag in front: being compressed is not enough to count as a
    // bundle.
    const std::string plainGzip = Compress::Gzip(R"({"name":"s2","scenes":{}})");
    // The version 4294967296 is 2^32, one more than 32 unsigned bits can hold; it must be refused
    // rather than wrapped to 0.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"other file", {'P', 'K', 3, 4, 0, 0}},
        {"header-less gzip", Bytes(plainGzip.begin(), plainGzip.end())},
        {"truncated", truncated},
        {"unknown format", wrongFormat},
        {"not JSON", withHeader("not json")},
        {"no id", withHeader(R"({"version":1,"scenes":{}})")},
        {"version out of range", withHeader(R"({"id":"s2","version":4294967296,"scenes":{}})")},
        {"scene not an object", withHeader(R"({"id":"s2","version":1,"scenes":{"S":{"objects":1}}})")},
        {"scene name with path",
         AssetBundle::Pack("s2", 3, nlohmann::ordered_json{{"../Lobby", kScenes["Machine5"]}}, kResources)},
        {"scene without objects",
         AssetBundle::Pack("s2", 3, nlohmann::ordered_json{{"S", nlohmann::ordered_json::object()}}, kResources)},
        {"resource outside", AssetBundle::Pack("s2", 3, kScenes, nlohmann::ordered_json{{"../x", 1}})},
        {"absolute resource", AssetBundle::Pack("s2", 3, kScenes, nlohmann::ordered_json{{"/etc/x", 1}})},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // Checked once after the loop, so a case that registered itself before failing would show up
    // here.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(Bundles, BackgroundLoadCompletesAtTheEndOfTheNextFrame) {
    const Bytes bytes = AssetBundle::Pack("s5", 3, kScenes, kResources);
    // The request takes its own string, and its result is not visible until a frame has run, even
    // for a bundle this small.
    auto request = AssetBundle::LoadFromMemoryAsync(std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(request->isDone());
    Step();
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->assetBundle(), nullptr);
    EXPECT_TRUE(Engine::SceneManager::HasScene("Machine5"));
    auto failed = AssetBundle::LoadFromMemoryAsync("junk");
    TestSupport::LogCapture log;
    Step();
    // A failed load also counts as done, so waiting code does not hang; it has to test assetBundle
    // for null to learn the outcome.
    EXPECT_TRUE(failed->isDone());
    EXPECT_EQ(failed->assetBundle(), nullptr);
}

}  // namespace
