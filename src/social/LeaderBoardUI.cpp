/*
 * Shows the ranking dialog: ten or so rows are not assumed, RANK_COUNT sets how many, and each tab
 * fills the same widgets. Show opens on the VIP tab and SelectTab switches; both clear the board,
 * set tabStatus and then draw from stored text or ask the server. Replies for the stored tabs go
 * to local storage, today's ranking only to _dailyWinItems. ShowList picks the drawing method by
 * tabStatus, so that field must be set before anything is drawn or requested. Each drawing method
 * ends in PlayRows, which takes the loading sign away.
 */
#include "social/LeaderBoardUI.h"

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "presentation/effects/PrefebFactory.h"
#include "social/AchivementItemLogic.h"

namespace {

constexpr const char* kNone = "none";

// Sets the text and also the visibility: with the default it brings back a label that Hide
// switched off, which the drawing methods rely on when tabs change.
void SetLabel(UI::UILabel* label, const std::string& text, bool shown = true) {
    if (!label) return;
    label->SetText(text);
    label->gameObject()->SetActive(shown);
}

void Hide(UI::UILabel* label) {
    if (label) label->gameObject()->SetActive(false);
}

// Gives nullopt for a missing key and for anything but a JSON integer; the drawing methods turn a
// row without its score into "none".
std::optional<std::int64_t> Whole(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// Turns string and integer values into the same text, so an id sent as 1234 and one sent as "1234"
// both compare equal to the player's own. Other types and missing keys give an empty text.
std::string TextOf(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return {};
}

// Ids above 0 name a built-in picture by number; 0 and below give the default avatar, which is
// also how ClearBoard resets a row.
void SetPicture(Engine::GameObject* pic, std::int64_t picId) {
    auto* texture = pic ? pic->GetComponent<UI::UITexture>() : nullptr;
    if (!texture) return;
    if (picId <= 0) {
        texture->SetTexture("avatar_default");
        return;
    }
    texture->SetTexture(std::string("Lobby/PersonInfo/") + StoreKeys::prefixBuiltInPic +
                        std::to_string(picId));
}

const char* Address(LeaderBoardStatus tab) {
    switch (tab) {
        case LeaderBoardStatus::VIP:
            return URLs::VIP_POINTS_RANK_URL;
        case LeaderBoardStatus::COINS:
            return URLs::MONTHLY_RANK_URL;
        case LeaderBoardStatus::LastWeek:
            return URLs::WEEKLY_RANK_URL;
        case LeaderBoardStatus::TODAY:
            return URLs::DAILY_RANK_URL;
    }
    // Reached only by a value outside the listed tabs, which a cast from an index could produce.
    return URLs::VIP_POINTS_RANK_URL;
}

// Today's ranking has no key: null tells Request and ShowStored that there is nothing in storage
// for it.
const char* StoreKey(LeaderBoardStatus tab) {
    switch (tab) {
        case LeaderBoardStatus::VIP:
            return StoreKeys::MISC_KEY_VIP_POINTS_RANK;
        case LeaderBoardStatus::COINS:
            return StoreKeys::MISC_KEY_MONTHLY_RANK;
        case LeaderBoardStatus::LastWeek:
            return StoreKeys::MISC_KEY_WEEKLY_RANK;
        case LeaderBoardStatus::TODAY:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

LeaderBoardUI::LeaderBoardUI() {
    RegisterMessage("Close", &LeaderBoardUI::Close);
    RegisterMessage("OnClickTabBtn", &LeaderBoardUI::OnTabClick);
}

// Returns the held dialog or builds one under the UI root, adding the component when the template
// does not carry it. Null if the template could not be created.
LeaderBoardUI* LeaderBoardUI::Inst() {
    if (LeaderBoardUI* dialog = _instance.get()) return dialog;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    LeaderBoardUI* dialog = go->GetComponent<LeaderBoardUI>();
    if (dialog == nullptr) dialog = go->AddComponent<LeaderBoardUI>();
    _instance = Engine::ComponentRef<LeaderBoardUI>(dialog);
    return dialog;
}

bool LeaderBoardUI::IsShowing() {
    const LeaderBoardUI* dialog = _instance.get();
    return dialog != nullptr && dialog->gameObject()->activeInHierarchy();
}

// Gathers the widgets by path once, so that the drawing methods only fill them in.
void LeaderBoardUI::Awake() {
    Engine::GameObject* root = gameObject();
    for (int i = 0; i < 4; ++i)
        tabs_.push_back(root->FindChild("tabs/" + std::to_string(i)));
    for (int i = 0; i < RANK_COUNT; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        // The children are numbered from 1 and rows_ from 0: rows_[0] is "items/1".
        const std::string path = "items/" + std::to_string(i + 1);
        row.root = root->FindChild(path);
        row.name = Widget<UI::UILabel>(root, path + "/name");
        row.vip = Widget<UI::UILabel>(root, path + "/vip");
        row.coins = Widget<UI::UILabel>(root, path + "/coins");
        row.reward = Widget<UI::UILabel>(root, path + "/reward");
        row.pic = root->FindChild(path + "/pic");
    }
    _Coins_Points = Widget<UI::UILabel>(root, "heads/colTitle");
    _myRank = Widget<UI::UILabel>(root, "me/rank");
    _myName = Widget<UI::UILabel>(root, "me/name");
    _myCoinLabel = Widget<UI::UILabel>(root, "me/coins");
    _myVipPointLabel = Widget<UI::UILabel>(root, "me/vip");
    _myRewardLabel = Widget<UI::UILabel>(root, "me/reward");
    _myPics = root->FindChild("me/pic");
    _loadingGO = root->FindChild("loading");
}

void LeaderBoardUI::OnDestroy() {
    // Close has usually cleared the reference already, and by the delayed destruction a newer
    // dialog may hold it; the comparison keeps that one.
    if (_instance.get() == this) _instance = {};
}

void LeaderBoardUI::Show() {
    gameObject()->SetActive(true);
    if (_loadingGO) _loadingGO->SetActive(true);
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // The balance is read once per opening; ShowCoinList shows this figure and not a later one.
    _myCash = agent ? agent->getUserChip() : 0;
    // Set before the drawing and the request below, which both go by it.
    tabStatus = LeaderBoardStatus::VIP;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (Engine::GameObject* on = tabs_[i] ? tabs_[i]->FindChild("on") : nullptr) on->SetActive(i == 0);
    if (agent) {
        agent->UpdateUserPic(_myPics, agent->userPicID);
        SetLabel(_myName, agent->nickName);
    }
    ClearBoard();
    // A stored VIP list is enough on opening, and no request is made then. Choosing the tab
    // through SelectTab does ask again.
    if (LocalStorageHelper::GetConf(StoreKeys::MISC_KEY_VIP_POINTS_RANK))
        ShowStored(StoreKeys::MISC_KEY_VIP_POINTS_RANK);
    else
        Request(URLs::VIP_POINTS_RANK_URL, StoreKeys::MISC_KEY_VIP_POINTS_RANK);
}

// Empties the rows and the player's own line, so that nothing from the previous tab shows while
// the next one loads. Own rank goes back to "-", which stays if the player is not in the new list.
void LeaderBoardUI::ClearBoard() {
    for (Row& row : rows_) {
        SetLabel(row.name, "");
        Hide(row.vip);
        Hide(row.coins);
        Hide(row.reward);
        SetPicture(row.pic, 0);
    }
    Hide(_myVipPointLabel);
    SetLabel(_myCoinLabel, "");
    SetLabel(_myRewardLabel, "");
    SetLabel(_myRank, "-");
    myRanking = 0;
}

void LeaderBoardUI::OnTabClick() {
    // The message brings no argument, so the tapped tab is taken from the button currently
    // reporting its click.
    OnClickTabBtn(UI::UIButton::current ? UI::UIButton::current->gameObject() : nullptr);
}

void LeaderBoardUI::OnClickTabBtn(Engine::GameObject* tab) {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tab && tabs_[i] == tab) return SelectTab(static_cast<LeaderBoardStatus>(i));
}

// Clears the board, marks the chosen tab and fills it. Today's ranking comes from memory if
// present; the other tabs show their stored list at once and ask the server for a fresh one, which
// redraws the rows when it arrives.
void LeaderBoardUI::SelectTab(LeaderBoardStatus tab) {
    if (_loadingGO) _loadingGO->SetActive(true);
    ClearBoard();
    tabStatus = tab;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (Engine::GameObject* on = tabs_[i] ? tabs_[i]->FindChild("on") : nullptr)
            on->SetActive(static_cast<int>(i) == static_cast<int>(tab));
    if (tab == LeaderBoardStatus::TODAY) {
        SetLabel(_Coins_Points, "Coins");
        // Once loaded, today's list is reused for as long as this dialog exists, without another
        // request.
        if (!_dailyWinItems.empty()) return ShowToday();
        Request(Address(tab), nullptr);
        return;
    }
    // The VIP title is left to ShowVipList, which sets it when it draws.
    if (tab != LeaderBoardStatus::VIP) SetLabel(_Coins_Points, "Coins");
    ShowStored(StoreKey(tab));
    Request(Address(tab), StoreKey(tab));
}

// Draws nothing when the key is null or nothing is stored; the board then stays cleared until a
// reply comes.
void LeaderBoardUI::ShowStored(const char* storeKey) {
    const auto text = storeKey ? LocalStorageHelper::GetConf(storeKey) : std::nullopt;
    if (!text) return;
    ShowList(JsonText::Parse(*text));
}

// Asks for a ranking on behalf of the tab that is open now. A failed or empty reply changes
// neither the storage nor the board.
void LeaderBoardUI::Request(const char* address, const char* storeKey) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    ++requests_;
    // Remembered with the request, because the player may have moved to another tab by the time
    // the reply comes; the reply is then handled by what was asked, not by what is open.
    const LeaderBoardStatus asked = tabStatus;
    // Copied into a string the callback owns; a null storeKey leaves it empty and the reply is not
    // stored.
    const std::string key = storeKey ? storeKey : "";
    web->GetRankDataByUrl(
        "0", address,
        [self = Engine::ComponentRef<LeaderBoardUI>(this), asked, key](
            bool ok, const std::optional<std::string>& text) {
            LeaderBoardUI* board = self.get();
            if (!board || !ok || !text || text->empty()) return;
            const Json data = JsonText::Parse(*text);
            if (asked == LeaderBoardStatus::TODAY) {
                if (!data.is_array()) {
                    Engine::Log::Error("today's ranking is no list; the board stays");
                    return;
                }
                for (const Json& e : data) {
                    DailyWinItem item;
                    if (e.is_object()) {
                        item.userId = TextOf(e, "userId");
                        item.nickname = TextOf(e, "nickname");
                        // A missing count becomes -1, which ShowToday draws as "none", while a
                        // real 0 still shows as a score. A missing picture becomes 0, the default
                        // avatar.
                        item.dailyWins = static_cast<std::int32_t>(Whole(e, "dailyWins").value_or(-1));
                        item.picID = static_cast<std::int32_t>(Whole(e, "picID").value_or(0));
                    } else {
                        item.dailyWins = -1;  // shown as "none"
                    }
                    board->_dailyWinItems.push_back(std::move(item));
                }
            } else if (!key.empty()) {
                LocalStorageHelper::UpdateConf(key, *text);
            }
            // A late answer for a tab no longer open is kept, not shown.
            if (asked != board->tabStatus) return;
            if (asked == LeaderBoardStatus::TODAY)
                board->ShowToday();
            else
                board->ShowList(data);
        });
}

// Expects an object with an "items" array and passes that array on by tabStatus; VIP has its own
// layout and the other stored tabs share one.
void LeaderBoardUI::ShowList(const Json& data) {
    // The contains check has to come first: operator[] on a const Json must not be used with a key
    // that is absent.
    const Json* items = data.is_object() && data.contains("items") ? &data["items"] : nullptr;
    static const Json empty = Json::array();
    if (!items || !items->is_array()) {
        Engine::Log::Error("ranking without a list of items; ten empty rows shown");
        // With an empty list the drawing loops find no entry for a row and write "none" in each,
        // so the loading sign still goes away.
        items = &empty;
    }
    if (tabStatus == LeaderBoardStatus::VIP)
        ShowVipList(*items);
    else
        ShowCoinList(*items);
}

// Fills the rows by place: entry i goes to row i, and the rows past the end of the list get
// "none". The player's own points come from RewardHooks, so they show even when the player is not
// ranked.
void LeaderBoardUI::ShowVipList(const Json& items) {
    SetLabel(_Coins_Points, "VIP Points");
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    for (int i = 0; i < RANK_COUNT; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        const Json* e =
            static_cast<std::size_t>(i) < items.size() ? &items[static_cast<std::size_t>(i)] : nullptr;
        // An entry counts only with an integer "vipPoints"; without it the row reads "none" even
        // if a name was sent.
        const auto points = e && e->is_object() ? Whole(*e, "vipPoints") : std::nullopt;
        if (points) {
            SetLabel(row.name, TextOf(*e, "fbName"));
            SetLabel(row.vip, AchivementItemLogic::Grouped(*points));
            SetPicture(row.pic, Whole(*e, "picID").value_or(0));
            if (agent && TextOf(*e, "shortId") == agent->shortID) {
                // Places count from 1, so the entry at index 2 is rank 3.
                myRanking = i + 1;
                SetLabel(_myRank, std::to_string(myRanking));
            }
        } else {
            SetLabel(row.name, kNone);
            SetLabel(row.vip, kNone);
        }
        Hide(row.coins);
        Hide(row.reward);
    }
    SetLabel(_myVipPointLabel, std::to_string(RewardHooks::Get().VipPoints()));
    Hide(_myCoinLabel);
    Hide(_myRewardLabel);
    PlayRows();
}

// Serves both the monthly and last week's ranking, which differ only in the rewards shown.
void LeaderBoardUI::ShowCoinList(const Json& items) {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    const bool lastWeek = tabStatus == LeaderBoardStatus::LastWeek;
    // Hidden first and shown again only if the player is found in last week's list, so no reward
    // stands beside an unranked player.
    Hide(_myRewardLabel);
    for (int i = 0; i < RANK_COUNT; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        const Json* e =
            static_cast<std::size_t>(i) < items.size() ? &items[static_cast<std::size_t>(i)] : nullptr;
        const auto chips = e && e->is_object() ? Whole(*e, "chips") : std::nullopt;
        if (chips) {
            SetLabel(row.name, TextOf(*e, "fbName"));
            SetLabel(row.coins, AchivementItemLogic::Grouped(*chips));
            const bool mine = agent && TextOf(*e, "shortId") == agent->shortID;
            if (mine) {
                myRanking = i + 1;
                SetLabel(_myRank, std::to_string(myRanking));
                if (lastWeek)
                    SetLabel(_myRewardLabel, std::to_string(_weeklyRewards[static_cast<std::size_t>(i)]));
            } else {
                SetPicture(row.pic, Whole(*e, "picID").value_or(0));
            }
        } else {
            SetLabel(row.name, kNone);
            SetLabel(row.coins, kNone);
        }
        Hide(row.vip);
    }
    // Shows the balance taken when the dialog opened, not the figure in the ranking.
    SetLabel(_myCoinLabel, AchivementItemLogic::Grouped(_myCash));
    Hide(_myVipPointLabel);
    ShowRewardColumn();
    PlayRows();
}

// Draws from _dailyWinItems instead of a JSON list, and finds the player by Uid where the other
// rankings compare shortId.
void LeaderBoardUI::ShowToday() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    // Stays empty until the player is found, so a ranked win of 0 is told apart from not being
    // ranked at all.
    std::optional<std::int64_t> mine;
    Hide(_myRewardLabel);
    for (int i = 0; i < RANK_COUNT; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        const DailyWinItem* e = static_cast<std::size_t>(i) < _dailyWinItems.size()
                                    ? &_dailyWinItems[static_cast<std::size_t>(i)]
                                    : nullptr;
        if (e && e->dailyWins >= 0) {
            SetLabel(row.name, e->nickname);
            SetLabel(row.coins, AchivementItemLogic::Grouped(e->dailyWins));
            SetPicture(row.pic, e->picID);
            if (agent && e->userId == agent->Uid) {
                myRanking = i + 1;
                SetLabel(_myRank, std::to_string(myRanking));
                mine = e->dailyWins;
                SetLabel(_myRewardLabel, std::to_string(_dailyRewards[static_cast<std::size_t>(i)]));
            }
        } else {
            SetLabel(row.name, kNone);
            SetLabel(row.coins, kNone);
        }
        Hide(row.vip);
    }
    // An unranked player sees the win counted locally, or 0 if none was stored.
    if (!mine) mine = LocalStorageHelper::GetMiscIntConf("DAILY_WIN").value_or(0);
    SetLabel(_myCoinLabel, AchivementItemLogic::Grouped(*mine));
    Hide(_myVipPointLabel);
    ShowRewardColumn();
    PlayRows();
}

// Writes the reward of each place, not of each entry, so a row reading "none" still shows what
// that place pays. Rankings other than last week's and today's hide the column.
void LeaderBoardUI::ShowRewardColumn() {
    const bool lastWeek = tabStatus == LeaderBoardStatus::LastWeek;
    const bool today = tabStatus == LeaderBoardStatus::TODAY;
    for (int i = 0; i < RANK_COUNT; ++i) {
        UI::UILabel* reward = rows_[static_cast<std::size_t>(i)].reward;
        if (lastWeek)
            SetLabel(reward, std::to_string(_weeklyRewards[static_cast<std::size_t>(i)]));
        else if (today)
            SetLabel(reward, std::to_string(_dailyRewards[static_cast<std::size_t>(i)]));
        else
            Hide(reward);
    }
}

// Last step of each drawing method: removes the loading sign that Show or SelectTab put up and
// makes the rows visible.
void LeaderBoardUI::PlayRows() {
    if (_loadingGO) _loadingGO->SetActive(false);
    for (Row& row : rows_)
        if (row.root) row.root->SetActive(true);
}

// Lets the object live on for kCloseDelay; the flag keeps a second tap in that time from
// scheduling another destruction.
void LeaderBoardUI::Close() {
    if (closing_) return;
    closing_ = true;
    // Given up at once, not after the delay, so that Inst() called meanwhile builds a new dialog
    // instead of returning the one about to go.
    if (_instance.get() == this) _instance = {};
    Engine::Destroy(gameObject(), kCloseDelay);
}
