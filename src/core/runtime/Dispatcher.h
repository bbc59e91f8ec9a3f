#pragma once
// The main-thread dispatcher: the one way a worker thread hands work to the main thread.
// dispatchAsync queues from any thread; each frame takes at most one action off the queue and
// runs it at the end of that frame, in queue order, never merging or dropping any.
#include <atomic>
#include <functional>
#include <mutex>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DeferredList.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"

class Dispatcher : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using Action = std::function<void()>;

    // The dispatcher, created through the service registry as "Dispatcher" on first use. The
    // first use must be on the main thread; later calls may come from any thread. Null when
    // first used off the main thread (logged).
    static Dispatcher* main();

    // Queues `action`; any thread; returns at once.
    void dispatchAsync(Action action);
    // Actions still waiting in the queue.
    std::size_t pending() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Engine::Routine RunAtEndOfFrame(Action action);

    mutable std::mutex _mutex;              // guards _actions only; never held while an action runs
    Engine::DeferredList<Action> _actions;  // never walked: taken from the front one by one
    static inline std::atomic<Dispatcher*> _instance{nullptr};
};
REGISTER_COMPONENT(Dispatcher);
