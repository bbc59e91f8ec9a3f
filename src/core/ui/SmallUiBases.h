#pragma once
// Small bases and records for screens: a UI component base, a lazy process-wide singleton,
// an outcome counter and a marker component.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class UIBase : public Engine::Component {
  public:
    void Start() override {}
    void Update() override {}
    virtual void Show() {}
    virtual void Close() {}
    bool IsShowing() const { return gameObject() && gameObject()->activeInHierarchy(); }
};

template <class T>
class XSingleton {
  public:
    // Made on first use (thread-safe) and kept for the process.
    static T& Inst() {
        static T instance;
        return instance;
    }
};

template <class T>
class OutcomeTracker {
  public:
    explicit OutcomeTracker(T id) : Id(id) {}
    T Id;
    std::int32_t Count = 0;
    float Total = 0;
};

class UIPositionToTransform : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};
REGISTER_COMPONENT(UIPositionToTransform);
