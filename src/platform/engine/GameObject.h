#pragma once
// A named node of the scene tree: a Transform, an active flag, ordered children and components.
// The engine owns every GameObject; code holds plain pointers within a call and ObjectRef
// beyond it. Objects are created with GameObject::Create (or Instantiate, or a scene file) and
// removed with Engine::Destroy.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Engine {

class GameObject : public Object {
  public:
    // A new active object under `parent`, or a root of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    // The first active object of that name in the scene (depth-first, roots in order). A path
    // with '/' walks names from a root ("Root/Panel/Label"; a leading '/' is allowed).
    static GameObject* Find(std::string_view name_or_path);
    // Every root object, kept ones (DontDestroyOnLoad) included.
    static std::vector<GameObject*> Roots();

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string path() const;  // "Root/Child/This"

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- activity ---------------------------------------------------------------------------
    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    // Enables or disables the object; components below get Awake/OnEnable or OnDisable, and
    // deactivation stops their routines.
    void SetActive(bool active);
    // True once Destroy has been asked for this object or one of its parents.
    bool IsDestroying() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (o->destroying_) return true;
        }
        return false;
    }
    // Kept across scene loads (roots only).
    bool keptAcrossLoads() const { return keep_on_load_; }

    // --- hierarchy --------------------------------------------------------------------------
    GameObject* parent() const { return parent_; }
    GameObject* root();
    // Moves the object under `parent` (null: a root), as the last child. Refuses a move under
    // itself or one of its descendants (logged). Local transform values are kept.
    bool SetParent(GameObject* parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Position among the parent's children (or among the roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Walks child names: "A/B/C" from this object; inactive children are found too.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // --- components -------------------------------------------------------------------------
    // Adds a component; its Awake and OnEnable run before this returns when the object is
    // active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component created by the component registry (null, logged, for an unknown name).
    Component* AddComponent(std::string_view class_name, const nlohmann::ordered_json* settings = nullptr);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(std::string_view class_name) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- messages ---------------------------------------------------------------------------
    // Calls the method registered under `message` on every component of this object; ignored
    // where no component answers. A method whose argument type differs is skipped with an
    // error line. Returns how many components answered.
    int SendMessage(std::string_view message);
    int SendMessage(std::string_view message, std::any argument);
    // The same on this object and every descendant that is active.
    int BroadcastMessage(std::string_view message);
    int BroadcastMessage(std::string_view message, std::any argument);

  private:
    friend struct World;
    friend class Component;
    friend class Transform;
    friend std::unique_ptr<GameObject> detail::BuildTree(const nlohmann::ordered_json&);
    friend std::unique_ptr<GameObject> detail::CopyTree(const GameObject&);
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    int Deliver(std::string_view message, const std::any* argument);

    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    bool destroying_ = false;
    bool keep_on_load_ = false;
    bool dying_ = false;  // being torn down right now
};

// --- templates ---------------------------------------------------------------------------------

namespace detail {
template <class T>
std::unique_ptr<Component> CloneByCopy(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}
// The registry's name for T, "" when T was never registered.
const std::string& RegisteredName(const std::type_info& type);
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Component& base = *component;
    base.class_name_ = detail::RegisteredName(typeid(T));
    base.fixed_update_ = detail::OverridesFixedUpdate<T>;
    if constexpr (std::is_copy_constructible_v<T>) base.clone_ = &detail::CloneByCopy<T>;
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy_) return out;
    for (T* own : GetComponents<T>())
        out.push_back(own);
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(include_inactive))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
