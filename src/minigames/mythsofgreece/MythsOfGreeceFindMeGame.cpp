/*
 * Runs one round as a chain of coroutines and animation events. OnMiniGameResult validates the
 * result and starts one Flight per copied tile; the last Flight deals the panel and opens picking,
 * buttonClick consumes values, showMe starts the closing, endAnim opens the dialog, and backGame
 * leads to slotEnd, which exits. The flags playing_, closing_, exited_ and view.picking decide
 * which step may act, so late or repeated events fall through. Where a clip or animator parameter
 * is missing, a timed coroutine calls the same handler the event would have called.
 */
#include "minigames/mythsofgreece/MythsOfGreeceFindMeGame.h"

#include <algorithm>
#include <string>

#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr const char* kSlotOut = "slotOutAnim";
constexpr const char* kSlotIn = "slotInAnim";
constexpr const char* kPreState = "PreFindMe";
constexpr const char* kSelectFinish = "SelectFinish";
// How long the panel's closing and the machine view's return take when their clips are missing.
constexpr double kCloseFallbackSeconds = 1.5;
constexpr double kSlotInFallbackSeconds = 0.8;

// The explicit template arguments make the literal travel as a std::string, so the broadcast has
// the signature <std::string, bool>.
void Sound(const char* name) {
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, name, false);
}

// Gives null when the parent, the child or its label is missing, so callers can skip the text and
// carry on with the round.
UI::UILabel* ChildLabel(Engine::GameObject* parent, const char* child) {
    Engine::GameObject* o = parent ? parent->FindChild(child) : nullptr;
    return o ? o->GetComponent<UI::UILabel>() : nullptr;
}

Anim::Animator* States(Engine::GameObject* o) {
    return o ? o->GetComponent<Anim::Animator>() : nullptr;
}

// The object's alpha tween, added (0 to 1 in 2 s) when it has none.
UI::TweenAlpha* AlphaTween(Engine::GameObject* o) {
    if (!o) return nullptr;
    auto* fade = o->GetComponent<UI::TweenAlpha>();
    if (!fade) {
        fade = o->AddComponent<UI::TweenAlpha>();
        fade->from = 0;
        fade->to = 1;
        fade->duration = 2;
    }
    return fade;
}

// False covers a missing object, a missing Animation component and a clip that would not play;
// backGame uses it to choose the timed fallback.
bool PlayClip(Engine::GameObject* o, const char* clip) {
    auto* clips = o ? o->GetComponent<Anim::Animation>() : nullptr;
    return clips && clips->Play(clip);
}
}  // namespace

void MythsOfGreeceFindMeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::MythsOfGreece_FindMe;
}

// Every insertion after the first lands before an existing element, so the first input value
// always ends up last: {1,2,3} can give {3,2,1} or {2,3,1}, both ending in 1.
std::vector<std::int32_t> MythsOfGreeceFindMeGame::shulffList(const std::vector<std::int32_t>& in) {
    std::vector<std::int32_t> out;
    for (const std::int32_t v : in) {
        const int at = out.empty() ? 0 : Engine::Random::Range(0, static_cast<int>(out.size()));
        out.insert(out.begin() + at, v);
    }
    return out;
}

// Commas go in from the right, so earlier positions stay valid. For 1234567 the positions are 4
// and then 1, giving 1,234,567; for 123 the first position is 0 and the loop adds nothing, which
// avoids a leading comma. The sign is put back last so that it never counts as a digit.
std::string MythsOfGreeceFindMeGame::convNum(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return negative ? "-" + digits : digits;
}

// Numbers are 1-based to match the object names, while the arrays in view are 0-based; IndexOf
// does the conversion.
Engine::GameObject* MythsOfGreeceFindMeGame::Item(std::int32_t number) const {
    return m_entity ? m_entity->FindChild("Item" + std::to_string(number)) : nullptr;
}

// Returns the 0-based slot used by view.money, view.bonus and view.dimmed, or -1 for an object
// that is not one of the panel's items. Callers must check for -1 before indexing.
std::int32_t MythsOfGreeceFindMeGame::IndexOf(const Engine::GameObject* item) const {
    for (std::int32_t k = 1; k <= kItems; ++k)
        if (Item(k) == item) return k - 1;
    return -1;
}

// Once the base class has accepted the result, every path returns true, including those that end
// in CannotPlay; false means only that the base refused it.
bool MythsOfGreeceFindMeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                               std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Server values are checked before they index anything: one value per pick and per closed
    // item, a panel of five items, and a factor of at least 1.
    for (std::int32_t k = 1; k <= kItems; ++k)
        if (!Item(k)) {
            CannotPlay("the panel has no Item" + std::to_string(k));
            return true;
        }
    if (_result->ListData().size() < static_cast<std::size_t>(kItems)) {
        CannotPlay("needs " + std::to_string(kItems) + " values, got " +
                   std::to_string(_result->ListData().size()));
        return true;
    }
    // The factor matters only where a find multiplies; a variant without multiplication accepts
    // any Multiplier because Factor() then returns 1.
    if (variant_.multiplies && _result->Multiplier() < 1) {
        CannotPlay("Multiplier " + std::to_string(_result->Multiplier()));
        return true;
    }
    // The other variants reset in Flight instead, when the panel opens. Exactly one of the two
    // places runs per round.
    if (variant_.resetAtStart) ResetState();
    IMachineReels* reels = MachineReels();
    Engine::GameObject* parent = _gameRoot ? _gameRoot->parent() : gameObject();
    if (reels && _bonusPrefeb) {
        // Tile centres are local to this object, so it is needed below to turn them into world
        // positions for copies that live under a different parent.
        const Engine::GameObject* area = reels->GameRoot() ? reels->GameRoot()->parent() : nullptr;
        for (std::int32_t reel = 0; reel < 5; ++reel) {
            for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
                Engine::GameObject* tile = reels->Tile(reel, p);
                if (!tile || reels->GetTileType(tile) != kBonusType) continue;
                reels->ShowChoice(tile, 0.5f);
                // Every bonus tile is outlined; a machine may fly only the first few.
                if (variant_.maxClones > 0 && _listReelItems.size() >= variant_.maxClones) continue;
                const auto centre = TileCentre(*reels, reel, p);
                if (!centre) continue;
                Engine::GameObject* copy = Engine::Instantiate(_bonusPrefeb, parent);
                if (!copy) continue;
                // The position is set in world space so that the copy starts exactly over its
                // tile; the flight then moves it in the local space of its new parent.
                copy->transform().SetPosition(area ? area->transform().TransformPoint(*centre) : *centre);
                copy->transform().SetLocalScale({0.6f, 0.6f, 1});
                copy->SetActive(true);
                _listReelItems.push_back(copy);
            }
        }
    }
    // The panel is opened by the last Flight, so a round without copies would never get past this
    // point.
    if (_listReelItems.empty()) {
        CannotPlay("no bonus tile in view");
        return true;
    }
    // The flags are set before any coroutine starts, because endAnim, backGame and slotEnd all
    // test them.
    playing_ = true;
    exited_ = false;
    closing_ = false;
    view = FindMeView{};
    StartCoroutine(delayDown());
    Sound("StartFishMiniGame");
    for (std::size_t i = 0; i < _listReelItems.size(); ++i)
        StartCoroutine(Flight(i));
    return true;
}

// Runs beside the flights. They take 1.0 s, so the machine view starts to leave 0.3 s after the
// panel has begun to open. A missing clip only logs a warning; the round goes on.
Engine::Routine MythsOfGreeceFindMeGame::delayDown() {
    co_await Engine::WaitForSeconds(1.3);
    if (!PlayClip(_gameMain, kSlotOut) && _gameMain)
        Engine::Log::Warning("MythsOfGreeceFindMeGame: the machine view has no clip \"slotOutAnim\"");
    Screen().DisEnableBottomBts();
    changeBar(false);
}

// All copies fly for the same second, but only the one with the highest index continues to the
// panel. With three copies, indexes 0 and 1 stop after the wait and index 2 deals the items, so
// the set-up runs once.
Engine::Routine MythsOfGreeceFindMeGame::Flight(std::size_t index) {
    Engine::GameObject* copy = _listReelItems[index];
    Tween::LocalMove(copy, {0, 0, 1}, 1.0f).SetEase(Tween::Ease::Linear);
    Tween::Scale(copy, Engine::Vector3{0.86f, 0.86f, 1}, 1.0f).SetEase(Tween::Ease::Linear);
    co_await Engine::WaitForSeconds(1.0);
    if (index + 1 != _listReelItems.size()) co_return;
    // The game state starts afresh with the panel.
    if (!variant_.resetAtStart) ResetState();
    if (Anim::Animator* states = States(m_entity)) {
        states->SetBool(kSelectFinish, false);
        // backGame switches this animator off at the end of a round, so it has to be enabled again
        // before the panel can play.
        states->SetEnabled(true);
    }
    // Only the pictures are shuffled. The values stay in ListData order and are handed out by pick
    // order, so the picture on an item says nothing about its value.
    const std::vector<std::int32_t> ids = shulffList({1, 2, 3, 4, 5});
    for (std::int32_t k = 1; k <= kItems; ++k) {
        Engine::GameObject* item = Item(k);
        replaceIcon(item, ids[static_cast<std::size_t>(k - 1)]);
        // Pushed in item order, which countLeftData's callers rely on when they pair closed items
        // with remaining values by index.
        m_items.push_back(item);
        Dealt(item);
    }
    if (Anim::Animator* states = States(m_entity)) {
        states->Rebind();
        states->Play(kPreState);
    }
    co_await Engine::WaitForSeconds(0.05);
    DisposeAllListReelItems();
    addListener();
    // The values must be in m_eachDatas before picking opens, since buttonClick indexes the list
    // without a size check of its own. The size check in OnMiniGameResult guarantees at least
    // five.
    for (const std::int32_t v : _result->ListData()) {
        if (variant_.logs) Engine::Log::Info("add Data: " + std::to_string(v));
        m_eachDatas.push_back(v);
    }
    view.picking = true;
    co_await Engine::WaitForSeconds(4.0);
    // A quick player can finish and leave during these four seconds; without the playing_ test the
    // background would come up over the machine after the round.
    if (_miniGameBG && playing_) {
        _miniGameBG->SetActive(true);
        if (UI::TweenAlpha* fade = AlphaTween(_miniGameBG)) fade->PlayForward();
    }
    co_await Engine::WaitForSeconds(1.0);
    if (playing_) ItemsReady();
}

// Clears what the previous round left in the lists, the counter and the scene. ResetGame comes
// last, so a derived game's hook sees the base state already fresh.
void MythsOfGreeceFindMeGame::ResetState() {
    if (m_entity) m_entity->SetActive(true);
    m_eachDatas.clear();
    m_items.clear();
    _listClickedButtons.clear();
    m_leftNum = TOTAL_SEL_NUM;
    view.leftNum = std::to_string(m_leftNum);
    if (UI::UILabel* left = ChildLabel(m_entity, "Under/leftNum")) left->SetText(view.leftNum);
    m_hasFoundMe = false;
    if (m_Me) m_Me->SetActive(false);
    if (m_resultDlg) m_resultDlg->SetActive(false);
    ResetGame();
}

// Undoes what moneyScale did to the item in an earlier round: the picture is enabled again, the
// amount emptied and the bonus mark hidden. The picture name is the variant's prefix plus the id,
// for example Item3.
void MythsOfGreeceFindMeGame::replaceIcon(Engine::GameObject* item, std::int32_t id) {
    if (auto* picture = item->GetComponent<UI::UISprite>()) {
        picture->SetEnabled(true);
        picture->spriteName = variant_.itemPicture + std::to_string(id);
    }
    if (UI::UILabel* money = ChildLabel(item, "money")) money->SetText("");
    if (Engine::GameObject* bonus = item->FindChild("Bonus")) bonus->SetActive(false);
}

// Runs once per round. The handlers are assigned, not appended, so replaying does not make one tap
// count twice. Item(k) is known to exist because OnMiniGameResult checked all five.
void MythsOfGreeceFindMeGame::addListener() {
    for (std::int32_t k = 1; k <= kItems; ++k)
        UI::UIEventListener::Get(Item(k))->onClick = [this](Engine::GameObject* o) { buttonClick(o); };
    if (Engine::GameObject* back = m_resultDlg ? m_resultDlg->FindChild("returnGameBtn") : nullptr)
        UI::UIEventListener::Get(back)->onClick = [this](Engine::GameObject*) { backGame(); };
    // The panel's animation reaches the game through this relay: the middle event makes the splash
    // and the end event opens the dialog.
    if (m_entity) {
        AnimEventListener* relay = AnimEventListener::Get(m_entity);
        relay->onMiddleAnim = [this](Engine::GameObject*) { fallWater(); };
        relay->onEndAnim = [this](Engine::GameObject*) { endAnim(); };
    }
    if (_gameMain) AnimEventListener::Get(_gameMain)->onSlotAnim = [this](Engine::GameObject*) { slotEnd(); };
}

// The order of picks, not the item tapped, decides the value. Removing the item from m_items both
// blocks a second tap on it and keeps that list in step with countLeftData.
void MythsOfGreeceFindMeGame::buttonClick(Engine::GameObject* item) {
    if (!view.picking || m_hasFoundMe || m_leftNum <= 0) return;
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end()) return;  // an opened item takes nothing
    if (variant_.logs) Engine::Log::Info(item->name());
    --m_leftNum;
    view.leftNum = std::to_string(m_leftNum);
    if (UI::UILabel* left = ChildLabel(m_entity, "Under/leftNum")) left->SetText(view.leftNum);
    m_items.erase(it);
    // Kept in pick order, so position i here belongs to value i of ListData when
    // showPreOpenButtons runs.
    if (variant_.multiplies) _listClickedButtons.push_back(item);
    Picked(item);
    Utilities::PlayEffect(item, m_clickEff, true, 1, Engine::Vector3{0, 0, 0}, true);
    // The counter is already lowered, so the first pick gives 3 - 2 - 1 = 0 and the third gives 3
    // - 0 - 1 = 2.
    const std::int32_t value = m_eachDatas[static_cast<std::size_t>(TOTAL_SEL_NUM - m_leftNum - 1)];
    if (variant_.logs) Engine::Log::Info("Pick money is : " + std::to_string(value));
    // The comparison is with the largest of all the values, not just those opened so far. If the
    // largest occurs twice, whichever copy is picked first is the find.
    if (value == Utilities::GetMaxData(m_eachDatas)) {
        Sound("FoundFish");
        m_hasFoundMe = true;
        view.picking = false;
        if (variant_.logs) Engine::Log::Info("Found Me!");
        // The find leaves the list because showMe displays its multiplied amount directly; only
        // the earlier misses count up from their plain values.
        if (variant_.multiplies) _listClickedButtons.pop_back();
        StartCoroutine(showMe(item, std::int64_t{value} * Factor(), 0));
        return;
    }
    Sound("NotFoundFish");
    showOneMoney(item, value);
    // Reached only after a miss, since a find has already returned. Picking closes before the
    // figure's place is revealed.
    if (m_leftNum == 0) {
        view.picking = false;
        showMeNotFound();
    }
}

// Skips as many values as there were picks. With {20,90,30,10,40} and two picks made it returns
// {30,10,40}, one for each of the three closed items. The result is empty when no values remain or
// none are loaded yet.
std::vector<std::int32_t> MythsOfGreeceFindMeGame::countLeftData() const {
    const auto opened = static_cast<std::size_t>(TOTAL_SEL_NUM - m_leftNum);
    if (opened >= m_eachDatas.size()) return {};
    return {m_eachDatas.begin() + static_cast<std::ptrdiff_t>(opened), m_eachDatas.end()};
}

// After three misses the largest value must be among those left, so the closed item paired with it
// is where the figure appears. The one-second delay lets the last pick's amount finish its pop-up
// first.
void MythsOfGreeceFindMeGame::showMeNotFound() {
    const std::vector<std::int32_t> left = countLeftData();
    const std::int32_t top = Utilities::GetMaxData(m_eachDatas);
    for (std::size_t i = 0; i < m_items.size() && i < left.size(); ++i)
        if (left[i] == top) {
            StartCoroutine(showMe(m_items[i], left[i], 1.0));
            return;
        }
    // The largest value was picked without being the find (it cannot be, but a panel must end).
    StartCoroutine(CloseWithoutClip());
}

// Shared ending for both outcomes: a find comes with its amount already multiplied and no delay, a
// miss with the plain value and a delay. The figure takes its place before the wait; the amounts
// appear half a second after the closing starts.
Engine::Routine MythsOfGreeceFindMeGame::showMe(Engine::GameObject* item, std::int64_t value, double delay) {
    if (m_Me) {
        m_Me->transform().SetPosition(item->transform().position());
        m_Me->SetActive(true);
    }
    view.meOn = IndexOf(item);
    co_await Engine::WaitForSeconds(delay);
    if (auto* picture = item->GetComponent<UI::UISprite>()) picture->SetEnabled(false);
    // Set before the animator is told to close, because endAnim ignores an end event that arrives
    // while this is false.
    closing_ = true;
    Anim::Animator* states = States(m_entity);
    const bool closes = states && states->SetBool(kSelectFinish, true);
    co_await Engine::WaitForSeconds(0.5);
    if (m_hasFoundMe) {
        moneyScale(item, value, false, false);
    } else {
        showOneMoney(item, value);
    }
    showLeftMoney();
    if (m_hasFoundMe && variant_.multiplies) showPreOpenButtons();
    // Without the closing clip its end event never comes.
    if (!closes) StartCoroutine(CloseWithoutClip());
}

Engine::Routine MythsOfGreeceFindMeGame::CloseWithoutClip() {
    co_await Engine::WaitForSeconds(kCloseFallbackSeconds);
    endAnim();
}

void MythsOfGreeceFindMeGame::showOneMoney(Engine::GameObject* item, std::int64_t value) {
    moneyScale(item, value, false, false);
}

// Pairs the closed items with the unopened values by index. After a find the amounts are
// multiplied and get the bonus mark; after a miss they are plain and dimmed.
void MythsOfGreeceFindMeGame::showLeftMoney() {
    const std::vector<std::int32_t> left = countLeftData();
    for (std::size_t i = 0; i < m_items.size() && i < left.size(); ++i) {
        if (m_hasFoundMe)
            moneyScale(m_items[i], std::int64_t{left[i]} * Factor(), true, false);
        else
            moneyScale(m_items[i], left[i], false, true);
    }
}

// Replaces the item's picture with its amount. The label grows from nothing to 1.04 in 0.4 s and
// settles at 1 in another 0.1 s. view is updated before the label is looked up, so it holds the
// amount even when the item has no label.
void MythsOfGreeceFindMeGame::moneyScale(Engine::GameObject* item, std::int64_t value, bool bonus, bool dim) {
    if (auto* picture = item->GetComponent<UI::UISprite>()) picture->SetEnabled(false);
    const std::int32_t index = IndexOf(item);
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    view.money[i] = "$" + std::to_string(value);
    view.dimmed[i] = dim;
    Engine::GameObject* moneyObject = item->FindChild("money");
    UI::UILabel* money = moneyObject ? moneyObject->GetComponent<UI::UILabel>() : nullptr;
    if (!money) return;
    money->color = dim ? alphaColor : unAlphaColor;
    money->SetText(view.money[i]);
    moneyObject->transform().SetLocalScale({0, 0, 1});
    // The item or its label may be destroyed while the tween runs, so the callback holds checked
    // references and tests them before use.
    Engine::ObjectRef alive(moneyObject);
    Engine::ObjectRef owner(item);
    Tween::Scale(moneyObject, Engine::Vector3{1.04f, 1.04f, 1}, 0.4f)
        .SetEase(Tween::Ease::OutQuad)
        .OnComplete([this, alive, owner, bonus, i] {
            if (!alive) return;
            Tween::Scale(alive.get(), Engine::Vector3{1, 1, 1}, 0.1f).SetEase(Tween::Ease::OutQuad);
            if (!bonus || !owner) return;
            // The bonus mark waits for the growth to finish, so it appears 0.4 s after the amount
            // starts to show.
            view.bonus[i] = true;
            if (Engine::GameObject* b = owner->FindChild("Bonus")) b->SetActive(true);
        });
}

// Counts the earlier misses up from their plain to their multiplied amounts over one second. A
// miss of 1500 with a Multiplier of 3 runs to $4,500. view.money takes the final text at once
// while the label is still counting.
void MythsOfGreeceFindMeGame::showPreOpenButtons() {
    const std::vector<std::int32_t>& data = _result->ListData();
    for (std::size_t i = 0; i < _listClickedButtons.size() && i < data.size(); ++i) {
        UI::UILabel* money = ChildLabel(_listClickedButtons[i], "money");
        if (!money) continue;
        const std::int64_t to = std::int64_t{data[i]} * _result->Multiplier();
        const std::int32_t index = IndexOf(_listClickedButtons[i]);
        if (index >= 0) view.money[static_cast<std::size_t>(index)] = "$" + convNum(to);
        TweenExt::TweenLabelLongNumber(money, data[i], to, 1.0f, Tween::Ease::Linear, "$#,##0");
    }
}

void MythsOfGreeceFindMeGame::fallWater() {
    if (!m_fallWaterEff || !m_effCamera) return;
    if (Engine::GameObject* splash = Engine::Instantiate(m_fallWaterEff, m_effCamera)) {
        splash->transform().SetLocalPosition({0, -154, -1});
        splash->SetActive(true);
    }
}

// Can be reached from both the animation event and CloseWithoutClip. The guards let through only a
// round in play whose closing has begun, and dialogShown makes a second call harmless. The win
// shown is the result's TotalPayout, not a sum of the amounts on the panel.
void MythsOfGreeceFindMeGame::endAnim() {
    if (!playing_ || !closing_ || view.dialogShown) return;
    if (variant_.logs) Engine::Log::Info("Animation Finish");
    view.winMoney = "$" + convNum(_result->TotalPayout());
    view.resultDescribe = m_hasFoundMe ? find_DESC : unfind_DESC;
    view.dialogShown = true;
    if (!m_resultDlg) return;
    if (UI::UILabel* win = ChildLabel(m_resultDlg, "winMoney")) win->SetText(view.winMoney);
    if (UI::UILabel* verdict = ChildLabel(m_resultDlg, "resultDescribe"))
        verdict->SetText(view.resultDescribe);
    m_resultDlg->SetActive(true);
    if (auto* grow = m_resultDlg->GetComponent<UI::TweenScale>()) {
        // The tween may stand at its end from an earlier round, so it is rewound before it plays.
        grow->ResetToBeginning();
        grow->PlayForward();
    }
}

// Takes one press per dialog, as both conditions in the guard are cleared at once. playing_ has to
// be false before the slide ends, because slotEnd refuses to exit while it is true.
void MythsOfGreeceFindMeGame::backGame() {
    if (!view.dialogShown || !playing_) return;
    playing_ = false;
    view.dialogShown = false;
    const bool slides = PlayClip(_gameMain, kSlotIn);
    if (!variant_.barBackLater) {
        Screen().EnableBottomBts();
        changeBar(true);
    }
    if (m_resultDlg) m_resultDlg->SetActive(false);
    if (Anim::Animator* states = States(m_entity)) states->SetEnabled(false);
    if (m_entity) m_entity->SetActive(false);
    if (m_Me) m_Me->SetActive(false);
    StartCoroutine(revBlack(m_hasFoundMe));
    if (m_hasFoundMe) StartCoroutine(Achieve());
    // The machine view's show-out event ends the game; without its clip, the time it would take.
    if (!slides) StartCoroutine(ExitWithoutClip());
}

// The background stays active during the wait so that the reverse fade can be seen, and is
// switched off afterwards. No tween is added here; a background without one simply disappears
// after the wait.
Engine::Routine MythsOfGreeceFindMeGame::revBlack(bool) {
    if (UI::TweenAlpha* fade = _miniGameBG ? _miniGameBG->GetComponent<UI::TweenAlpha>() : nullptr)
        fade->PlayReverse();
    co_await Engine::WaitForSeconds(variant_.backgroundOffSeconds);
    if (variant_.barBackLater) {
        Screen().EnableBottomBts();
        changeBar(true);
    }
    if (_miniGameBG) _miniGameBG->SetActive(false);
}

Engine::Routine MythsOfGreeceFindMeGame::Achieve() {
    co_await Engine::WaitForSeconds(variant_.achievementSeconds);
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", variant_.achievement, 1);
}

Engine::Routine MythsOfGreeceFindMeGame::ExitWithoutClip() {
    co_await Engine::WaitForSeconds(kSlotInFallbackSeconds);
    slotEnd();
}

// Exits at most once per round: exited_ blocks a repeated event, and playing_ blocks one that
// arrives before the return button was pressed.
void MythsOfGreeceFindMeGame::slotEnd() {
    if (exited_ || playing_ || !_result) return;
    exited_ = true;
    _listClickedButtons.clear();
    ExitMiniGame();
}

void MythsOfGreeceFindMeGame::changeBar(bool show) {
    if (!_bottom) return;
    // Must be read before AlphaTween, which adds the missing tween and would make this false every
    // time.
    const bool added = !_bottom->GetComponent<UI::TweenAlpha>();
    UI::TweenAlpha* fade = AlphaTween(_bottom);
    if (show) {
        fade->PlayForward();
        return;
    }
    fade->PlayReverse();
    // A tween just added stands at its start: the bar fades out from shown.
    if (added) fade->ResetToBeginning();
}

}  // namespace Zeph::MiniGame
