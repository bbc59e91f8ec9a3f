/*
 * Runs one machine tile: it keeps the lock, download and jackpot state and turns pointer events
 * into a download, the jackpot chooser, entry or deletion. Setters that fill the tile store a
 * value and raise dirty_; the next Update calls RefreshDisplay, which redraws the lock and the
 * sprite and lowers the flag. Progress, badge and jackpot widgets change at once instead. A tap
 * runs from OnPress through OnClickIcon to DownloadAssetBundle, whose callbacks come back through
 * SetFetchSceneProgress and SetDownloadFlag. Callbacks held elsewhere check alive_ or a
 * ComponentRef before they use the tile.
 */
#include "lobby/LobbyItemSlot.h"

#include <cmath>

#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "lobby/rewards/DeleteSlotGame.h"
#include "lobby/rewards/JackpotUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace {

constexpr const char* kLobbyScene = "Lobby";

void SetLabel(Engine::GameObject* object, const std::string& text) {
    if (UI::UILabel* label = object ? object->GetComponent<UI::UILabel>() : nullptr) label->SetText(text);
}

}  // namespace

void LobbyItemSlot::OnTileAwake() {
    SetType(LobbyItemType::Slot);
    status_ = LobbyItemSlotStatus::Locked;
    // A fresh token expires the weak copies taken from the previous one, so callbacks of downloads
    // started before this point do nothing.
    alive_ = std::make_shared<bool>(true);
    ShowProgress(false);
    if (Engine::GameObject* failed = Find("failed")) failed->SetActive(false);
    dirty_ = true;
}

// The live services are picked up on first use and then kept, unless SetDownloads has put another
// object in place.
ISlotDownloads& LobbyItemSlot::Downloads() {
    if (!downloads_) downloads_ = ISlotDownloads::Live();
    return *downloads_;
}

// The component sits on a child of the tile, so widget paths start at the parent; without a parent
// the object is its own root. The download badge is looked up below this object instead.
Engine::GameObject* LobbyItemSlot::Root() const {
    Engine::GameObject* self = gameObject();
    if (!self) return nullptr;
    return self->transform().parent() ? &self->transform().parent()->gameObject() : self;
}

Engine::GameObject* LobbyItemSlot::Find(std::string_view path) const {
    Engine::GameObject* root = Root();
    return root ? root->FindChild(path) : nullptr;
}

void LobbyItemSlot::SetStatus(LobbyItemSlotStatus s) {
    status_ = s;
    dirty_ = true;
}

void LobbyItemSlot::SetSlotMachineId(std::string id) {
    slotMachineId_ = std::move(id);
    dirty_ = true;
}

void LobbyItemSlot::SetUnlockLevel(std::int32_t level) {
    unlockLevel_ = level;
    dirty_ = true;
}

void LobbyItemSlot::SetMinBet(std::int32_t bet) {
    minBet_ = bet;
    dirty_ = true;
}

void LobbyItemSlot::SetVersion(std::int32_t v) {
    version_ = v;
    dirty_ = true;
}

void LobbyItemSlot::SetPanelTex(std::shared_ptr<const std::string> png) {
    panelTex_ = std::move(png);
    dirty_ = true;
}

void LobbyItemSlot::SetFlag(std::int32_t flag, bool /*unused*/) {
    flag_ = flag;
    dirty_ = true;
}

// Zero or a negative value means no jackpot: the stored pool becomes 0, the group is hidden with
// its old text, and a tap skips the chooser.
void LobbyItemSlot::SetJackpotPool(std::int32_t value) {
    isEnableJackpot_ = value > 0;
    jackpotPool_ = isEnableJackpot_ ? value : 0;
    if (isEnableJackpot_) SetLabel(Find("jackpot/valueLabel"), Text::Thousands(value));
    if (Engine::GameObject* group = Find("jackpot")) group->SetActive(isEnableJackpot_);
    dirty_ = true;
}

void LobbyItemSlot::ShowProgress(bool shown) {
    if (Engine::GameObject* w = Find("progressWidget")) w->SetActive(shown);
}

void LobbyItemSlot::SetProgressLabel(const std::string& text) {
    SetLabel(Find("progressWidget/progressLabel"), text);
}

void LobbyItemSlot::SetDownloadFlag(std::int32_t flag) {
    // Drops a pending "ready" deadline, or Update would hide the progress widget in the middle of
    // the new state.
    readyUntil_ = -1;
    if (flag == 2) {
        // The tap shows at once: the dark cover over the whole tile at 0 %.
        SetFetchSceneProgress(0);
        // SetFetchSceneProgress can hide the widget at 100 % but does not show it, so it has to be
        // switched on here.
        ShowProgress(true);
    } else if (flag == 1) {
        ShowProgress(true);
        SetProgressLabel(WAITING_TEXT);
    } else {
        // With this cleared, RefreshDisplay updates the lock group again.
        fetchingScene_ = false;
        SetDownloadFlagState(true);
        ShowProgress(false);
    }
    dirty_ = true;
}

void LobbyItemSlot::SetDownloadFlagState(bool shown) {
    if (Engine::GameObject* badge = gameObject() ? gameObject()->FindChild("download") : nullptr)
        badge->SetActive(shown);
}

// The sprite is a cover that shrinks as v goes from 0 to 1, and the percentage is rounded down.
// For v = 0.256 the fill is 0.744 and the text "25%"; 0.999 still reads "99%", so the widget stays
// until v reaches 1.
void LobbyItemSlot::SetFetchSceneProgress(float v) {
    if (Engine::GameObject* w = Find("progressWidget"))
        if (UI::UISprite* fill = w->GetComponent<UI::UISprite>()) fill->SetFillAmount(1 - v);
    progress_ = static_cast<std::int32_t>(std::floor(v * 100));
    SetProgressLabel(std::to_string(progress_) + "%");
    if (progress_ >= 100) ShowProgress(false);
    dirty_ = true;
}

void LobbyItemSlot::DownloadAssetBundle() {
    SetDownloadFlagState(false);
    fetchingScene_ = true;
    downloadFailed_ = false;
    if (Engine::GameObject* failed = Find("failed")) failed->SetActive(false);
    // Copies, so the closing usage line names the bundle that was requested even if the tile gets
    // another id or version meanwhile.
    const std::string id = slotMachineId_;
    const std::int32_t ver = version_;
    const std::string line = "downSlot " + id + " ver " + std::to_string(ver);
    Downloads().Usage(line);
    // Held weakly: a shared copy in the callbacks would keep the token alive past the tile, and
    // the test made before they touch this would prove nothing.
    const std::weak_ptr<bool> alive = alive_;
    // Callbacks after the lobby was left (or this tile rebuilt) reach nobody.
    auto inLobby = [alive] {
        return !alive.expired() && Engine::SceneManager::activeSceneName() == kLobbyScene;
    };
    Downloads().Fetch(
        id, ver,
        [this, inLobby](float p) {
            if (!inLobby()) return;
            // A negative progress is taken as the end of the download, and the tile goes back to
            // not downloaded.
            if (p >= 0)
                SetFetchSceneProgress(p);
            else
                SetDownloadFlag(0);
        },
        [this, inLobby, line](bool ok) {
            if (!inLobby()) return;
            if (ok) {
                Downloads().Usage(line + " ok");
                fetchingScene_ = false;
                // The tile says it is ready for a while, so the tap that downloaded it had an answer.
                SetProgressLabel(READY_TEXT);
                if (Engine::GameObject* w = Find("progressWidget"))
                    if (UI::UISprite* fill = w->GetComponent<UI::UISprite>()) fill->SetFillAmount(1);
                // A progress report of 100 % may already have hidden the widget.
                ShowProgress(true);
                readyUntil_ = Engine::Time::timeAsDouble() + READY_SECONDS;
                dirty_ = true;
                return;
            }
            Downloads().Usage(line + " err");
            SetDownloadFlag(0);
            // The failure mark stays until DownloadAssetBundle is called again.
            downloadFailed_ = true;
            if (Engine::GameObject* failed = Find("failed")) failed->SetActive(true);
            Engine::Log::Warning("fetch got null bundle");
        },
        this);
}

// The action is chosen on release: held for 0.4 s it is a tap, for 1 s or longer a request to
// delete. A release without a recorded press is ignored.
void LobbyItemSlot::OnPress(bool pressed) {
    if (status_ == LobbyItemSlotStatus::Locked) return;
    if (pressed) {
        _isOnPress = true;
        _startPressTime = Engine::Time::timeAsDouble();
        return;
    }
    if (!_isOnPress) return;
    // Has to be cleared before OnClickIcon, which ignores calls while a press is held.
    _isOnPress = false;
    // A press that scrolled the list (however slowly) is neither a tap nor a long press.
    if (isOnDrag) {
        isOnDrag = false;
        return;
    }
    if (Engine::Time::timeAsDouble() - _startPressTime < LONG_PRESS_SECONDS)
        OnClickIcon();
    else
        DeleteSlotGame();
}

void LobbyItemSlot::OnDragStart() {
    // The pointer left the press point by more than the UI camera's drag threshold: a slow drag
    // moves by less than a unit per event, so the step test below alone would miss it.
    if (_isOnPress) isOnDrag = true;
}

// Looks at sideways steps of more than one unit; vertical movement alone does not count here.
void LobbyItemSlot::OnDrag(Engine::Vector2 delta) {
    if (_isOnPress && (delta.x > 1 || delta.x < -1)) isOnDrag = true;
}

// Cancels a running or a queued download and shows the tile as not downloaded; in other states it
// does nothing.
void LobbyItemSlot::OnDoubleClick() {
    if (Downloads().IsDownloading(slotMachineId_)) {
        SetDownloadFlag(0);
        Downloads().CancelDownload(slotMachineId_);
    } else if (Downloads().IsQueued(slotMachineId_)) {
        SetDownloadFlag(0);
        Downloads().RemoveFromQueue(slotMachineId_);
    }
}

LobbyItemSlot::Tap LobbyItemSlot::OnClickIcon() {
    if (_isOnPress || status_ == LobbyItemSlotStatus::Locked) return Tap::Ignored;
    ISlotDownloads& downloads = Downloads();
    // The version is part of the cache question, so a new version can send a tile that was
    // playable back to downloading.
    if (!downloads.IsBuiltinGame(slotMachineId_) && !downloads.IsCached(slotMachineId_, version_)) {
        if (downloads.AnyDownloadRunning()) SetDownloadFlag(1);
        SetDownloadFlag(2);
        // A machine already in the queue swaps the 0 % cover's text for the waiting text.
        if (downloads.IsQueued(slotMachineId_)) SetDownloadFlag(1);
        DownloadAssetBundle();
        return Tap::Download;
    }
    if (isEnableJackpot_) {
        // The jackpot bet chooser enters the machine itself; without one, the tap enters.
        if (JackpotUI* chooser = JackpotUI::Open(slotMachineId_)) {
            chooser->transform().SetLocalScale({1, 1, 1});
            chooser->gameObject()->SetActive(true);
            return Tap::Jackpot;
        }
    }
    if (ILobbyTileOwner* lobby = owner()) lobby->TriggerGame(slotMachineId_);
    return Tap::Enter;
}

void LobbyItemSlot::DeleteSlotGame() {
    Downloads().Usage("delSlot " + slotMachineId_ + " ver " + std::to_string(version_));
    if (Downloads().IsBuiltinGame(slotMachineId_) || !Downloads().IsCached(slotMachineId_, version_)) return;
    // The dialog's callback may run after the tile is gone; the reference then yields null and the
    // badge is left alone.
    const Engine::ComponentRef<LobbyItemSlot> self(this);
    // The leading :: is needed because this method's name hides the dialog class of the same name.
    if (::DeleteSlotGame* dialog =
            ::DeleteSlotGame::Open(DataStoreAgent::GetLevelName(slotMachineId_).value_or(slotMachineId_),
                                   slotMachineId_, version_, [self] {
                                       if (LobbyItemSlot* tile = self.get()) tile->SetDownloadFlagState(true);
                                   }))
        dialog->gameObject()->SetActive(true);
}

void LobbyItemSlot::Update() {
    // A negative deadline means no "ready" sign is showing.
    if (readyUntil_ >= 0 && Engine::Time::timeAsDouble() >= readyUntil_) {
        readyUntil_ = -1;
        ShowProgress(false);
    }
    if (dirty_) RefreshDisplay();
}

void LobbyItemSlot::RefreshDisplay() {
    // During a download, and on coming-soon tiles, the lock group keeps its present state.
    if (!fetchingScene_ && flag_ != LobbyItemSlotFlag::ComingSoon) {
        const bool locked = status_ == LobbyItemSlotStatus::Locked;
        if (Engine::GameObject* group = Find("locked")) {
            group->SetActive(locked);
            if (locked) SetLabel(group->FindChild("levelLabel"), Text::Thousands(unlockLevel_));
        }
    }
    UI::UISprite* main = gameObject() ? gameObject()->GetComponent<UI::UISprite>() : nullptr;
    if (main) {
        if (panelTex_) {
            main->SetEnabled(false);
        } else {
            main->SetEnabled(true);
            const auto name = DataStoreAgent::getMainSpriteName(slotMachineId_, false);
            // A missing or empty name falls back to the loading sprite. The button gets the same
            // name so that its normal state matches what is shown.
            main->spriteName = name && !name->empty() ? *name : LOADING_SPRITE;
            if (UI::UIButton* button = gameObject()->GetComponent<UI::UIButton>())
                button->SetNormalSprite(main->spriteName);
        }
    }
    dirty_ = false;
}
