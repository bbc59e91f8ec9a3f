/*
 * Fills the lobby header from the data agent and keeps its figures moving. Awake finds the
 * widgets, registers the sound listener and restores the jackpot; Start then reads chips, name and
 * experience. After that Update rolls the jackpot, while screens that changed the chips call
 * TweenMyChip, directly or through the coin flights. _lastMyCash holds the balance last shown and
 * is the starting point of the next count-up. Widgets that were not found stay null and are
 * skipped.
 */
#include "lobby/LobbyManager.h"

#include <algorithm>
#include <cstdint>

#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/RewardHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"

namespace {

constexpr const char* kPlaySoundEvent = GameMessageType::GAME_MSG_PLAY_SOUND;
constexpr float kPurchasedCoinsCountDelay = 0.5f;  // the balance counts up once the coins are under way

// Holds a Ref rather than a bare pointer, so Instance() can give null once the header is gone.
Engine::Ref<LobbyManager>& Current() {
    static Engine::Ref<LobbyManager> current;
    return current;
}

// Gives null when the root, the child or the component is missing; callers test the result before
// use.
template <class T>
T* Widget(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* child = root ? root->FindChild(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

LobbyManager* LobbyManager::Instance() {
    return Current().get();
}

void LobbyManager::Awake() {
    Current() = this;
    _myCashLabel = Widget<UI::UILabel>(gameObject(), "myCash");
    _myExpLabel = Widget<UI::UILabel>(gameObject(), "myExp");
    _experience = Widget<UI::UISprite>(gameObject(), "expBar");
    _myNameLabel = Widget<UI::UILabel>(gameObject(), "myName");
    _jackpotLabel = Widget<UI::UILabel>(gameObject(), "jackpot");
    buyCoins = Widget<PayoutCoinsControllerLobby>(gameObject(), "buyCoins");
    // The listener captures a Ref instead of this, so a sound event that arrives after the
    // header's end is dropped.
    const Engine::Ref<LobbyManager> self(this);
    soundListener_ = Events::Messenger::AddListener<std::string, bool>(
        kPlaySoundEvent, [self](std::string name, bool rand) {
            if (LobbyManager* header = self.get()) header->PlayGameSound(name, rand);
        });
    listening_ = true;
    // Leaving a machine emptied the sound table: the lobby loads the built-in lists again, so it
    // sounds the same after a visit as before one.
    SoundManager::Inst().ResetGameData();
    // A return to the lobby goes on from the figure last shown rather than starting again lower.
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const auto kept = agent ? agent->GetInterSceneParamInt(JACKPOT_KEY) : std::nullopt;
    // A kept figure above zero is continued; otherwise a new one starts between 1,010,000 and
    // about 1,100,000.
    jackpotValue = kept && *kept > 0 ? *kept : 1'000'000 + Engine::Random::Range(10'000, 100'000);
    KeepJackpot();
    if (_jackpotLabel) _jackpotLabel->SetText(Text::Thousands(jackpotValue));
}

void LobbyManager::Start() {
    // Binds the slot data facade (and with it the level table) to the data agent.
    Zeph::Data::GameManager::Instance();
    if (const auto& initStore = RewardHooks::Get().initStore) initStore();
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    _lastMyCash = agent->getUserChip();
    if (_myCashLabel) _myCashLabel->SetText(Text::Thousands(_lastMyCash));
    UpdateMyName();
    auto& data = Zeph::Data::DataManager::Instance();
    const std::int64_t exp = agent->getUserExp();
    const auto row = data.GetLevelData(exp);
    // Without a level row the level label and the bar keep what they show, and the method ends
    // before the entry report.
    if (!row || row->empty()) return;
    const auto level = static_cast<std::int32_t>((*row)[0]);
    if (_myExpLabel) _myExpLabel->SetText(std::to_string(level));
    if (_experience) {
        // The bar shows the way from the previous level's threshold to this level's, with 0 as the
        // base of level 1. With thresholds 1000 and 3000, 1500 experience fills 500 / 2000 = 0.25.
        // A span of zero or less gives an empty bar instead of a division by zero.
        tmpLevelExp = level == 1 ? 0 : data.GetLevelExp(level - 1);
        _newLevelExp = data.GetLevelExp(level);
        const float span = static_cast<float>(_newLevelExp - tmpLevelExp);
        _experience->SetFillAmount(span > 0 ? static_cast<float>(exp - tmpLevelExp) / span : 0.f);
    }
    if (WebServiceClient* web = WebServiceClient::Instance())
        web->SendUserAnalysisToServer("entLobby, chip " + std::to_string(_lastMyCash));
    agent->FlushLocalLogToServerLoop();
}

void LobbyManager::Update() {
    const float now = Engine::Time::time();
    if (now - _startTime > JACKPOT_INTERVAL) {
        _startTime = now;
        jackpotValue += Engine::Random::Range(100, 200);
        KeepJackpot();
        if (_jackpotLabel) _jackpotLabel->SetText(Text::Thousands(jackpotValue));
    }
}

// The stored value is 32 bits wide, so the figure is capped at INT32_MAX first. Taking the larger
// value keeps the stored figure from falling: with 1,200,000 kept, a figure of 1,050,000 leaves it
// as it is.
void LobbyManager::KeepJackpot() const {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    const auto kept = agent->GetInterSceneParamInt(JACKPOT_KEY).value_or(0);
    const auto shown = static_cast<std::int32_t>(std::min<std::int64_t>(jackpotValue, INT32_MAX));
    agent->SetInterSceneParamInt(JACKPOT_KEY, std::max(kept, shown));
}

// The flag keeps a header whose Awake did not run from removing a listener it never registered.
void LobbyManager::OnDestroy() {
    if (listening_) Events::Messenger::RemoveListener(kPlaySoundEvent, soundListener_);
    listening_ = false;
}

void LobbyManager::SendPurchasedCoins() {
    if (buyCoins) buyCoins->SendFreeChips();
    // The header may be gone when the delay ends, so the action looks it up again.
    const Engine::Ref<LobbyManager> self(this);
    StartCoroutine(Utilities::DelayAction(kPurchasedCoinsCountDelay, [self] {
        if (LobbyManager* header = self.get()) header->TweenMyChip();
    }));
}

// Without the coin flight widget the balance counts up at once and the other arguments go unused.
void LobbyManager::FlyChipsTo(std::int64_t lastCoin, Engine::GameObject* from, Engine::GameObject* to,
                              UI::UILabel* label) {
    if (buyCoins) {
        buyCoins->FlyChipsTo(lastCoin, from, to, label);
        return;
    }
    TweenMyChip();
}

// Counts from the balance last shown to the agent's present one. The new balance is stored right
// away, even without a label, so a second call during the tween starts from the first call's
// target.
void LobbyManager::TweenMyChip() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    const std::int64_t chips = agent->getUserChip();
    if (_myCashLabel)
        TweenExt::TweenLabelLongNumber(_myCashLabel, _lastMyCash, chips, CHIP_TWEEN_SECONDS,
                                       Tween::Ease::OutQuad, "#,##0");
    _lastMyCash = chips;
    if (WebServiceClient* web = WebServiceClient::Instance())
        web->SendUserAnalysisToServer("Lobby TweenMyChip, chips " + std::to_string(chips));
    agent->FlushLocalLogToServer(chips, agent->getUserExp(), [](bool, auto, auto) {});
}

void LobbyManager::UpdateMyName() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    if (_myNameLabel && agent) _myNameLabel->SetText(agent->nickName.empty() ? "Guest" : agent->nickName);
}

// Gates PlayGameSound and nothing else in this class.
void LobbyManager::SetAudio(bool on) {
    audioOn_ = on;
}

void LobbyManager::PlayGameSound(const std::string& soundName, bool rand) {
    if (!audioOn_) return;
    SoundManager& sounds = SoundManager::Inst();
    // The two coin sounds are requested before any sound is played, whichever name was asked for.
    sounds.loadCommonSound("AppeareCoin");
    sounds.loadCommonSound("EndFlyCoin");
    if (rand)
        sounds.playRamdomSound(soundName);
    else
        sounds.playSound(soundName);
}
