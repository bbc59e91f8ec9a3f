/*
 * Drives a scale pulse from Update: pulseTime runs from 0 to 2, and PingPong folds it into a blend
 * factor that rises to 1 and falls back to 0. Awake records the scale that each pulse starts from
 * and returns to.
 */
#include "core/ui/PulseScale.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

// A triangle wave: with length 1, t = 0.5 gives 0.5, t = 1 gives 1 and t = 1.5 gives 0.5 again.
float PingPong(float t, float length) {
    const float cycle = std::fmod(std::fabs(t), length * 2);
    return length - std::fabs(cycle - length);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

const Engine::FieldTable& PulseScale::Fields() {
    static const auto table = Engine::FieldTable::Make<PulseScale>({
        Engine::Member("targetPulseScale", &PulseScale::targetPulseScale),
        Engine::Member("pulseSpeed", &PulseScale::pulseSpeed),
        Engine::Member("pulseOnAwake", &PulseScale::pulseOnAwake),
        Engine::Member("runContinuously", &PulseScale::runContinuously),
    });
    return table;
}

void PulseScale::Awake() {
    pulseStartScale = transform().localScale();
    if (pulseOnAwake) Pulse();
}

void PulseScale::Update() {
    if (!isPulsing) return;
    // Tested before the blend, since past 2 the wave would rise again; the exact start scale is
    // put back instead.
    if (pulseTime > 2) {
        transform().SetLocalScale(pulseStartScale);
        if (runContinuously)
            pulseTime = 0;
        else
            isPulsing = false;
        return;
    }
    const float p = PingPong(pulseTime, 1);
    transform().SetLocalScale({Lerp(pulseStartScale.x, targetPulseScale, p),
                               Lerp(pulseStartScale.y, targetPulseScale, p), pulseStartScale.z});
    pulseTime += Engine::Time::deltaTime() * pulseSpeed;
}

void PulseScale::Pulse() {
    isPulsing = true;
    pulseTime = 0;
}

void PulseScale::StopPulse(bool destroy) {
    transform().SetLocalScale(pulseStartScale);
    if (destroy) {
        Engine::Destroy(this);
        return;
    }
    // Cleared as well, so a later Pulse runs once unless SetContinuous turns repetition on again.
    runContinuously = false;
    isPulsing = false;
    pulseTime = 0;
}
