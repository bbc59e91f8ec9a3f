#pragma once
// Walks its object through a list of points one straight segment at a time at a constant
// speed, then removes itself. Removal for any reason (the end of the path, or the object
// destroyed first) calls the callback once.
#include <functional>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

class LinearPathMover : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    int index = 0;  // next point
    bool isLocal = false;
    std::vector<Engine::Vector3> path;
    float speed = 0;  // units per second
    std::function<void()> _callBack;

    void StartMotion(std::vector<Engine::Vector3> path, float speed, bool isLocal,
                     std::function<void()> callBack);
    void OnDestroy() override;

    // Adds a mover to `obj` that takes `time` seconds over the whole path.
    static LinearPathMover* LinearPathMove(Engine::GameObject* obj, std::vector<Engine::Vector3> path,
                                           float time, bool isLocal, std::function<void()> callBack);

  private:
    void Step();
    Tween::Handle tween_;
};
REGISTER_COMPONENT(LinearPathMover);
