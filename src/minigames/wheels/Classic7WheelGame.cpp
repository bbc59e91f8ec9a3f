/*
 * Runs the wheel bonus from the server's record to the return to the slot view, as a chain of
 * coroutines, animation callbacks and messages. OnMiniGameResult checks the record and lets copies
 * of the bonus tiles fly; then the slot view moves out while BuildWheel makes the wheel and hands
 * it the record by message. GAME_MSG_DISPLAY_WHEEL_RESULT brings up the amounts, and ExitWheelGame
 * brings the slot view back until slotEnd closes the game. Callbacks can come late or twice, so
 * the steps test shared flags such as playing_, built_ and showing_ before they act.
 */
#include "minigames/wheels/Classic7WheelGame.h"

#include <cstdint>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/GameFields.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "minigames/wheels/Classic7DragWheel.h"
#include "minigames/wheels/Classic7WheelTable.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "presentation/tweens/AnimEventListener.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kBonusType = 10;  // the bonus symbol's tile picture
// Limits the copies that fly, not the tiles that light up.
constexpr std::size_t kMostCopies = 3;
constexpr std::int32_t kAchievementWheel = 15;
// Bet x wheel value from which the wheel counts for the achievement (Multiplier is ten times the bet).
constexpr std::int64_t kAchievementTenths = 2000;
constexpr const char* kContinueWheelGame = "CONTINUE_WHEEL_GAME";
constexpr float kFlightSeconds = 1.0f;
const Engine::Vector3 kCopyScale{0.6f, 0.6f, 1};
const Engine::Vector3 kFlownScale{1.2f, 1.2f, 1};
// The slot view's clips; without them the game goes on after as long.
constexpr double kSlotOutSeconds = 1.0;
constexpr double kSlotInSeconds = 0.8;

// Plays an animator state, or else a clip of that name; false when the object has neither.
bool PlayState(Engine::GameObject* o, const char* state) {
    if (!o) return false;
    // An animator that cannot play the state does not end the search: the clip component is still
    // tried.
    if (auto* states = o->GetComponent<Anim::Animator>(); states && states->Play(state)) return true;
    auto* clips = o->GetComponent<Anim::Animation>();
    return clips && clips->Play(state);
}

void Show(Engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void ShowChild(Engine::GameObject* parent, const char* child, bool shown) {
    Show(parent ? parent->FindChild(child) : nullptr, shown);
}

// Taking 64-bit arguments widens the record's 32-bit factors before they are multiplied, so the
// product cannot overflow.
std::int64_t Product(std::int64_t a, std::int64_t b) {
    return a * b;
}
}  // namespace

void Classic7WheelGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Classic7_Wheel;
    // The order of these registrations is the order of the names in OnDestroy, which pairs them
    // with the ids by position.
    listeners_.push_back(Events::Messenger::AddListener<std::function<void()>>(
        kContinueWheelGame, [this](std::function<void()>) { OnContinueWheelGame(); }));
    listeners_.push_back(Events::Messenger::AddListener<>(GameMessageType::GAME_MSG_DISPLAY_WHEEL_RESULT,
                                                          [this] { DisplayResult(); }));
}

void Classic7WheelGame::OnDestroy() {
    const char* events[] = {kContinueWheelGame, GameMessageType::GAME_MSG_DISPLAY_WHEEL_RESULT};
    for (std::size_t i = 0; i < listeners_.size() && i < std::size(events); ++i)
        Events::Messenger::RemoveListener(events[i], listeners_[i]);
    listeners_.clear();
    MiniGame::OnDestroy();
}

bool Classic7WheelGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    // The base takes over the record and the continuation first; the checks below read the record
    // back from _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // What the wheel cannot show would leave the spin waiting for a result that never comes.
    const std::int32_t value = _result->BonusPayout();
    const std::int32_t tenths = _result->Multiplier();
    if (Classic7Wheel::SectorsOf(value).empty()) {
        // A refused record still returns true, because CannotPlay has already dealt with the end
        // of the game.
        CannotPlay("Classic7WheelGame: no sector carries the value " + std::to_string(value));
        return true;
    }
    if (!Classic7Wheel::BetIndex(tenths)) {
        CannotPlay("Classic7WheelGame: no bet button carries the multiple " + std::to_string(tenths));
        return true;
    }
    if (wheelPrefab.empty()) {
        CannotPlay("Classic7WheelGame: no wheel template");
        return true;
    }
    // Integer division drops the remainder: value 400 with tenths 15 gives 26. The bet check above
    // is what rules out a zero divisor.
    _betUnit = value / tenths;  // tenths is one of the six bets, never 0
    playing_ = true;
    // The flags of the previous bonus are cleared together; a leftover entered_, for example,
    // would make SlotGameMainOutAnimEnd return before the new wheel enters.
    built_ = outEnded_ = entered_ = showing_ = leaving_ = false;

    // Empties the list of copies, so that the limit below counts from zero for this bonus.
    DeleteBonusBtn();
    if (IMachineReels* reels = MachineReels(); reels && reels->ReelItemPrefab() && reels->GameRoot()) {
        Engine::GameObject* parent = mainCamera ? mainCamera : _gameMain;
        const Engine::GameObject* area = reels->GameRoot()->parent();
        for (std::int32_t reel = 0; reel < 5 && parent; ++reel) {
            for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
                Engine::GameObject* tile = reels->Tile(reel, p);
                if (!tile || reels->GetTileType(tile) != kBonusType) continue;
                // Lighting comes before the limit is tested, so with four bonus tiles in view four
                // light up and three copies fly.
                reels->ShowChoice(tile, 0.5f);
                if (_listReelItems.size() >= kMostCopies) break;
                const auto centre = TileCentre(*reels, reel, p);
                if (!centre) continue;
                Engine::GameObject* copy = Engine::Instantiate(reels->ReelItemPrefab(), parent);
                if (!copy) continue;
                // The tile's centre is given in the space of the reels' parent and has to be
                // turned into a world position, because the copy hangs under the camera object or
                // the slot view instead.
                copy->transform().SetPosition(area ? area->transform().TransformPoint(*centre) : *centre);
                copy->transform().SetLocalScale(kCopyScale);
                reels->SetTileType(copy, kBonusType);
                reels->SetVisible(copy);
                copy->SetActive(true);
                _listReelItems.push_back(copy);
            }
        }
    }
    if (_gameMain) {
        auto* events = AnimEventListener::Get(_gameMain);
        // Both callbacks lead to the same methods that SlotFallback calls, so the game goes on the
        // same way whether a clip or the timer ends the move.
        events->onEndAnim = [this](Engine::GameObject*) { SlotGameMainOutAnimEnd(); };
        events->onSlotAnim = [this](Engine::GameObject*) { slotEnd(); };
    }
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND,
                                                    "StartWheelMiniGame", false);
    StartCoroutine(InitBonusWheel());
    return true;
}

Engine::Routine Classic7WheelGame::InitBonusWheel() {
    for (Engine::GameObject* copy : _listReelItems) {
        // The target is local to the copy's parent, so the copies meet at the parent's middle
        // wherever their tiles stood.
        Tween::LocalMove(copy, {0, 0, 1}, kFlightSeconds).SetEase(Tween::Ease::Linear);
        Tween::Scale(copy, kFlownScale, kFlightSeconds).SetEase(Tween::Ease::Linear);
    }
    // Without a bonus tile in view nothing flies: the wheel comes after the same time.
    co_await Engine::WaitForSeconds(kFlightSeconds);
    // The game can have ended during the flight; without this test the wheel would still be built
    // over the slot view.
    if (playing_) BonusTweenAnimFinishCallback();
}

// Also clears the list, so a second call finds nothing to destroy. It runs when a bonus starts and
// again when the flight is over.
void Classic7WheelGame::DeleteBonusBtn() {
    for (Engine::GameObject* copy : _listReelItems)
        if (copy) Engine::Destroy(copy);
    _listReelItems.clear();
}

void Classic7WheelGame::ShowBar(bool shown) {
    ShowChild(_bottom, "MyInfo", shown);
    ShowChild(_bottom, "uibg", shown);
    // The free play result is only ever hidden here; showing the bar again does not bring it back.
    if (!shown) ShowChild(_bottom, "freePlayMiniResult", false);
}

// Starts two things that finish in either order: the slot view moving out and the wheel being
// built. SlotGameMainOutAnimEnd and BuildWheel meet through outEnded_ and built_, and the later of
// the two starts the entrance.
void Classic7WheelGame::BonusTweenAnimFinishCallback() {
    DeleteBonusBtn();
    const bool moves = PlayState(_gameMain, "slotOutAnim");
    Screen().DisEnableBottomBts();
    ShowBar(false);
    Show(_btnSpin, false);
    Show(_gameRoot, true);
    Show(_wheelCamera, true);
    Show(_light, true);
    DestroyWheel();
    StartCoroutine(BuildWheel(true, {}, {1, 1, 1}, false));
    if (!moves) {
        Engine::Log::Warning("Classic7WheelGame: the slot view has no clip \"slotOutAnim\"");
        // With no clip there is no end-of-clip callback to wait for, so a timer of the same role
        // reports the slot view as gone.
        StartCoroutine(SlotFallback(kSlotOutSeconds, true));
    }
}

// The body and button pointers refer to children of the wheel, so they are cleared with it.
// Clearing built_ keeps OnContinueWheelGame and the entrance off a wheel that no longer stands.
void Classic7WheelGame::DestroyWheel() {
    if (_wheelObj) Engine::Destroy(_wheelObj);
    _wheelObj = _wheelBodyGO = _blackBtnsRoot = nullptr;
    built_ = false;
}

// Gives the player the slot view, the bottom bar and the spin button back when the wheel cannot be
// built. Here playing_ falls before CannotPlay, so waiting coroutines stop at their next test, and
// slotEnd does nothing when the returning slot view reports its end.
void Classic7WheelGame::Abandon(const std::string& why) {
    DestroyWheel();
    Show(_gameRoot, false);
    Screen().EnableBottomBts();
    ShowBar(true);
    Show(_btnSpin, true);
    PlayState(_gameMain, "slotInAnim");
    playing_ = false;
    CannotPlay(why);
}

// Serves both the first wheel (entrance true) and a further turn (entrance false, keepPlace true).
// With keepPlace false, `at` and `scale` are ignored and the template's own placement stands.
Engine::Routine Classic7WheelGame::BuildWheel(bool entrance, Engine::Vector3 at, Engine::Vector3 scale,
                                              bool keepPlace) {
    // Built on the next turn, once the wheel destroyed at once is gone.
    co_await Engine::NextFrame();
    // The game may have been given up during the frame waited for.
    if (!playing_) co_return;
    Engine::GameObject* parent = _gameRoot ? _gameRoot : gameObject();
    _wheelObj = Engine::Resources::Instantiate(wheelPrefab, parent);
    // A template without a Classic7DragWheel is refused here, since it would have no such
    // component to take the record and announce a result.
    if (!_wheelObj || !_wheelObj->GetComponent<Classic7DragWheel>()) {
        Abandon("Classic7WheelGame: the template \"" + wheelPrefab + "\" builds no bet wheel");
        co_return;
    }
    if (keepPlace) {
        _wheelObj->transform().SetLocalPosition(at);
        _wheelObj->transform().SetLocalScale(scale);
    }
    _wheelObj->SetActive(true);
    _wheelBodyGO = _wheelObj->FindChild("wheelMain");
    _blackBtnsRoot = _wheelObj->FindChild("blackButton");
    built_ = true;
    // The record reaches the wheel by this message, so it must follow the instantiation: sent
    // earlier, the new wheel would not be there to hear it.
    Events::Messenger::Broadcast<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_WHEEL_INITIALIZE, _result, _nextAction);
    // If the slot view left before the wheel stood, the earlier call returned at its built_ test;
    // this second call makes up for it.
    if (entrance && outEnded_) SlotGameMainOutAnimEnd();
    if (!entrance) {
        // A further turn's wheel stands where the last one stood, with its buttons in place.
        Show(_wheelBodyGO, true);
        Show(_blackBtnsRoot, true);
        Show(_wheelObj->FindChild("yellowButton"), true);
        PlayState(_blackBtnsRoot, _strBlackBtnEnterAnim);
    }
}

// Can be called by the clip's callback, by SlotFallback and by BuildWheel for the same bonus. The
// first call that finds the wheel built sets entered_, and the later ones return at once.
void Classic7WheelGame::SlotGameMainOutAnimEnd() {
    if (!playing_ || entered_) return;
    outEnded_ = true;
    if (!built_) return;  // the entrance follows the building
    entered_ = true;
    Show(_wheelBodyGO, true);
    Show(_blackBtnsRoot, true);
    Show(_wheelObj ? _wheelObj->FindChild("yellowButton") : nullptr, true);
    PlayState(_wheelBodyGO, _strWheelEnterAnim);
    StartCoroutine(Entrance());
}

// The buttons come in half a second after the wheel starts to enter, and the spin button a second
// after that. The state is tested after each wait, so a result already on view does not get the
// spin button put over it.
Engine::Routine Classic7WheelGame::Entrance() {
    co_await Engine::WaitForSeconds(0.5);
    if (!playing_ || showing_) co_return;
    PlayState(_blackBtnsRoot, _strBlackBtnEnterAnim);
    co_await Engine::WaitForSeconds(1.0);
    if (!playing_ || showing_) co_return;
    Show(_btnSpin, true);
    Events::Messenger::Broadcast<bool>(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, true);
}

Engine::Routine Classic7WheelGame::SlotFallback(double seconds, bool out) {
    co_await Engine::WaitForSeconds(seconds);
    if (out)
        SlotGameMainOutAnimEnd();
    else
        slotEnd();
}

// Accepts the announcement once per bonus, as showing_ stays set until slotEnd. The wheel is
// hidden here but destroyed later, in BackLater.
void Classic7WheelGame::DisplayResult() {
    if (!playing_ || showing_ || !_result) return;
    showing_ = true;
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND,
                                                    "WheelMiniGameBigwin", false);
    Show(_btnSpin, false);
    Show(_wheelCamera, false);
    Show(_light, false);
    Show(_wheelObj, false);
    Show(_gameResult, true);
    if (_totalWinLabel) _totalWinLabel->SetText("");
    // A record with Multiplier 15, BonusPayout 120 and LineNum 1 reads "1.5 x 120 x 1".
    if (_resultLabel)
        _resultLabel->SetText(Classic7Wheel::BetText(_result->Multiplier()) + " x " +
                              std::to_string(_result->BonusPayout()) + " x " +
                              std::to_string(_result->LineNum()));
    // The total is taken as sent and not worked out from the factors shown above it.
    _myCash = _result->TotalPayout();
    if (_bakcGameBtn)
        UI::UIEventListener::Get(_bakcGameBtn)->onClick = [this](Engine::GameObject*) { ExitWheelGame(); };
    PlayState(_gameResult, _resultDlgEnterAnim);
    StartCoroutine(TweenMyCash(_myCash, 0.5f));
}

Engine::Routine Classic7WheelGame::TweenMyCash(std::int64_t cash, float seconds) {
    co_await Engine::WaitForSeconds(0.5);
    // The wait leaves time for the view to be closed, so the flag is read again before the label
    // is touched.
    if (!_totalWinLabel || !showing_) co_return;
    _totalWinLabel->SetText(Text::FormatInteger(cash, "#,##0"));
    // Counted in 64 bits: a total past 2^31 is shown as the server sent it.
    TweenExt::TweenLabelLongNumber(_totalWinLabel, _lastMyCash, cash, seconds, Tween::Ease::OutQuad, "#,##0");
}

void Classic7WheelGame::ExitWheelGame() {
    if (!playing_ || !showing_ || leaving_) return;
    // Set before the slot view starts back, because slotEnd ignores a call made while leaving_ is
    // false. It also swallows a second press of the back button.
    leaving_ = true;
    PlayState(_gameResult, _resultDlgExitAnim);
    if (!PlayState(_gameMain, "slotInAnim")) StartCoroutine(SlotFallback(kSlotInSeconds, false));
    // Both sides are in tenths of the bet: 20 x 100 = 2000 just counts, 15 x 120 = 1800 does not.
    // The answer is worked out now and passed by value, because BackLater runs on for two and a
    // half seconds and the game may close before it ends.
    const bool achievement =
        _result && Product(_result->Multiplier(), _result->BonusPayout()) >= kAchievementTenths;
    StartCoroutine(BackLater(achievement));
}

Engine::Routine Classic7WheelGame::BackLater(bool achievement) {
    co_await Engine::WaitForSeconds(0.5);
    if (_bottom) TweenExt::FadeInByTweenAlpha(_bottom, 0, 1, 2, 0);
    Screen().EnableBottomBts();
    ShowBar(true);
    Show(_btnSpin, true);
    // The object goes after a second, but the pointers are dropped at once so that nothing uses it
    // in between. The cache is cleared after the same second.
    if (_wheelObj) Engine::Destroy(_wheelObj, 1.0f);
    _wheelObj = _wheelBodyGO = _blackBtnsRoot = nullptr;
    built_ = false;
    co_await Engine::WaitForSeconds(1.0);
    Engine::Resources::ClearCache();  // the wheel's template is not needed until the next bonus
    co_await Engine::WaitForSeconds(1.0);
    if (achievement)
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementWheel, 1);
}

// The regular end of a played bonus. The slot view's callback may also fire outside a return,
// hence the leaving_ test; playing_ is cleared before ExitMiniGame, so a repeated call does not
// end the game twice.
void Classic7WheelGame::slotEnd() {
    if (!playing_ || !leaving_) return;
    playing_ = showing_ = false;
    Show(_gameResult, false);
    Show(_gameRoot, false);
    ExitMiniGame();
}

void Classic7WheelGame::OnContinueWheelGame() {
    // A further turn is played only when the server decided it: its wheel value is the next entry
    // of ListData, and its chips are already in the record's TotalPayout, which stays as sent.
    if (!playing_ || !_result || !built_ || showing_) return;
    std::vector<std::int32_t> turns = _result->ListData();
    if (turns.empty()) return;
    const std::int32_t value = turns.front();
    // Checked before the record is changed, so a value that cannot be shown leaves ListData and
    // BonusPayout as they were.
    if (Classic7Wheel::SectorsOf(value).empty()) {
        Engine::Log::Error("Classic7WheelGame: no sector carries the next turn's value " +
                           std::to_string(value));
        return;
    }
    // The record itself moves on to the next turn: ListData {50, 120} becomes {120} and
    // BonusPayout becomes 50, which is also the value DisplayResult will then show.
    turns.erase(turns.begin());
    _result->ListData(std::move(turns));
    _result->BonusPayout(value);
    // Place and size are read before DestroyWheel, which clears the pointer they come from.
    const Engine::Vector3 at = _wheelObj->transform().localPosition();
    const Engine::Vector3 scale = _wheelObj->transform().localScale();
    DestroyWheel();
    entered_ = true;  // the entrance is not played again
    StartCoroutine(BuildWheel(false, at, scale, true));
}

const Engine::FieldTable& Classic7WheelGame::Fields() {
    using G = Classic7WheelGame;
    using Engine::Member;
    // Built on the first call and shared from then on, with the base class's table chained behind
    // it. The strings are the names the fields are stored under, so a spelling such as
    // "_bakcGameBtn" has to stay as the data has it.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_bottom", &G::_bottom),
            ObjectField("_gameMain", &G::_gameMain),
            Member("wheelPrefab", &G::wheelPrefab, Engine::FieldType::Template),
            ObjectField("_gameResult", &G::_gameResult),
            ObjectField("_bakcGameBtn", &G::_bakcGameBtn),
            ObjectField("mainCamera", &G::mainCamera),
            ObjectField("_wheelCamera", &G::_wheelCamera),
            ObjectField("_light", &G::_light),
            ObjectField("_btnSpin", &G::_btnSpin),
            LabelField("_resultLabel", &G::_resultLabel),
            LabelField("_totalWinLabel", &G::_totalWinLabel),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
