/*
 * Keeps a list of named clips and one player, and runs the chosen clip while the component is
 * enabled. Settings arrive as JSON through the field table and fill the list. OnEnable joins the
 * frame list of AnimationSystem and may start the default clip. From then on the system calls
 * Animate, which moves the player forward and hands back the events it crossed. The current name
 * outlives the playing, so questions about playing look at the player as well.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/ClipData.h"
#include "platform/engine/Log.h"

namespace Anim {

// Reads whichever keys are present; an absent key leaves its value as it was. "clips" goes first
// because AddClip makes the first clip the default, and a "clip" key read afterwards must win over
// that.
void Animation::ApplySettings(const nlohmann::ordered_json& s) {
    if (!s.is_object()) return;
    const std::string where = gameObject() ? gameObject()->path() : std::string("?");
    if (const auto c = s.find("clips"); c != s.end()) {
        if (!c->is_array()) {
            Engine::Log::Warning("Animation: \"clips\" is a list on " + where);
        } else {
            for (const auto& entry : *c) {
                if (auto clip = ClipFromData(entry, where)) AddClip(std::move(clip));
            }
        }
    }
    auto wrong = [&](const char* key) {
        Engine::Log::Warning(std::string("Animation: wrong type of \"") + key + "\" on " + where);
    };
    if (const auto c = s.find("clip"); c != s.end()) {
        if (c->is_string())
            default_clip_ = c->get<std::string>();
        else
            wrong("clip");
    }
    if (const auto p = s.find("playAutomatically"); p != s.end()) {
        if (p->is_boolean())
            play_automatically_ = p->get<bool>();
        else
            wrong("playAutomatically");
    }
    if (const auto v = s.find("speed"); v != s.end()) {
        // The type test comes first, so get<float>() never runs on a string or an object, where it
        // would throw.
        if (!v->is_number() || !SetSpeed(v->get<float>())) wrong("speed");
    }
}

// The four keys share one stored JSON value and one handler, so the handler has to cope with any
// subset of them.
const Engine::FieldTable& Animation::Fields() {
    static const auto table = Engine::FieldTable::Make<Animation>({
        Engine::JsonSetting("clips", &Animation::settings_data_, &Animation::ApplySettings),
        Engine::JsonSetting("clip", &Animation::settings_data_, &Animation::ApplySettings),
        Engine::JsonSetting("playAutomatically", &Animation::settings_data_, &Animation::ApplySettings),
        Engine::JsonSetting("speed", &Animation::settings_data_, &Animation::ApplySettings),
    });
    return table;
}

// Disabling leaves the player as it is, so a clip caught halfway carries on when the component is
// enabled again; the default clip starts only when nothing is playing.
void Animation::OnEnable() {
    if (!listed_) {
        AnimationSystem::Add(*this, *this);
        listed_ = true;
    }
    if (play_automatically_ && !player_.playing() && !default_clip_.empty()) Play();
}

void Animation::OnDisable() {
    if (listed_) {
        AnimationSystem::Remove(*this);
        listed_ = false;
    }
}

// A null clip is ignored. Replacing a name keeps its place in the list, and the default stays a
// name, so it then finds the new clip.
void Animation::AddClip(std::shared_ptr<const Clip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    if (default_clip_.empty()) default_clip_ = name;
    for (Named& n : clips_) {
        if (n.name == name) {
            n.clip = std::move(clip);
            return;
        }
    }
    clips_.push_back({std::move(name), std::move(clip)});
}

const Clip* Animation::GetClip(std::string_view name) const {
    for (const Named& n : clips_) {
        if (n.name == name) return n.clip.get();
    }
    return nullptr;
}

bool Animation::Play() {
    return Play(default_clip_);
}

bool Animation::Play(std::string_view name) {
    for (const Named& n : clips_) {
        if (n.name != name) continue;
        current_ = n.name;
        player_.Start(n.clip, *gameObject());
        return true;
    }
    Engine::Log::Warning("Animation: no clip \"" + std::string(name) + "\" on " + gameObject()->path());
    return false;
}

void Animation::Stop() {
    player_.Stop();
}

// Any other name leaves the running clip alone, so a caller can stop its own clip without cutting
// off one started since.
void Animation::Stop(std::string_view name) {
    if (name == current_) player_.Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return player_.playing() && name == current_;
}

// NaN compares false with 0, so the sign test alone would let it through. Zero is accepted and
// advances the clip by nothing.
bool Animation::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) return false;
    speed_ = speed;
    return true;
}

// At speed 2 a frame of 0.02 s advances the clip by 0.04 s. Events are copied out beside a
// reference to the object, because they are delivered after all players have stepped.
void Animation::Animate(float dt, std::vector<PendingEvent>& events) {
    if (!player_.playing()) return;
    crossed_.clear();
    player_.Advance(dt * speed_, crossed_);
    for (const ClipEvent* e : crossed_)
        events.push_back({Engine::ObjectRef(gameObject()), *e});
}

}  // namespace Anim
