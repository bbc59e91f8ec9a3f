/*
 * Fills one achievement row from two sources: the achievement's definition, with comma-separated
 * thresholds and rewards per star, and the player's progress. Awake looks up the children, and
 * Show then uses _achIndex, which has to be set beforehand, to load the lists and choose which
 * star's entry to display. DisplayLabel draws that entry, and ShowFinished replaces it once all
 * three stars are claimed. A press on the claim button redraws the row first and sends the claim
 * afterwards.
 */
#include "social/AchivementItemLogic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/util/TextSplit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIWidget.h"
#include "social/GameAchievementUI.h"

namespace {

// The entire entry must be a number that fits 64 bits: "5000" gives 5000, while "", "12a", " 5"
// and an index outside the list give nullopt. Callers can thus tell a bad threshold from a real 0.
std::optional<std::int64_t> Whole(const std::vector<std::string>& list, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return std::nullopt;
    const std::string& t = list[static_cast<std::size_t>(i)];
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::string At(const std::vector<std::string>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                               : std::string();
}

// The search resumes behind the inserted text, so a '#' inside the replacement cannot cause an
// endless loop. In "Spin # times" with "1,000", the mark at 5 is replaced and the search goes on
// at 10.
std::string Replaced(std::string text, const std::string& with) {
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + with.size()))
        text.replace(at, 1, with);
    return text;
}

template <class T>
T* Comp(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

AchivementItemLogic::AchivementItemLogic() {
    RegisterMessage("GetRewardBtnOnClick", &AchivementItemLogic::GetRewardBtnOnClick);
}

std::string AchivementItemLogic::Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right so that the positions still to come stay valid: 1234567 gets a comma at
    // 4, then at 1, giving "1,234,567". The sign is left out until the end so it is not counted as
    // a digit.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

void AchivementItemLogic::Awake() {
    Engine::GameObject* root = gameObject();
    // A missing star is stored as null, which keeps entry s tied to star s + 1; users of the list
    // test each pointer.
    for (const char* s : {"star1", "star2", "star3"})
        _starGOs.push_back(root->FindChild(s));
    _getRewardBtn = root->FindChild("btnReward");
    _achProgress = root->FindChild("progress");
    _rewardsGO = root->FindChild("rewards");
    _achComplteLabel = root->FindChild("complete");
    _nameLabel = Comp<UI::UILabel>(root, "name");
    _descLabel = Comp<UI::UILabel>(root, "desc");
    _coinLabel = Comp<UI::UILabel>(root, "rewards/coin");
    _freeLabel = Comp<UI::UILabel>(root, "rewards/free");
    _achProgressLabel = Comp<UI::UILabel>(root, "progress/label");
    progressbar = Comp<UI::UIProgressBar>(root, "progress/bar");
    _barFill = Comp<UI::UIWidget>(root, "progress/bar/fill");
}

void AchivementItemLogic::SetLabel(UI::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void AchivementItemLogic::SetShown(const char* path, bool shown) {
    if (Engine::GameObject* go = gameObject()->FindChild(path)) go->SetActive(shown);
}

void AchivementItemLogic::Show() {
    GameAchievement* ach = GameAchievement::Instance();
    if (ach == nullptr) return;
    for (Engine::GameObject* star : _starGOs)
        if (star) star->SetActive(false);
    if (_achComplteLabel) _achComplteLabel->SetActive(false);
    if (_getRewardBtn) _getRewardBtn->SetActive(false);
    const auto entry = ach->AllAchItems().find(_achIndex);
    if (entry != ach->AllAchItems().end()) {
        SetLabel(_nameLabel, entry->second.name);
        // Kept with its '#' marks, since the text is filled in again when the row moves on to
        // another threshold.
        desc_ = entry->second.desc;
        SetLabel(_descLabel, desc_);
        _conds = TextSplit::SplitCopies(entry->second.conds, ',');
        _coins = TextSplit::SplitCopies(entry->second.coins, ',');
        _freeSpins = TextSplit::SplitCopies(entry->second.free, ',');
    }
    int i = 0;
    const GameAchievement::Progress* progress = ach->UserAchieveList();
    // The default iterator stands in when there is no progress list; the test below checks
    // progress first, so it is not compared.
    const auto item = progress ? progress->find(_achIndex) : GameAchievement::Progress::const_iterator{};
    if (progress && item != progress->end()) {
        _condIndex = item->second.star;
        _numer = item->second.numer;
        if (_condIndex >= 1) {
            for (int s = 0; s < _condIndex && s < static_cast<int>(_starGOs.size()); ++s)
                if (_starGOs[static_cast<std::size_t>(s)])
                    _starGOs[static_cast<std::size_t>(s)]->SetActive(true);
            // Status 1 means the reached star is settled, status 0 that its reward still waits.
            // With star 2, status 1 selects index 2, the third threshold, while status 0 selects
            // index 1, the reward just earned. Settled at star 3 there is no next threshold, so
            // the finished view is drawn instead.
            if (item->second.status == 1 && _condIndex < 3) {
                if (_achProgress) _achProgress->SetActive(true);
                i = _condIndex;
            } else if (item->second.status == 1) {
                ShowFinished();
                return;
            } else if (item->second.status == 0) {
                if (_getRewardBtn) _getRewardBtn->SetActive(true);
                if (_achProgress) _achProgress->SetActive(false);
                i = _condIndex - 1;
            } else {
                return;
            }
        }
    }
    DisplayLabel(i);
}

void AchivementItemLogic::ShowFinished() {
    if (_achComplteLabel) _achComplteLabel->SetActive(true);
    if (_rewardsGO) _rewardsGO->SetActive(false);
    if (_achProgress) _achProgress->SetActive(false);
    // The finished text quotes the third threshold; if it is not a whole number, its raw text is
    // used.
    const auto third = Whole(_conds, 2);
    _strCond = third ? Grouped(*third) : At(_conds, 2);
    SetLabel(_descLabel, Replaced(desc_, _strCond));
}

void AchivementItemLogic::DisplayLabel(int index) {
    // An unreadable threshold is logged and leaves the labels and bar as they were.
    const auto target = Whole(_conds, index);
    if (!target) {
        Engine::Log::Error("achievement " + std::to_string(_achIndex) + ": threshold " + At(_conds, index) +
                           " is not a whole number");
        return;
    }
    _strCond = Grouped(*target);
    SetLabel(_achProgressLabel, std::to_string(_numer) + "/" + _strCond);
    // With 250 of 1000 the label reads "250/1,000", the bar stands at 0.25 and the fill is 54 of
    // 216 wide. Progress past the target is held at 1, and a target of 0 or less counts as full,
    // which also avoids dividing by zero.
    const float v =
        *target > 0 ? static_cast<float>(std::clamp(static_cast<double>(_numer) / *target, 0.0, 1.0)) : 1.f;
    if (progressbar) progressbar->SetValue(v);
    // The bar's fill is sized here: the bar was made before its fill, so it never measured it.
    if (_barFill) _barFill->width = std::max(1, static_cast<int>(std::lround(kBarWidth * v)));
    SetLabel(_descLabel, Replaced(desc_, _strCond));
    SetLabel(_coinLabel, At(_coins, index));
    SetLabel(_freeLabel, At(_freeSpins, index));
}

void AchivementItemLogic::GetRewardBtnOnClick() {
    GameAchievement* ach = GameAchievement::Instance();
    if (ach == nullptr || claiming_) return;
    const GameAchievement::Progress* progress = ach->UserAchieveList();
    if (!progress) return;
    const auto item = progress->find(_achIndex);
    // A claim needs a waiting reward (status 0) on a star that has been reached.
    if (item == progress->end() || item->second.status != 0 || item->second.star < 1) return;
    claiming_ = true;
    const int s = item->second.star;
    if (_getRewardBtn) _getRewardBtn->SetActive(false);
    if (s >= 3) {
        ShowFinished();
    } else {
        // The row advances without waiting for the claim's answer. Star s is stored at index s -
        // 1, so index s is the next threshold: claiming star 1 shows the second one.
        DisplayLabel(s);
        if (_achProgress) _achProgress->SetActive(true);
    }
    const Engine::Vector3 from =
        _getRewardBtn ? _getRewardBtn->transform().position() : Engine::Vector3{0, 0, 0};
    // The callback captures the button's position by value and not the row, so it does not depend
    // on the row still existing. Coins fly when the claim paid something and the board is still
    // open.
    ach->ClaimStar(_achIndex, GameAchievement::ClaimFrom::Board, [from](std::int64_t coins) {
        if (coins <= 0 || !GameAchievementUI::IsShowing()) return;
        if (GameAchievementUI* board = GameAchievementUI::Instance()) {
            board->SetStartPos(from);
            board->FlayCoins();
        }
    });
}
