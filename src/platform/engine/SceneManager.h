#pragma once
// Scenes by name: a builder registered in code, or a data file "data/scenes/<name>.json"
// ({"objects": [object, ...]} in the template format of Engine::Instantiate).
// Loading a scene destroys every root object not kept with DontDestroyOnLoad, then builds the
// new one. A load asked for inside a frame happens at the end of that frame, so the caller and
// its objects never vanish under their own callback.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AsyncOperation {
  public:
    // Runs from 0 to 0.9 while the scene is read, stays at 0.9 while activation is held, and is
    // 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allow_activation_; }
    void SetAllowSceneActivation(bool allow) { allow_activation_ = allow; }
    // For `co_await *operation` in a routine.
    bool keepWaiting() const { return !done_; }
    // True when the scene could not be found or read; the operation is then done at once.
    bool failed() const { return failed_; }

  private:
    friend struct SceneLoads;
    float progress_ = 0;
    bool done_ = false;
    bool allow_activation_ = true;
    bool failed_ = false;
};

// Leaving a scene stops its work in this order, after the routines of its objects have been
// stopped and before any of its objects goes: tweens of its objects, event listeners they own,
// their audio sources, the physics world; then whatever else listens.
enum class LeaveStep { Tweens, Listeners, Audio, Physics, Other };

class GameObject;

class SceneManager {
  public:
    using Builder = std::function<void()>;
    // A scene built by code; replaces a file of the same name.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // False (logged) when there is no such scene; the current one then stays.
    static bool LoadScene(std::string_view name);
    // Null (logged) when there is no such scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static const std::string& activeSceneName();

    // Called after each scene load, with the new scene's name. Returns an id for removal.
    static int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    static void RemoveSceneLoadedListener(int id);
    // Called when a scene is left (a load is about to destroy its objects), with the name of
    // the scene being left, before any of its objects goes; listeners run by step, then in the
    // order they were added. Returns an id for removal.
    static int AddSceneLeaveListener(std::function<void(const std::string&)> listener,
                                     LeaveStep step = LeaveStep::Other);
    static void RemoveSceneLeaveListener(int id);
    // Whether a scene load would destroy the object: its root is not kept with DontDestroyOnLoad.
    static bool GoesWithScene(const GameObject& object);
    // Every object a scene load would destroy (whole trees, parents first).
    static std::vector<GameObject*> ObjectsGoingWithScene();
};

}  // namespace Engine
