/*
 * Moves a sprite's fill frame by frame towards a level worked out from a step count. A change of
 * the count sets wantFillAmount and fxActive, and Update then moves fillTemp until that level is
 * reached or passed. Update serves the request flags before it moves the bar, so a request takes
 * effect in the same frame.
 */
#include "presentation/effects/FxFillAmountPlayer.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/UISprite.h"

float FxFillAmountPlayer::fill() const {
    const auto* sprite = GetComponent<UI::UISprite>();
    return sprite ? sprite->fillAmount() : fillTemp;
}

void FxFillAmountPlayer::SetFill(float f) {
    fillTemp = f;
    if (auto* sprite = GetComponent<UI::UISprite>()) sprite->SetFillAmount(f);
}

void FxFillAmountPlayer::ShowGlow(bool show) {
    for (const Engine::ObjectRef& go : goFx)
        if (Engine::GameObject* o = go.get()) o->SetActive(show);
}

void FxFillAmountPlayer::Recompute() {
    // A bar of no steps has no levels: it stays where it is.
    if (shutAmout <= 0) return;
    // One step's share times the count: with fillFullAmount 1, shutAmout 4 and CurrentAmount 3 the
    // target is 0.25 * 3 = 0.75.
    wantFillAmount = fillFullAmount / static_cast<float>(shutAmout) * static_cast<float>(CurrentAmount);
    fxActive = true;
}

void FxFillAmountPlayer::Start() {
    for (const std::string& path : glow_paths_) {
        if (Engine::GameObject* glow = gameObject()->FindChild(path))
            goFx.push_back(glow);
        else
            Engine::Log::Warning("FxFillAmountPlayer: no glow object \"" + path + "\" below " +
                                 gameObject()->path());
    }
    SetFill(0);
    // A count of 0 is taken as not given and becomes the full count, so the bar runs up from empty
    // to full.
    if (CurrentAmount == 0) CurrentAmount = shutAmout;
    Recompute();
}

void FxFillAmountPlayer::initFill() {
    Recompute();
}

void FxFillAmountPlayer::NumberAdd() {
    CurrentAmount = std::min(CurrentAmount + 1, shutAmout);
    Recompute();
}

void FxFillAmountPlayer::NumberLess() {
    CurrentAmount = std::max(CurrentAmount - 1, 0);
    Recompute();
}

void FxFillAmountPlayer::ShootingFx() {
    if (shootFx) Engine::Log::Info("shooting Fx");
}

void FxFillAmountPlayer::Update() {
    // The requests are served in this order, which matters when several are set: at 4 of 4, an add
    // stays capped at 4 and a less then gives 3. A reset comes last and overrides both.
    if (fillAdd) {
        fillAdd = false;
        NumberAdd();
    }
    if (fillLess) {
        fillLess = false;
        NumberLess();
    }
    if (resetFill) {
        resetFill = false;
        CurrentAmount = shutAmout;
        wantFillAmount = fillFullAmount;
        fxActive = true;
    }
    if (!fxActive) return;
    const float step = Engine::Time::deltaTime() * speed;
    const float current = fillTemp;
    if (wantFillAmount > current) {
        if (fillTemp < 1) SetFill(current + step);
        // Tested after the move, against the new fill, so the glow shows in the very frame that
        // reaches the threshold.
        if (fillTemp >= fxOnFillAmout) ShowGlow(true);
        // Steps seldom land exactly on the target, so passing it also ends the run: from 0.74
        // towards 0.75, a step of 0.02 stops at 0.76.
        if (fillTemp >= wantFillAmount) fxActive = false;
    } else if (wantFillAmount < current) {
        if (fillTemp > 0) SetFill(current - step);
        if (fillTemp <= fxOffFillAmount) ShowGlow(false);
        if (fillTemp <= wantFillAmount) fxActive = false;
    }
}

const Engine::FieldTable& FxFillAmountPlayer::Fields() {
    using C = FxFillAmountPlayer;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("speed", &C::speed),
        Engine::Member("fxOnFillAmout", &C::fxOnFillAmout),
        Engine::Member("fxOffFillAmount", &C::fxOffFillAmount),
        Engine::Member("fillFullAmount", &C::fillFullAmount),
        Engine::Member("shutAmout", &C::shutAmout),
        Engine::Member("CurrentAmount", &C::CurrentAmount),
        Engine::Member("shootFx", &C::shootFx),
        Engine::Member("goFx", &C::glow_paths_),
    });
    return table;
}
