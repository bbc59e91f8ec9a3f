/*
 * Fills the VIP dialog from a copy of the VIP table and answers its three messages: close, buy and
 * the web link. Show takes the copy first; SetVipProgress then works out the level, the points and
 * the next threshold, which SetVipInfo and InitVipConfig read back from the members, so that order
 * has to stay. The open dialog is held in one file-wide reference that Instance sets and Close or
 * OnDestroy clears. Labels and columns the template lacks are skipped.
 */
#include "shop/VIPDialogUI.h"

#include <algorithm>
#include <cstdio>
#include "shop/ShopDialogs.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/URLs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/util/Strings.h"
#include "shop/ShopCtrl.h"

namespace {

Engine::ComponentRef<VIPDialogUI> instance_;

using ShopDialogs::At;

// At gives null for a child that is missing, so a template without one of the labels still shows
// the rest.
void SetText(UI::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The general number format: up to seven significant digits, no trailing zeros.
std::string General(float v) {
    // A float such as 1.1f becomes 1.10000002384 as a double; seven digits cut that back to "1.1",
    // and 2.0 prints as "2". The longest result, with sign and exponent, stays well under 32
    // characters.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

// --- a level column ---------------------------------------------------------------------------

void VipItemUILogic::Awake() {
    Engine::GameObject* go = gameObject();
    _mulLabel = At<UI::UILabel>(go, "mul");
    _dfsLabel = At<UI::UILabel>(go, "dfs");
    _fcblabel = At<UI::UILabel>(go, "fcb");
    _evprLabel = At<UI::UILabel>(go, "evpr");
    _expLabel = At<UI::UILabel>(go, "exp");
    _vipBGFlag = go->FindChild("flag");
}

// A row with mul 1.5, fcb 2 and evpr 10 reads "x1.5", "x2" and "10%".
void VipItemUILogic::Show(const VipLogic::VipConfigItem& row) {
    SetText(_mulLabel, "x" + General(row.mul));
    SetText(_dfsLabel, std::to_string(row.dfs));
    SetText(_fcblabel, "x" + std::to_string(row.fcb));
    SetText(_evprLabel, std::to_string(row.evpr) + "%");
    SetText(_expLabel, std::to_string(row.exp) + "pts.");
}

void VipItemUILogic::SetVipBGFlag(bool visible) {
    if (_vipBGFlag) _vipBGFlag->SetActive(visible);
}

// --- the dialog -------------------------------------------------------------------------------

VIPDialogUI* VIPDialogUI::Instance() {
    if (VIPDialogUI* open = instance_.get()) return open;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (!go) return nullptr;
    go->SetName(kName);
    // The template may already carry the component; adding a second one would leave two dialogs on
    // the same object.
    VIPDialogUI* dlg = go->GetComponent<VIPDialogUI>();
    if (!dlg) dlg = go->AddComponent<VIPDialogUI>();
    instance_ = Engine::ComponentRef<VIPDialogUI>(dlg);
    return dlg;
}

bool VIPDialogUI::hasInstance() {
    return instance_.get() != nullptr;
}

void VIPDialogUI::Awake() {
    // Messages are bound by string, so renaming a method here does not rename the message that
    // reaches it.
    RegisterMessage("Close", &VIPDialogUI::Close);
    RegisterMessage("OnVipBuy", &VIPDialogUI::OnVipBuy);
    RegisterMessage("OnVipMoreWebLink", &VIPDialogUI::OnVipMoreWebLink);
    Engine::GameObject* go = gameObject();
    _vipProcess = At<UI::UIProgressBar>(go, "dlg/progress");
    _vipProcessLabel = At<UI::UILabel>(go, "dlg/progressLabel");
    _vipInfoLabel = At<UI::UILabel>(go, "dlg/info");
    _vipColumnsRoot = go->FindChild("dlg/columns");
    // Cleared before filling, so the labels are not listed twice if this runs again.
    _labelIdleBonus.clear();
    for (int i = 1; i <= kIdleBonusLabels; ++i)
        if (UI::UILabel* label = At<UI::UILabel>(go, "dlg/idle/idle" + std::to_string(i)))
            _labelIdleBonus.push_back(label);
}

void VIPDialogUI::OnDestroy() {
    // The check keeps an old dialog that is destroyed late from dropping the reference to a newer
    // one.
    if (instance_.get() == this) instance_ = {};
}

bool VIPDialogUI::IsShowing() {
    return gameObject()->activeInHierarchy();
}

void VIPDialogUI::Show() {
    const VipLogic* vip = VipLogic::Instance();
    // A copy, because VipLogic::Init clears and refills its own table when a new one arrives.
    _vipConfigList = vip ? vip->GetAllVipItemsList() : std::vector<VipLogic::VipConfigItem>{};
    gameObject()->SetActive(true);
    SetVipProgress();
    SetVipInfo();
    InitVipConfig();
    InitIdleBonus();
}

// Finds the row of _vipLevel and takes the one after it, so the rows have to be in rising order.
// With rows 1 (500 points) and 2 (2000 points), level 1 gives 2000, level 2 gives none, and level
// 0, which has no row, falls through to the first row's 500.
std::optional<std::int32_t> VIPDialogUI::GetNextLevelExp() const {
    for (size_t i = 0; i < _vipConfigList.size(); ++i) {
        if (_vipConfigList[i].level != _vipLevel) continue;
        if (i + 1 >= _vipConfigList.size()) return std::nullopt;  // the top of the table
        Engine::Log::Info("GetNextLevelExp, level: " + std::to_string(_vipLevel) +
                          " nextLevel: " + std::to_string(_vipConfigList[i + 1].level));
        return _vipConfigList[i + 1].exp;
    }
    if (_vipConfigList.empty()) return std::nullopt;
    return _vipConfigList.front().exp;
}

void VIPDialogUI::SetVipProgress() {
    VipLogic* vip = VipLogic::Instance();
    // Level and points fall back to 0 without a VipLogic; the table is empty then too, so the bar
    // takes the full-bar branch below.
    _vipLevel = vip ? vip->VipLevel() : 0;
    if (vip) vip->UpdateVipIndex();
    _vipPoint = vip ? vip->VipPoint() : 0;
    _nextVipLevelExp = GetNextLevelExp();
    // With no level above (or no table) the bar stands full and shows the points alone.
    if (!_nextVipLevelExp) {
        SetText(_vipProcessLabel, std::to_string(_vipPoint));
        if (_vipProcess) _vipProcess->SetValue(1);
        return;
    }
    const std::int32_t next = *_nextVipLevelExp;
    SetText(_vipProcessLabel, std::to_string(_vipPoint) + "/" + std::to_string(next));
    // 499 points against 500 fill 0.998 of the bar. A threshold of 0 or less counts as reached,
    // which also avoids the division by zero.
    const float share = next > 0 ? static_cast<float>(_vipPoint) / static_cast<float>(next) : 1.0f;
    if (_vipProcess) _vipProcess->SetValue(std::clamp(share, 0.0f, 1.0f));
}

// Needs _vipLevel, _vipPoint and _nextVipLevelExp from SetVipProgress. With no level yet, 499
// points and a first threshold of 500, the sentence is "Current Level: not VIP, 1 Points to VIP
// 1".
void VIPDialogUI::SetVipInfo() {
    std::string text = _strVipInfo1;
    text += _vipLevel > 0 ? _strVipLevel[1] + std::to_string(_vipLevel) : _strVipLevel[0];
    if (!_nextVipLevelExp) {
        SetText(_vipInfoLabel, text + (_vipConfigList.empty() ? "" : ", the highest level"));
        return;
    }
    std::string rest = _strVipInfo2;
    const auto hash = rest.find('#');
    // _strVipInfo2 has to keep its '#': without one, find returns npos and replace throws
    // std::out_of_range.
    rest.replace(hash, 1, std::to_string(std::max(0, *_nextVipLevelExp - _vipPoint)));
    SetText(_vipInfoLabel, text + rest + std::to_string(_vipLevel + 1));
}

void VIPDialogUI::InitVipConfig() {
    if (!_vipColumnsRoot) return;
    for (const auto& row : _vipConfigList) {
        // Columns are matched by level number, not by position, and a row without a column is
        // passed over.
        Engine::GameObject* column = _vipColumnsRoot->FindChild("vip" + std::to_string(row.level));
        VipItemUILogic* item = column ? column->GetComponent<VipItemUILogic>() : nullptr;
        if (!item) continue;
        item->Show(row);
        item->SetVipBGFlag(row.level == _vipLevel);
    }
}

void VIPDialogUI::InitIdleBonus() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    for (size_t i = 0; i < _labelIdleBonus.size(); ++i) {
        // Levels count from 1, so the first label asks for level 1. The amount shown is twice the
        // stored bonus.
        const std::int32_t bonus = agent ? agent->GetVipOnlineBonus(static_cast<std::int32_t>(i) + 1) : 0;
        SetText(_labelIdleBonus[i], Strings::getStringByInt(bonus * 2) + " Per Day");
    }
}

void VIPDialogUI::Close() {
    // Dropped before the object is destroyed, so the next Instance call builds a fresh dialog and
    // does not hand out this one.
    if (instance_.get() == this) instance_ = {};
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject());
}

void VIPDialogUI::OnVipBuy() {
    // The dialog is closed before the shop opens. Nothing after this call may touch a member, as
    // the object has been given up for destruction.
    Close();
    if (ShopCtrl* shop = ShopCtrl::Instance())
        if (!shop->IsShowing()) shop->Show([] {}, "vipDlg");
    // The event is logged even when the shop was already showing.
    if (ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace()) {
        const ZephAnalyticsKitBase::Parameters params{{"from", "vipbuy"}};
        kit->LogEvent("open_shop", &params);
    }
}

void VIPDialogUI::OnVipMoreWebLink() {
    const std::string address = URLs::URL_PREFIX() + kWebPath;
    if (!Host::OpenUrl(address)) Engine::Log::Warning("the VIP page could not be opened: " + address);
}
