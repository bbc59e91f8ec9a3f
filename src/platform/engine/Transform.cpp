/*
 * Derives world values by walking up the owner's parents on each call. Nothing is cached, so
 * moving a parent shows in the next read. Points go through scale, then rotation about z, then
 * offset, at each level; the inverse undoes these in the opposite order.
 */
#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace Engine {

namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}
}  // namespace

// With position (10, 0), scale 2 and rotation 90 on a root, the point (1, 0) scales to (2, 0),
// turns to (0, 2) and lands on (10, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent()) {
        p = RotateZ(Vector3::Scale(p, t->local_scale_), t->local_euler_.z) + t->local_position_;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo the chain from the root down to this transform.
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent())
        chain.push_back(t);
    Vector3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        p = RotateZ(p - t->local_position_, -t->local_euler_.z);
        const Vector3 s = t->local_scale_;
        // A zero scale flattens its axis and cannot be undone, so that coordinate becomes 0 rather
        // than a division by zero.
        p = {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
    }
    return p;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    // Stored relative to the present parent, so the object moves along when that parent moves
    // later.
    local_position_ = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = local_scale_;
    for (const Transform* t = parent(); t; t = t->parent())
        s = Vector3::Scale(s, t->local_scale_);
    return s;
}

// A plain sum per axis, not wrapped: 200 under a parent at 200 gives 400.
Vector3 Transform::eulerAngles() const {
    Vector3 e = local_euler_;
    for (const Transform* t = parent(); t; t = t->parent())
        e = e + t->local_euler_;
    return e;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner_->FindChild(path);
    return found ? &found->transform() : nullptr;
}

int Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = owner_->GetChild(index);
    return child ? &child->transform() : nullptr;
}

}  // namespace Engine
