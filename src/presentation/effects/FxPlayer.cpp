/*
 * Spawns a copy of an effect template between two waits. OnPlay starts the Play coroutine, which
 * fetches the shared template, prepares it when onEnablePlay is set, and then copies, places and
 * shows it.
 */
#include "presentation/effects/FxPlayer.h"

#include "platform/engine/Engine.h"
#include "presentation/effects/FxEnablePlay.h"
#include "presentation/effects/FxTemplates.h"

FxPlayer::FxPlayer() {
    // Reached by name from an animation event or a control.
    RegisterMessage("OnPlay", &FxPlayer::PlayByName);
}

Engine::RoutineRef FxPlayer::OnPlay() {
    return StartCoroutine(Play());
}

Engine::Routine FxPlayer::Play() {
    co_await Engine::WaitForSeconds(fxStartDelayTime);
    auto* prefab = FxTemplates::Get(FxPerfabs);
    if (prefab && onEnablePlay) {
        // The component goes on the shared template, not on the copy, so later copies from any
        // spawner carry it too; the check keeps a second play from adding another.
        if (!prefab->GetComponent<FxEnablePlay>()) {
            auto* play = prefab->AddComponent<FxEnablePlay>();
            play->particleFx = true;
            play->noParticleFx = true;
        }
        prefab->SetActive(true);
    }
    if (prefab) {
        Engine::GameObject* parent = targetFxParent.get();
        Engine::GameObject* fx = Engine::Instantiate(prefab, parent);
        if (fx) {
            // Hidden while it is moved and scaled, so that the final activation happens with the
            // position and scale already set.
            fx->SetActive(false);
            const Engine::Vector3 at = fxTransform ? fxTransform->transform().position() : fxPosition;
            const Engine::Vector3 base = parent ? parent->transform().position() : Engine::Vector3::zero();
            // Both terms are world positions: fxTransform at x 3 under a parent at x 5 puts the
            // copy at x 8.
            fx->transform().SetPosition(at + base);
            fx->transform().SetLocalScale(fxLocalScale);
            fx->SetActive(true);
        }
    }
    // Reached without a template as well, so both delays pass in either case.
    co_await Engine::WaitForSeconds(fxEndDelayTime);
}

const Engine::FieldTable& FxPlayer::Fields() {
    using C = FxPlayer;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("FxPerfabs", &C::FxPerfabs, Engine::FieldType::Template),
        Engine::Member("positionOffset", &C::positionOffset),
        Engine::Member("fxLocalScale", &C::fxLocalScale),
        Engine::Member("fxPosition", &C::fxPosition),
        Engine::Member("targetFxParent", &C::targetFxParent),
        Engine::Member("fxTransform", &C::fxTransform),
        Engine::Member("onEnablePlay", &C::onEnablePlay),
        Engine::Member("autoDestruct", &C::autoDestruct),
        Engine::Member("fxStartDelayTime", &C::fxStartDelayTime),
        Engine::Member("fxEndDelayTime", &C::fxEndDelayTime),
    });
    return table;
}
