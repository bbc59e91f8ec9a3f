/*
 * Replaces the running scene's objects with another scene's and tells listeners about it. A name
 * resolves to a builder, a bundle scene or a JSON file; ReadSource turns it into a Source, and
 * Activate puts that in place. Outside a frame LoadScene does both at once; inside one it leaves a
 * request for SceneLoads::EndOfFrame, which also moves the queued background loads along. All of
 * them share one State, and callbacks run by Activate may change it, so lists are copied and
 * entries moved out before such calls.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/ObjectBuilder.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/SceneLoads.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

// A scene's content, read ahead of activation.
struct Source {
    // ReadSource fills at most one of these two. Activate tries the builder first.
    SceneManager::Builder builder;
    std::shared_ptr<const nlohmann::ordered_json> data;
};

struct Background {
    std::string name;
    // Shared with the caller of LoadSceneAsync, so the load goes on even if the caller drops its
    // pointer.
    std::shared_ptr<AsyncOperation> operation;
    std::optional<Source> source;  // set once read
};

struct State {
    // std::less<> lets the maps be searched with a string_view without building a std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string active;
    std::optional<std::string> requested;  // LoadScene asked for inside a frame
    std::vector<Background> background;
    std::map<int, std::function<void(const std::string&)>> loaded_listeners;
    struct LeaveListener {
        LeaveStep step;
        std::function<void(const std::string&)> fn;
    };
    std::map<int, LeaveListener> leave_listeners;
    struct BundleScene {
        std::shared_ptr<const nlohmann::ordered_json> data;
        // Serves as a tag to match on removal; it is not dereferenced here.
        const AssetBundle* owner;
    };
    std::map<std::string, BundleScene, std::less<>> bundle_scenes;
    // One counter serves both listener maps, so an id from one never names an entry in the other.
    int next_listener = 1;
};

// Built on first use, so a scene can be registered from another file's static initializer.
State& TheState() {
    static State state;
    return state;
}

// A scene name names a file directly under scenes/: no separators, no "..".
bool PlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

std::optional<std::filesystem::path> SceneFile(std::string_view name) {
    if (!PlainName(name)) return std::nullopt;
    for (const auto& root : Application::contentRoots()) {
        auto file = root / "scenes" / (std::string(name) + ".json");
        std::error_code ec;
        // The error_code overload reports a missing or unreachable path as false instead of
        // throwing. The first content root that has the file wins.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

// Looks in the builders, then the bundle scenes, then the files, so an earlier kind hides a later
// one of the same name. The result holds its own copy of the builder or a share of the JSON, so it
// stays usable if the registration is replaced or removed before activation.
std::optional<Source> ReadSource(std::string_view name) {
    State& s = TheState();
    if (auto it = s.builders.find(name); it != s.builders.end()) return Source{it->second, nullptr};
    if (auto it = s.bundle_scenes.find(name); it != s.bundle_scenes.end())
        return Source{nullptr, it->second.data};
    auto file = SceneFile(name);
    if (!file) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: it is not registered and has no data file");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is tested first
    // below.
    auto data = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("objects") ||
        !data["objects"].is_array()) {
        Log::Error("Scene '" + std::string(name) + "': " + file->string() +
                   " is not a scene file ({\"objects\": [...]})");
        return std::nullopt;
    }
    return Source{nullptr, std::make_shared<const nlohmann::ordered_json>(std::move(data))};
}

void Activate(const std::string& name, const Source& source) {
    World& world = World::Get();
    State& s = TheState();
    // The list is fixed before any callback runs. It holds Refs because a leave listener or an
    // OnDestroy may destroy one of these roots early.
    std::vector<Ref<GameObject>> doomed;
    for (auto& root : world.roots) {
        if (!World::IsKept(*root)) doomed.emplace_back(root.get());
    }
    // The scene's routines end first: none resumes while the rest of its work is stopped.
    for (GameObject* o : SceneManager::ObjectsGoingWithScene()) {
        for (const auto& c : o->components())
            detail::RoutineScheduler::Get().StopOwner(*c);
    }
    // The copy lets listeners change the map during the walk. It starts in id order, and the
    // stable sort keeps that within a step: ids 1 (Other), 2 (Tweens) and 3 (Tweens) run as 2, 3,
    // 1.
    std::vector<std::pair<int, State::LeaveListener>> leaving(s.leave_listeners.begin(),
                                                              s.leave_listeners.end());
    std::stable_sort(leaving.begin(), leaving.end(),
                     [](const auto& a, const auto& b) { return a.second.step < b.second.step; });
    for (auto& [id, listener] : leaving) {
        // A listener may remove a later one.
        if (s.leave_listeners.contains(id)) listener.fn(s.active);
    }
    // Everything not kept goes next, with its whole lifecycle.
    for (auto& ref : doomed) {
        if (GameObject* o = ref.get()) world.DestroyObjectNow(*o);
    }
    // Set between teardown and build: OnDestroy callbacks still see the old scene's name, while
    // the new objects' Awake sees the new one.
    s.active = name;
    if (source.builder) {
        source.builder();
    } else if (source.data) {
        // All trees are built before any is adopted, so no Awake runs while part of the scene is
        // still unbuilt. A node that yields no tree is skipped.
        std::vector<std::unique_ptr<GameObject>> trees;
        for (const auto& node : (*source.data)["objects"]) {
            if (auto tree = detail::BuildTreeFrom(node, "scenes/" + name + ".json"))
                trees.push_back(std::move(tree));
        }
        world.AdoptAll(std::move(trees));
    }
    // Unlike the leave listeners, one removed by an earlier listener still gets this call; one
    // added here waits for the next load.
    auto listeners = s.loaded_listeners;  // a listener may add or remove listeners
    for (auto& [id, fn] : listeners)
        fn(name);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    TheState().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return TheState().builders.contains(name) || TheState().bundle_scenes.contains(name) ||
           SceneFile(name).has_value();
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: it is not registered and has no data file");
        return false;
    }
    if (InFrame()) {
        // A second request in the same frame overwrites the first, so the last one wins. True here
        // means accepted: the source is read at the end of the frame, and a failure then is only
        // logged.
        TheState().requested = std::string(name);
        return true;
    }
    auto source = ReadSource(name);
    if (!source) return false;
    Activate(std::string(name), *source);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: it is not registered and has no data file");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    TheState().background.push_back({std::string(name), op, std::nullopt});
    return op;
}

const std::string& SceneManager::activeSceneName() {
    return TheState().active;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    State& s = TheState();
    const int id = s.next_listener++;
    s.loaded_listeners.emplace(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    TheState().loaded_listeners.erase(id);
}

int SceneManager::AddSceneLeaveListener(std::function<void(const std::string&)> listener, LeaveStep step) {
    State& s = TheState();
    const int id = s.next_listener++;
    s.leave_listeners.emplace(id, State::LeaveListener{step, std::move(listener)});
    return id;
}

// Only the root's flag counts, so a child shares the fate of the tree it is in.
bool SceneManager::GoesWithScene(const GameObject& object) {
    const GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    return !World::IsKept(*root);
}

std::vector<GameObject*> SceneManager::ObjectsGoingWithScene() {
    std::vector<GameObject*> out;
    for (auto& root : World::Get().roots) {
        if (!World::IsKept(*root)) out.push_back(root.get());
    }
    // The list grows while it is walked, which visits the trees level by level and puts parents
    // before their children. Indexing is needed because push_back may move the storage.
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (int c = 0; c < out[i]->childCount(); ++c)
            out.push_back(out[i]->GetChild(c));
    }
    return out;
}

void SceneManager::RemoveSceneLeaveListener(int id) {
    TheState().leave_listeners.erase(id);
}

// Background loads advance at the end of each frame: the first end of frame reads the scene
// (progress 0.9); a later one, with activation allowed, makes it the active scene. One
// activation per frame, in the order the loads were asked for.
void SceneLoads::EndOfFrame() {
    FinishBundleRequests();
    State& s = TheState();
    if (s.requested) {
        // The request is taken and cleared before activation, so a new one made by the scene's own
        // callbacks is not wiped out.
        std::string name = std::move(*s.requested);
        s.requested.reset();
        if (auto source = ReadSource(name)) Activate(name, *source);
    }
    for (std::size_t i = 0; i < s.background.size(); ++i) {
        Background& load = s.background[i];
        if (!load.source) {
            load.source = ReadSource(load.name);
            if (!load.source) {
                load.operation->failed_ = true;
                load.operation->done_ = true;
                continue;
            }
            // Returning here limits a frame to one successful background read and puts activation
            // off to a later frame at the earliest.
            load.operation->progress_ = 0.9f;
            return;
        }
        // A held load does not block the queue; those behind it are still read and activated.
        if (!load.operation->allow_activation_) continue;
        // Moved out and erased first, because callbacks in Activate may queue more loads and
        // reallocate the vector, leaving `load` dangling.
        Background taken = std::move(load);
        s.background.erase(s.background.begin() + static_cast<std::ptrdiff_t>(i));
        Activate(taken.name, *taken.source);
        // Marked done only after Activate returns, so whoever waits on the operation finds the new
        // scene in place.
        taken.operation->progress_ = 1.0f;
        taken.operation->done_ = true;
        return;
    }
    std::erase_if(s.background, [](const Background& b) { return b.operation->done_; });
}

void SceneLoads::AddBundleScene(const std::string& name, std::shared_ptr<const nlohmann::ordered_json> scene,
                                const AssetBundle* owner) {
    // A later bundle with the same scene name takes the entry over, and removing the earlier
    // bundle then leaves it alone.
    TheState().bundle_scenes[name] = {std::move(scene), owner};
}

void SceneLoads::RemoveBundleScenes(const AssetBundle* owner) {
    std::erase_if(TheState().bundle_scenes,
                  [owner](const auto& entry) { return entry.second.owner == owner; });
}

void SceneLoads::Reset() {
    ResetBundles();
    State& s = TheState();
    s.active.clear();
    s.requested.reset();
    s.background.clear();
    s.loaded_listeners.clear();
}

}  // namespace Engine
