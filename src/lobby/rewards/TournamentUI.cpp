/*
 * Draws the tournament list and enters a machine when its icon is tapped. The view's Awake
 * generates the model's list, Show builds a row per entry and slides it in, and Update rewrites
 * the countdowns. Rows and model entries are matched by index alone, so both must keep the same
 * order. Show needs the scroll root that Awake looks up and does nothing without it.
 */
#include "lobby/rewards/TournamentUI.h"

#include "core/store/DataStoreAgent.h"
#include "core/ui/uiRootCtrl.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/ease/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/tweens/TweenExt.h"

namespace {
void EnterMachine(const std::string& slotId) {
    // Without a data store agent the tap is ignored.
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->LoadScene(slotId, 1);
}
}  // namespace

void TournamentUIItem2::Awake() {
    Engine::GameObject* root = gameObject();
    _slotIcon = Widget<UI::UISprite>(root, "slotIcon");
    _prizePoolLabel = Widget<UI::UILabel>(root, "prizePool");
    _entryFeeLabel = Widget<UI::UILabel>(root, "entryFee");
    _timeLabel = Widget<UI::UILabel>(root, "time");
    _playersLebal = Widget<UI::UILabel>(root, "players");
    BindButton(root, "slotIcon", this, &TournamentUIItem2::OnSlotClick);
}

void TournamentUIItem2::OnSlotClick() {
    EnterMachine(_slotId);
}

void TournamentUIItem::Awake() {
    BindButton(gameObject(), "slotIcon", this, &TournamentUIItem::OnSlotClick);
}

void TournamentUIItem::OnSlotClick() {
    EnterMachine(_slotId);
}

void TournamentUI::Awake() {
    Inst = this;
    RegisterMessage("OnCloseClick", &TournamentUI::OnCloseClick);
    viewGO_ = gameObject()->FindChild("View");
    scrollViewRoot_ = gameObject()->FindChild("View/Scroll");
    // The end times are counted from this moment, so waking the view restarts the five countdowns
    // in the shared model.
    ToutnamentModel::Inst().GenTestData();
}

void TournamentUI::OnDestroy() {
    // A later view may already have taken Inst; only the current holder clears it.
    if (Inst == this) Inst = nullptr;
}

void TournamentUI::OnEnable() {
    if (viewGO_ == nullptr) return;
    // Only the width shrinks. At 4:3 the aspect is 1.333, so x becomes 1.333 / 1.77, about 0.75,
    // while the height stays 1. An aspect of 0 or less leaves the full size.
    const float aspect = uiRootCtrl::getActiveUIAspect();
    viewGO_->transform().SetLocalScale(aspect > 0 && aspect < kNarrowAspect
                                           ? Engine::Vector3{aspect / kNarrowAspect, 1, 1}
                                           : Engine::Vector3{1, 1, 1});
}

void TournamentUI::MoveIn(Engine::GameObject* row, std::size_t i) {
    // Row 0 rests at -360 and row 4 at -360 + 4 x 220 = 520. The stagger grows with the index too,
    // from 0 for row 0 to 0.8 s for row 4.
    const float x = _startX + _itemWidth * static_cast<float>(i);
    // A routine of the list on game time: it stops with the list.
    StartCoroutine(TweenExt::MoveToEffect(row, {x, 0, 0}, kMoveSeconds, kStagger * static_cast<float>(i)));
}

void TournamentUI::Show() {
    if (scrollViewRoot_ == nullptr) return;
    // Rows are built once. A later call puts them all back at _pos and repeats the slide without
    // refreshing their texts, apart from the countdown that Update keeps writing.
    if (!_items.empty()) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i]->transform().SetLocalPosition(_pos);
            MoveIn(_items[i], i);
        }
        return;
    }
    // Active first, so that each row wakes and finds its widgets as it is made.
    scrollViewRoot_->SetActive(true);
    const auto& list = ToutnamentModel::Inst().items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Engine::GameObject* row = Engine::Resources::Instantiate(itemTemplate, scrollViewRoot_);
        // Stopping here, rather than skipping the entry, keeps _items[i] paired with list[i] for
        // the rows already made.
        if (row == nullptr) return;
        row->SetName(std::to_string(i));
        // On the first showing a row starts 700 to the right of its own resting place: row 2 rests
        // at 80 and starts at 780.
        row->transform().SetLocalPosition({_startX + _itemWidth * static_cast<float>(i) + _pos.x, 0, 0});
        MoveIn(row, i);
        if (auto* item = row->GetComponent<TournamentUIItem2>()) {
            item->_slotId = list[i].slotId;
            if (item->_slotIcon)
                item->_slotIcon->spriteName =
                    DataStoreAgent::getMainSpriteName(list[i].slotId, false).value_or("");
            if (item->_prizePoolLabel) item->_prizePoolLabel->SetText(Text::Thousands(list[i].prizePool));
            if (item->_playersLebal) item->_playersLebal->SetText(std::to_string(list[i].players));
            if (item->_entryFeeLabel) item->_entryFeeLabel->SetText(std::to_string(list[i].enterFee));
        }
        _items.push_back(row);
    }
}

void TournamentUI::Update() {
    const auto& list = ToutnamentModel::Inst().items();
    const DateTime now = DateTime::Now();
    // Bounded by both sizes, because _items is empty until Show has run and may be shorter than
    // the list if a row could not be made.
    for (std::size_t i = 0; i < list.size() && i < _items.size(); ++i) {
        auto* item = _items[i]->GetComponent<TournamentUIItem2>();
        if (item && item->_timeLabel) item->_timeLabel->SetText(ToutnamentModel::TimeLeftText(list[i], now));
    }
}

void TournamentUI::OnCloseClick() {
    if (const auto& back = RewardHooks::Get().backFromTournament) back();
}

void TournamentHistoryUI::Awake() {
    Engine::GameObject* root = gameObject()->FindChild("Root");
    // A layout without a "Root" child gets its rows directly under the panel.
    if (root == nullptr) root = gameObject();
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (Engine::GameObject* row = Engine::Resources::Instantiate(itemTemplate, root))
            row->SetActive(true);
}
