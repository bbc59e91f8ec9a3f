/*
 * Builds the lobby scene, runs its entry greetings and answers its buttons. Awake registers
 * listeners and finds widgets, then Start runs EntrySequence, which computes _startX before
 * UpdateLobby lays out the grid with it. UpdateLobby takes the entries from the data agent, lets
 * LobbyLayout place them and has BuildTile create each one; a tapped tile comes back through
 * TriggerGame as its owner. Button handlers report the click and pass the work to services that
 * may be absent. Delayed actions and callbacks that need the lobby hold a Ref to it and look it up
 * again when they run.
 */
#include "lobby/LobbySceneCtrl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/lobby/SocialServices.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/ui/DrawOrder.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyItemCollect.h"
#include "lobby/LobbyItemSlot.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyManager.h"
#include "lobby/MachineEntry.h"
#include "lobby/rewards/ExitLobbyDlgLogic.h"
#include "lobby/rewards/FeedbackUI.h"
#include "lobby/rewards/RateDlg.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/VipWelcome.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/flights/CoinFlightTargets.h"
#include "presentation/widgets/ScrollDots.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"

namespace {

Engine::Ref<LobbySceneCtrl>& Current() {
    static Engine::Ref<LobbySceneCtrl> current;
    return current;
}

// The action is taken by value, so the coroutine owns it during the wait. It runs even if what it
// refers to has gone, so callers capture a Ref or look objects up inside.
Engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    action();
}

}  // namespace

// Handlers are found by these strings, so the spelling must match what the scene's widgets send.
// Renaming a method does not change its string.
LobbySceneCtrl::LobbySceneCtrl() {
    RegisterMessage("HandleBuyClick", &LobbySceneCtrl::HandleBuyClick);
    RegisterMessage("HandleMessageClick", &LobbySceneCtrl::HandleMessageClick);
    RegisterMessage("AchieveOnClick", &LobbySceneCtrl::AchieveOnClick);
    RegisterMessage("VIPOnClick", &LobbySceneCtrl::VIPOnClick);
    RegisterMessage("OnClickBtnFeedback", &LobbySceneCtrl::OnClickBtnFeedback);
    RegisterMessage("SettingOnClick", &LobbySceneCtrl::SettingOnClick);
    RegisterMessage("WheelGameOnClick", &LobbySceneCtrl::WheelGameOnClick);
    RegisterMessage("LeaderBoardOnClick", &LobbySceneCtrl::LeaderBoardOnClick);
    RegisterMessage("FriendsOnClick", &LobbySceneCtrl::FriendsOnClick);
    RegisterMessage("HandleMyInfoClick", &LobbySceneCtrl::HandleMyInfoClick);
    RegisterMessage("GiftCodeOnClick", &LobbySceneCtrl::GiftCodeOnClick);
    RegisterMessage("ToutnamentOnClick", &LobbySceneCtrl::ToutnamentOnClick);
    RegisterMessage("BackFromToutnament", &LobbySceneCtrl::BackFromToutnament);
    RegisterMessage("JackpotNetOnClick", &LobbySceneCtrl::JackpotNetOnClick);
    RegisterMessage("OnLobbyBGClick", &LobbySceneCtrl::OnLobbyBGClick);
}

LobbySceneCtrl* LobbySceneCtrl::Instance() {
    return Current().get();
}

Engine::GameObject* LobbySceneCtrl::Find(std::string_view path) const {
    return gameObject() ? gameObject()->FindChild(path) : nullptr;
}

// A path that is not in the scene is skipped, so callers can name optional widgets.
void LobbySceneCtrl::SetShown(std::string_view path, bool shown) {
    if (Engine::GameObject* object = Find(path)) object->SetActive(shown);
}

void LobbySceneCtrl::Awake() {
    Current() = this;
    ClientLinks::SetLobbyView(this);
    const Engine::Ref<LobbySceneCtrl> self(this);
    freeBonusListener_ = Events::Messenger::AddListener<bool>(FREE_BONUS_EVENT, [self](bool show) {
        if (LobbySceneCtrl* lobby = self.get()) lobby->ShowOrHideFreeBonusOnline(show);
    });
    starCountListener_ = Events::Messenger::AddListener<>(ACH_STAR_COUNT_EVENT, [self] {
        if (LobbySceneCtrl* lobby = self.get()) lobby->UpdateAchStarCount();
    });
    // A rate request raised over the open achievement board is not seen: it is due again.
    rateNoticeListener_ = Events::Messenger::AddListener<>(GameMessageType::GAME_MSG_ON_RATE_DLG_POPUP, [] {
        const IAchievementService* achievements = SocialServices::Achievements();
        if (achievements && achievements->IsBoardShowing()) Zeph::Net::StarmoorCasinoSDK::_isRatePopup = true;
    });
    // Maps an entry type to its tile prefab. BuildTile leaves the cell empty for a type that has
    // no row here, so a new type needs one.
    lobbyItemPrefabs_ = {{LobbyItemType::Slot, std::string(TEMPLATE_FOLDER) + "newLobbyItemSlot"},
                         {LobbyItemType::ComingSoon, std::string(TEMPLATE_FOLDER) + "LobbyItemComingSoon"},
                         {LobbyItemType::Promo, std::string(TEMPLATE_FOLDER) + "LobbyItemPromo"},
                         {LobbyItemType::LastSlot, std::string(TEMPLATE_FOLDER) + "newLastSlot"}};
    // Tiles already placed in the scene need an owner too; those built later get theirs in
    // BuildTile.
    AdoptTiles(gameObject());
    itemOffsets_.clear();
    if (Engine::GameObject* view = Find("menuView")) menuViewStartPos = view->transform().localPosition();
    promptSetTime = Engine::Time::time();
    if (Engine::GameObject* prompt = Find("promptLabel")) promptLabel_ = prompt->GetComponent<UI::UILabel>();
    if (Engine::GameObject* bar = Find("loadingBar/progres")) {
        _uiSprite = bar->GetComponent<UI::UISprite>();
        if (Engine::GameObject* label = bar->FindChild("label"))
            _uiLabel = label->GetComponent<UI::UILabel>();
    }
    UpdateMyHead();
    if (Engine::GameObject* view = Find("menuView")) menuViewStartPos = view->transform().localPosition();
    // The lobby's coin flights land on the balance coin and count the header's balance up.
    const auto targets = LobbyCoinTargets::Of();
    // The coin is looked up at each call, so a flight that outlasts the lobby gets null rather
    // than a stale object. Stars use the same target.
    targets->coinImage = [self] {
        LobbySceneCtrl* lobby = self.get();
        return lobby ? lobby->Find(COIN_IMAGE) : nullptr;
    };
    targets->coinStarPos = targets->coinImage;
    targets->tweenMyChip = [] {
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    };
}

void LobbySceneCtrl::OnDestroy() {
    // Another lobby may have registered itself by now; its link must not be cleared by the one
    // that goes.
    if (ClientLinks::LobbyView() == this) ClientLinks::SetLobbyView(nullptr);
    Events::Messenger::RemoveListener(FREE_BONUS_EVENT, freeBonusListener_);
    Events::Messenger::RemoveListener(ACH_STAR_COUNT_EVENT, starCountListener_);
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_ON_RATE_DLG_POPUP, rateNoticeListener_);
}

void LobbySceneCtrl::Start() {
    // The event bus was emptied when the lobby came back: the achievement reports count again.
    if (IAchievementService* achievements = SocialServices::Achievements())
        achievements->AddMessageListener();
    // Sets the badge before the first frame; Update and the star event keep it current afterwards.
    UpdateAchStarCount();
    EntrySequence();
    started_ = true;
}

// Decides which one-time dialogs are due, then builds the grid and finally runs the offers hook.
// Each one-time flag is cleared or set before its dialog opens, so coming back to the lobby does
// not repeat it.
void LobbySceneCtrl::EntrySequence() {
    _startX = LobbyLayout::AdjustStartX(LobbyLayout::DEFAULT_START_X,
                                        static_cast<float>(Engine::Application::screenWidth()),
                                        static_cast<float>(Engine::Application::screenHeight()));
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent) {
        // rfind with position 0 is a prefix test: "Guest123" counts as a guest name, "MyGuest"
        // does not.
        const bool guestName = agent->nickName.empty() || agent->nickName.rfind("Guest", 0) == 0;
        if (guestName && LocalStorageHelper::GetMiscIntConf("isShowProfile") == 1) {
            LocalStorageHelper::UpdateMiscIntConf("isShowProfile", 0);
            if (ISocialDialogs* dialogs = SocialServices::Dialogs()) dialogs->ShowProfileEditor();
        }
        // While free rounds for new users remain, the block below is skipped and its flags stay
        // unset, so a later visit can still run it.
        const bool newPlayer = agent->GetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT).value_or(0) > 0;
        if (!newPlayer && !StoreKeys::isNotShowPromo) {
            StoreKeys::isNotShowPromo = true;
            if (!StoreKeys::isVipPrivPopup) {
                StoreKeys::isVipPrivPopup = true;
                StartCoroutine(AfterSeconds(VIP_WELCOME_DELAY, [] {
                    if (VipWelcome* welcome = VipWelcome::Instance()) welcome->Show();
                }));
            }
            if (Zeph::Net::StarmoorCasinoSDK::_isRatePopup) {
                const Engine::Ref<LobbySceneCtrl> self(this);
                StartCoroutine(AfterSeconds(RATE_REQUEST_DELAY, [self] {
                    // The lobby can be left during the delay, so it and the dialog's parent are
                    // resolved when the delay ends. The dialog goes beside the loading bar, under
                    // the same parent.
                    LobbySceneCtrl* lobby = self.get();
                    Engine::GameObject* bar = lobby ? lobby->Find("loadingBar") : nullptr;
                    Engine::GameObject* parent = bar && bar->parent() ? bar->parent() : nullptr;
                    if (parent) RateDlg::RateDialogPopup(true, parent);
                }));
            }
            if (agent->GetNoviceGiftDataIfAvailable()) Usage("popGift");
        }
    }
    if (LocalStorageHelper::GetMiscIntConf("isShowWelcome") == 1) {
        // Cleared even when the scene has no welcome widget, so the greeting does not wait for a
        // later visit.
        LocalStorageHelper::UpdateMiscIntConf("isShowWelcome", 0);
        if (Engine::GameObject* welcome = Find("welcome")) {
            // A player who has just been made is not greeted as one coming back.
            const bool brandNew =
                agent && agent->GetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FLAG).value_or(0) == 1;
            if (Engine::GameObject* text = welcome->FindChild("label"))
                if (auto* label = text->GetComponent<UI::UILabel>())
                    label->SetText(brandNew ? WELCOME_NEW : WELCOME_BACK);
            welcome->SetActive(true);
            // The greeting goes by itself after WELCOME_SECONDS; no other code here has to hide
            // it.
            Engine::Destroy(welcome, WELCOME_SECONDS);
        }
    }
    UpdateLobby();
    if (const auto& offers = RewardHooks::Get().lobbyOffers) offers();
}

// Rebuilds the whole grid: old tiles go, the entries are read again, and positions and tiles are
// made anew. It needs _startX, which EntrySequence sets. Without "menuView" nothing happens, and
// without lobby data the grid holds just the two fillers that LobbyLayout adds.
void LobbySceneCtrl::UpdateLobby() {
    Engine::GameObject* view = Find("menuView");
    if (!view) return;
    // Counting upward reaches every child as long as Destroy leaves the child list unchanged
    // during the loop; with immediate removal each hit would skip the next sibling.
    for (int i = 0; i < view->transform().childCount(); ++i) {
        Engine::GameObject* child = &view->transform().GetChild(i)->gameObject();
        if (child->name() != KEPT_CHILD) Engine::Destroy(child);
    }

    DataStoreAgent* agent = DataStoreAgent::Instance();
    lobbyData_ = agent ? agent->GetLobbyData() : std::nullopt;
    // A copy, so that the removals and the fillers below leave lobbyData_ as the agent delivered
    // it.
    std::vector<LobbyItemData> items =
        lobbyData_ && lobbyData_->items ? *lobbyData_->items : std::vector<LobbyItemData>{};
    // Erases at most one entry, the first of the type, and does nothing when there is none.
    const auto removeFirst = [&items](std::int32_t type) {
        const auto it = std::find_if(items.begin(), items.end(),
                                     [type](const LobbyItemData& i) { return i.type == type; });
        if (it != items.end()) items.erase(it);
    };
    removeFirst(LobbyItemType::Social);
    removeFirst(LobbyItemType::Collect);
    // The collect entry was taken out of the grid because its tile sits in the top bar; that one
    // is refreshed instead.
    if (Engine::GameObject* collect = Find("topUI/btnCollection"))
        if (LobbyItemCollect* tile = collect->GetComponent<LobbyItemCollect>()) tile->Reload();

    // The level used for the locks when there is no agent or no level row.
    level_ = LEVEL_WITHOUT_ROW;
    Zeph::Data::GameManager::Instance();  // binds the level table to the data agent
    if (agent) {
        const auto row = Zeph::Data::DataManager::Instance().GetLevelData(agent->getUserExp());
        if (row && !row->empty()) level_ = static_cast<std::int32_t>((*row)[0]);
    }
    // Pads items in place and returns one offset for each, so both lists have the same length and
    // the loop below can index them together.
    itemOffsets_ = LobbyLayout::ProcessLobbyDatas(items, _startX);
    // The columns the screen shows whole at first sit in its middle.
    const int screenHeight = Engine::Application::screenHeight();
    // The screen's width in UI units: the UI height is fixed and the width follows the aspect
    // ratio, so a 1920 x 1080 screen is about 1.78 times UI_HEIGHT wide. Without a screen height
    // the view counts as square.
    const float viewWidth =
        screenHeight > 0 ? static_cast<float>(UI_HEIGHT) * Engine::Application::screenWidth() / screenHeight
                         : static_cast<float>(UI_HEIGHT);
    // The margin is taken off on both sides before the columns that fit are counted.
    menuGroupOffset.x = LobbyLayout::CentringShift(itemOffsets_, viewWidth - 2 * GRID_MARGIN, TILE_WIDTH);

    Engine::GameObject* container = Engine::GameObject::Create("grid", view);
    container->AddComponent<UI::UIWidget>()->depth = INT_MAX;
    container->transform().SetLocalPosition({0, 0, 0});
    for (std::size_t i = 0; i < items.size(); ++i)
        BuildTile(items[i], container,
                  {menuGroupOffset.x + itemOffsets_[i].x, menuGroupOffset.y + itemOffsets_[i].y, 0});

    if (UI::UIScrollView* scroll = view->GetComponent<UI::UIScrollView>()) scroll->ResetPosition();
    ResetMenuGroupsPosition();
    // The same reset runs again at the end of the frame, so that it has the last word over
    // anything that moves the view or changes the tiles' bounds until then.
    StartCoroutine(ResetMenuGroupsPositionAtEndOfFrame());
}

Engine::Routine LobbySceneCtrl::ResetMenuGroupsPositionAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    ResetMenuGroupsPosition();
}

// Puts the view back at its start and derives the clip window, scroll bar and page dots from the
// tiles' bounds. Safe order matters: position and clip offset are reset before the bounds are
// read. With tiles from -350 to 900 and a right edge at 400, the window is 750 wide around 25, and
// the 1250 units of tiles can be scrolled.
void LobbySceneCtrl::ResetMenuGroupsPosition() {
    Engine::GameObject* view = Find("menuView");
    if (!view) return;
    view->transform().SetLocalPosition(menuViewStartPos);
    auto* panel = view->GetComponent<UI::UIPanel>();
    auto* scroll = view->GetComponent<UI::UIScrollView>();
    if (!panel || !scroll) return;
    panel->clipOffset = {0, 0};
    // The window runs from the first column's left edge to the screen's right edge: the grid
    // rests where it was laid out, and dragging it left brings the later columns in.
    const UI::Rect tiles = scroll->bounds();
    const UI::UIRoot* root = UI::UIRoot::Current();
    // Half the root's width is the right screen edge measured from the middle; subtracting the
    // view's start position turns it into the view's own coordinates. Without a root the window
    // simply covers all tiles.
    const float right = root ? static_cast<float>(root->activeWidth()) / 2 - menuViewStartPos.x : tiles.xMax;
    // With no tiles, or tiles that begin beyond the right edge, the panel keeps its former window
    // instead of getting an empty or negative one.
    if (tiles.width() > 0 && right > tiles.xMin) {
        panel->baseClipRegionCenter.x = (tiles.xMin + right) / 2;
        panel->baseClipRegionSize.x = right - tiles.xMin;
    }
    // The bar and the page dots show only where there is something to scroll to.
    const float window = panel->baseClipRegionSize.x;
    // The half unit of slack keeps rounding from showing a scroll bar for a grid that just fits.
    const bool scrollable = tiles.width() > window + 0.5f;
    SetShown(MENU_BAR, scrollable);
    if (Engine::GameObject* dots = Find(MENU_DOTS)) {
        if (auto* pages = dots->GetComponent<ScrollDotsCtrl>()) {
            // Old dots go first, also when the new grid does not scroll; otherwise a rebuild would
            // add to them. Tiles 1250 wide in a window of 750 give ceil(1.66) = 2 dots, and the
            // 0.01 taken off keeps a grid of 2.005 windows at two.
            pages->ClearDots();
            // One dot per window's width of tiles, the last one part-filled.
            if (scrollable) pages->BuildDots(static_cast<int>(std::ceil(tiles.width() / window - 0.01f)));
        }
        dots->SetActive(scrollable);
    }
    scroll->UpdateScrollbars();
}

// The owner is what a tile calls to enter a machine; a slot tile without one does nothing at that
// point.
void LobbySceneCtrl::AdoptTiles(Engine::GameObject* root) {
    if (!root) return;
    for (LobbyItemBase* tile : root->GetComponentsInChildren<LobbyItemBase>(true))
        tile->SetOwner(this);
}

// Creates one tile and, for a machine, sets its data, then its lock, then its download state, and
// last requests its picture. The early returns matter: a coming-soon or locked machine gets
// neither a download state nor a picture request.
void LobbySceneCtrl::BuildTile(const LobbyItemData& item, Engine::GameObject* container, Engine::Vector3 at) {
    const auto it = lobbyItemPrefabs_.find(item.type);
    if (it == lobbyItemPrefabs_.end()) {
        Engine::Log::Warning("no lobby tile for entry type " + std::to_string(item.type) +
                             "; its cell stays empty");
        return;
    }
    Engine::GameObject* tile = Engine::Resources::Instantiate(it->second, container);
    if (!tile) return;
    tile->SetName(item.gameId.value_or(""));
    // Ownership is set before the tile is filled, so it can already reach the lobby once it
    // becomes active.
    AdoptTiles(tile);
    tile->transform().SetLocalPosition(at);
    if (item.type == LobbyItemType::Slot) {
        Engine::GameObject* bg = tile->FindChild("BGSprite");
        LobbyItemSlot* slot = bg ? bg->GetComponent<LobbyItemSlot>() : nullptr;
        if (!slot) return;
        slot->SetVersion(item.sceneVersion);
        slot->SetUnlockLevel(item.unlockLevel);
        slot->SetMinBet(item.minBet);
        slot->SetSlotMachineId(item.gameId.value_or(""));
        slot->IsBig = LobbyLayout::IsBig(item.size);
        slot->SetFlag(item.flag, slot->IsBig);
        slot->SetJackpotPool(item.jackpotPool);
        // The status is left at its initial Locked, so taps on a coming-soon machine are ignored.
        if (item.flag == LobbyItemSlotFlag::ComingSoon) return;
        // Reaching the level exactly is enough: unlock level 5 opens at level 5 and is locked at
        // 4.
        if (level_ < item.unlockLevel) {
            slot->SetStatus(LobbyItemSlotStatus::Locked);
            return;
        }
        slot->SetStatus(LobbyItemSlotStatus::Active);
        const std::string id = item.gameId.value_or("");
        DataStoreAgent* agent = DataStoreAgent::Instance();
        WebServiceClient* web = WebServiceClient::Instance();
        if (!DataStoreAgent::IsBuiltinGame(id) &&
            !DataStoreAgent::IsGameAssetBundleCached(id, item.sceneVersion)) {
            if (web && web->IsDownloadingGAB(id)) {
                slot->SetDownloadFlag(2);
                // The download was started from an earlier tile. Asking again hands over this
                // tile's callbacks; those of a destroyed tile stop at its expired token.
                slot->DownloadAssetBundle();
            } else if (agent && agent->IsInDownloadQueue(id)) {
                slot->SetDownloadFlag(1);
            } else {
                slot->SetDownloadFlagState(true);
            }
        } else {
            slot->SetDownloadFlagState(false);
        }
        if (item.panelURL && !item.panelURL->empty() && agent) {
            // The picture can arrive after the grid was rebuilt, so the callback holds a reference
            // that then gives null. When the fetch fails the tile keeps its built-in sprite.
            const Engine::Ref<LobbyItemSlot> ref(slot);
            const std::string url = *item.panelURL;
            agent->FetchPictureWithCache(url, [ref, url](const std::optional<Bytes>& png) {
                if (!png) {
                    Engine::Log::Info("fetch pic at " + url + " failed!");
                    return;
                }
                if (LobbyItemSlot* s = ref.get())
                    s->SetPanelTex(std::make_shared<const std::string>(png->begin(), png->end()));
            });
        }
    } else if (item.type == LobbyItemType::Collect) {
        if (LobbyItemCollect* collect = tile->GetComponentInChildren<LobbyItemCollect>()) collect->Reload();
    }
}

// Swaps the tiles for the loading bar before asking for the machine, so the tap is answered at
// once. If there is no entry service or it refuses, the swap is undone.
void LobbySceneCtrl::TriggerGame(const std::string& slotMachineId) {
    SetMenuViewActive(false);
    SetShown("loadingBar", true);
    if (_uiSprite) _uiSprite->SetFillAmount(LOADING_START_FILL);
    IMachineEntry* entry = MachineEntry::Current();
    if (!entry || !entry->EnterMachine(slotMachineId)) {
        // Nothing is loading: the player gets the tiles back and a word why.
        SetShown("loadingBar", false);
        SetMenuViewActive(true);
        SetPromptLabel("This machine cannot be opened right now.", 2.0f);
    }
}

void LobbySceneCtrl::SetMenuViewActive(bool active) {
    SetShown("menuView", active);
}

// Replaces whatever prompt is showing and restarts its clock. The text stays fully opaque for
// duration seconds, after which Update fades it out.
void LobbySceneCtrl::SetPromptLabel(const std::string& content, float duration) {
    if (!promptLabel_) return;
    promptLabel_->SetText(content);
    promptLabel_->SetAlpha(1);
    promptSetTime = Engine::Time::time();
    promptDuration = duration;
}

void LobbySceneCtrl::ShowOrHideFreeBonusOnline(bool show) {
    SetShown("freeBonusOnline", show);
}

// Opens the tournament over the lobby: the tiles and the controls that would compete with it are
// hidden and the back button appears. BackFromToutnament closes it again.
void LobbySceneCtrl::ToutnamentOnClick() {
    SetShown("tournamentUI", true);
    if (Engine::GameObject* ui = Find("tournamentUI")) ui->SendMessage("Show");
    SetMenuViewActive(false);
    for (const char* path :
         {"effectCamera", TOURNAMENT_BUTTON, "topUI/btnJackpot", "broadcast", "topUI/btnSetting"})
        SetShown(path, false);
    SetShown("topUI/btnBack", true);
}

void LobbySceneCtrl::BackFromToutnament() {
    const Engine::Ref<LobbySceneCtrl> self(this);
    // The tournament stays visible for TOURNAMENT_CLOSE_DELAY before the lobby returns, and the
    // scene may have been left by then.
    StartCoroutine(AfterSeconds(TOURNAMENT_CLOSE_DELAY, [self] {
        LobbySceneCtrl* lobby = self.get();
        if (!lobby) return;
        lobby->SetShown("tournamentUI", false);
        lobby->SetShown("topUI/btnBack", false);
        for (const char* path : {"topUI/btnSetting", TOURNAMENT_BUTTON, "broadcast", "effectCamera"})
            lobby->SetShown(path, true);
        lobby->SetMenuViewActive(true);
    }));
}

void LobbySceneCtrl::Update() {
    // The back key opens the exit confirmation, or closes it when it is open.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        if (Engine::GameObject* exit = Find(EXIT_DIALOG))
            if (ExitLobbyDlgLogic* dialog = exit->GetComponent<ExitLobbyDlgLogic>())
                dialog->SetStatus(!dialog->GetStatus());
    PopWheelCoins();
    UpdateAchStarCount();
    if (promptLabel_) {
        // Negative while the prompt is still due, then the seconds spent fading. A prompt set at
        // 10 s for 2 s is opaque until 12 s; halfway through promptFadeDuration its alpha is 0.5,
        // and it stays at 0 afterwards.
        const float since = Engine::Time::time() - (promptSetTime + promptDuration);
        const float alpha = since <= 0 ? 1.f : std::max(0.f, 1.f - since / promptFadeDuration);
        promptLabel_->SetAlpha(alpha);
    }
}

// Called every frame, but it acts once per POP_COINS_INTERVAL; popCoinsStarted_ lets the first
// call through without waiting.
void LobbySceneCtrl::PopWheelCoins() {
    const float now = Engine::Time::time();
    if (popCoinsStarted_ && now - _startPopCoinsTime < POP_COINS_INTERVAL) return;
    popCoinsStarted_ = true;
    // Set before the wheel is looked up, so a scene without the button is asked again after the
    // interval, not in the next frame.
    _startPopCoinsTime = now;
    Engine::GameObject* wheel = Find(WHEEL_BUTTON);
    if (!wheel) return;
    // The previous burst is removed first, or the effects would pile up under the button.
    if (Engine::GameObject* old = wheel->FindChild(POP_COINS)) Engine::Destroy(old);
    if (Engine::GameObject* fx = PrefebFactory::CreateFxPrefeb(POP_COINS, wheel, POP_COINS_SCALE))
        fx->SetActive(true);
}

// Either pointer is null when the scene has no such widget, so the receiver has to check.
ILobbyView::LoadingBar LobbySceneCtrl::GetLoadingBar() {
    return {_uiSprite, _uiLabel};
}

// Without a web client the line is dropped; the click itself still goes on.
void LobbySceneCtrl::Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

// A null from sends the event without parameters. Otherwise params is a local, passed by address,
// and lives until this function returns.
void LobbySceneCtrl::Analytics(const std::string& event, const char* from) {
    ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace();
    if (!kit) return;
    if (!from) return kit->LogEvent(event);
    const ZephAnalyticsKitBase::Parameters params{{"from", from}};
    kit->LogEvent(event, &params);
}

namespace {

// Gives "0" without an agent, so the usage lines keep the same form.
std::string CashText() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    return agent ? std::to_string(agent->userCoins) : "0";
}

}  // namespace

// The click is reported even when no shop hook is set. The empty function passed along means the
// lobby does nothing when the shop calls it.
void LobbySceneCtrl::HandleBuyClick() {
    Usage("clkShopInLobby coin " + CashText());
    if (const auto& open = RewardHooks::Get().openShop) open("Lobby", [] {});
    Analytics("open_shop", "lobby");
}

void LobbySceneCtrl::HandleMessageClick() {
    Usage("clkMsg");
    IInboxService* inbox = SocialServices::Inbox();
    // A second tap while the inbox is open is counted as a click but neither opens it again nor
    // logs "open_message".
    if (inbox == nullptr || inbox->IsInboxShowing()) return;
    inbox->ShowInbox();
    Analytics("open_message", "lobby");
}

void LobbySceneCtrl::AchieveOnClick() {
    Usage("clkAch");
    if (IAchievementService* achievements = SocialServices::Achievements()) achievements->ShowBoard();
    Analytics("open_achieve", "lobby");
}

void LobbySceneCtrl::UpdateMyHead() {
    if (DataStoreAgent* agent = DataStoreAgent::Instance())
        if (Engine::GameObject* head = Find("topUI/myHead")) agent->UpdateUserPic(head, agent->userPicID);
}

// Runs every frame from Update as well as on the star event, so the badge follows the count either
// way. What is switched is the label's parent, which hides the whole badge at zero stars.
void LobbySceneCtrl::UpdateAchStarCount() {
    Engine::GameObject* count = Find(ACH_BADGE_COUNT);
    if (count == nullptr || count->parent() == nullptr) return;
    // The service is asked for only once its instance exists; until then the count is 0 and the
    // badge stays hidden.
    const IAchievementService* achievements =
        GameSingleton::IsCreatedInstance("GameAchievement") ? SocialServices::Achievements() : nullptr;
    const std::int32_t stars = achievements ? achievements->GetPlayerAchStarCount() : 0;
    count->parent()->SetActive(stars > 0);
    if (stars > 0)
        if (auto* label = count->GetComponent<UI::UILabel>()) label->SetText(std::to_string(stars));
}

void LobbySceneCtrl::VIPOnClick() {
    Usage("clkVip");
    if (const auto& open = RewardHooks::Get().openVipDialog) open();
    Analytics("open_vip", "lobby");
}

void LobbySceneCtrl::OnClickBtnFeedback() {
    Usage("feedback");
    if (FeedbackUI* feedback = FeedbackUI::Instance()) feedback->Show();
}

void LobbySceneCtrl::SettingOnClick() {
    Usage("clkSetts");
    if (ISocialDialogs* dialogs = SocialServices::Dialogs()) dialogs->ShowSettings();
    Analytics("openSetts", nullptr);
}

void LobbySceneCtrl::WheelGameOnClick() {
    Usage("clkWheelGame");
    Analytics("playWheelGame", nullptr);
    // The short delay leaves the button a moment before the scene changes. If the build has no
    // such scene, the tap ends there.
    StartCoroutine(AfterSeconds(0.08f, [] {
        if (Engine::SceneManager::HasScene("WheelGame")) Engine::SceneManager::LoadScene("WheelGame");
    }));
}

void LobbySceneCtrl::LeaderBoardOnClick() {
    Usage("clkBoard");
    if (ISocialDialogs* dialogs = SocialServices::Dialogs()) dialogs->ShowLeaderBoard();
}

void LobbySceneCtrl::FriendsOnClick() {
    Usage("clkFriend");
    if (ISocialDialogs* dialogs = SocialServices::Dialogs()) dialogs->ShowFriends();
}

void LobbySceneCtrl::GiftCodeOnClick() {
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return;
    // An existing panel is used again, and one is created under the root just when none is found,
    // so repeated taps do not stack copies.
    Engine::GameObject* panel = root->gameObject()->FindChild(GIFT_CODE_PANEL);
    if (!panel) panel = PrefebFactory::CreateInRoot(GIFT_CODE_PANEL, 1);
    if (!panel) return;
    panel->SetActive(true);
    // Raised on each opening, since a reused panel may lie below dialogs opened after it was made.
    DrawOrder::RaiseDialog(panel);
}

// The coin count goes into the usage line as it stands at the click, before the details dialog
// opens.
void LobbySceneCtrl::HandleMyInfoClick() {
    Usage("clkMyInfo coin " + CashText());
    if (ISocialDialogs* dialogs = SocialServices::Dialogs()) dialogs->ShowMyDetails(false);
    Analytics("open_myinfo", "lobby");
}
