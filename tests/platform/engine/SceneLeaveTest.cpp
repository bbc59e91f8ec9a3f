// Leaving a scene stops the work of its objects, in order, before any of them goes: routines,
// then tweens, then the event listeners they own, then their audio sources. Work of objects
// kept across the load goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kEvent = "SceneLeaveTestEvent";
constexpr const char* kClip = "Sounds/Common/RollWheel";

// What a worker did, kept outside it so that it can be read after the worker is gone.
struct Tally {
    int routineSteps = 0;
    int tweenSteps = 0;
    int targetSteps = 0;
    int heard = 0;
    std::vector<std::string> log;
};

class Worker : public Engine::Component {
  public:
    Tally* tally = nullptr;
    Audio::AudioSource* source = nullptr;  // its memory lasts until every OnDestroy has run

    Engine::Routine Count() {
        for (;;) {
            ++tally->routineSteps;
            co_await Engine::NextFrame();
        }
    }

    void Start() override {
        StartCoroutine(Count());
        Tally* t = tally;
        Tween::Float(0, 1, 100, [t](float) { ++t->tweenSteps; }).SetLink(*this).OnKill([this, t] {
            t->log.push_back(std::string("tween ended, routines ") + std::to_string(runningRoutines()));
        });
        Tween::Float(0, 1, 100, [t](float) { ++t->targetSteps; }).SetTarget(gameObject());
        Events::Messenger::AddListener<>(kEvent, *this, [t] { ++t->heard; });
        source = gameObject()->GetComponent<Audio::AudioSource>();
        source->SetClip(kClip);
        source->SetLoop(true);
        source->Play();
    }

    void OnDestroy() override {
        tally->log.push_back(std::string("destroyed, listeners ") +
                             std::to_string(Events::Messenger::ListenerCount(kEvent)) + ", playing " +
                             (source->isPlaying() ? "yes" : "no"));
    }
};

class SceneLeave : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        auto device = std::make_unique<Audio::RecordingDevice>();
        recorder = device.get();
        Audio::SetDevice(std::move(device));
    }

    static Engine::GameObject* MakeWorker(const char* name, Tally& tally) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        o->AddComponent<Audio::AudioSource>();
        o->AddComponent<Worker>()->tally = &tally;
        return o;
    }

    Audio::RecordingDevice* recorder = nullptr;
};

TEST_F(SceneLeave, NothingOfTheLeftSceneRunsOrFiresAfterwardsWhileKeptWorkGoesOn) {
    Tally scene;
    Tally kept;
    Engine::GameObject* keeper = nullptr;
    Engine::SceneManager::RegisterScene("Room", [&] {
        MakeWorker("worker", scene);
        keeper = MakeWorker("keeper", kept);
        Engine::DontDestroyOnLoad(keeper);
    });
    Engine::SceneManager::RegisterScene("Hall", [] {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Room"));
    Step(3);
    Events::Messenger::Broadcast(kEvent);
    ASSERT_GT(scene.routineSteps, 0);
    ASSERT_GT(scene.tweenSteps, 0);
    ASSERT_GT(scene.targetSteps, 0);
    ASSERT_EQ(scene.heard, 1);
    ASSERT_EQ(recorder->played().size(), 2u);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Hall"));
    // Tweens ended after the routines and before the objects went; the listener and the sound
    // were gone before the object's own OnDestroy.
    EXPECT_EQ(scene.log,
              (std::vector<std::string>{"tween ended, routines 0", "destroyed, listeners 1, playing no"}));
    const Tally before = scene;
    Step(5);
    Events::Messenger::Broadcast(kEvent);
    EXPECT_EQ(scene.routineSteps, before.routineSteps);
    EXPECT_EQ(scene.tweenSteps, before.tweenSteps);
    EXPECT_EQ(scene.targetSteps, before.targetSteps);
    EXPECT_EQ(scene.heard, 1);
    EXPECT_EQ(recorder->played().size(), 2u);

    // The kept worker: its routine, tweens, listener and loop all go on.
    const Tally keptBefore = kept;
    Step(2);
    EXPECT_GT(kept.routineSteps, keptBefore.routineSteps);
    EXPECT_GT(kept.tweenSteps, keptBefore.tweenSteps);
    EXPECT_GT(kept.targetSteps, keptBefore.targetSteps);
    EXPECT_EQ(kept.heard, 2);
    EXPECT_TRUE(keeper->GetComponent<Audio::AudioSource>()->isPlaying());
    EXPECT_TRUE(kept.log.empty());
    Engine::Reset();  // the keeper goes while its tally still exists
}

TEST_F(SceneLeave, ListenersWithoutAnOwnerStayAndOwnedOnesGoWithTheirScene) {
    int plain = 0;
    int owned = 0;
    Engine::SceneManager::RegisterScene("Room", [&] {
        Engine::GameObject* o = Engine::GameObject::Create("listener");
        Events::Messenger::AddListener<int>(kEvent, *o, [&](int v) { owned += v; });
    });
    Engine::SceneManager::RegisterScene("Hall", [] {});
    Events::Messenger::AddListener<int>(kEvent, [&](int v) { plain += v; });
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Room"));
    Events::Messenger::Broadcast(kEvent, 2);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Hall"));
    Events::Messenger::Broadcast(kEvent, 3);
    EXPECT_EQ(plain, 5);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(Events::Messenger::ListenerCount(kEvent), 1u);
}

}  // namespace
