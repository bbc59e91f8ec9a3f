// One table of changes made from inside a callback while its list is walked, run against the
// list itself and against every list of callbacks in the engine, the toolkit, the event bus,
// the tweens, the dispatcher and the game clock.
//
// Each user is reached through an adapter:
//   Handle Add(std::function<void()>, bool one_shot)  registers a callback
//   void Remove(Handle), void Clear()                 (when kRemoves)
//   void Walk()                                        runs the list once, the way the user does
//   kNested: whether a walk may start inside a walk of the same list
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/Dispatcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeferredList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventDelegate.h"
#include "presentation/clock/GameClock.h"

namespace {

using Callback = std::function<void()>;

// --- adapters ------------------------------------------------------------------------------

struct PlainList {
    using Handle = Engine::DeferredList<Callback>::Id;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = true;
    Engine::DeferredList<Callback> list;
    std::map<Handle, bool> one_shots;

    Handle Add(Callback cb, bool one_shot) {
        const Handle id = list.Add(std::move(cb));
        if (one_shot) one_shots[id] = true;
        return id;
    }
    void Remove(Handle h) { list.Remove(h); }
    void Clear() { list.Clear(); }
    void Walk() {
        list.ForEach([this](Handle id, Callback& cb) {
            const Callback run = cb;
            if (one_shots.erase(id)) list.Remove(id);
            run();
        });
    }
};

struct FrameHooks {
    using Handle = Engine::HookId;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = false;  // a frame never starts inside a frame
    FrameHooks() { Engine::Reset(); }
    ~FrameHooks() { Engine::Reset(); }
    Handle Add(Callback cb, bool one_shot) {
        auto id = std::make_shared<Handle>(0);
        *id = Engine::AddFrameHook(Engine::FramePhase::Draw, [cb = std::move(cb), one_shot, id] {
            if (one_shot) Engine::RemoveFrameHook(*id);
            cb();
        });
        return *id;
    }
    void Remove(Handle h) { Engine::RemoveFrameHook(h); }
    void Clear() {
        for (Handle h : all)
            Engine::RemoveFrameHook(h);
    }
    void Walk() { Engine::Frame(0.1); }
    std::vector<Handle> all;  // filled by the harness
};

// Every routine of one component; a walk is one frame's routine pass.
struct RoutineOwner : Engine::Component {
    static Engine::Routine Loop(std::shared_ptr<Callback> cb, std::shared_ptr<bool> one_shot) {
        // Started during a pass, a routine first runs in the next one.
        co_await Engine::NextFrame();
        while (true) {
            const Callback run = *cb;
            const bool last = *one_shot;
            run();
            if (last) co_return;
            co_await Engine::NextFrame();
        }
    }
};

struct Routines {
    using Handle = Engine::RoutineRef;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = false;
    Engine::GameObject* object = nullptr;
    RoutineOwner* owner = nullptr;
    Routines() {
        Engine::Reset();
        object = Engine::GameObject::Create("Routines");
        owner = object->AddComponent<RoutineOwner>();
    }
    ~Routines() { Engine::Reset(); }
    Handle Add(Callback cb, bool one_shot) {
        return owner->StartCoroutine(
            RoutineOwner::Loop(std::make_shared<Callback>(std::move(cb)), std::make_shared<bool>(one_shot)));
    }
    void Remove(const Handle& h) { h.Stop(); }
    void Clear() { owner->StopAllCoroutines(); }
    void Walk() { Engine::Frame(0.1); }
};

struct WidgetDelegates {
    using Handle = UI::EventDelegate::List::Id;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = true;  // a delegate may raise its own event again
    UI::EventDelegate::List list;
    WidgetDelegates() { Engine::Reset(); }
    ~WidgetDelegates() { Engine::Reset(); }
    Handle Add(Callback cb, bool one_shot) { return UI::EventDelegate::Add(list, std::move(cb), one_shot); }
    void Remove(Handle h) { UI::EventDelegate::Remove(list, h); }
    // The way a widget's settings replace its delegates: assignment of a new list.
    void Clear() { list = UI::EventDelegate::List(); }
    void Walk() { UI::EventDelegate::Execute(list, nullptr); }
};

struct BusListeners {
    using Handle = Events::ListenerId;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = true;
    static constexpr const char* kEvent = "CallbackListsTest";
    BusListeners() { Events::Messenger::Cleanup(); }
    ~BusListeners() { Events::Messenger::Cleanup(); }
    Handle Add(Callback cb, bool one_shot) {
        auto id = std::make_shared<Handle>(0);
        *id = Events::Messenger::AddListener<>(kEvent, [cb = std::move(cb), one_shot, id] {
            if (one_shot) Events::Messenger::RemoveListener(kEvent, *id);
            cb();
        });
        return *id;
    }
    void Remove(Handle h) { Events::Messenger::RemoveListener(kEvent, h); }
    void Clear() { Events::Messenger::Cleanup(); }
    void Walk() { Events::Messenger::Broadcast(kEvent); }
};

// Endless tweens whose update callback is the entry; a walk is one tween update.
struct TweenCallbacks {
    using Handle = Tween::Handle;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = false;  // the runner is advanced by the frame only
    TweenCallbacks() { Engine::Reset(); }
    ~TweenCallbacks() { Engine::Reset(); }
    Handle Add(Callback cb, bool one_shot) {
        auto value = std::make_shared<float>(0);
        auto handle = std::make_shared<Handle>();
        *handle = Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.f, 1000.f);
        handle->OnUpdate([cb = std::move(cb), one_shot, handle] {
            if (one_shot) handle->Kill();
            cb();
        });
        return *handle;
    }
    void Remove(Handle h) { h.Kill(); }
    void Clear() { Tween::KillAll(); }
    void Walk() { Engine::Frame(0.1); }
};

// The game clock's pause listeners; a walk is one write of the flag.
struct ClockListeners {
    using Handle = GameClock::ListenerId;
    static constexpr bool kRemoves = true;
    static constexpr bool kNested = true;
    ~ClockListeners() {
        Clear();
        GameClock::SetPaused(false);
    }
    Handle Add(Callback cb, bool one_shot) {
        auto id = std::make_shared<Handle>(0);
        *id = GameClock::SubscribeOnPaused([cb = std::move(cb), one_shot, id](bool) {
            if (one_shot) GameClock::UnsubscribeOnPaused(*id);
            cb();
        });
        return *id;
    }
    void Remove(Handle h) { GameClock::UnsubscribeOnPaused(h); }
    void Clear() {
        for (Handle h : all)
            GameClock::UnsubscribeOnPaused(h);
    }
    void Walk() { GameClock::SetPaused(false); }
    std::vector<Handle> all;  // filled by the harness
};

// --- the table -----------------------------------------------------------------------------

template <class Adapter>
struct Harness {
    Adapter a;
    std::vector<std::string> log;
    std::map<std::string, typename Adapter::Handle> handles;
    std::vector<typename Adapter::Handle> all;
    int depth = 0;

    // Registers an entry that logs its name, then (on its first run only) runs `action`.
    void Add(const std::string& name, std::function<void(Harness&)> action = {}, bool one_shot = false) {
        auto first = std::make_shared<bool>(true);
        auto handle = a.Add(
            [this, name, action, first] {
                log.push_back(name);
                if (action && *first) {
                    *first = false;
                    action(*this);
                }
            },
            one_shot);
        handles[name] = handle;
        all.push_back(handle);
        if constexpr (requires { a.all; }) a.all.push_back(handle);
    }
    void Remove(const std::string& name) { a.Remove(handles.at(name)); }
    void Clear() { a.Clear(); }
    void Walk() {
        ++depth;
        a.Walk();
        --depth;
    }
};

// The cases as templates over the harness: each registers entries and names what the first
// and the second walk run.
template <class H>
struct Cases {
    struct Row {
        const char* name;
        bool needs_nested;
        std::function<void(H&)> setup;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    static std::vector<Row> All() {
        return {
            {"remove self",
             false,
             [](H& h) {
                 h.Add("A");
                 h.Add("B", [](H& h) { h.Remove("B"); });
                 h.Add("C");
             },
             {"A", "B", "C"},
             {"A", "C"}},
            {"remove next",
             false,
             [](H& h) {
                 h.Add("A", [](H& h) { h.Remove("B"); });
                 h.Add("B");
                 h.Add("C");
             },
             {"A", "C"},
             {"A", "C"}},
            {"remove previous",
             false,
             [](H& h) {
                 h.Add("A");
                 h.Add("B", [](H& h) { h.Remove("A"); });
                 h.Add("C");
             },
             {"A", "B", "C"},
             {"B", "C"}},
            {"add runs from the next walk",
             false,
             [](H& h) {
                 h.Add("A", [](H& h) { h.Add("D"); });
                 h.Add("B");
             },
             {"A", "B"},
             {"A", "B", "D"}},
            {"clear",
             false,
             [](H& h) {
                 h.Add("A", [](H& h) { h.Clear(); });
                 h.Add("B");
             },
             {"A"},
             {}},
            {"clear and add",
             false,
             [](H& h) {
                 h.Add("A", [](H& h) {
                     h.Clear();
                     h.Add("R");
                 });
                 h.Add("B");
             },
             {"A"},
             {"R"}},
            {"nested walk",
             true,
             [](H& h) {
                 h.Add("A", [](H& h) {
                     h.Remove("C");
                     h.Walk();  // sees A and B; A's action has run already
                 });
                 h.Add("B");
                 h.Add("C");
             },
             {"A", "A", "B", "B"},
             {"A", "B"}},
            {"one-shot re-registers",
             false,
             [](H& h) {
                 h.Add(
                     "A", [](H& h) { h.Add("A2"); }, true);
                 h.Add("B");
             },
             {"A", "B"},
             {"B", "A2"}},
            {"one-shot replaces its list",
             false,
             [](H& h) {
                 h.Add(
                     "A",
                     [](H& h) {
                         h.Clear();
                         h.Add("R");
                     },
                     true);
                 h.Add("B");
             },
             {"A"},
             {"R"}},
        };
    }
};

template <class Adapter>
class CallbackListTest : public ::testing::Test {};

using Users = ::testing::Types<PlainList, FrameHooks, Routines, WidgetDelegates, BusListeners, TweenCallbacks,
                               ClockListeners>;
TYPED_TEST_SUITE(CallbackListTest, Users);

TYPED_TEST(CallbackListTest, SurvivesChangesDuringItsWalk) {
    using H = Harness<TypeParam>;
    for (const auto& row : Cases<H>::All()) {
        if (row.needs_nested && !TypeParam::kNested) continue;
        SCOPED_TRACE(row.name);
        H h;
        row.setup(h);
        h.Walk();
        EXPECT_EQ(h.log, row.first) << "first walk";
        h.log.clear();
        h.Walk();
        EXPECT_EQ(h.log, row.second) << "second walk";
    }
}

// The dispatcher's queue only grows from callbacks: an action queued by an action runs in a
// later frame, after everything queued before it.
TEST(DispatcherQueue, ActionQueuedByAnActionRunsLater) {
    Engine::Reset();
    Dispatcher* d = Dispatcher::main();
    ASSERT_NE(d, nullptr);
    std::vector<std::string> log;
    d->dispatchAsync([&] {
        log.push_back("A");
        d->dispatchAsync([&] { log.push_back("C"); });
    });
    d->dispatchAsync([&] { log.push_back("B"); });
    Engine::Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    Engine::Reset();
}

TEST(DeferredList, CopiesTakeTheLiveEntriesAndSizeCountsThem) {
    Engine::DeferredList<int> list;
    const auto a = list.Add(1);
    list.Add(2);
    list.Add(3);
    list.ForEach([&](int v) {
        if (v == 1) list.Remove(a);
        if (v == 2) list.Add(4);
        if (v == 3) {
            const Engine::DeferredList<int> copy = list;
            EXPECT_EQ(copy.size(), 3u);
        }
    });
    EXPECT_EQ(list.size(), 3u);
    std::vector<int> seen;
    list.ForEach([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(list.Remove(a));
    int front = 0;
    EXPECT_TRUE(list.PopFront(front));
    EXPECT_EQ(front, 2);
}

TEST(DeferredList, ThrowingCallbackLeavesTheListSound) {
    Engine::DeferredList<int> list;
    list.Add(1);
    const auto b = list.Add(2);
    EXPECT_THROW(list.ForEach([&](int) {
        list.Remove(b);
        throw std::runtime_error("x");
    }),
                 std::runtime_error);
    EXPECT_FALSE(list.walking());
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
