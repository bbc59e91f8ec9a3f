/*
 * Turns the wheel's disc and reports where it stopped. InitWheel gives the motion a random speed
 * and a stop angle, Update advances it frame by frame and copies the angle to the transform, and
 * the stop starts a coroutine that broadcasts the prize. isRotation links them: Update does
 * nothing until InitWheel sets it.
 */
#include "lobby/rewards/WheelGameDrag.h"

#include <algorithm>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"

void WheelGameDrag::Awake() {
    Inst = this;
    _wheelDegree = static_cast<float>(Wheel::AdjustStartAngle(Engine::Random::Range(5, 355)));
    // Turning in the negative sense: the disc's angle about its axis is minus the turn.
    motion_ = Wheel::Motion(_wheelDegree);
    transform().SetLocalEulerAngles({0, 0, motion_.degrees()});
}

void WheelGameDrag::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void WheelGameDrag::SetSong(bool on) {
    Engine::Transform* parent = transform().parent();
    if (parent == nullptr) return;
    if (Engine::GameObject* song = parent->gameObject().FindChild("song")) song->SetActive(on);
}

void WheelGameDrag::InitWheel(int sector) {
    mInitSpeed = static_cast<float>(Engine::Random::Range(Wheel::kMinStartSpeed, Wheel::kMaxStartSpeed + 1));
    // Clear of the sector's edges, so the pointer reads it beyond doubt.
    const int s = std::clamp(sector, 0, Wheel::kSectors - 1);
    // A sector number out of range is moved to the nearest valid one. The random part starts 3
    // degrees past the sector's beginning.
    const float stop =
        Wheel::kSectorDegrees * static_cast<float>(s) +
        static_cast<float>(Engine::Random::Range(3, static_cast<int>(Wheel::kSectorDegrees) - 2));
    SetSong(true);
    motion_.StartTowards(mInitSpeed, stop);
    isRotation = true;
}

void WheelGameDrag::Update() {
    if (!isRotation) return;
    const bool stopped = motion_.Step(Engine::Time::deltaTime());
    // Also done on the stopping frame, so the prize is read from the same angle the player sees.
    transform().SetLocalEulerAngles({0, 0, motion_.degrees()});
    if (!stopped) return;
    // Cleared before the announcement starts, so one turn yields one prize message.
    isRotation = false;
    SetSong(false);
    StartCoroutine(AnnouncePrize(GetAngle(motion_.degrees())));
}

Engine::Routine WheelGameDrag::AnnouncePrize(std::int32_t prize) {
    co_await Engine::WaitForSeconds(Wheel::kPrizeDelaySeconds);
    Events::Messenger::Broadcast<std::int32_t>(GameMessageType::GAME_MSG_END_WHEEL_GAME, prize);
}
