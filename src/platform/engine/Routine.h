#pragma once
// Resumable routines as C++20 coroutines.
//
//   Engine::Routine Blink::Run(float period) {        // parameters by value (see below)
//       while (true) {
//           co_await Engine::WaitForSeconds(period);
//           Toggle();
//       }
//   }
//   ...  StartCoroutine(Run(0.5f));
//
// A Routine does nothing until it is started with Component::StartCoroutine; it then runs at
// once up to its first co_await and is resumed by the frame loop. It belongs to the component
// that started it: destroying the component or deactivating its object stops it (the frame is
// destroyed, so locals' destructors run but the code after the wait never does).
//
// What a routine can wait for:
//   WaitForSeconds(s)          s seconds of scaled game time (time scale 0 never ends it)
//   WaitForSecondsRealtime(s)  s seconds of unscaled time
//   NextFrame()                the routine phase of the next frame
//   WaitForEndOfFrame()        the end of the current frame, after drawing
//   WaitUntil(pred)/WaitWhile  checked once per frame from the next frame on
//   another Routine            started on the same component; resumes when it ends
//   a RoutineRef               a routine started elsewhere; resumes when it ends or is stopped
//   an object with keepWaiting()  e.g. an AsyncOperation: resumes once it returns false
// Every wait except WaitForEndOfFrame lasts at least until the next frame.
//
// g++ 12: write coroutines as member or free functions (never capturing lambdas), take
// parameters by value, and put the awaited object in a named local when it is not a plain
// temporary: `auto child = Other(); co_await child;`.
// clang 14 with -fsanitize=function (the fuzz build) cannot compile a coroutine that is a free
// or static function; mark those with ENGINE_STATIC_ROUTINE.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#if defined(__clang__)
#define ENGINE_STATIC_ROUTINE __attribute__((no_sanitize("function")))
#else
#define ENGINE_STATIC_ROUTINE
#endif

namespace Engine {

class Component;

// Seconds are doubles so that a literal such as 0.1 keeps its exact value against the clock.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

namespace detail {
struct RoutineState;
struct RoutineScheduler;

// What a suspended routine waits for; checked by the scheduler.
struct Wait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until, Routine };
    Kind kind = Kind::None;
    std::int64_t frame = 0;  // frame in which the wait began
    double until = 0;
    std::function<bool()> predicate;  // Until: resume once it answers true
    std::shared_ptr<RoutineState> child;
};
}  // namespace detail

class Routine;

// Handle to a started routine. Safe to keep after the routine has ended.
class RoutineRef {
  public:
    RoutineRef() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Stops the routine (see Component::StopCoroutine).
    void Stop() const;

  private:
    friend struct detail::RoutineScheduler;
    friend class Routine;
    friend class Component;
    explicit RoutineRef(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

template <class T>
concept CustomYield = requires(const T& t) {
    { t.keepWaiting() } -> std::convertible_to<bool>;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        promise_type* promise;
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };
    // co_await of another (not yet started) routine.
    struct ChildAwaiter {
        promise_type* promise;
        Routine* child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;  // set when started
        detail::Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(const RoutineRef& r);
        ChildAwaiter await_transform(Routine& child) { return {this, &child}; }
        ChildAwaiter await_transform(Routine&& child) { return {this, &child}; }
        template <CustomYield T>
        Awaiter await_transform(const T& op) {
            const T* p = &op;
            return await_transform(WaitWhile([p] { return static_cast<bool>(p->keepWaiting()); }));
        }
        template <CustomYield T>
        Awaiter await_transform(const std::shared_ptr<T>& op) {
            std::shared_ptr<T> keep = op;
            return await_transform(WaitWhile([keep] { return static_cast<bool>(keep->keepWaiting()); }));
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed routine or one already handed to StartCoroutine.
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    friend struct detail::RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

}  // namespace Engine
