#pragma once
// Re-lays the bottom bars on screens of other shapes: the bar spans the UI width, and on
// narrow screens it shrinks and its buttons move in.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

// One button of a bar and its laid-out x.
struct ChildProperty {
    std::string objName;
    int localX = 0;
};

// Shared by the machine and lobby bars: the children to re-place and their widgets.
class BottomAdaptorBase : public Engine::Component {
  public:
    std::vector<ChildProperty> childsToArrange;
    Engine::Ref<UI::UIRoot> uiRoot;
    float topRelative = 1;
    float aspectMax = 1;
    float aspectMin = 1;
    Engine::Ref<UI::UIWidget> selfWidget;
    std::map<std::string, Engine::Ref<UI::UIWidget>> childWidgets;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  protected:
    // Builds the children list from the bar's children (name, x cut to a whole number).
    void BuildChildren();
    void TakeWidgets();
    UI::UIRoot* Root();
    // Sets the x of each listed child to `x(localX)`.
    template <class F>
    void PlaceChildren(F x);

  private:
    // Reads settings given as data (the field table hands them over by name).
    void ApplySettings(const nlohmann::ordered_json& settings);
    nlohmann::ordered_json settings_data_;  // those settings as given, for writing back and copies
};

class BottomAdaptor : public BottomAdaptorBase {
  public:
    static constexpr float originH = 115;
    float startPosY = 0;

    void Awake() override;
    void Start() override;
    void Rearrange();
};
REGISTER_COMPONENT(BottomAdaptor);

class BottomAdaptorLobby : public BottomAdaptorBase {
  public:
    static constexpr float originH = 94;
    // The width the lobby bar is laid out for.
    static constexpr float kLayoutWidth = 1136;
    bool isInit = false;

    void Awake() override;
    void Start() override { Rearrange(); }
    // The bar's size settles in its first frame, so it is laid out once more then.
    void Update() override;
    void Rearrange();
};
REGISTER_COMPONENT(BottomAdaptorLobby);
