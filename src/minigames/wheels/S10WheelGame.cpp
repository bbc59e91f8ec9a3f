/*
 * Plays the wheel bonus round around a DragWheel, from the decided record to the return of the
 * reels. An accepted record first flies copies of the bonus tiles to the middle. The slot view
 * then leaves, the wheel and pin are built from templates, and the record is broadcast for the
 * wheel to play. Two bus events steer what follows: one builds a fresh wheel for a further turn,
 * the other restores the camera and brings the slot view back. The playing_ flag spans all of
 * this, so both events and a late end of the slot animation are ignored outside a round.
 */
#include "minigames/wheels/S10WheelGame.h"

#include <cstdint>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/GameFields.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/WheelPayTable.h"
#include "minigames/wheels/WheelView.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Curve.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kBonusType = 10;  // the bonus symbol's tile picture
constexpr std::size_t kMostCopies = 3;
constexpr std::int32_t kAchievementWheel = 11;
constexpr std::int32_t kBigWinMultiple = 500;
constexpr const char* kContinueWheelGame = "CONTINUE_WHEEL_GAME";
constexpr const char* kExitBonusWheel = "Exit_Bonus_Wheel";
// How long the slot view takes to come back when it has no clip for it.
constexpr double kSlotInFallbackSeconds = 0.8;

// False covers a null object, a missing Animation component and a clip that did not start, so
// callers can use the result to choose a fallback.
bool PlayClip(Engine::GameObject* o, const char* clip) {
    auto* clips = o ? o->GetComponent<Anim::Animation>() : nullptr;
    return clips && clips->Play(clip);
}

void Show(Engine::GameObject* parent, const char* child, bool shown) {
    if (Engine::GameObject* o = parent ? parent->FindChild(child) : nullptr) o->SetActive(shown);
}

// Without a camera component the answer is 40, the same value WheelCamera starts with.
float CameraView(Engine::GameObject* camera) {
    auto* c = camera ? camera->GetComponent<WheelCamera>() : nullptr;
    return c ? c->fieldOfView : 40;
}
}  // namespace

void S10WheelGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::S10_Wheel;
    listeners_.push_back(Events::Messenger::AddListener<std::function<void()>>(
        kContinueWheelGame, [this](std::function<void()>) { OnContinueWheelGame(); }));
    listeners_.push_back(Events::Messenger::AddListener<>(kExitBonusWheel, [this] { ExitBonusWheel(); }));
}

void S10WheelGame::OnDestroy() {
    const char* events[] = {kContinueWheelGame, kExitBonusWheel};
    // Ids are matched to event names by index, so the array above must keep the order in which
    // Awake adds the listeners.
    for (std::size_t i = 0; i < listeners_.size() && i < std::size(events); ++i)
        Events::Messenger::RemoveListener(events[i], listeners_[i]);
    listeners_.clear();
    MiniGame::OnDestroy();
}

// Returns false only when the base class refuses the result. A record that cannot be played is
// reported through CannotPlay and still returns true, before playing_ is set. Both arguments are
// moved from in the first line, so the code below reads the members instead.
bool S10WheelGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                    std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // A multiple the wheel cannot show would leave the spin waiting for a wheel that never rests.
    const std::int32_t multiple = _result->Multiplier();
    if (multiple <= 0 || !WheelTargetDegree(multiple, nullptr)) {
        CannotPlay("S10WheelGame: no sector carries the multiple " + std::to_string(multiple));
        return true;
    }
    if (wheelPrefab.empty() || firePinPrefab.empty()) {
        CannotPlay("S10WheelGame: no wheel or pin template");
        return true;
    }
    // The win for a multiple of one, kept because further turns carry only a multiple. A payout of
    // 5000 at multiple 50 gives 100, and a next turn at 200 then pays 20000. The check above has
    // ruled out division by zero.
    _betUnit = _result->BonusPayout() / multiple;
    playing_ = true;

    _listReelItems.clear();
    if (IMachineReels* reels = MachineReels();
        reels && reels->ReelItemPrefab() && reels->GameRoot() && _gameMain) {
        const Engine::GameObject* area = reels->GameRoot()->parent();
        for (std::int32_t reel = 0; reel < 5; ++reel) {
            // Covers the three visible positions on each of five reels.
            for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
                Engine::GameObject* tile = reels->Tile(reel, p);
                if (!tile || reels->GetTileType(tile) != kBonusType) continue;
                reels->ShowChoice(tile, 0.5f);
                if (_listReelItems.size() >= kMostCopies) break;
                const auto centre = TileCentre(*reels, reel, p);
                if (!centre) continue;
                Engine::GameObject* copy = Engine::Instantiate(reels->ReelItemPrefab(), _gameMain);
                if (!copy) continue;
                // The tile centre is in the space of the reel area, while the copy hangs under
                // _gameMain. Going through world space puts the copy exactly over its tile.
                copy->transform().SetPosition(area ? area->transform().TransformPoint(*centre) : *centre);
                copy->transform().SetLocalScale({0.6f, 0.6f, 1});
                reels->SetTileType(copy, kBonusType);
                reels->SetVisible(copy);
                copy->SetActive(true);
                _listReelItems.push_back(copy);
            }
        }
    }
    // Assigned anew for each round, so it replaces the previous handler instead of adding a second
    // one.
    if (_gameMain) AnimEventListener::Get(_gameMain)->onSlotAnim = [this](Engine::GameObject*) { slotEnd(); };
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND,
                                                    "StartWheelMiniGame", false);
    StartCoroutine(InitBonusWheel());
    return true;
}

Engine::Routine S10WheelGame::InitBonusWheel() {
    for (Engine::GameObject* copy : _listReelItems) {
        // The target is local to _gameMain, the parent of the copies, so they all meet at its
        // origin while growing from 0.6 to full size. The 0.5 s flight must stay shorter than the
        // 0.6 s wait below, after which the copies are destroyed.
        Tween::LocalMove(copy, {0, 0, 1}, 0.5f).SetEase(Tween::Ease::Linear);
        Tween::Scale(copy, Engine::Vector3{1, 1, 1}, 0.5f).SetEase(Tween::Ease::Linear);
    }
    // Without a bonus tile in view there is no flight: the wheel comes after the same pause.
    co_await Engine::WaitForSeconds(0.6);
    BonusTweenAnimFinishCallback();
}

void S10WheelGame::DeleteBonusBtn() {
    for (Engine::GameObject* copy : _listReelItems)
        if (copy) Engine::Destroy(copy);
    _listReelItems.clear();
}

// Hiding the bar also hides "freePlayMiniResult", but showing the bar does not bring that child
// back.
void S10WheelGame::ShowBar(bool shown) {
    Show(_bottom, "MyInfo", shown);
    Show(_bottom, "uibg", shown);
    if (!shown) Show(_bottom, "freePlayMiniResult", false);
}

void S10WheelGame::BonusTweenAnimFinishCallback() {
    DeleteBonusBtn();
    // A missing clip only costs the animation; the round goes on.
    if (!PlayClip(_gameMain, "slotOutAnim") && _gameMain)
        Engine::Log::Warning("S10WheelGame: the slot view has no clip \"slotOutAnim\"");
    Screen().DisEnableBottomBts();
    ShowBar(false);
    Events::Messenger::Broadcast<bool>(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, true);
    if (_gameRoot) _gameRoot->SetActive(true);
    // slotEnd merely hides the wheel's root, so the wheel and pin of an earlier round can still
    // exist here.
    DestroyWheel();
    StartCoroutine(BuildWheel(true));
}

void S10WheelGame::DestroyWheel() {
    // The views let go of their bodies before the objects are destroyed, so that none keeps
    // pointing at a dead wheel or pin.
    for (Engine::GameObject* o : {_wheelView, _pinView})
        if (auto* view = o ? o->GetComponent<WheelView>() : nullptr) view->body = nullptr;
    if (_wheelObj) Engine::Destroy(_wheelObj);
    if (_firingPinObj) Engine::Destroy(_firingPinObj);
    _wheelObj = _firingPinObj = nullptr;
}

Engine::Routine S10WheelGame::BuildWheel(bool first) {
    // Built on the next turn, once the objects destroyed at once are gone.
    co_await Engine::NextFrame();
    // The round may have ended during the frame just waited.
    if (!playing_) co_return;
    Engine::GameObject* parent = _gameRoot ? _gameRoot : gameObject();
    _wheelObj = Engine::Resources::Instantiate(wheelPrefab, parent);
    _firingPinObj = Engine::Resources::Instantiate(firePinPrefab, parent);
    // If either template fails, whichever half was built is removed and the steps of
    // BonusTweenAnimFinishCallback are undone: root hidden, buttons and bar back, slot view in.
    if (!_wheelObj || !_firingPinObj || !_wheelObj->GetComponent<DragWheel>()) {
        DestroyWheel();
        if (_gameRoot) _gameRoot->SetActive(false);
        Screen().EnableBottomBts();
        ShowBar(true);
        PlayClip(_gameMain, "slotInAnim");
        CannotPlay("S10WheelGame: the wheel templates do not build a wheel");
        co_return;
    }
    // The wheel's pin is the sibling called "wedge", so the name is set before the wheel receives
    // its record.
    _firingPinObj->SetName("wedge");
    _wheelObj->SetActive(true);
    _firingPinObj->SetActive(true);
    auto* wheel = _wheelObj->GetComponent<DragWheel>();
    wheel->_gameResult = _wheelResult;
    wheel->_wheelCamera = _wheelCamera;
    wheel->_wheelGameObj = _gameRoot;
    if (auto* view = _wheelView ? _wheelView->GetComponent<WheelView>() : nullptr) view->body = _wheelObj;
    if (auto* view = _pinView ? _pinView->GetComponent<WheelView>() : nullptr) view->body = _firingPinObj;
    if (_wheelCamera) _wheelCamera->SetActive(true);
    if (_wheelView) _wheelView->SetActive(true);
    if (_pinView) _pinView->SetActive(true);
    // The resting camera is saved on the first turn only, and before cameraScale starts changing
    // the field of view. ExitBonusWheel restores these values, so a further turn must not
    // overwrite them.
    if (first) {
        auto* camera = _wheelCamera ? _wheelCamera->GetComponent<WheelCamera>() : nullptr;
        wheelOldPos = camera ? camera->cameraPosition : Engine::Vector3{};
        camWheelOldfieldOfView = CameraView(_wheelCamera);
        StartCoroutine(cameraScale(100, 40, 2));
    } else if (_btnSpin) {
        _btnSpin->SetActive(true);
    }
    // Sent last, once the wheel has its result object, camera and root and the views have their
    // bodies.
    Events::Messenger::Broadcast<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_WHEEL_INITIALIZE, _result, _nextAction);
}

// Blends the field of view and leaves the camera position alone. From 100 to 40, a curve value of
// 0.5 gives 100 - 60 * 0.5 = 70. Without a usable curve the blend is linear.
Engine::Routine S10WheelGame::cameraScale(float from, float to, float seconds) {
    auto curve = animCurve.value.is_null() ? std::nullopt : Anim::Curve::FromJson(animCurve.value);
    float elapsed = 0;
    while (elapsed < seconds) {
        const float c = curve ? curve->Evaluate(elapsed / seconds) : elapsed / seconds;
        if (auto* camera = _wheelCamera ? _wheelCamera->GetComponent<WheelCamera>() : nullptr)
            camera->SetView(camera->cameraPosition, from - (from - to) * c);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The loop stops before evaluating the end point, so the exact final view is set here.
    if (auto* camera = _wheelCamera ? _wheelCamera->GetComponent<WheelCamera>() : nullptr)
        camera->SetView(camera->cameraPosition, to);
}

void S10WheelGame::ExitBonusWheel() {
    if (!playing_) return;
    if (auto* camera = _wheelCamera ? _wheelCamera->GetComponent<WheelCamera>() : nullptr)
        camera->SetView(wheelOldPos, camWheelOldfieldOfView);
    // The round ends in slotEnd, called by the slot view's animation event or, without a clip, by
    // the timed fallback.
    if (!PlayClip(_gameMain, "slotInAnim")) StartCoroutine(SlotInFallback());
    StartCoroutine(BackLater());
}

Engine::Routine S10WheelGame::SlotInFallback() {
    co_await Engine::WaitForSeconds(kSlotInFallbackSeconds);
    slotEnd();
}

Engine::Routine S10WheelGame::BackLater() {
    // Read before the waits, because slotEnd can finish the round meanwhile: with the fallback,
    // the bar returns at 0.5 s, the round ends at 0.8 s and the achievement goes out at 3.5 s.
    // After further turns, the multiple judged is that of the last one.
    const bool big = _result && _result->Multiplier() >= kBigWinMultiple;
    co_await Engine::WaitForSeconds(0.5);
    if (_bottom) _bottom->SetActive(true);
    Screen().EnableBottomBts();
    ShowBar(true);
    co_await Engine::WaitForSeconds(3.0);
    if (big) Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementWheel, 1);
}

void S10WheelGame::slotEnd() {
    if (!playing_) return;
    // Cleared first, so a second call, for instance from another animation event, returns at the
    // check above.
    playing_ = false;
    if (_btnSpin) _btnSpin->SetActive(true);
    if (_gameRoot) _gameRoot->SetActive(false);
    ExitMiniGame();
}

void S10WheelGame::OnContinueWheelGame() {
    // A further turn is played only when the server decided it: its multiple is the next entry
    // of ListData, and its chips are already in the record's TotalPayout.
    if (!playing_ || !_result || _result->ListData().empty()) return;
    std::vector<std::int32_t> turns = _result->ListData();
    const std::int32_t multiple = turns.front();
    turns.erase(turns.begin());
    // Checked on a local copy of the list, so a refused turn leaves the record unchanged.
    if (multiple <= 0 || !WheelTargetDegree(multiple, nullptr)) {
        Engine::Log::Error("S10WheelGame: no sector carries the next turn's multiple " +
                           std::to_string(multiple));
        return;
    }
    // The record is rewritten in place to describe the new turn. With a list of 200, 50 this turn
    // plays 200 and leaves 50 for the next. BuildWheel then broadcasts the same record again.
    _result->ListData(std::move(turns));
    _result->Multiplier(multiple);
    _result->BonusPayout(static_cast<std::int32_t>(std::int64_t{_betUnit} * multiple));
    DestroyWheel();
    StartCoroutine(BuildWheel(false));
}

const Engine::FieldTable& S10WheelGame::Fields() {
    using G = S10WheelGame;
    using Engine::Member;
    // Built once, on the first call, with the table of MiniGame as its base.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_bottom", &G::_bottom),
            ObjectField("_gameMain", &G::_gameMain),
            Member("wheelPrefab", &G::wheelPrefab, Engine::FieldType::Template),
            Member("firePinPrefab", &G::firePinPrefab, Engine::FieldType::Template),
            ObjectField("_wheelCamera", &G::_wheelCamera),
            ObjectField("_btnSpin", &G::_btnSpin),
            Member("animCurve", &G::animCurve),
            ObjectField("_wheelView", &G::_wheelView),
            ObjectField("_pinView", &G::_pinView),
            ObjectField("_wheelResult", &G::_wheelResult),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
