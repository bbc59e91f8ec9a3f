#pragma once
// What the lobby coin flights need of the lobby screen, which is built later than this
// toolkit: its coin image, its coin-star point and its balance count-up. The lobby screen fills
// these when it wakes; empty ones are skipped. One per run.
#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"

struct LobbyCoinTargets {
    std::function<Engine::GameObject*()> coinImage;
    std::function<Engine::GameObject*()> coinStarPos;
    std::function<void()> tweenMyChip;
    static std::shared_ptr<LobbyCoinTargets> Of();
};
