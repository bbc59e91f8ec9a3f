/*
 * Builds and runs the promotion dialog: one object made hidden on demand, with a panel of day rows
 * for each tab, drawn from SalesPromotionLogic. Show activates it once the model has progress, the
 * first activation builds the content, and closing destroys it so that the next opening starts
 * anew. Tab clicks and the flag setters only leave a mark, which the next Update turns into tweens
 * or redrawn texts. A claim goes from a row to the model, and the paid answer comes back through
 * the row to the red point and the lobby's balance.
 */
#include "shop/SalesPromotionUI.h"

#include <algorithm>
#include "shop/ShopDialogs.h"

#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "presentation/adaptors/HUD.h"
#include "presentation/tweens/TweenExt.h"
#include "presentation/util/Strings.h"
#include "shop/SalesPromotionLogic.h"

namespace {

// The dialog in use, or nothing. An empty value is what makes Instance() build a new one.
Engine::ComponentRef<SalesPromotionUI> instance_;

using ShopDialogs::At;

// Makes a child of parent from a template. A path that does not load, or is no template, is logged
// and gives null, so callers must check the result.
Engine::GameObject* FromTemplate(const std::string& path, Engine::GameObject* parent) {
    const auto resource = Engine::Resources::Load(path);
    if (!resource || !resource->IsTemplate()) {
        Engine::Log::Error("sales promotion: no template " + path);
        return nullptr;
    }
    return UI::AddChildFromTemplate(parent, *resource->json());
}

SalesPromotionLogic* Model() {
    return SalesPromotionLogic::Instance();
}

}  // namespace

// --- a day row --------------------------------------------------------------------------------

void SalesPromotionItemUI::Awake() {
    // Either label may be absent from the row; SetItemLabel checks each before writing.
    _infoLabel = At<UI::UILabel>(gameObject(), "infoLabel");
    _coinsLabel = At<UI::UILabel>(gameObject(), "coinsLabel");
}

void SalesPromotionItemUI::Start() {
    // Both calls look the row up in the model by _tabIndex and _dayIndex, so Build must have set
    // these before Start runs.
    SetItemLabel();
    SetItemStatus();
}

void SalesPromotionItemUI::Update() {
    if (!dirty) return;
    // Cleared before the work, so several SetRefresh(true) calls within a frame cost one redraw.
    dirty = false;
    SetItemLabel();
    SetItemStatus();
}

void SalesPromotionItemUI::SetItemLabel() {
    const SalesPromotionLogic* model = Model();
    if (!model) return;
    if (_coinsLabel)
        _coinsLabel->SetText(Strings::getStringByInt(model->GetSalesItemBonusCoins(_tabIndex, _dayIndex)));
    // _dayIndex counts from 0 and the text from 1, so index 2 is shown as day 3.
    if (_infoLabel)
        _infoLabel->SetText(SalesPromotionInfoText(_dayIndex + 1,
                                                   model->GetItemProgress(_tabIndex, _dayIndex),
                                                   model->GetItemFinishCondition(_tabIndex)));
}

// Picks and wires the button for the model's status: UNFINISHED (0) shows stat0 to buy, FINISHED
// (1) shows stat1 to claim, CLAIMED (2) and WAITTING (3) show theirs disabled. Without a model the
// row counts as WAITTING.
void SalesPromotionItemUI::SetItemStatus() {
    const SalesPromotionLogic* model = Model();
    _status = model ? model->GetItemStatus(_tabIndex, _dayIndex) : SalesPromotionLogic::WAITTING;
    // Must come before the wiring, because it changes which button receiveBtn points to.
    SetStatusBtn(_status);
    if (!receiveBtn) return;
    Engine::Ref<SalesPromotionItemUI> self(this);
    if (_status == SalesPromotionLogic::UNFINISHED) {
        // The handler holds a Ref instead of a raw pointer, so a click after the row is gone finds
        // null and does nothing.
        UI::EventDelegate::Set(receiveBtn->onClick, [self] {
            if (SalesPromotionItemUI* row = self.get()) row->OnBuyClick();
        });
        SetButtonStatus(true);
    } else if (_status == SalesPromotionLogic::FINISHED) {
        UI::EventDelegate::Set(receiveBtn->onClick, [self] {
            if (SalesPromotionItemUI* row = self.get()) row->OnClaimClick();
        });
        SetButtonStatus(true);
    } else {
        SetButtonStatus(false);
    }
}

// Hides the current button, then finds and shows the child named after the status, "stat2" for 2.
// If there is no such child, receiveBtn becomes null and the row has no button to enable.
void SalesPromotionItemUI::SetStatusBtn(std::int32_t stat) {
    if (receiveBtn) receiveBtn->gameObject()->SetActive(false);
    receiveBtn = At<UI::UIButton>(gameObject(), "stat" + std::to_string(stat));
    if (receiveBtn) receiveBtn->gameObject()->SetActive(true);
}

void SalesPromotionItemUI::SetButtonStatus(bool st) {
    if (receiveBtn) receiveBtn->SetIsEnabled(st);
}

void SalesPromotionItemUI::OnBuyClick() {
    if (bSyncClick) return;
    // Set only while HandleBuyClick runs, so it stops a click raised from inside that call and not
    // a later one.
    bSyncClick = true;
    if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->HandleBuyClick();
    bSyncClick = false;
}

void SalesPromotionItemUI::OnClaimClick() {
    SalesPromotionLogic* model = Model();
    if (!model) return;
    SetButtonStatus(false);  // one claim at a time; a refused claim enables it again
    Engine::Ref<SalesPromotionItemUI> self(this);
    const std::int32_t tab = _tabIndex;
    model->UpdateCliamItem(tab, _dayIndex, [self, tab](std::int32_t coins) {
        SalesPromotionItemUI* row = self.get();
        // The row may be gone by the time the server answers. Without coins nothing was paid, so
        // the status stays FINISHED for the timed check below.
        if (!row || coins <= 0) return;
        row->_status = SalesPromotionLogic::CLAIMED;
        row->SetStatusBtn(SalesPromotionLogic::CLAIMED);
        row->SetButtonStatus(false);
        // The model recounts first, because the red point then shows the model's count.
        // hasInstance() is asked so that a closed dialog is not built again just to be updated.
        if (SalesPromotionLogic* m = Model()) m->UpdateFinishedItemCount(tab);
        if (SalesPromotionUI::hasInstance()) SalesPromotionUI::Instance()->SetFinishedItemCount(tab);
        // The balance is the server's already (the model took it); the lobby shows it.
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->UpdateLobby();
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    });
    // Refused or lost: the row stays claimable.
    Engine::Ref<SalesPromotionItemUI> again(this);
    // A refused claim may bring no callback, so the button comes back by time: after one second a
    // row still FINISHED is enabled, and one already marked CLAIMED stays disabled.
    StartCoroutine(Utilities::DelayAction(1.0f, [again] {
        if (SalesPromotionItemUI* row = again.get(); row && row->_status == SalesPromotionLogic::FINISHED)
            row->SetButtonStatus(true);
    }));
}

// --- the dialog -------------------------------------------------------------------------------

SalesPromotionUI* SalesPromotionUI::Instance() {
    if (SalesPromotionUI* open = instance_.get()) return open;
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return nullptr;
    Engine::GameObject* go = FromTemplate(kTemplate, root->gameObject());
    if (!go) return nullptr;
    go->SetName("SalesPromotionUI");
    // Stays hidden until Show activates it, which may have to wait for the progress request.
    go->SetActive(false);
    SalesPromotionUI* dlg = go->GetComponent<SalesPromotionUI>();
    if (!dlg) dlg = go->AddComponent<SalesPromotionUI>();
    instance_ = Engine::ComponentRef<SalesPromotionUI>(dlg);
    return dlg;
}

bool SalesPromotionUI::hasInstance() {
    return instance_.get() != nullptr;
}

void SalesPromotionUI::Awake() {
    RegisterMessage("OnClose", &SalesPromotionUI::OnClose);
    RegisterMessage("OnTabBtnOnClick", &SalesPromotionUI::OnTabBtnOnClick);
}

void SalesPromotionUI::OnDestroy() {
    // Clears the reference only if it is still this dialog, so the end of an old one cannot drop a
    // newer one.
    if (instance_.get() == this) instance_ = {};
}

// Opens at once when progress is loaded. Otherwise it requests the progress and opens from the
// callback, provided the request succeeded and the dialog still exists; after a failure it stays
// hidden and a later Show asks again.
void SalesPromotionUI::Show() {
    SalesPromotionLogic* model = Model();
    if (!model) return;
    if (model->IsUserProgressInit()) {
        gameObject()->SetActive(true);
        return;
    }
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    Engine::Ref<SalesPromotionUI> self(this);
    model->GetUserProgress(agent ? agent->Uid : "", [self](bool ok) {
        if (SalesPromotionUI* dlg = self.get(); dlg && ok) dlg->gameObject()->SetActive(true);
    });
}

void SalesPromotionUI::OnEnable() {
    // Later activations keep the rows already made.
    if (!built_) Build();
}

void SalesPromotionUI::Build() {
    built_ = true;
    Engine::GameObject* go = gameObject();
    // Shrinks the dialog on screens narrower than 16:9: an aspect of 1.333 gives about 0.75, and
    // wider screens stay at 1. Outside the lobby the result is tripled, here to about 2.25.
    const float s = std::min(1.0f, HUD::getActiveUIAspect() / 1.778f);
    const float scale = Engine::SceneManager::activeSceneName() == "Lobby" ? s : 3 * s;
    go->transform().SetLocalScale({scale, scale, scale});
    const SalesPromotionLogic* model = Model();
    if (model)
        if (const auto start = model->StartTime(), end = model->EndTime(); start && end)
            if (UI::UILabel* label = At<UI::UILabel>(go, "HuoDongPrefab/TimeLabel"))
                label->SetText("TIME:" + std::to_string(start->Month()) + "." + std::to_string(start->Day()) +
                               "-" + std::to_string(end->Month()) + "." + std::to_string(end->Day()));
    // The template numbers tabs from 1 and the arrays from 0, so Tab1 is entry 0. A missing tab
    // leaves null, which later uses check.
    for (int n = 1; n <= kTabs; ++n) {
        _tabBtns[n - 1] = go->FindChild("HuoDongPrefab/Tab" + std::to_string(n));
        _redPointLabel[n - 1] =
            _tabBtns[n - 1] ? At<UI::UILabel>(_tabBtns[n - 1], "RedPoint/Label") : nullptr;
        // A tab at 1.99 reads "$1.99 A DAY"; one with no configured amount keeps the template's
        // caption.
        if (model && _tabBtns[n - 1] && model->GetTabDailyAmount(n - 1) > 0)
            if (UI::UILabel* caption = At<UI::UILabel>(_tabBtns[n - 1], "caption"))
                caption->SetText("$" + SalesPromotionAmountText(model->GetTabDailyAmount(n - 1)) + " A DAY");
        SetFinishedItemCount(n - 1);
    }
    for (int t = 0; t < kTabs; ++t) {
        _contentTrans[t] = go->FindChild("HuoDongPrefab/Content" + std::to_string(t + 1));
        if (!_contentTrans[t]) continue;
        for (int i = 0; i < kDays; ++i) {
            Engine::GameObject* row = FromTemplate(kRowTemplate, _contentTrans[t]);
            if (!row) continue;
            row->SetName("item" + std::to_string(i + 1));
            // Rows go down from 90 in steps of 60: index 0 is at 90, index 1 at 30 and index 6 at
            // -270.
            row->transform().SetLocalPosition({0, 90.0f - 60.0f * static_cast<float>(i), 0});
            SalesPromotionItemUI* item = row->GetComponent<SalesPromotionItemUI>();
            if (!item) item = row->AddComponent<SalesPromotionItemUI>();
            item->_dayIndex = i;
            item->_tabIndex = t;
            shopItems[t][i] = item;
        }
    }
    populateItemsView();
}

void SalesPromotionUI::populateItemsView() {
    // Hiding comes before showing. When both indexes name the same tab, as they do by default, the
    // other order would leave its panel hidden.
    if (Engine::GameObject* last = _contentTrans[_lastTabIndex]) last->SetActive(false);
    Engine::GameObject* current = _contentTrans[_currentTabIndex];
    if (!current) return;
    current->SetActive(true);
    for (int i = 0; i < kDays; ++i) {
        SalesPromotionItemUI* row = shopItems[_currentTabIndex][i];
        if (!row) continue;
        // Each row grows from a tenth of its size in 0.3 seconds, starting 0.05 seconds after the
        // one above. Index 6 starts at 0.3, so the whole list is in place after about 0.6 seconds.
        row->gameObject()->transform().SetLocalScale({0.1f, 0.1f, 1});
        TweenExt::ScaleTo(row->gameObject(), {1, 1, 1}, 0.3f, showAnimInterval * static_cast<float>(i),
                          Tween::kDefaultEase);
    }
}

void SalesPromotionUI::OnTabBtnOnClick() {
    const UI::UIButton* button = UI::UIButton::current;
    if (!button) return;
    // The clicked button is matched by its object; one that is not a tab selects nothing.
    for (int k = 0; k < kTabs; ++k)
        if (_tabBtns[k] == button->gameObject()) SelectTab(k);
}

void SalesPromotionUI::SelectTab(int index) {
    if (index < 0 || index >= kTabs) return;
    const int previous = _currentTabIndex;
    // Only the choice is recorded here; Update moves the buttons and swaps the panels.
    // _lastTabIndex must be taken before the current index is overwritten.
    _lastTabIndex = _currentTabIndex;
    _currentTabIndex = index;
    if (index != previous) isRefresh = true;
}

void SalesPromotionUI::Update() {
    if (isRefresh) {
        Engine::GameObject* from = _tabBtns[_lastTabIndex];
        Engine::GameObject* to = _tabBtns[_currentTabIndex];
        // The old tab drops by 20 and the new one rises by 20. If both are the same object neither
        // moves, and only the rows are animated again.
        if (from && to && from != to) {
            const auto down = from->transform().localPosition();
            TweenExt::MoveTo(from, {down.x, down.y - 20, down.z}, 0.1f, 0, Tween::kDefaultEase);
            const auto up = to->transform().localPosition();
            TweenExt::MoveTo(to, {up.x, up.y + 20, up.z}, 0.1f, 0, Tween::kDefaultEase);
        }
        populateItemsView();
        isRefresh = false;
    }
    if (isDirty) {
        RefreshItemLabel();
        isDirty = false;
    }
}

// Redraws the rows of hidden tabs too, so that switching tabs needs no new texts.
void SalesPromotionUI::RefreshItemLabel() {
    for (int t = 0; t < kTabs; ++t) {
        for (SalesPromotionItemUI* row : shopItems[t])
            if (row) {
                row->SetItemLabel();
                row->SetItemStatus();
            }
        SetFinishedItemCount(t);
    }
}

void SalesPromotionUI::SetFinishedItemCount(int tab) {
    if (tab < 0 || tab >= kTabs || !_redPointLabel[tab]) return;
    const SalesPromotionLogic* model = Model();
    // Until progress has been loaded the count is taken as 0, which hides the point.
    const std::int32_t count = model && model->IsUserProgressInit() ? model->GetFinishedItemCount(tab) : 0;
    // The label's parent is the red point itself, so hiding it hides the number as well. The old
    // text can stay, since it is rewritten before a count above 0 is seen.
    if (Engine::GameObject* point = _redPointLabel[tab]->gameObject()->parent()) point->SetActive(count > 0);
    if (count > 0) _redPointLabel[tab]->SetText(std::to_string(count));
}

// Gives null for an index out of range, before Build, and for a row whose template could not be
// used.
SalesPromotionItemUI* SalesPromotionUI::Row(int tab, int day) const {
    if (tab < 0 || tab >= kTabs || day < 0 || day >= kDays) return nullptr;
    return shopItems[tab][day];
}

void SalesPromotionUI::OnClose() {
    gameObject()->SetActive(false);
    // Forgotten before it is destroyed, so the next Instance() makes a new dialog instead of
    // returning this one.
    if (instance_.get() == this) instance_ = {};
    Engine::Destroy(gameObject());
}
