/*
 * Runs scene loading and resource lookup against a small content tree that is written to disk
 * before each test. The fixture points the application's content roots at that tree, so a scene
 * name resolves to a JSON file under scenes and a resource path to a file under resources.
 * Components note what they see or append to a log owned by the test, so the order of events can
 * be read after their objects are gone. A LoadScene call from test code takes effect at once,
 * while one made during a frame, or a background load, needs Step to carry it through.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::SceneManager;

class Tagged : public Engine::Component {
  public:
    std::string tag;
    bool finds_sibling_root = false;
    // A settings object without the key gives an empty tag instead of an exception.
    void Configure(const nlohmann::ordered_json& s) override { tag = s.value("tag", ""); }
    // Lobby.json lists Second after First, which carries this component, so the lookup succeeds
    // only if building the objects and waking them are separate passes.
    void Awake() override { finds_sibling_root = GameObject::Find("Second") != nullptr; }
};
// Ties the "type" text used in Lobby.json to this class, so that the scene data can create it.
REGISTER_COMPONENT(Tagged);

// Scenes and resources under a content root of the test's own.
class Scenes : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content_ = dataDir() / "content";
        std::filesystem::create_directories(content_ / "scenes");
        std::filesystem::create_directories(content_ / "resources" / "Prefabs");
        std::filesystem::create_directories(content_ / "resources" / "Data");
        Engine::Application::SetContentRoots({content_});
        Write("scenes/Lobby.json", R"({"objects": [
            {"name": "First", "components": [{"type": "Tagged", "settings": {"tag": "lobby"}}],
             "children": [{"name": "Bar"}]},
            {"name": "Second"}]})");
        // This file exists but does not parse. The name can therefore be resolved while the load
        // still fails, unlike a name with no file behind it.
        Write("scenes/Broken.json", "{not json");
        Write("resources/Prefabs/Alert.json", R"({"name": "Alert", "children": [{"name": "msg"}]})");
        Write("resources/Data/welcome.txt", R"(["hello", "again"])");
        Write("resources/Data/notes.txt", "plain words");
    }
    // Takes a path relative to the content root. The directory must exist already, since a file
    // stream does not create one. The temporary stream closes at the end of the statement, so the
    // text is complete on disk before anything loads it.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(content_ / rel, std::ios::binary) << text;
    }
    std::filesystem::path content_;
};

TEST_F(Scenes, LoadingDestroysAllButKeptObjectsAndBuildsTheDataFile) {
    GameObject* kept = GameObject::Create("Kept");
    Engine::DontDestroyOnLoad(kept);
    // Only the parent is marked as kept; the child survives because it belongs to a kept root.
    GameObject* child_of_kept = GameObject::Create("Inner", kept);
    Engine::ObjectRef gone(GameObject::Create("Gone"));
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });

    ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
    EXPECT_FALSE(gone);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(kept->GetChild(0), child_of_kept);
    EXPECT_EQ(SceneManager::activeSceneName(), "Lobby");
    EXPECT_EQ(loaded, std::vector<std::string>{"Lobby"});
    GameObject* first = GameObject::Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->FindChild("Bar"), nullptr);
    auto* tagged = first->GetComponent<Tagged>();
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->tag, "lobby");
    EXPECT_TRUE(tagged->finds_sibling_root);  // every root exists before the first Awake

    TestSupport::LogCapture log;
    Engine::DontDestroyOnLoad(first->FindChild("Bar"));  // not a root
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "root objects"));
    SceneManager::RegisterScene("Empty", [] { GameObject::Create("FromCode"); });
    ASSERT_TRUE(SceneManager::LoadScene("Empty"));
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_NE(GameObject::Find("FromCode"), nullptr);
    // The two roots are Kept and FromCode. Bar went with First, so the refused call above did not
    // turn it into a root of its own.
    EXPECT_EQ(GameObject::Roots().size(), 2u);
}

TEST_F(Scenes, UnknownOrBrokenScenesLeaveTheCurrentOne) {
    ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
    TestSupport::LogCapture log;
    // "../scenes/Lobby" would lead to a real file, so it is refused for the form of the name. The
    // background variant returns an operation for Broken alone: the file is found, and its content
    // fails later, during a Step.
    for (const char* name : {"Nowhere", "Broken", "../scenes/Lobby", ""}) {
        EXPECT_FALSE(SceneManager::LoadScene(name)) << name;
        EXPECT_EQ(SceneManager::LoadSceneAsync(name) != nullptr, std::string(name) == "Broken") << name;
    }
    EXPECT_EQ(SceneManager::activeSceneName(), "Lobby");
    EXPECT_NE(GameObject::Find("First"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "Nowhere"));
    Step();  // the broken file's background load fails and leaves everything as it was
    EXPECT_NE(GameObject::Find("First"), nullptr);
}

// Asks for a scene from inside its Update: the load waits for the end of the frame.
class Leaver : public Engine::Component {
  public:
    std::vector<std::string>* log = nullptr;
    void Update() override {
        log->push_back("update");
        SceneManager::LoadScene("Lobby");
    }
    void LateUpdate() override { log->push_back("late"); }
    void OnDestroy() override { log->push_back("destroyed"); }
};

TEST_F(Scenes, ALoadAskedForInsideAFrameHappensAtItsEnd) {
    std::vector<std::string> log;
    GameObject::Create("leaver")->AddComponent<Leaver>()->log = &log;
    Step();
    // "late" shows that the object still finished its frame after asking for the load, and
    // "destroyed" that the load ran before Step returned.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "destroyed"}));
    EXPECT_EQ(SceneManager::activeSceneName(), "Lobby");
}

class Loader : public Engine::Component {
  public:
    // The pointer is taken by value, so the coroutine itself keeps the operation alive while
    // suspended, even after the loader that started it has been destroyed.
    Engine::Routine AwaitDone(std::shared_ptr<Engine::AsyncOperation> operation) {
        co_await *operation;
        log->push_back("kept routine resumed, done=" + std::string(operation->isDone() ? "yes" : "no"));
    }
    std::shared_ptr<Engine::AsyncOperation> op;
    std::vector<std::string>* log = nullptr;
    Engine::Routine Load() {
        op = SceneManager::LoadSceneAsync("Lobby");
        // Activation is held back before the first suspension, so no frame can pass in which the
        // load might complete.
        op->SetAllowSceneActivation(false);
        auto keep = op;
        co_await keep;  // never resumes: loading the scene destroys this object
        log->push_back("resumed after load");
    }
};

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    std::vector<std::string> log;
    GameObject* keeper = GameObject::Create("keeper");
    Engine::DontDestroyOnLoad(keeper);
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->log = &log;
    loader->StartCoroutine(loader->Load());
    // StartCoroutine has already run Load up to its co_await, which is why op is set here. This
    // copy lets the test follow the operation after the loader is gone.
    auto op = loader->op;
    ASSERT_NE(op, nullptr);
    auto* waiter = keeper->AddComponent<Loader>();
    waiter->log = &log;
    waiter->StartCoroutine(waiter->AwaitDone(op));
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_NE(GameObject::Find("loader"), nullptr);

    // This only opens the gate; the old objects go and the new ones appear in the next Step.
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("First"), nullptr);
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    // The operation is done, yet the kept routine resumes one frame later. The loader's own line
    // never appears, as its routine ended with its object.
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"kept routine resumed, done=yes"});
}

TEST_F(Scenes, ResourcesLoadTextsAndTemplatesByPlainRelativePath) {
    auto welcome = Engine::Resources::Load("Data/welcome");
    ASSERT_NE(welcome, nullptr);
    // The file ends in .txt, but its content parses as JSON, so json() is set. Text that does not
    // parse, such as notes, still loads and has a null json().
    ASSERT_NE(welcome->json(), nullptr);
    EXPECT_EQ((*welcome->json())[1], "again");
    EXPECT_FALSE(welcome->IsTemplate());
    EXPECT_EQ(Engine::Resources::LoadText("Data/notes"), "plain words");
    EXPECT_EQ(Engine::Resources::Load("Data/notes")->json(), nullptr);
    EXPECT_EQ(Engine::Resources::Load("Data/welcome"), welcome);  // cached

    GameObject* parent = GameObject::Create("UIRoot");
    GameObject* alert = Engine::Resources::Instantiate("Prefabs/Alert", parent);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->parent(), parent);
    EXPECT_NE(alert->FindChild("msg"), nullptr);

    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Resources::Load("Data/missing"), nullptr);
    EXPECT_EQ(Engine::Resources::Instantiate("Data/notes"), nullptr);
    // "Data//notes" and "Data/./notes" would reach the existing notes file if handed to the file
    // system, so a null result shows that the path text itself is checked.
    for (const char* bad : {"../content/resources/Data/notes", "/etc/passwd", "Data//notes", "Data\\notes",
                            "", "Data/./notes"}) {
        EXPECT_EQ(Engine::Resources::Load(bad), nullptr) << bad;
    }
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "refused path"));
}

}  // namespace
