#pragma once
// The one flight routine every coin controller shares: `count` coins leave `coinStart` one
// interval apart (on the game clock), each behind a launch flash, fly a four- or three-point
// curve to `coinEnd` while their scale swells, settles and shrinks, and land with a star.
// The flight only presents: it never changes the player's chips.
//
// Each flight runs from its own plan, copied when it starts, so a flight started while another
// is under way never changes the first; the first-landing and last-landing actions of a plan
// run once each, the first before the last.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

// The coin flights' templates.
namespace CoinTemplates {
inline constexpr const char* kCoin = "Fx/jinbi";
inline constexpr const char* kStar = "Fx/CoinStar";
inline constexpr const char* kWheelStar = "Fx/CoinStar_dt";  // drawn above the lobby wheel
inline constexpr const char* kFlash = "Fx/CoinAperture";
}  // namespace CoinTemplates

struct CoinFlightPlan {
    enum class Shape {
        SCurve,         // 0.27 / +x * curve1, 0.68 / -x * curve2
        ThroughOrigin,  // start, the world origin, end
        Arch,           // 0.37 / +y * curve1, 0.7 / +y * curve2
    };
    enum class SoundEvent { PlaySound, WheelSound };

    int count = 0;
    float interval = 0.1f;  // s between two launches
    float flyTime = 1.68f;  // s of one coin's flight
    Shape shape = Shape::SCurve;
    float curve1 = 0.27f;
    float curve2 = 0.22f;
    int orderBase = 1;  // a coin's sorting order in flight: count - which + orderBase

    // Scale track, in multiples of the base scale: swell to `grow` in `growTime` (ease-out
    // exponential), after `growTime` go to `mid` in `midTime` (ease-in quadratic), shrink to
    // `endSize` over the last 4/15 of the flight (ease-out quadratic).
    std::optional<Engine::Vector3> createdScale;  // local scale set on creation
    std::optional<Engine::Vector3> baseScale;     // else the coin's scale as created
    float grow = 1.3f, growTime = 0.3f;
    float mid = 1.0f, midTime = 0.2f;
    float endSize = 0.7f;

    float flashScale = 1;
    bool fixedFlashScale = false;  // the lobby's flash ignores the effect scale
    SoundEvent sounds = SoundEvent::PlaySound;

    Engine::ObjectRef coinStart;   // start point and the coins' parent
    Engine::ObjectRef coinParent;  // when set, the coins' parent instead (placed at coinStart)
    Engine::ObjectRef coinEnd;     // landing point
    Engine::ObjectRef starAt;      // where the landing star plays
    Engine::ObjectRef flashAt;     // where the launch flash plays (coinStart when empty)
    Engine::ObjectRef coinPrefab, starPrefab, flashPrefab;

    std::function<void()> onFirstLanding;
    std::function<void()> onLastLanding;  // the last coin, when it is not also the first
};

class CoinFlight {
  public:
    // Starts the flight on `owner` (whose routines it becomes); a count of 0 does nothing.
    static Engine::RoutineRef Start(Engine::Component* owner, CoinFlightPlan plan);

    // The sound names of a flight.
    static constexpr const char* kLaunchSound = "AppeareCoin";
    static constexpr const char* kLandSound = "EndFlyCoin";

  private:
    struct Run;
    static Engine::Routine FlyCoins(Engine::Component* owner, std::shared_ptr<Run> run);
    static Engine::Routine FlyOneCoin(std::shared_ptr<Run> run, int which);
};
