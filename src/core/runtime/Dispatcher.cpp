/*
 * Queues actions from any thread and runs them on the main thread. Update takes the front action
 * under the lock and starts a routine that runs it at the end of the frame, so three actions
 * queued together need three frames.
 */
#include "core/runtime/Dispatcher.h"

#include "core/runtime/GameSingleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

Dispatcher* Dispatcher::main() {
    // The atomic read lets worker threads take this path; creation alone is bound to the main
    // thread.
    if (Dispatcher* live = _instance.load()) return live;
    if (!Engine::IsMainThread()) {
        Engine::Log::Error("Dispatcher.main: the dispatcher must be created on the main thread first");
        return nullptr;
    }
    return GameSingleton::GetInstance<Dispatcher>("Dispatcher");
}

void Dispatcher::dispatchAsync(Action action) {
    // Calling an empty std::function throws, so it is dropped before it can use up a frame.
    if (!action) return;
    std::lock_guard lock(_mutex);
    _actions.Add(std::move(action));
}

std::size_t Dispatcher::pending() const {
    std::lock_guard lock(_mutex);
    return _actions.size();
}

void Dispatcher::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    _instance = this;
}

void Dispatcher::Update() {
    Action next;
    {
        std::lock_guard lock(_mutex);
        if (!_actions.PopFront(next)) return;
    }
    StartCoroutine(RunAtEndOfFrame(std::move(next)));
}

void Dispatcher::OnDestroy() {
    Dispatcher* self = this;
    // Clears the slot only while it still points here, so a newer dispatcher stays registered.
    _instance.compare_exchange_strong(self, nullptr);
}

// Taken by value: the coroutine keeps its own action while suspended, whereas a reference would
// dangle once Update returns.
Engine::Routine Dispatcher::RunAtEndOfFrame(Action action) {
    co_await Engine::WaitForEndOfFrame();
    // A throwing action ends only this routine; the engine logs it.
    action();
}
