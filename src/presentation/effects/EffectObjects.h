/*
 * Declares two registered components that carry no behaviour of their own.
 */
#pragma once
// Plain data holders of effect scenes; nothing reads them.
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class FlyFlowEffectObject : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};
REGISTER_COMPONENT(FlyFlowEffectObject);

class ParticleEffectObject : public Engine::Component {
  public:
    // The field table is empty, so the members below are not offered to data by name and keep
    // their defaults, such as a scale of 1, unless code sets them.
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    std::string _particlePrefeb;
    Engine::ObjectRef _cameraGO;
    Engine::Vector3 _scale{1, 1, 1};
    Engine::Vector3 _pos{0, 0, 0};
};
REGISTER_COMPONENT(ParticleEffectObject);
