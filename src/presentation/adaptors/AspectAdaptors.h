#pragma once
// Fitting screens laid out for 16:9 to other shapes: the play area shrinks, the top bar and
// single widgets pull in on screens narrower than 1.77:1.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

// The aspect the screens are laid out for.
inline constexpr float kLayoutAspect = 1.77f;

struct RelatedTransformSetting {
    Engine::ObjectRef trans;
    Engine::Vector3 initScale{1, 1, 1};
};

// Scales its object (and related objects) down on UI areas narrower than the acceptable aspect.
class GameMainAdaptor : public Engine::Component {
  public:
    float acceptableUIAspectMin = kLayoutAspect;
    std::vector<RelatedTransformSetting> relatedTransformSettings;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Start() override { Rearrenge(); }
    void Rearrenge();
    // The first related entry, made when there is none.
    RelatedTransformSetting& Related();
};
REGISTER_COMPONENT(GameMainAdaptor);

// Scales and lowers the top bar to y 12 on narrow screens.
class TopAdaptor : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Start() override;
};
REGISTER_COMPONENT(TopAdaptor);

// Pulls a widget's x towards the centre on narrow screens, each time it is shown (always from
// its laid-out x).
class PosAdapter : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void OnEnable() override;

  private:
    std::optional<float> laidOutX_;
};
REGISTER_COMPONENT(PosAdapter);

// Screen width over height in pixels; 0 for an empty screen.
float ScreenAspect();
