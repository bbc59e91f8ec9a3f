#pragma once
// The lobby wheel's disc: turns from a random start, slows by a fixed amount per frame and comes
// to rest in the sector the server decided, then announces the prize under the pointer
// ("END_WHEEL_GAME") 0.3 s after it stops.
#include <array>
#include <cstdint>

#include "lobby/rewards/WheelMotion.h"
#include "lobby/rewards/WheelRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class WheelGameDrag : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static inline WheelGameDrag* Inst = nullptr;

    const std::array<std::int32_t, Wheel::kSectors>& bonusBet = Wheel::kBonusBet;
    float mInitSpeed = 0;  // degrees per second
    float mDelta = Wheel::kSpeedLossPerFrame;
    Engine::Vector3 _rotateForward{0, 0, -1};
    float _wheelDegree = 0;
    bool isRotation = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Starts the turn that stops in `sector` (0 to 17), at a random place inside it.
    void InitWheel(int sector);
    // The prize of an angle about the axis, in degrees.
    std::int32_t GetAngle(float z) const { return Wheel::PrizeOf(z); }

  private:
    Engine::Routine AnnouncePrize(std::int32_t prize);
    void SetSong(bool on);
    Wheel::Motion motion_;
};
REGISTER_COMPONENT(WheelGameDrag);
