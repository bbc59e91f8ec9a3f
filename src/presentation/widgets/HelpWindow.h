#pragma once
// The in-machine help window: shown and hidden on the help events, shrunk on narrow screens,
// its scroll list reset once, and its background tiled down the panel.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/events/Messenger.h"

class HelpWindowController : public Engine::Component {
  public:
    Engine::ObjectRef _miniGameBG;
    Engine::ObjectRef _helpWindowRoot;
    // The narrowest aspect at which the window keeps full size.
    float acceptableUIAspectMin = 1.77f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnHelp();
    void OnCloseHelp();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Events::ListenerId helpListener_ = 0;
    Events::ListenerId closeListener_ = 0;
};
REGISTER_COMPONENT(HelpWindowController);

// Puts the child scroll list "helpScrollView" back at its start on its first frame.
class HelpAdaptor : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kScrollViewName = "helpScrollView";
    void LateUpdate() override;
    bool inited = false;
};
REGISTER_COMPONENT(HelpAdaptor);

// Repeats the background tile downwards until it covers the panel's window.
class HelpBGTexture : public Engine::Component {
  public:
    float textureHeight = 100;
    Engine::ObjectRef textureGO;
    int textureMount = 0;

    void Start() override;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(HelpBGTexture);
