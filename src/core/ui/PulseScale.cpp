#include "core/ui/PulseScale.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

float PingPong(float t, float length) {
    const float cycle = std::fmod(std::fabs(t), length * 2);
    return length - std::fabs(cycle - length);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void PulseScale::Configure(const nlohmann::json& s) {
    if (!s.is_object()) return;
    if (auto it = s.find("targetPulseScale"); it != s.end() && it->is_number())
        targetPulseScale = it->get<float>();
    if (auto it = s.find("pulseSpeed"); it != s.end() && it->is_number()) pulseSpeed = it->get<float>();
    if (auto it = s.find("pulseOnAwake"); it != s.end() && it->is_boolean()) pulseOnAwake = it->get<bool>();
    if (auto it = s.find("runContinuously"); it != s.end() && it->is_boolean())
        runContinuously = it->get<bool>();
}

void PulseScale::Awake() {
    pulseStartScale = transform().localScale();
    if (pulseOnAwake) Pulse();
}

void PulseScale::Update() {
    if (!isPulsing) return;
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
    runContinuously = false;
    isPulsing = false;
    pulseTime = 0;
}
