#pragma once
// Runs started routines: resumes each one whose wait is over in the frame phase it belongs
// to. Internal to the engine library.
#include <memory>
#include <vector>

#include "platform/engine/DeferredList.h"
#include "platform/engine/Routine.h"

namespace Engine::detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::uint64_t list_id = 0;  // its entry in the scheduler's list
    bool running = false;
    bool finished = false;
    bool stop_requested = false;
    std::shared_ptr<RoutineState> nested;  // a child awaited directly; stopped with this one
    std::vector<std::weak_ptr<RoutineState>> waiters;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    // A frame still held here (the program ends without Engine::Reset) is freed with it.
    ~RoutineState() {
        if (handle && !running) handle.destroy();
    }
};

struct RoutineScheduler {
    enum class Phase { Update, EndOfFrame };

    static RoutineScheduler& Get();

    std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
    void RunPhase(Phase phase);
    void Stop(RoutineState& state);
    void StopOwner(Component& owner);
    void Clear();

    // A routine started during a pass runs from the next pass (after running at once to its
    // first wait); one that finishes is taken out, and a pass under way skips it.
    DeferredList<std::shared_ptr<RoutineState>> routines;
    int passes = 0;  // > 0 while a phase runs

  private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool Due(RoutineState& state, Phase phase);
};

}  // namespace Engine::detail
