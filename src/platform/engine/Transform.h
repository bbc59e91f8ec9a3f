#pragma once
// Position, rotation and scale of a GameObject relative to its parent. World values are
// derived through the parents: scale multiplies, rotation about z turns the child's offset
// (the UI is flat; x and y rotations are kept and passed on but do not move children).
#include <string_view>

#include "platform/engine/Math.h"

namespace Engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return local_position_; }
    void SetLocalPosition(Vector3 p) { local_position_ = p; }
    Vector3 localScale() const { return local_scale_; }
    void SetLocalScale(Vector3 s) { local_scale_ = s; }
    // Euler angles in degrees.
    Vector3 localEulerAngles() const { return local_euler_; }
    void SetLocalEulerAngles(Vector3 e) { local_euler_ = e; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const;

    // Maps a point from this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy shortcuts (the GameObject holds the tree).
    Transform* parent() const;
    Transform* Find(std::string_view path) const;
    int childCount() const;
    Transform* GetChild(int index) const;

  private:
    friend class GameObject;
    GameObject* owner_;
    Vector3 local_position_{};
    Vector3 local_scale_{1, 1, 1};
    Vector3 local_euler_{};
};

}  // namespace Engine
