#pragma once
// Opens the share panel after a big win: a process-wide listener of "GAME_MSG_ON_MORE_THAN_BIGWIN"
// (win, post-to-feed flag) that shows the panel (template "Prefabs/SharePanel") in the machine
// scene of a player logged in to Facebook and hands it the win with "GAME_MSG_ON_WINS". The event
// bus is emptied at scene changes: the listener is put back whenever a scene has loaded.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/events/Messenger.h"

class SNSShareManger : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kName = "SNSShareManger";
    static constexpr const char* kPanelTemplate = "Prefabs/SharePanel";

    static SNSShareManger* Instance();
    void Awake() override;
    void OnDestroy() override;

    void OnShare(std::int64_t win, bool isPostToTimeline);
    // The panel of the current scene; null when there is none.
    static Engine::GameObject* panel() { return _gameObj.get(); }

  private:
    void Listen();
    static inline Engine::ComponentRef<SNSShareManger> _instance;
    static inline Engine::Ref<Engine::GameObject> _gameObj;
    Events::ListenerId listener_ = 0;
    int sceneListener_ = -1;
};
REGISTER_COMPONENT(SNSShareManger);
