#pragma once
// Value tweens of an object's transform and alpha. Each is targeted at the object (so
// Tween::Kill/Pause/Play(object) reach it) and linked to it (it ends when the object is
// destroyed). The end values are read when the tween starts, after its delay.
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace Tween {

using Vector3Getter = std::function<Engine::Vector3()>;
using Vector3Setter = std::function<void(Engine::Vector3)>;

Handle To(Vector3Getter getter, Vector3Setter setter, Engine::Vector3 end, float duration);

Handle LocalMove(Engine::GameObject* object, Engine::Vector3 to, float duration);
Handle Move(Engine::GameObject* object, Engine::Vector3 to, float duration);  // world position
Handle Scale(Engine::GameObject* object, Engine::Vector3 to, float duration);
Handle Scale(Engine::GameObject* object, float to, float duration);
Handle LocalRotate(Engine::GameObject* object, Engine::Vector3 euler, float duration);
Handle Rotate(Engine::GameObject* object, Engine::Vector3 euler, float duration);  // world angles
// The alpha of the object's widget or panel (what UI fades take as the object's alpha).
Handle Fade(Engine::GameObject* object, float alpha, float duration);
// Catmull-Rom moves through the points, in local or world coordinates.
Handle LocalPath(Engine::GameObject* object, std::vector<Engine::Vector3> points, float duration);
Handle Path(Engine::GameObject* object, std::vector<Engine::Vector3> points, float duration);

// Pause, play or kill every tween targeted at the object.
inline int Kill(Engine::GameObject* object, bool complete = false) {
    return Kill(static_cast<const void*>(object), complete);
}
inline int Pause(Engine::GameObject* object) {
    return Pause(static_cast<const void*>(object));
}
inline int Play(Engine::GameObject* object) {
    return Play(static_cast<const void*>(object));
}

}  // namespace Tween
