#pragma once
// Scene decorations that loop an object along points set in the scene, and a glide after a
// target. They run while their object is shown.
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

// Straight moves through waypoints relative to the parent, at moveSpeed units per second,
// starting over on the first waypoint after the last.
class LineFlow : public Engine::Component {
  public:
    std::vector<Engine::Vector3> waypoints;
    int moveSpeed = 5;
    int currentWaypoint = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void init();
    void MoveToWaypoint();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(LineFlow);

// A copy of flyObjectPrefab looping round four corners (upLeft, upRight, downRight, downLeft).
class PathFlow : public Engine::Component {
  public:
    Engine::Vector3 upLeft{}, upRight{}, downLeft{}, downRight{};
    float flyTime = 1;
    std::string flyObjectPrefab;  // template resource
    int size = 5;
    bool endFly = false;
    Engine::ObjectRef flyGO;
    bool flyLoop = true;

    void Start() override;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine Fly();
};
REGISTER_COMPONENT(PathFlow);

// Its own object looping along local points, from where it stands.
class selfFlyOnPath : public Engine::Component {
  public:
    float flyTime = 1;
    std::vector<Engine::Vector3> pointPostion;
    std::vector<Engine::Vector3> path;

    void Start() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(selfFlyOnPath);

// Glides (2 s) after the target's world position, restarting whenever the target moves.
class Follow : public Engine::Component {
  public:
    static constexpr float kGlideSeconds = 2;
    Engine::ObjectRef target;
    Engine::Vector3 targetLastPos{};
    Tween::Handle tween;

    void Start() override;
    void Update() override;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    void Glide(Engine::Vector3 to);
    bool started_ = false;
};
REGISTER_COMPONENT(Follow);
