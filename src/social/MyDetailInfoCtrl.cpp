/*
 * Shows the player's own details in a single dialog that is built on demand and destroyed on
 * closing. Instance returns the live dialog or creates it from the template; Awake then finds the
 * widgets and reads the statistics, and Start writes the values once. Show and ShowInGame both go
 * through Open, which sets the scale and collects the close callback. Close runs the collected
 * callbacks and destroys the object, so a later Instance call builds a dialog with newly read
 * values.
 */
#include "social/MyDetailInfoCtrl.h"

#include "core/lobby/LobbyData.h"
#include "core/store/DataStatKey.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/effects/PrefebFactory.h"
#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"
#include "social/AchivementItemLogic.h"
#include "social/SetUserProfileUI.h"

namespace {

// Ignores a null label, so a template that lacks one of the widgets still shows the rest.
void SetText(UI::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Replaces the first occurrence only; text without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

MyDetailInfoCtrl::MyDetailInfoCtrl() {
    RegisterMessage("Close", &MyDetailInfoCtrl::Close);
    RegisterMessage("onSetuserInfo", &MyDetailInfoCtrl::onSetuserInfo);
}

MyDetailInfoCtrl* MyDetailInfoCtrl::Instance() {
    if (MyDetailInfoCtrl* dialog = _instance.get()) return dialog;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    MyDetailInfoCtrl* dialog = go->GetComponent<MyDetailInfoCtrl>();
    // Added only when the template doesn't bring the component itself, so the object never carries
    // two.
    if (dialog == nullptr) dialog = go->AddComponent<MyDetailInfoCtrl>();
    _instance = Engine::ComponentRef<MyDetailInfoCtrl>(dialog);
    return dialog;
}

// Only looks, whereas Instance would create the dialog.
bool MyDetailInfoCtrl::hasInstance() {
    return _instance.get() != nullptr;
}

DetailInfo MyDetailInfoCtrl::getExtraData() {
    DetailInfo info;
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return info;
    const auto read = [agent](const char* key) { return agent->GetUserExtraConf(key).value_or(0); };
    info._numberOfJackpot = read(DataStatKey::DATA_KEY_NUMBER_OF_JACKPOT);
    info._numberOfMegawin = read(DataStatKey::DATA_KEY_NUMBER_OF_MEGAWIN);
    info._biggestWin = read(DataStatKey::DATA_KEY_BIGGERESTWIN);
    info._totalWinOfThisWeek = read(DataStatKey::DATA_KEY_TOTALWIN_OF_THIS_WEEK);
    return info;
}

const char* MyDetailInfoCtrl::VipBadge(std::int32_t level) {
    static const char* const badges[] = {"vip0a", "vip1a", "vip2a", "vip3a", "vip4a", "vip5a"};
    // Levels are clamped to the table: -1 gives "vip0a", 3 gives "vip3a" and 9 gives "vip5a".
    if (level <= 0) return badges[0];
    return badges[level < 5 ? level : 5];
}

void MyDetailInfoCtrl::Awake() {
    Engine::GameObject* root = gameObject();
    // Kept as a game object and not as a widget, because UpdateUserPic is handed the object.
    _iconUiTexture = root->FindChild("dlg/MyInfo");
    _nameLabel = Widget<UI::UILabel>(root, "dlg/MyInfo/MyNameLabel");
    _numberOfJackpotLabel = Widget<UI::UILabel>(root, "dlg/biaodan/txt1/txt");
    _numberOfMegawinLabel = Widget<UI::UILabel>(root, "dlg/biaodan/txt2/txt");
    _biggestWinLabel = Widget<UI::UILabel>(root, "dlg/biaodan/txt3/txt");
    _totalWinOfThisWeekLabel = Widget<UI::UILabel>(root, "dlg/biaodan/txt4/txt");
    _tokenLabel = Widget<UI::UILabel>(root, "dlg/MyInfo/CoinImage/MyCashLabel");
    _levelLabel = Widget<UI::UILabel>(root, "dlg/MyInfo/Lv/MyCashLabel");
    _idLabel = Widget<UI::UILabel>(root, "dlg/ID");
    _freeCountInfolabel = Widget<UI::UILabel>(root, "dlg/biaodan/freetips");
    _freeCountLabel = Widget<UI::UILabel>(root, "dlg/biaodan/txt5/freeCountlabel");
    _vipSprite = Widget<UI::UISprite>(root, "dlg/MyInfo/vip");
    // A snapshot for Start; statistics that change while the dialog is open don't appear in it.
    _detail = getExtraData();
}

void MyDetailInfoCtrl::Start() {
    SetText(_numberOfJackpotLabel, AchivementItemLogic::Grouped(_detail._numberOfJackpot));
    SetText(_numberOfMegawinLabel, AchivementItemLogic::Grouped(_detail._numberOfMegawin));
    SetText(_biggestWinLabel, AchivementItemLogic::Grouped(_detail._biggestWin));
    SetText(_totalWinOfThisWeekLabel, AchivementItemLogic::Grouped(_detail._totalWinOfThisWeek));
    DataStoreAgent* agent = DataStoreAgent::Instance();
    SetText(_tokenLabel, AchivementItemLogic::Grouped(agent ? agent->getUserChip() : 0));
    const auto presented =
        LocalStorageHelper::GetMiscIntConf(Zeph::Data::ConfigDataTag::PRESENTUSERFREECOUNT).value_or(0);
    SetText(_freeCountLabel, std::to_string(presented));
    const std::int32_t vip = RewardHooks::Get().VipLevel();
    if (_vipSprite) {
        // The badge is only ever switched on here. Below level 1 it keeps the template's
        // visibility, though its sprite name is still set.
        if (vip >= 1) _vipSprite->gameObject()->SetActive(true);
        _vipSprite->spriteName = VipBadge(vip);
    }
    if (agent) {
        // Limits of 5 and 10 give "* Daily limit of free spins usage: 5 (10 for VIP)". Without
        // lobby data the label keeps its template text.
        if (const auto lobby = agent->GetLobbyData(); lobby && lobby->lobbyGameConf)
            SetText(_freeCountInfolabel,
                    Replace(Replace(_strFreeText, "{0}", std::to_string(lobby->lobbyGameConf->freeSpins)),
                            "{1}", std::to_string(lobby->lobbyGameConf->vipFreeSpins)));
    }
    // Shown when there is no agent or no level row for the player's experience.
    std::int64_t level = 1;
    if (agent) {
        Zeph::Data::GameManager::Instance();  // binds the level table to the data agent
        // The first number of the row is the level, so an empty row has to be ruled out before it
        // is read.
        if (const auto row = Zeph::Data::DataManager::Instance().GetLevelData(agent->getUserExp());
            row && !row->empty())
            level = static_cast<std::int64_t>((*row)[0]);
    }
    SetText(_levelLabel, AchivementItemLogic::Grouped(level));
    if (agent) {
        SetText(_idLabel, "ID : " + agent->shortID);
        SetText(_nameLabel, agent->nickName);
        agent->UpdateUserPic(_iconUiTexture, agent->userPicID);
    }
}

void MyDetailInfoCtrl::OnDestroy() {
    // A dialog that has since taken this one's place must stay registered, hence the comparison.
    if (_instance.get() == this) _instance = {};
}

void MyDetailInfoCtrl::Open(float scale, std::function<void()> onClose) {
    transform().SetLocalScale({scale, scale, scale});
    gameObject()->SetActive(true);
    // Showing the dialog again adds a callback and replaces none. Empty functions are left out, so
    // Close can call each entry without a test.
    if (!_onClose) _onClose.emplace();
    if (onClose) _onClose->push_back(std::move(onClose));
}

void MyDetailInfoCtrl::Show(std::function<void()> onClose) {
    Open(1, std::move(onClose));
}

void MyDetailInfoCtrl::ShowInGame(std::function<void()> onClose) {
    Open(kInGameScale, std::move(onClose));
}

bool MyDetailInfoCtrl::IsShowing() const {
    // Also false when a parent object is inactive, even if the dialog itself is switched on.
    return gameObject()->activeInHierarchy();
}

void MyDetailInfoCtrl::Close() {
    // The list is taken first: a callback may open the dialog again.
    auto callbacks = std::move(_onClose);
    // A moved-from optional still counts as holding a value, so it needs this reset to be empty
    // again.
    _onClose.reset();
    if (callbacks)
        for (auto& callback : *callbacks)
            callback();
    gameObject()->SetActive(false);
    // Forgotten before the destruction, so the next Instance call builds a new dialog and doesn't
    // return this one.
    if (_instance.get() == this) _instance = {};
    Engine::Destroy(gameObject());
}

void MyDetailInfoCtrl::onSetuserInfo() {
    if (SetUserProfileUI* editor = SetUserProfileUI::Inst()) editor->Show();
}

MyDetailInfoClose::MyDetailInfoClose() {
    RegisterMessage("OnClick", &MyDetailInfoClose::Close);
}

void MyDetailInfoClose::Close() {
    // Checked first, since Instance alone would create a dialog just to close it.
    if (MyDetailInfoCtrl::hasInstance())
        if (MyDetailInfoCtrl* dialog = MyDetailInfoCtrl::Instance()) dialog->Close();
}
