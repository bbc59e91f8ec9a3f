#pragma once
// A machine-like UI tree for the flight tests: "UI Root" with the win label, the player-info
// panel and its coin image (with a pulse) and star point, and a recorder of the sound and
// balance events the flights raise.
#include <string>
#include <vector>

#include "core/runtime/GameMessageType.h"
#include "core/ui/PulseScale.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UIRoot.h"

namespace FxTest {

struct Screen {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* winLabel = nullptr;
    Engine::GameObject* myInfo = nullptr;
    Engine::GameObject* coinImage = nullptr;
    Engine::GameObject* coinStarPos = nullptr;
    Engine::GameObject* middle = nullptr;  // where stars start
};

inline Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, Engine::Vector3 at) {
    Engine::GameObject* o = Engine::GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
}

inline Screen BuildScreen() {
    Screen s;
    s.root = Engine::GameObject::Create("UI Root");
    s.root->AddComponent<UI::UIRoot>();
    Engine::GameObject* camera = Child(s.root, "mainCamera", {});
    Engine::GameObject* game = Child(camera, "GameMain", {});
    Engine::GameObject* info = Child(game, "WinInfo", {0, -120, 0});
    s.winLabel = Child(info, "WinLabel", {0, 0, 0});
    Engine::GameObject* bottom = Child(camera, "Bottom", {0, -280, 0});
    s.myInfo = Child(bottom, "MyInfo", {-420, 0, 0});
    s.coinImage = Child(s.myInfo, "CoinImage", {40, 0, 0});
    s.coinImage->AddComponent<PulseScale>();
    s.coinStarPos = Child(s.myInfo, "CoinStarPos", {40, 0, 0});
    s.middle = Child(game, "StarBegin", {0, 60, 0});
    return s;
}

// Every sound and balance event, in order, as text: "sound:AppeareCoin", "refresh".
class EventLog {
  public:
    EventLog() {
        sound_ = Events::Messenger::AddListener<std::string, bool>(
            GameMessageType::GAME_MSG_PLAY_SOUND,
            [this](const std::string& name, bool) { events.push_back("sound:" + name); });
        wheel_ = Events::Messenger::AddListener<std::string>(
            GameMessageType::GAME_MSG_PLAY_WHEEL_GAME_SOUND,
            [this](const std::string& name) { events.push_back("wheel:" + name); });
        refresh_ = Events::Messenger::AddListener<>(GameMessageType::REFRESH_MYCASH_ANIMATION,
                                                    [this] { events.push_back("refresh"); });
    }
    ~EventLog() {
        Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_PLAY_SOUND, sound_);
        Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_PLAY_WHEEL_GAME_SOUND, wheel_);
        Events::Messenger::RemoveListener(GameMessageType::REFRESH_MYCASH_ANIMATION, refresh_);
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events)
            n += x == e ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;

  private:
    Events::ListenerId sound_ = 0, wheel_ = 0, refresh_ = 0;
};

// Children of `parent` whose name starts with `prefix`.
inline int ChildrenNamed(const Engine::GameObject* parent, const std::string& prefix) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const Engine::GameObject* c = parent->GetChild(i);
        if (!c->IsDestroying() && c->name().rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

}  // namespace FxTest
