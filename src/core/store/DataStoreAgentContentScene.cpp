// The data agent's scene loading, its per-frame work, and what it does when the app pauses and
// resumes.
#include <cmath>

#include "core/facades/LocalPushNotification.h"
#include "core/runtime/ClientLinks.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace {

// Moves the player from the lobby into a game scene and does the agent's per-frame and pause work.
// LoadScene first proves that the scene can be loaded, then starts an asynchronous load that may
// not activate yet; Update moves the loading bar each frame and finally permits activation.
// isLoading, operation and _LoadingSceneTime carry the state between these steps. Pausing saves
// the player's values and schedules a reminder, and resuming after a long enough pause goes back
// to the start scene.
constexpr const char* kStartScene = "Loading";
// Seconds that LoadGameSceneRoutine waits before it switches scenes.
constexpr float kGameSceneWait = 1.2f;
// Progress from which a load counts as ready; the bar is then set straight to 100%.
constexpr float kActivateProgress = 0.9f;
// 30 minutes, used when the current scene has no free-chips tile to ask.
constexpr std::int64_t kReminderWithoutTileMs = 1800000;
// One hour, used when the tile's collect time has already come.
constexpr std::int64_t kReminderOverdueMs = 3600000;
constexpr const char* kCannotEnter = "This machine is not ready yet, please download it again.";

// "{0:0%}": the fill as a whole percentage.
std::string Percent(float fill) {
    // Rounds to the nearest whole number: 0.456 becomes 45.6 and then "46%".
    return std::to_string(static_cast<int>(std::lround(fill * 100.0f))) + "%";
}

// The lobby's free-chips tile in the current scene, if any.
const ICollectTimer* FindCollectTile() {
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root || !root->gameObject()) return nullptr;
    Engine::GameObject* tile = root->gameObject()->FindChild("topUI/btnCollection");
    if (!tile) return nullptr;
    const auto timers = tile->GetComponents<ICollectTimer>();
    return timers.empty() ? nullptr : timers.front();
}

}  // namespace

void DataStoreAgent::LoadScene(std::string gameId, std::int32_t /*scale: no effect*/) {
    // A request made while a load is running is dropped, so the running operation is not replaced.
    if (isLoading) return;
    if (ILobbyView* lobby = ClientLinks::LobbyView()) {
        const ILobbyView::LoadingBar bar = lobby->GetLoadingBar();
        // The bar's parts are kept as handles because later frames use them, and
        // UpdateSceneProgress skips a part that is gone.
        _uiSprite = Engine::Ref<Engine::Component>(bar.sprite);
        _uiLabel = Engine::Ref<Engine::Component>(bar.label);
    }
    const auto sceneName = GetLevelName(gameId);
    if (!sceneName) return;

    // The lobby is left only for a scene that can be loaded: the init-game request and the
    // clearing of the event bus would otherwise strand the player in a lobby without listeners.
    bool loadable = false;
    if (IsBuiltinGame(gameId)) {
        loadable = Engine::SceneManager::HasScene(*sceneName);
    } else {
        // loadable is read right after this call, so the check relies on the bundle being handed
        // over before the call returns. Both the bundle and the scene manager must know the scene.
        GetGameAssetBundle(gameId, [&](std::shared_ptr<Engine::AssetBundle> bundle) {
            loadable = bundle && bundle->HasScene(*sceneName) && Engine::SceneManager::HasScene(*sceneName);
        });
    }
    if (!loadable) {
        Engine::Log::Warning("cannot enter " + gameId + ": scene " + *sceneName + " not loadable");
        isLoading = false;
        if (ILobbyView* lobby = ClientLinks::LobbyView()) lobby->ShowPrompt(kCannotEnter);
        return;
    }

    LocalStorageHelper::UpdateMiscIntConf(gameId, 1);
    if (IGameSession* session = ClientLinks::Session()) session->SendInitGameReq("slot", gameId);
    Events::Messenger::Cleanup();
    if (ISoundReset* sound = ClientLinks::Sound()) sound->ResetSound();
    StartSceneLoad(*sceneName);
}

void DataStoreAgent::StartSceneLoad(const std::string& sceneName) {
    operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        Engine::Log::Error("load scene " + sceneName + " failed");
        isLoading = false;
        return;
    }
    // Keeps the new scene from taking over as soon as it is loaded; UpdateSceneProgress lifts this
    // once the bar has been shown long enough.
    operation->SetAllowSceneActivation(false);
    isLoading = true;
    _LoadingSceneTime = Engine::Time::time();
}

void DataStoreAgent::LoadGameScene(std::string sceneName, bool /*inGame: no effect*/) {
    StartCoroutine(LoadGameSceneRoutine(std::move(sceneName)));
}

Engine::Routine DataStoreAgent::LoadGameSceneRoutine(std::string sceneName) {
    const float start = Engine::Time::time();
    // Waits frame by frame, so the game keeps running; the switch comes on the first frame at
    // least 1.2 seconds after the start.
    while (Engine::Time::time() - start < kGameSceneWait)
        co_await Engine::NextFrame();
    Engine::SceneManager::LoadScene(sceneName);
    isLoading = false;
}

void DataStoreAgent::reloadGame() {
    // Cleared before the load, so that code run by the start scene already reads false.
    IsFirstLoadInLaunch = false;
    Engine::SceneManager::LoadScene(kStartScene);
}

void DataStoreAgent::GlobalDelayAction(float delay, std::function<void()> action) {
    StartCoroutine(Utilities::DelayAction(delay, std::move(action)));
}

// --- the frame callback -------------------------------------------------------------------------

void DataStoreAgent::UpdateSceneProgress() {
    if (!isLoading || !operation) return;
    // Releasing the flag lets LoadScene be called again after a failure.
    if (operation->failed()) {
        isLoading = false;
        return;
    }
    auto* sprite = dynamic_cast<UI::UISprite*>(_uiSprite.get());
    auto* label = dynamic_cast<UI::UILabel*>(_uiLabel.get());
    // Both conditions must hold: a load that is ready early still waits until more than
    // LoadingScene_INTERVAL has passed since it began.
    if (operation->progress() >= kActivateProgress &&
        Engine::Time::time() - _LoadingSceneTime > LoadingScene_INTERVAL) {
        if (sprite) sprite->SetFillAmount(1.0f);
        if (label) label->SetText(Percent(1.0f));
        operation->SetAllowSceneActivation(true);
        isLoading = false;
        return;
    }
    if (sprite) sprite->SetFillAmount(operation->progress());
    if (label) label->SetText(Percent(operation->progress()));
}

void DataStoreAgent::Update() {
    UpdateSceneProgress();
    // The product wraps at 32 bits, and because the factor is odd, different frame counts give
    // different values. Frame 1 passes 2654435761 and frame 2 passes 1013904226, so neighbouring
    // frames are far apart.
    _jackpotModelInst.Update(static_cast<std::uint32_t>(Engine::Time::frameCount()) * 2654435761u);
    if (IGameSession* session = ClientLinks::Session()) session->Update();
    CheckFlushLogTimeout();
    // One download runs at a time: the next waiting one starts only when none is in progress.
    if (!downloads_.Waiting().empty() && !WebServiceClient::isDownloading) {
        downloads_.StartNext();
        StartDownload();
        // Works on a copy, so a listener that changes the download's own list does not disturb the
        // loop.
        const auto listeners = downloads_.Current()->listOnProgress;
        for (const ProgressCallback& listener : listeners)
            if (listener) listener(0.0f);
    }
}

void DataStoreAgent::LateUpdate() {
    // Runs after the frame's updates and is not forced, so FlushValues may skip it when the last
    // sync is too recent or nothing is pending.
    FlushValues(false);
}

void DataStoreAgent::OnApplicationQuit() {
    FlushValues(true);
}

void DataStoreAgent::OnDestroy() {
    FlushValues(true);
    if (IGameSession* session = ClientLinks::Session()) session->Close();
}

// --- pause and resume -----------------------------------------------------------------------------

void DataStoreAgent::OnApplicationPause(bool paused) {
    const DateTime now = DateTime::UtcNow();
    if (paused) {
        // The process may not come back from a pause.
        FlushValues(true);
        pausedAt = now;
        // Milliseconds until the reminder. A tile that is due in 90 seconds gives 90000; one that
        // was due 10 seconds ago gives -10000, which is replaced by 3600000.
        std::int64_t delayMs = kReminderWithoutTileMs;
        if (const ICollectTimer* tile = FindCollectTile())
            delayMs = (tile->EndTime().ToUnixSeconds() - now.ToUnixSeconds()) * 1000;
        if (delayMs <= 0) delayMs = kReminderOverdueMs;  // due now or passed
        Engine::Log::Info("COLLECT_COINS_ID delaySecond " + std::to_string(delayMs));
        if (INotificationSender* notifications = ClientLinks::Notifications())
            notifications->SendNotification(LocalPushNotification::COLLECT_COINS_ID, delayMs,
                                            LocalPushNotification::COLLECT_COINS);
        return;
    }
    // Nothing happens on a resume with no recorded pause, or when the pause lasted no longer than
    // reloadIntervalS seconds.
    if (!pausedAt || now.ToUnixSeconds() - pausedAt->ToUnixSeconds() <= reloadIntervalS) return;
    // A restart must not cut into a running log upload, so it is only noted in a flag here.
    if (flushingLogToServer) {
        needReloadAfterFlushDone = true;
        return;
    }
    reloadGame();
}
