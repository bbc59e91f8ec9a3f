/*
 * Follows services that GameSingleton creates by name, from first request through removal and
 * scene loads to quit. Components are registered under their class name, and the first request for
 * a name adds one to a shared container object; later requests return the same one. The probe
 * classes record whether and how often they were woken. ComponentRef tells whether a component
 * still lives without touching a pointer that may be dead.
 */
#include <gtest/gtest.h>

#include "core/runtime/GameSingleton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

// Counts across all instances, which a member could not do, since a recreated service starts with
// fresh members.
int g_awakes = 0;

class RegistryProbe : public Engine::Component {
  public:
    bool awake = false;
    void Awake() override {
        awake = true;
        ++g_awakes;
    }
};
REGISTER_COMPONENT(RegistryProbe);

class OtherProbe : public Engine::Component {};
REGISTER_COMPONENT(OtherProbe);

class Registry : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first; the count is then zeroed so that each test sees only
        // its own awakenings.
        EngineTest::SetUp();
        g_awakes = 0;
    }
};

TEST_F(Registry, HandsOutOneAwakeInstancePerName) {
    EXPECT_FALSE(GameSingleton::IsCreatedInstance("RegistryProbe"));
    auto* a = GameSingleton::GetInstance<RegistryProbe>("RegistryProbe");
    auto* b = GameSingleton::GetInstance<RegistryProbe>("RegistryProbe");
    // Without a type argument the name alone selects the class.
    auto* other = GameSingleton::GetInstance("OtherProbe");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->awake);
    EXPECT_EQ(g_awakes, 1);
    EXPECT_TRUE(GameSingleton::IsCreatedInstance("RegistryProbe"));

    Engine::GameObject* container = GameSingleton::Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "GameSingleton");
    EXPECT_EQ(a->gameObject(), container);
    EXPECT_EQ(other->gameObject(), container);
    // One component per registered name plus the registry's own.
    EXPECT_EQ(container->components().size(), 3u);
    EXPECT_NE(container->GetComponent<GameSingleton>(), nullptr);
}

TEST_F(Registry, UnknownNameWarnsReturnsNullAndStaysUnregistered) {
    TestSupport::LogCapture log;
    EXPECT_EQ(GameSingleton::GetInstance("NoSuchService"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "Singleton Type ERROR! (NoSuchService)"));
    // A failed request must leave no trace, or the name would later count as created.
    EXPECT_FALSE(GameSingleton::IsCreatedInstance("NoSuchService"));
}

TEST_F(Registry, RemovedServiceIsCreatedAfreshOnTheNextRequest) {
    auto* first = GameSingleton::GetInstance<RegistryProbe>("RegistryProbe");
    Engine::ComponentRef<RegistryProbe> first_ref(first);
    GameSingleton::RemoveInstance("RegistryProbe");
    EXPECT_FALSE(GameSingleton::IsCreatedInstance("RegistryProbe"));
    // The name is free at once, but the old component is only checked for being gone after a frame
    // has run.
    Step();
    EXPECT_FALSE(first_ref);
    auto* second = GameSingleton::GetInstance<RegistryProbe>("RegistryProbe");
    ASSERT_NE(second, nullptr);
    // The awakening count proves that a new object was made. Comparing addresses would not, as
    // freed memory can be reused.
    EXPECT_EQ(g_awakes, 2);
}

TEST_F(Registry, ServicesSurviveSceneLoadsAndGoAtQuit) {
    Engine::SceneManager::RegisterScene("Empty", [] {});
    auto* service = GameSingleton::GetInstance<RegistryProbe>("RegistryProbe");
    Engine::ComponentRef<RegistryProbe> ref(service);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Empty"));
    EXPECT_TRUE(ref);

    Engine::NotifyQuit();
    // No Step comes between, so the services must be gone by the time NotifyQuit returns.
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameSingleton::Container(), nullptr);
    EXPECT_TRUE(GameSingleton::IsDestroying());
    EXPECT_FALSE(GameSingleton::IsCreatedInstance("RegistryProbe"));
    // A request after quit gets a live service, never the destroyed one.
    auto* again = GameSingleton::GetInstance<RegistryProbe>("RegistryProbe");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->awake);
}

}  // namespace
