/*
 * Starts object tweens from a table of named settings and keeps track of them per object. Each
 * operation works out its target and duration from the Args, creates the tween and hands it to
 * Finish, which applies the shared keys, hooks up the messages and records the handle under its
 * kind. When a tween starts, TakeOver kills started ones of the same kind on that object. Stop,
 * Pause, Resume and Count work on the same static table, so they see just the tweens that went
 * through Finish.
 */
#include "platform/tween/KeyTween.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIWidget.h"

namespace KeyTween {
namespace {

// Args::Set and Args::Find both go through here, which makes keys case-insensitive. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string_view key) {
    std::string out(key);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void WrongType(std::string_view key) {
    Engine::Log::Warning("tween key \"" + std::string(key) + "\" has the wrong type and is ignored");
}

// Tweens of different kinds run side by side on one object; within a kind the one that starts
// later wins.
enum class Kind { Scale, Move, Fade, Rotate };

// The key-table tweens running on each object, by kind: a later one replaces an earlier one
// when it starts, and Stop/Pause/Resume reach them all. Handles go stale when tweens end.
struct Running {
    // A list and not one slot per kind, because a tween waiting out its delay is recorded beside
    // the one it will replace.
    std::vector<std::pair<Kind, Tween::Handle>> tweens;
};
// The object pointer serves as a lookup key and is not dereferenced through the table, so an entry
// may outlast its object until it is pruned.
std::unordered_map<const Engine::GameObject*, Running>& Table() {
    static std::unordered_map<const Engine::GameObject*, Running> table;
    return table;
}

void Prune(Running& r) {
    r.tweens.erase(
        std::remove_if(r.tweens.begin(), r.tweens.end(), [](const auto& t) { return !t.second.IsActive(); }),
        r.tweens.end());
}

void Track(const Engine::GameObject* object, Kind kind, Tween::Handle h) {
    auto& table = Table();
    // Entries of dead objects go when their tweens have ended.
    for (auto it = table.begin(); it != table.end();) {
        // Each new tween sweeps the whole table, so ended handles do not pile up. erase returns
        // the next iterator, which keeps the loop valid while entries go.
        Prune(it->second);
        it = it->second.tweens.empty() ? table.erase(it) : std::next(it);
    }
    table[object].tweens.emplace_back(kind, h);
}

void TakeOver(const Engine::GameObject* object, Kind kind, const Tween::Handle& self) {
    auto it = Table().find(object);
    if (it == Table().end()) return;
    // Loops over a copy, so a change to the table entry during a Kill cannot invalidate the
    // iteration.
    const auto tweens = it->second.tweens;
    for (auto [k, h] : tweens) {
        // A tween that has not started is left alone; it takes over in turn when its own start
        // callback runs.
        if (k == kind && !(h == self) && h.IsStarted()) h.Kill();
    }
}

// A message to the target named in the table, with its argument when there is one.
std::function<void()> Message(const Args& args, const char* nameKey, const char* targetKey,
                              const char* paramsKey, Engine::GameObject* self) {
    // Without a message name the result is an empty function, which callers must test before
    // calling.
    const std::string name = args.Text(nameKey, "");
    if (name.empty()) return nullptr;
    // If the target key is present but yields no object, the message goes nowhere; it does not
    // fall back to the tweened object.
    Engine::GameObject* target = args.Has(targetKey) ? args.Object(targetKey) : self;
    const Engine::ObjectRef ref(target);
    const bool hasParam = args.Has(paramsKey);
    std::any param = hasParam ? args.Param(paramsKey) : std::any();
    // The target is looked up through its reference when the message is sent, as it may be gone by
    // the time the tween starts or completes.
    return [ref, name, hasParam, param] {
        Engine::GameObject* o = ref.get();
        if (!o) return;
        if (hasParam) {
            o->SendMessage(name, param);
        } else {
            o->SendMessage(name);
        }
    };
}

// Applies the table's common keys and registers the tween under its kind.
Tween::Handle Finish(Engine::GameObject* object, Kind kind, Tween::Handle h, const Args& args) {
    // A handle that is not active is passed back without settings or tracking, so it never enters
    // the table.
    if (!h.IsActive()) return h;
    const std::string easeName = args.Text("easetype", "");
    Tween::Ease ease = kDefaultEase;
    if (!easeName.empty()) {
        // An unknown name is logged and the default ease stays in force; the tween still runs.
        if (const auto e = Tween::EaseFromName(easeName)) {
            ease = *e;
        } else {
            Engine::Log::Warning("unknown ease type \"" + easeName + "\"; easeOutExpo used");
        }
    }
    h.SetEase(ease).SetDelay(args.Float("delay", 0)).SetUpdate(args.Bool("ignoretimescale", false));
    const std::string loop = Lower(args.Text("looptype", "none"));
    if (loop == "loop") h.SetLoops(-1, Tween::LoopType::Restart);
    if (loop == "pingpong") h.SetLoops(-1, Tween::LoopType::Yoyo);
    // Works together with Duration: with "speed" = 300 and no "time", Duration returns 300 in the
    // duration's place, and this call makes the tween read it as a speed. When both keys are
    // given, "time" wins.
    if (args.Has("speed") && !args.Has("time")) h.SetSpeedBased();
    auto onStart = Message(args, "onstart", "onstarttarget", "onstartparams", object);
    auto onComplete = Message(args, "oncomplete", "oncompletetarget", "oncompleteparams", object);
    const Engine::GameObject* key = object;
    // Taking over waits for the start callback, so with a "delay" of 2 the earlier tween keeps
    // running until the new one begins. The older tweens are killed before the start message goes
    // out.
    h.OnStart([key, kind, h, onStart] {
        TakeOver(key, kind, h);
        if (onStart) onStart();
    });
    if (onComplete) h.OnComplete(onComplete);
    Track(object, kind, h);
    return h;
}

// With neither key the duration is 1. The condition must stay in step with the one in Finish that
// switches to speed, or a speed would be taken as a time.
float Duration(const Args& args) {
    return args.Has("time") || !args.Has("speed") ? args.Float("time", 1.f) : args.Float("speed", 1.f);
}

// The target vector: the whole "key" vector, or the current value with "x", "y", "z" replaced.
Engine::Vector3 Target(const Args& args, std::string_view key, Engine::Vector3 current) {
    // Single axes override the vector: from a current (10, 20, 0) a table holding just "y" = 50
    // gives (10, 50, 0).
    Engine::Vector3 v = args.Vector(key, current);
    v.x = args.Float("x", v.x);
    v.y = args.Float("y", v.y);
    v.z = args.Float("z", v.z);
    return v;
}

}  // namespace

// ---- Args ------------------------------------------------------------------------------------

void Args::Set(std::string key, Value value) {
    // Setting a key again, in whatever case, replaces the earlier value.
    values_[Lower(key)] = std::move(value);
}

// Returns a pointer into the table's own storage, or null when the key is absent, which the typed
// getters use to tell a missing key from a wrong type.
const Value* Args::Find(std::string_view key) const {
    const auto it = values_.find(Lower(key));
    return it == values_.end() ? nullptr : &it->second;
}

bool Args::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

float Args::Float(std::string_view key, float fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    // Numbers are held as double and narrowed here. Another type in this slot is logged and the
    // fallback used, so a mistyped table does not stop the tween.
    if (const auto* d = std::get_if<double>(v)) return static_cast<float>(*d);
    WrongType(key);
    return fallback;
}

bool Args::Bool(std::string_view key, bool fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    if (const auto* b = std::get_if<bool>(v)) return *b;
    WrongType(key);
    return fallback;
}

std::string Args::Text(std::string_view key, const std::string& fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    WrongType(key);
    return fallback;
}

Engine::Vector3 Args::Vector(std::string_view key, Engine::Vector3 fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    if (const auto* p = std::get_if<Engine::Vector3>(v)) return *p;
    WrongType(key);
    return fallback;
}

std::vector<Engine::Vector3> Args::Points(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return {};
    if (const auto* p = std::get_if<std::vector<Engine::Vector3>>(v)) return *p;
    WrongType(key);
    return {};
}

// Null can mean a missing key or a wrong type, so Message checks Has first to tell an absent
// target from an unusable one.
Engine::GameObject* Args::Object(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return nullptr;
    if (const auto* o = std::get_if<Engine::ObjectRef>(v)) return o->get();
    WrongType(key);
    return nullptr;
}

std::any Args::Param(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return {};
    // Fixes the type a message receiver must ask for: numbers arrive as float and not double,
    // object references as the plain result of get(), and a stored std::any is passed on without
    // another wrapper.
    return std::visit(
        [](const auto& x) -> std::any {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, double>) {
                return static_cast<float>(x);
            } else if constexpr (std::is_same_v<T, std::any>) {
                return x;
            } else if constexpr (std::is_same_v<T, Engine::ObjectRef>) {
                return x.get();
            } else {
                return x;
            }
        },
        *v);
}

// ---- operations ------------------------------------------------------------------------------

Tween::Handle ScaleTo(Engine::GameObject* object, const Args& args) {
    if (!object) return {};
    // The current scale is the fallback, so axes that the table leaves out keep their value.
    const Engine::Vector3 to = Target(args, "scale", object->transform().localScale());
    return Finish(object, Kind::Scale, Tween::Scale(object, to, Duration(args)), args);
}

Tween::Handle ScaleTo(Engine::GameObject* object, Engine::Vector3 scale, float time) {
    // Goes through a table so that the short form gets the same default ease, replacement and
    // tracking as the long one.
    return ScaleTo(object, Hash("scale", scale, "time", time));
}

Tween::Handle MoveTo(Engine::GameObject* object, const Args& args) {
    if (!object) return {};
    const bool local = args.Bool("islocal", false);
    const float duration = Duration(args);
    // A path takes precedence over "position" and the single axes. With no usable points nothing
    // starts, and the returned handle is empty.
    if (args.Has("path")) {
        auto points = args.Points("path");
        if (points.empty()) return {};
        auto h = local ? Tween::LocalPath(object, std::move(points), duration)
                       : Tween::Path(object, std::move(points), duration);
        return Finish(object, Kind::Move, h, args);
    }
    const auto& t = object->transform();
    // The current position is read in the same space the tween will use; mixing world and local
    // values would move axes the table never named.
    const Engine::Vector3 to = Target(args, "position", local ? t.localPosition() : t.position());
    auto h = local ? Tween::LocalMove(object, to, duration) : Tween::Move(object, to, duration);
    return Finish(object, Kind::Move, h, args);
}

Tween::Handle MoveTo(Engine::GameObject* object, Engine::Vector3 position, float time) {
    return MoveTo(object, Hash("position", position, "time", time));
}

Tween::Handle MoveBy(Engine::GameObject* object, const Args& args) {
    if (!object) return {};
    // The fallback is a default vector and not the current position, because the result is an
    // offset to be added.
    const Engine::Vector3 amount = Target(args, "amount", {});
    const bool local = args.Bool("islocal", false);
    auto h = local ? Tween::LocalMove(object, amount, Duration(args))
                   : Tween::Move(object, amount, Duration(args));
    // Turns the amount into a distance from the start value; without it the object would move to
    // the amount as if it were a position.
    h.SetRelative();
    return Finish(object, Kind::Move, h, args);
}

Tween::Handle FadeTo(Engine::GameObject* object, const Args& args) {
    if (!object) return {};
    // "alpha" is preferred, "amount" is accepted in its place, and with neither the fade goes to
    // 0.
    const float alpha = args.Has("alpha") ? args.Float("alpha", 0) : args.Float("amount", 0);
    const float duration = Duration(args);
    // An object with an alpha of its own is faded directly, and its children are not visited here.
    if (UI::AlphaOf(*object)) return Finish(object, Kind::Fade, Tween::Fade(object, alpha, duration), args);
    if (!args.Bool("includechildren", true)) {
        Engine::Log::Error("the object holds no widget to fade");
        return {};
    }
    // No widget of its own: fade every widget below it, as one tween.
    std::vector<Engine::Ref<UI::UIWidget>> widgets;
    // The widgets are gathered once, so those added below the object during the fade are not
    // included.
    for (auto* w : object->GetComponentsInChildren<UI::UIWidget>(true))
        widgets.emplace_back(w);
    if (widgets.empty()) {
        Engine::Log::Error("the object holds no widget to fade");
        return {};
    }
    // One value drives the whole group, beginning at the first widget's alpha, so the widgets
    // share the same alpha from the first step on.
    const float start = widgets.front()->alpha();
    auto h = Tween::Float(start, alpha, duration,
                          [widgets](float v) {
                              for (const auto& w : widgets) {
                                  // A widget may be destroyed while the fade runs, so each
                                  // reference is tested at each step.
                                  if (w) w->SetAlpha(v);
                              }
                          })
                 .SetTarget(object)
                 .SetLink(*object);
    return Finish(object, Kind::Fade, h, args);
}

Tween::Handle FadeTo(Engine::GameObject* object, float alpha, float time) {
    return FadeTo(object, Hash("alpha", alpha, "time", time));
}

Tween::Handle RotateTo(Engine::GameObject* object, const Args& args) {
    if (!object) return {};
    const bool local = args.Bool("islocal", false);
    const auto& t = object->transform();
    // The current angles come from the same space as the tween, so axes left out of the table keep
    // their rotation.
    const Engine::Vector3 to = Target(args, "rotation", local ? t.localEulerAngles() : t.eulerAngles());
    auto h =
        local ? Tween::LocalRotate(object, to, Duration(args)) : Tween::Rotate(object, to, Duration(args));
    return Finish(object, Kind::Rotate, h, args);
}

// Returns how many running tweens were ended, counting the subtree when asked. A null object
// counts as 0.
int Stop(Engine::GameObject* object, bool includeChildren) {
    if (!object) return 0;
    int n = 0;
    auto it = Table().find(object);
    if (it != Table().end()) {
        // Works on a copy, so the loop does not depend on the table entry while the tweens are
        // being killed.
        const auto tweens = it->second.tweens;
        for (auto [kind, h] : tweens) {
            // Counted before Kill, since handles of tweens that have already ended may still be in
            // the list.
            if (h.IsActive()) ++n;
            h.Kill();
        }
        Table().erase(object);
    }
    if (includeChildren) {
        // Passing true on makes the call descend through the whole subtree and not just the direct
        // children.
        for (int i = 0; i < object->childCount(); ++i)
            n += Stop(object->GetChild(i), true);
    }
    return n;
}

int Pause(Engine::GameObject* object) {
    auto it = Table().find(object);
    if (it == Table().end()) return 0;
    // Ended tweens are dropped first, so neither the loop nor the returned count includes them.
    Prune(it->second);
    for (auto& [kind, h] : it->second.tweens)
        h.Pause();
    return static_cast<int>(it->second.tweens.size());
}

int Resume(Engine::GameObject* object) {
    auto it = Table().find(object);
    if (it == Table().end()) return 0;
    // Pruned again here because tweens can end, or be killed, between a pause and its resume.
    Prune(it->second);
    for (auto& [kind, h] : it->second.tweens)
        h.Play();
    return static_cast<int>(it->second.tweens.size());
}

int Count(Engine::GameObject* object) {
    auto it = Table().find(object);
    if (it == Table().end()) return 0;
    // Without pruning, the count would include handles whose tweens have already ended.
    Prune(it->second);
    return static_cast<int>(it->second.tweens.size());
}

}  // namespace KeyTween
