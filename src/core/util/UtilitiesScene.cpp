/*
 * Puts effect prefabs on screen under a parent object, answers whether certain keys went down, and
 * offers small UI and color conversions. The four effect forms all go through ShowEffect and
 * differ in the scale factor they pass and in who ends the effect. The plain forms return the
 * object to the caller, while the routine forms pass it to Forget, which gives a new copy a
 * limited lifetime. The key checks are built from the AnyDown overloads and return true when none
 * of their keys went down.
 */
#include <initializer_list>

#include "core/util/Utilities.h"
#include "platform/anim/Lifetime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace {

using Engine::GameObject;
using Engine::KeyCode;

// Both ends are included. The walk goes over the numeric values of KeyCode, so a range covers
// whatever codes lie between its ends.
bool AnyDown(KeyCode first, KeyCode last) {
    for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k)
        if (Engine::Input::GetKeyDown(static_cast<KeyCode>(k))) return true;
    return false;
}

bool AnyDown(std::initializer_list<KeyCode> keys) {
    for (const KeyCode k : keys)
        if (Engine::Input::GetKeyDown(k)) return true;
    return false;
}

bool PrimaryButtonWentDown() {
    for (const auto& e : Engine::Input::pointerEvents())
        if (e.kind == Engine::PointerEvent::Kind::Down) return true;
    return false;
}

// Effect scales are given in percent: a scale of 100 leaves the prefab's own size, and 50 halves
// it.
constexpr float kEffectScaleUnit = 0.01f;
constexpr float kCoinFlightEffectScale = 0.005f;

// The steps every effect form shares; `scaleFactor` is what the local scale is multiplied by.
// Drawing order (the effect drawn above its siblings) is set by the renderer once effects draw.
GameObject* ShowEffect(GameObject* parent, const GameObject* prefab, bool only, float scaleFactor,
                       std::optional<Engine::Vector3> startVec, bool bLocal) {
    // Without a parent nothing is shown, not even at the scene's top level.
    if (!parent) return nullptr;
    if (only) {
        // The parent comparison accepts a direct child only. A reused child is just switched on:
        // its position and scale stay as they were, and startVec and scaleFactor are ignored.
        if (GameObject* aperture = parent->FindChild("Aperture"); aperture && aperture->parent() == parent) {
            aperture->SetActive(true);
            return aperture;
        }
    }
    // Checked after the reuse step, so a null prefab is fine as long as the "Aperture" child
    // exists.
    if (!prefab) return nullptr;
    GameObject* effect = Engine::Instantiate(prefab, parent);
    if (!effect) return nullptr;
    const Engine::Vector3 at = startVec.value_or(Engine::Vector3{});
    if (bLocal)
        effect->transform().SetLocalPosition(at);
    else
        effect->transform().SetPosition(at);
    // Multiplies the scale the copy already has, so proportions set in the prefab survive.
    effect->transform().SetLocalScale(effect->transform().localScale() * scaleFactor);
    // Activated last, once position and scale are in place.
    effect->SetActive(true);
    return effect;
}

// A copy the routine forms made is no one's to remove: it goes once it has played. The reused
// "Aperture" child stays.
void Forget(GameObject* effect, bool only) {
    // The name matters only when `only` is set; without it, a copy called "Aperture" gets a
    // lifetime like the rest.
    if (!effect || (only && effect->name() == "Aperture")) return;
    if (auto* life = effect->AddComponent<Anim::Lifetime>()) life->seconds = Utilities::kPlayedEffectSeconds;
}

}  // namespace

// Null while there is no current UI root, so callers must check.
Engine::Transform* Utilities::GetUIRootTransform() {
    UI::UIRoot* root = UI::UIRoot::Current();
    return root ? &root->transform() : nullptr;
}

// A null object or one without a label is quietly ignored.
void Utilities::SetUILableText(Engine::GameObject* obj, std::string_view text) {
    if (!obj) return;
    if (auto* label = obj->GetComponent<UI::UILabel>()) label->SetText(std::string(text));
}

// Reads the bytes from the highest down and maps 0..255 to 0..1: 0xFF800000 gives 1, about 0.502,
// 0 and 0.
std::array<float, 4> Utilities::Int2Color(std::uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// True means none of the listed keys, nor a pointer press, arrived; a single hit makes it false.
bool Utilities::checkExcludeKeyCode() {
    return !(AnyDown(KeyCode::Alpha0, KeyCode::Alpha9) || AnyDown(KeyCode::A, KeyCode::Z) ||
             AnyDown(KeyCode::F1, KeyCode::F12) || AnyDown(KeyCode::Numlock, KeyCode::Break) ||
             AnyDown({KeyCode::Menu}) || PrimaryButtonWentDown());
}

bool Utilities::checkExcludeKeyCodeExt() {
    return !AnyDown({KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                     KeyCode::Tab, KeyCode::LeftBracket, KeyCode::RightBracket, KeyCode::Escape,
                     KeyCode::JoystickButton1});
}

// The result may be null, or the shared "Aperture" child instead of a new copy. No lifetime is
// attached here, so a new copy remains until someone removes it.
Engine::GameObject* Utilities::PlayEffect(Engine::GameObject* parent, const Engine::GameObject* EffectPrefab,
                                          bool only, float scale, std::optional<Engine::Vector3> startVec,
                                          bool bLocal) {
    return ShowEffect(parent, EffectPrefab, only, scale * kEffectScaleUnit, startVec, bLocal);
}

// The scale argument is ignored: the factor 1 keeps the prefab's size.
Engine::GameObject* Utilities::PlayEffectTest(Engine::GameObject* parent,
                                              const Engine::GameObject* EffectPrefab, bool only,
                                              float /*scale*/, std::optional<Engine::Vector3> startVec,
                                              bool bLocal) {
    return ShowEffect(parent, EffectPrefab, only, 1.0f, startVec, bLocal);
}

// Waits one frame only, not until the effect has played; the Lifetime component runs on
// independently of this routine.
Engine::Routine Utilities::PlayEffectCoroutine(Engine::GameObject* parent,
                                               const Engine::GameObject* EffectPrefab, bool only, float scale,
                                               std::optional<Engine::Vector3> startVec, bool bLocal) {
    Forget(ShowEffect(parent, EffectPrefab, only, scale * kEffectScaleUnit, startVec, bLocal), only);
    co_await Engine::NextFrame();
}

// Ignores the scale argument too, using a fixed factor equal to a scale of 0.5 in
// PlayEffectCoroutine.
Engine::Routine Utilities::PlayEffectCoroutineTest(Engine::GameObject* parent,
                                                   const Engine::GameObject* EffectPrefab, bool only,
                                                   float /*scale*/, std::optional<Engine::Vector3> startVec,
                                                   bool bLocal) {
    Forget(ShowEffect(parent, EffectPrefab, only, kCoinFlightEffectScale, startVec, bLocal), only);
    co_await Engine::NextFrame();
}
