/*
 * Keeps the tree of game objects: creating, finding, moving and switching them, and attaching
 * components and passing them messages. Each object owns its children and components through
 * unique_ptr, while World holds the roots, so a change of parent moves ownership from one list to
 * another. Activity has two parts, the object's own flag and the state in the hierarchy, and
 * World::RefreshHierarchy is called whenever the flag or the parent changes. Lookups by name take
 * the first match in list order, which makes sibling order matter. Objects marked as dying accept
 * no new children, components or parent.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

// Splits "A/B/C" into its names; empty names (from "//" or a trailing '/') are dropped.
std::vector<std::string_view> SplitPath(std::string_view path) {
    // The parts are views into `path`, so the caller's text must outlive them.
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Depth first, parent before children. An inactive object ends the search of its whole branch.
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = FindActiveByName(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components; both are already through their lifecycle.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // Callers must expect null here.
    if (parent && parent->dying_) {
        Log::Error("GameObject.Create: parent '" + parent->name() + "' is being destroyed");
        return nullptr;
    }
    return World::Get().Adopt(World::NewDetached(std::move(name)), parent);
}

GameObject* GameObject::Find(std::string_view name_or_path) {
    World& world = World::Get();
    // A slash selects the path search, which starts at the roots; a plain name is looked for at
    // any depth. "Panel/" therefore finds only a root called Panel, while "Panel" can find a
    // nested one.
    if (name_or_path.find('/') != std::string_view::npos) {
        const auto parts = SplitPath(name_or_path);
        if (parts.empty()) return nullptr;
        for (auto& root : world.roots) {
            // Several roots may share a name, so a failed walk goes on to the next root. Within
            // one root only the first child of each name is followed, with no turning back.
            if (root->name_ != parts.front() || !root->active_in_hierarchy_) continue;
            GameObject* at = root.get();
            for (std::size_t i = 1; at && i < parts.size(); ++i) {
                GameObject* next = nullptr;
                for (auto& child : at->children_) {
                    if (child->name_ == parts[i]) {
                        next = child.get();
                        break;
                    }
                }
                at = next;
            }
            if (at && at->active_in_hierarchy_) return at;
        }
        return nullptr;
    }
    for (auto& root : world.roots) {
        if (GameObject* found = FindActiveByName(*root, name_or_path)) return found;
    }
    return nullptr;
}

// Returns a copy of the list, so the caller may add or move roots while walking it. The pointers
// do not own the objects.
std::vector<GameObject*> GameObject::Roots() {
    std::vector<GameObject*> out;
    for (auto& r : World::Get().roots)
        out.push_back(r.get());
    return out;
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        out = p->name_ + "/" + out;
    return out;
}

void GameObject::SetActive(bool active) {
    // Compares the object's own flag only: under an inactive parent the flag still changes, and
    // the parent's state is passed on below.
    if (active_self_ == active) return;
    active_self_ = active;
    World::Get().RefreshHierarchy(*this, parent_ ? parent_->active_in_hierarchy_ : true);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

bool GameObject::SetParent(GameObject* parent) {
    // Same parent: nothing changes, and the object keeps its place among its siblings.
    if (parent == parent_) return true;
    if (dying_ || (parent && parent->dying_)) return false;
    // Either case would close a loop in the tree, and walks along parent_, such as path() and
    // root(), would never end.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name_ + "' cannot be moved under itself or its own child");
        return false;
    }
    World& world = World::Get();
    auto& from = world.SiblingsOf(*this);
    auto it = std::find_if(from.begin(), from.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
    if (it == from.end()) return false;
    // Ownership is held here between the two lists; erasing the entry without moving it out first
    // would destroy the object. It joins the new list at the end.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent) {
        // Going under a parent drops the flag, and moving back to the roots does not restore it.
        keep_on_load_ = false;
        parent->children_.push_back(std::move(self));
    } else {
        world.roots.push_back(std::move(self));
    }
    world.RefreshHierarchy(*this, parent ? parent->active_in_hierarchy_ : true);
    return true;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    auto& list = World::Get().SiblingsOf(const_cast<GameObject&>(*this));
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = World::Get().SiblingsOf(*this);
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // The list holds at least this object once `from` is valid, so the upper bound is never
    // negative.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // `index` is the final position, counted after the removal. In A, B, C, D, moving A to 2
    // leaves B, C, D and then gives B, C, A, D. Index 9 is clamped to 3, the end of the shortened
    // list.
    list.insert(list.begin() + index, std::move(self));
}

// Inactive children are found too, unlike in Find. An empty path gives the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    for (std::string_view part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// True at any depth, but an object is not its own child, so SetParent tests that case separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (dying_) {
        Log::Error("AddComponent: '" + name_ + "' is being destroyed");
        return nullptr;
    }
    World& world = World::Get();
    Component* c = World::AttachQuiet(*this, std::move(component));
    // On an inactive object the component is attached but neither awakened nor made live here.
    if (active_in_hierarchy_) {
        Ref<Component> ref(c);
        world.Awaken(*c);
        // The state is read again after Awaken, so a component that was destroyed or disabled
        // meanwhile, or whose object was switched off, is not made live.
        if (ref && active_in_hierarchy_ && c->enabled_) world.MakeLive(*c);
    }
    return c;
}

Component* GameObject::AddComponent(std::string_view class_name, const nlohmann::ordered_json* settings) {
    auto component = ComponentRegistry::Create(class_name);
    if (!component) {
        Log::Error("AddComponent: no component class named '" + std::string(class_name) + "'");
        return nullptr;
    }
    // Settings go in before Attach, so the component is configured by the time it is awakened. Its
    // setters therefore run while it is not yet attached.
    if (settings) {
        component->settings_ = std::make_shared<const nlohmann::ordered_json>(*settings);
        Component& c = *component;
        if (const FieldTable* table = c.fieldTable()) {
            // No list for references is passed, so a {"ref": ...} value is reported as a problem
            // and not resolved; null is still accepted.
            World::Guard("Configure", c, [&] { ApplyFields(c, *table, *settings, {"AddComponent", name()}); });
        } else {
            World::Guard("Configure", c, [&] { c.Configure(*settings); });
        }
    }
    return Attach(std::move(component));
}

Component* GameObject::GetComponent(std::string_view class_name) const {
    for (const auto& c : components_) {
        // Compares the component's own class name, so asking for a base class does not find a
        // derived one.
        if (!c->destroyed_ && c->class_name_ == class_name) return c.get();
    }
    return nullptr;
}

int GameObject::Deliver(std::string_view message, const std::any* argument) {
    Ref<GameObject> self(this);
    int answered = 0;
    // A receiver may destroy this object or change its components. The Ref ends the loop in the
    // first case, and indexing with a fresh size() copes with a list that is reallocated.
    for (std::size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (c->Deliver(message, argument)) answered += 1;
    }
    return answered;
}

// Does not look at activity, so an inactive object's components get the message too.
int GameObject::SendMessage(std::string_view message) {
    return Deliver(message, nullptr);
}

int GameObject::SendMessage(std::string_view message, std::any argument) {
    return Deliver(message, &argument);
}

int GameObject::BroadcastMessage(std::string_view message) {
    // An inactive object cuts off its whole branch.
    if (!active_in_hierarchy_) return 0;
    int answered = Deliver(message, nullptr);
    for (std::size_t i = 0; i < children_.size(); ++i)
        answered += children_[i]->BroadcastMessage(message);
    return answered;
}

int GameObject::BroadcastMessage(std::string_view message, std::any argument) {
    if (!active_in_hierarchy_) return 0;
    int answered = Deliver(message, &argument);
    // The argument is taken by value, so each child's branch gets its own copy.
    for (std::size_t i = 0; i < children_.size(); ++i)
        answered += children_[i]->BroadcastMessage(message, argument);
    return answered;
}

}  // namespace Engine
