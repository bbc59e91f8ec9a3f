#pragma once
// Two small developer components of the "SmallTests" scene: testFlurry sends two analytics
// events through the analytics facade when it starts; testUpChang fills the UI sprite on its own
// object by `speed` per second.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class ZephAnalyticsKitBase;

namespace DevTools {

class testFlurry : public Engine::Component {
  public:
    ZephAnalyticsKitBase* ak = nullptr;
    void Start() override;
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};

class testUpChang : public Engine::Component {
  public:
    float speed = 1;
    void Update() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};

}  // namespace DevTools
