#pragma once
// The engine state of one run. The objects, scenes, routines, clock, input and resources are
// reset with it by Engine::Reset; the later libraries keep their own per-run state (caches,
// registries) here as services, so that a fresh context starts them afresh:
//
//   auto cache = Engine::Context::Current().Service<SlotDataFiles>();   // made on first use
//
// Engine::Reset() swaps in a fresh context: every service of the old one is dropped once the
// last holder lets go of it (a worker still holding one keeps a valid object).
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace Engine {

class Context {
  public:
    // The context in use. Main thread for Reset; Current and Service from any thread.
    static Context& Current();

    // The service of type T of this context, default-constructed on first use.
    template <class T>
    std::shared_ptr<T> Service() {
        std::lock_guard lock(mutex_);
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

    // Whether this context has made a service of type T.
    template <class T>
    bool HasService() const {
        std::lock_guard lock(mutex_);
        return services_.contains(std::type_index(typeid(T)));
    }

  private:
    friend void SwapContext();
    mutable std::mutex mutex_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
};

// Called by Engine::Reset: replaces the current context with a fresh one.
void SwapContext();

}  // namespace Engine
