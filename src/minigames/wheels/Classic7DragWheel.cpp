/*
 * Plays a wheel bonus in two stages, the wheel and then the bet arrow. OnWheelGameInit arms it
 * with a result, and the spin message starts DoSpin, which picks a sector holding the payout and
 * turns the wheel there. After a pause the arrow runs over the bet buttons until the event for the
 * result's multiplier stops it, and Announce broadcasts the end. Failed look-ups also go to
 * Announce, so a spin does not hang. _exitGaming, _spinning and _arrowStopped keep a stage from
 * running twice for one result.
 */
#include "minigames/wheels/Classic7DragWheel.h"

#include <cmath>
#include <string>

#include "core/runtime/GameMessageType.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "presentation/tweens/AnimEventListener.h"

namespace Zeph::MiniGame {

namespace {
constexpr const char* kExitBonusWheel = "Exit_Bonus_Wheel";
constexpr double kButtonFlagDelay = 0.1;
// The order must match the order in which Awake adds its listeners, because OnDestroy pairs names
// and handles by index.
const char* const kListened[] = {GameMessageType::GAME_MSG_WHEEL_INITIALIZE,
                                 GameMessageType::GAME_MSG_DO_SPIN};

Anim::Animator* StatesOf(Engine::GameObject* o) {
    return o ? o->GetComponent<Anim::Animator>() : nullptr;
}
}  // namespace

void Classic7DragWheel::Awake() {
    using Events::Messenger;
    FindParts();
    if (_wheelGameObj) _wheelGameObj->transform().SetLocalEulerAngles(tmpVec3);
    listeners_.push_back(
        Messenger::AddListener<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
            GameMessageType::GAME_MSG_WHEEL_INITIALIZE,
            [this](std::shared_ptr<Data::IMiniGameResult> r, std::function<void()> next) {
                OnWheelGameInit(std::move(r), std::move(next));
            }));
    listeners_.push_back(Messenger::AddListener<>(GameMessageType::GAME_MSG_DO_SPIN, [this] { OnSpin(); }));
}

// Parts that are already set are kept; only the missing ones are looked up by path. A part that is
// not found stays null, and the code that uses it checks for that.
void Classic7DragWheel::FindParts() {
    Engine::GameObject* self = gameObject();
    if (!_wheelGameObj) _wheelGameObj = self->FindChild("wheelMain/wheel");
    if (!_arrowSigle) _arrowSigle = self->FindChild("blackButton/arrowSigle");
    for (int i = 0; i < Classic7Wheel::kBets; ++i) {
        const std::string name = "bet" + std::to_string(i);
        auto& black = _blackBetBtnsGo[static_cast<std::size_t>(i)];
        auto& lit = _yellowBetBtnsGo[static_cast<std::size_t>(i)];
        if (!black) black = self->FindChild("blackButton/" + name);
        if (!lit) lit = self->FindChild("yellowButton/" + name);
    }
}

void Classic7DragWheel::OnDestroy() {
    // Only the wheel's own listeners: the machine screen and its games go on hearing theirs.
    for (std::size_t i = 0; i < listeners_.size() && i < std::size(kListened); ++i)
        Events::Messenger::RemoveListener(kListened[i], listeners_[i]);
    listeners_.clear();
}

// Clears the flags of the last round and arms the wheel. A null result leaves it unarmed, and
// OnSpin then ignores the press.
void Classic7DragWheel::OnWheelGameInit(std::shared_ptr<Data::IMiniGameResult> result,
                                        std::function<void()> next) {
    _exitGaming = false;
    _spinning = false;
    _arrowStopped = false;
    _bonusMultiple = result ? result->BonusPayout() : 0;
    // The multiplier comes in tenths: 25 means 2.5 times the bet. The whole number is kept for
    // exact comparisons.
    _leftBetTenths = result ? result->Multiplier() : 0;
    _leftBet = static_cast<float>(_leftBetTenths) * 0.1f;
    _callBackSpined = std::move(next);
    // Moved last, because the lines above still read from result.
    _result = std::move(result);
}

void Classic7DragWheel::OnSpin() {
    // Not armed, or a spin already under way: the press changes nothing.
    if (_exitGaming || !_result || _spinning) return;
    Events::Messenger::Broadcast<bool>(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, false);
    DoSpin();
}

void Classic7DragWheel::DoSpin() {
    // Repeats OnSpin's test so that a direct call cannot start a second spin either.
    if (_exitGaming || !_result || _spinning) return;
    _spinning = true;
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "RollWheel", false);
    if (!ResetWheelData()) {
        Engine::Log::Error("Classic7DragWheel: no sector carries the value " +
                           std::to_string(_bonusMultiple));
        Announce();
        return;
    }
    StartCoroutine(MoveWheel(_bonusWheelDegree, during));
}

// MoveWheel reduces the sum modulo 360, so the wheel stops in the chosen sector only if
// rotationDegree is a whole number of turns. For example, 3600 + 100 ends at 100 degrees.
bool Classic7DragWheel::ResetWheelData() {
    if (_wheelGameObj) _wheelGameObj->transform().SetLocalEulerAngles(tmpVec3);
    const auto target = GetDstRotationDegree();
    if (!target) return false;
    _bonusWheelDegree = *target + static_cast<float>(rotationDegree);
    return true;
}

// Collects the sectors that carry the payout, picks one at random if there are several, and
// returns an angle inside it, or nothing if there is none.
std::optional<float> Classic7DragWheel::GetDstRotationDegree() {
    std::vector<int> sectors;
    for (int i = 0; i < Classic7Wheel::kSectors; ++i)
        if (_wheelBets[static_cast<std::size_t>(i)] == _bonusMultiple) sectors.push_back(i);
    if (sectors.empty()) return std::nullopt;
    const int k =
        sectors.size() == 1
            ? sectors[0]
            : sectors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sectors.size())))];
    const float w = Classic7Wheel::kSectorDegrees;
    const float margin = static_cast<float>(_degreePrecision);
    // The margin keeps the stop away from the sector's edges, so it must be less than half the
    // width. With a width of 30 and a margin of 3, sector 2 gives an angle from 63 to 87.
    return w * static_cast<float>(k) + Engine::Random::Range(margin, w - margin);
}

// Each frame sets the angle from the elapsed time instead of adding a step, so uneven frames build
// up no error. An amount of 3700 at curve value 0.5 gives 1850, which is shown as 50 degrees.
// Without a usable curve the wheel turns at an even speed.
Engine::Routine Classic7DragWheel::MoveWheel(float amount, float duration) {
    const auto curve =
        moveWheelAnimCurve.value.is_null() ? std::nullopt : Anim::Curve::FromJson(moveWheelAnimCurve.value);
    const float start = Engine::Time::time();
    while (Engine::Time::time() - start < duration) {
        const float p = duration > 0 ? (Engine::Time::time() - start) / duration : 1;
        const float c = curve ? curve->Evaluate(p) : p;
        if (_wheelGameObj)
            _wheelGameObj->transform().SetLocalEulerAngles({0, 0, std::fmod(amount * c, 360.0f)});
        co_await Engine::NextFrame();
    }
    // The last step lands exactly on the target, whatever the curve ended on.
    if (_wheelGameObj) _wheelGameObj->transform().SetLocalEulerAngles({0, 0, std::fmod(amount, 360.0f)});
    MoveWheelOnComplete();
}

void Classic7DragWheel::MoveWheelOnComplete() {
    StartCoroutine(ArrowLater());
}

Engine::Routine Classic7DragWheel::ArrowLater() {
    co_await Engine::WaitForSeconds(betDelay);
    InitBetBtns();
}

// Rounding to tenths avoids comparing floats: a button of 2.5 becomes 25 and matches a multiplier
// of 25. The first match wins.
std::optional<int> Classic7DragWheel::GetBetIndex() const {
    for (int i = 0; i < Classic7Wheel::kBets; ++i)
        if (std::lround(_blackBtnBets[static_cast<std::size_t>(i)] * 10.0f) == _leftBetTenths) return i;
    return std::nullopt;
}

void Classic7DragWheel::InitBetBtns() {
    const auto index = GetBetIndex();
    auto* run = StatesOf(_arrowSigle);
    if (!index || !run) {
        Engine::Log::Error(index ? "Classic7DragWheel: the arrow has no animator"
                                 : "Classic7DragWheel: no bet button carries the multiple " +
                                       std::to_string(_leftBetTenths));
        Announce();
        return;
    }
    _betIndex = *index;
    // The handlers are in place before Play, so no mark of the arrow's run can go by unheard. Each
    // passes its own bet in tenths, the unit of _leftBetTenths.
    auto* events = AnimEventListener::Get(_arrowSigle);
    events->onOneBetAnim = [this](Engine::GameObject*) { StopAnim(10); };
    events->onOneDot5BetAnim = [this](Engine::GameObject*) { StopAnim(15); };
    events->onTwoBetAnim = [this](Engine::GameObject*) { StopAnim(20); };
    events->onTwoDot5BetAnim = [this](Engine::GameObject*) { StopAnim(25); };
    events->onThreeBetAnim = [this](Engine::GameObject*) { StopAnim(30); };
    events->onFiveBetAnim = [this](Engine::GameObject*) { StopAnim(50); };
    // StopAnim leaves the speed at 0, so without this the arrow would stand still in the next
    // round.
    run->SetSpeed(1);
    if (!run->Play(_arrowAnimName)) {
        Engine::Log::Error("Classic7DragWheel: the arrow has no state \"" + _arrowAnimName + "\"");
        Announce();
    }
}

// Called at each mark the arrow passes. For a result of 25 the calls with 10 or 20 return at once,
// and the one with 25 stops the arrow; once it has stopped, later calls do nothing.
void Classic7DragWheel::StopAnim(std::int32_t betTenths) {
    if (_arrowStopped || betTenths != _leftBetTenths) return;  // the arrow runs on
    _arrowStopped = true;
    // Speed 0 freezes the arrow at the mark it has just reached.
    if (auto* run = StatesOf(_arrowSigle)) run->SetSpeed(0);
    PlayBetBtnAnim();
}

// Splits the buttons around the winner: with _betIndex 2, buttons 0 and 1 get "isBtnDown", button
// 2 gives way to its lit twin, and the higher ones get "isBtnUp".
void Classic7DragWheel::PlayBetBtnAnim() {
    for (int i = 0; i < Classic7Wheel::kBets; ++i) {
        Engine::GameObject* black = _blackBetBtnsGo[static_cast<std::size_t>(i)];
        Engine::GameObject* lit = _yellowBetBtnsGo[static_cast<std::size_t>(i)];
        if (i < _betIndex) {
            StartCoroutine(ButtonFlagLater(black, "isBtnDown"));
        } else if (i == _betIndex) {
            if (black) black->SetActive(false);
            if (lit) {
                lit->SetActive(true);
                if (auto* states = StatesOf(lit)) states->Play("yellow_on_scale");
            }
        } else {
            StartCoroutine(ButtonFlagLater(black, "isBtnUp"));
        }
    }
    StartCoroutine(AnnounceLater(exitDelay));
}

// The flag pointer is used after the wait, so it must outlive the coroutine; the string literals
// passed here do. A missing button or animator is skipped.
Engine::Routine Classic7DragWheel::ButtonFlagLater(Engine::GameObject* button, const char* flag) {
    co_await Engine::WaitForSeconds(kButtonFlagDelay);
    if (auto* states = StatesOf(button)) states->SetBool(flag, true);
}

Engine::Routine Classic7DragWheel::AnnounceLater(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Announce();
}

// Leaves _exitGaming set, so spin presses are ignored until OnWheelGameInit arms the wheel again.
void Classic7DragWheel::Announce() {
    _exitGaming = true;
    _spinning = false;
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DISPLAY_WHEEL_RESULT);
}

void Classic7DragWheel::OnExitWheelGame() {
    _exitGaming = true;
    if (_wheelGameObj) _wheelGameObj->SetActive(false);
    Events::Messenger::Broadcast(kExitBonusWheel);
}

// Brings the angle into the range from 0 up to 360, so -30 is reported as 330; without a wheel the
// answer is 0.
float Classic7DragWheel::WheelDegree() const {
    if (!_wheelGameObj) return 0;
    float d = std::fmod(_wheelGameObj->transform().localEulerAngles().z, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}

}  // namespace Zeph::MiniGame
