/*
 * Runs coroutines as game routines that wait across frames. A co_await becomes a Wait, which
 * await_suspend stores in the promise; RunPhase later asks Due whether that wait is over and calls
 * Resume, which runs the coroutine to its next suspension. Finish is the single place where a
 * started routine ends: it destroys the coroutine frame, updates the owner's count and wakes
 * waiting routines. The scheduler's list keeps each RoutineState alive until then.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace Engine {

using detail::RoutineState;
using detail::Wait;
using Kind = detail::Wait::Kind;

namespace {
// Sums of frame steps drift by a few ulps (ten steps of 0.1 give 0.9999999999999999), so a wait
// counts as over within a microsecond of its end.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// --- Routine -------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // The source is left empty, so only one Routine ever destroys the frame.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing the exception being handled recovers its type. This works only because the
        // coroutine machinery calls this function from inside its own catch handler.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where;
    if (state && state->owner && state->owner->gameObject()) {
        where = " in a routine of " + state->owner->gameObject()->path();
    }
    Log::Exception("Routine failed" + where + ": " + what, "");
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    Wait wait;
    wait.kind = Kind::ScaledTime;
    // The end is an absolute time fixed when the wait begins: 0.5 seconds awaited at 2.0 end at
    // 2.5, however long the frames are.
    wait.until = Time::timeAsDouble() + w.seconds;
    return {this, std::move(wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Wait wait;
    wait.kind = Kind::RealTime;
    wait.until = Time::realtimeAsDouble() + w.seconds;
    return {this, std::move(wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    Wait wait;
    wait.kind = Kind::NextFrame;
    return {this, std::move(wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    Wait wait;
    wait.kind = Kind::EndOfFrame;
    return {this, std::move(wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    Wait wait;
    wait.kind = Kind::Until;
    wait.predicate = std::move(w.predicate);
    return {this, std::move(wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    Wait wait;
    wait.kind = Kind::Until;
    auto keep_waiting = std::move(w.predicate);
    // Negating the condition lets Due treat both predicate waits as one kind.
    wait.predicate = [keep_waiting] { return !keep_waiting(); };
    return {this, std::move(wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineRef& r) {
    Wait wait;
    wait.kind = Kind::Routine;
    wait.child = r.state_;
    return {this, std::move(wait)};
}

bool Routine::Awaiter::await_suspend(Handle) noexcept {
    // Due compares this frame number so that timed, predicate and next-frame waits can't end in
    // the frame they began.
    wait.frame = Time::frameCount();
    if (wait.kind == Kind::Routine) {
        // Returning false makes the coroutine carry on at once without suspending.
        if (!wait.child || wait.child->finished) return false;  // nothing to wait for
        // The reference is weak, so a routine that is stopped while waiting isn't kept alive by
        // the one it waits for.
        if (promise->state) wait.child->waiters.push_back(promise->state->weak_from_this());
    }
    promise->wait = std::move(wait);
    return true;
}

bool Routine::ChildAwaiter::await_suspend(Handle) noexcept {
    if (!child->valid()) return false;
    Component* owner = promise->state ? promise->state->owner : nullptr;
    // Start already runs the child to its first suspension. A child that never waits is finished
    // here, and the parent goes on without losing a frame.
    auto started = detail::RoutineScheduler::Get().Start(owner, std::move(*child));
    if (!started || started->finished) return false;
    Wait wait;
    wait.kind = Kind::Routine;
    wait.frame = Time::frameCount();
    wait.child = started;
    if (promise->state) {
        started->waiters.push_back(promise->state->weak_from_this());
        // Recording the child as nested makes Finish stop it along with the parent. A routine
        // awaited through a RoutineRef isn't recorded, so it outlives a stopped waiter.
        promise->state->nested = started;
    }
    promise->wait = std::move(wait);
    return true;
}

// --- RoutineRef ----------------------------------------------------------------------------

bool RoutineRef::IsRunning() const {
    return state_ && !state_->finished;
}

void RoutineRef::Stop() const {
    if (state_) detail::RoutineScheduler::Get().Stop(*state_);
}

// --- scheduler -----------------------------------------------------------------------------

namespace detail {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    state->owner = owner;
    state->handle.promise().state = state.get();
    if (owner) owner->routine_count_ += 1;
    // The state must be listed before the first Resume, because a routine that ends during it is
    // removed by this id.
    state->list_id = routines.Add(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.finished || state.running) return;
    // The old wait is cleared first; the next co_await that suspends stores a new one.
    state.handle.promise().wait.kind = Wait::Kind::None;
    state.running = true;
    state.handle.resume();
    state.running = false;
    // A stop requested while the coroutine was running takes effect here, once its frame is
    // suspended and may be destroyed.
    if (state.handle.done() || state.stop_requested) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    // Set before anything is torn down: destroying the frame runs destructors of its locals, and a
    // Stop from one of them must return early.
    state.finished = true;
    if (state.nested) {
        auto nested = std::move(state.nested);
        Stop(*nested);
    }
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    if (state.owner) {
        state.owner->routine_count_ -= 1;
        state.owner = nullptr;
    }
    // The list may hold the last reference: keep the state alive to the end of this function.
    auto self = state.shared_from_this();
    routines.Remove(state.list_id);
    // Routines that wait for this one go on at once when the frame loop is resuming routines;
    // otherwise (stopped from game code) in the next routine phase.
    auto waiters = std::move(state.waiters);
    if (passes == 0) return;
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (!waiter || waiter->finished || waiter->running || waiter->stop_requested) continue;
        const Wait& w = waiter->handle.promise().wait;
        // The waiter may have moved on since it registered, so it is resumed only if its current
        // wait still names this state.
        if (w.kind == Wait::Kind::Routine && w.child.get() == &state) {
            waiter->nested.reset();
            Resume(*waiter);
        }
    }
}

bool RoutineScheduler::Due(RoutineState& state, Phase phase) {
    Wait& w = state.handle.promise().wait;
    if (phase == Phase::EndOfFrame) return w.kind == Wait::Kind::EndOfFrame;
    // Tested before the frame check, so a parent can go on in the same frame in which its child
    // ended.
    if (w.kind == Wait::Kind::Routine) return !w.child || w.child->finished;
    // A wait begun in frame 10 is first considered in frame 11, even for zero seconds.
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::ScaledTime:
            return Time::timeAsDouble() + kTimeSlack >= w.until;
        case Wait::Kind::RealTime:
            return Time::realtimeAsDouble() + kTimeSlack >= w.until;
        case Wait::Kind::Until:
            try {
                return !w.predicate || w.predicate();
            } catch (const std::exception& e) {
                Log::Exception(std::string("Routine wait condition failed: ") + e.what(), "");
            } catch (...) {
                Log::Exception("Routine wait condition failed", "");
            }
            // A condition that throws ends its routine: RunPhase sees the flag right after Due and
            // calls Finish.
            state.stop_requested = true;
            return false;
        default:
            return false;
    }
}

void RoutineScheduler::RunPhase(Phase phase) {
    passes += 1;
    struct PassEnd {
        // A counter rather than a flag, so the end of an inner pass doesn't hide an outer one from
        // Finish. The destructor lowers it on every way out.
        int& passes;
        ~PassEnd() { passes -= 1; }
    } end{passes};
    routines.ForEach([this, phase](std::shared_ptr<RoutineState>& entry) {
        RoutineState* state = entry.get();
        if (state->finished || state->running) return;
        const bool due = Due(*state, phase);
        if (state->stop_requested) {
            Finish(*state);
            return;
        }
        if (due) {
            // Due has found the child finished, so the parent lets go of it before running on.
            if (state->handle.promise().wait.kind == Wait::Kind::Routine) state->nested.reset();
            Resume(*state);
        }
    });
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.finished) return;
    if (state.running) {
        state.stop_requested = true;  // destroyed once it suspends
        return;
    }
    Finish(state);
}

void RoutineScheduler::StopOwner(Component& owner) {
    // Start raises this count and Finish lowers it, so an owner without routines skips the walk
    // through the list.
    if (owner.routine_count_ == 0) return;
    // Mark them all first, so that ending one never resumes another that is about to stop.
    std::vector<std::shared_ptr<RoutineState>> mine;
    routines.ForEach([&](std::shared_ptr<RoutineState>& state) {
        if (state->owner == &owner && !state->finished) {
            state->stop_requested = true;
            mine.push_back(state);
        }
    });
    for (auto& state : mine)
        Stop(*state);
}

void RoutineScheduler::Clear() {
    // The copies keep the states alive after the list is emptied.
    std::vector<std::shared_ptr<RoutineState>> all;
    routines.ForEach([&](std::shared_ptr<RoutineState>& state) { all.push_back(state); });
    routines.Clear();
    for (auto& state : all) {
        // Without waiters and nested links, ending one routine neither resumes nor stops another;
        // the loop deals with each by itself.
        state->waiters.clear();
        state->nested.reset();
        if (!state->finished && !state->running) Finish(*state);
    }
}

}  // namespace detail
}  // namespace Engine
