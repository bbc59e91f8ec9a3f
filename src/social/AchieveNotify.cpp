/*
 * Builds the completion notice and then runs it. AchieveNotifyPlayer finds the info bar of the
 * current scene, creates the template under it, hands the achievement and its status to SetData
 * and then calls Show, which fills the texts and starts the PlayStars coroutine. The coroutine and
 * StopAnim talk through playing_: clearing it ends the loop at the star reached. Claiming goes to
 * GameAchievement, while closing hides and destroys the whole notice.
 */
#include "social/AchieveNotify.h"

#include "core/ui/DrawOrder.h"
#include "core/util/TextSplit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "presentation/effects/PrefebFactory.h"
#include "social/GameAchievementUI.h"

namespace {

void SetText(Engine::GameObject* root, const char* path, const std::string& text) {
    Engine::GameObject* go = root->FindChild(path);
    if (auto* label = go ? go->GetComponent<UI::UILabel>() : nullptr) label->SetText(text);
}

}  // namespace

// The count and the last id are updated before any lookup, so they also cover a notice that could
// not be shown for want of a UI root, an info bar or the template.
void GameAchievement::AchieveNotifyPlayer(const AchivementItem& entry, const AchieveStatusItem& item) {
    ++notifyCount;
    lastNotifiedId = item.achieveID;
    UI::UIRoot* root = UI::UIRoot::Current();
    if (root == nullptr) return;
    const bool lobby = Engine::SceneManager::activeSceneName() == "Lobby";
    Engine::GameObject* parent =
        root->gameObject()->FindChild(lobby ? "xiaui/MyInfo" : "mainCamera/Bottom/MyInfo");
    // The machine scenes of this build carry their info bar directly under the UI root.
    if (parent == nullptr && !lobby) parent = root->gameObject()->FindChild("Bottom/MyInfo");
    if (parent == nullptr) return;
    Engine::GameObject* popup = PrefebFactory::CreatePrefeb(AchieveNotify::kTemplate, parent, 1);
    if (popup == nullptr) return;
    // Over a machine the info bar draws under the reels' panels: the notice draws above them, and
    // leaves the screen under it tappable.
    DrawOrder::RaiseTo(popup, DrawOrder::kDialog);
    AchieveNotify* notify = popup->GetComponentInChildren<AchieveNotify>();
    if (notify != nullptr) {
        notify->SetData(entry, item);
        notify->Show();
    }
    // The timed removal is set on the created object itself, so it also applies when no
    // AchieveNotify was found inside it. Three star steps of 0.35 s take about 1.05 s, well within
    // the 7 s lifetime.
    Engine::Destroy(popup, AchieveNotify::kLifeSeconds);
}

void GameAchievement::ShowBoard() {
    if (GameAchievementUI* board = GameAchievementUI::Instance()) board->Show();
}

bool GameAchievement::IsBoardShowing() const {
    return GameAchievementUI::IsShowing();
}

AchieveNotify::AchieveNotify() {
    RegisterMessage("OnClaimReward", &AchieveNotify::OnClaimReward);
    RegisterMessage("OnClose", &AchieveNotify::OnClose);
}

void AchieveNotify::Awake() {}

void AchieveNotify::SetData(const GameAchievement::AchivementItem& entry,
                            const GameAchievement::AchieveStatusItem& item) {
    _achItem = entry;
    _achStatItem = item;
}

void AchieveNotify::Show() {
    _coins = TextSplit::SplitCopies(_achItem.coins, ',');
    gameObject()->SetActive(true);
    SetText(gameObject(), "name", _achItem.name);
    // Stars count from 1 and the coin list from 0: with coins "100,200,300" and star 2, i is 1 and
    // the label shows "200". Star 0 or a short list gives an empty label.
    const int i = _achStatItem.star - 1;
    SetText(gameObject(), "coin",
            i >= 0 && static_cast<std::size_t>(i) < _coins.size() ? _coins[static_cast<std::size_t>(i)] : "");
    for (const char* s : {"anim/star1", "anim/star2", "anim/star3"})
        if (Engine::GameObject* star = gameObject()->FindChild(s)) star->SetActive(false);
    // Must be set before the coroutine starts, because its loop condition reads the flag.
    playing_ = true;
    StartCoroutine(PlayStars());
}

// The star animation: a star comes in at each step; the first and middle steps relay their
// events, and the animation holds where the item's stars are reached.
Engine::Routine AchieveNotify::PlayStars() {
    const char* stars[] = {"anim/star1", "anim/star2", "anim/star3"};
    for (int s = 1; s <= 3 && playing_; ++s) {
        co_await Engine::WaitForSeconds(kStarStep);
        if (Engine::GameObject* star = gameObject()->FindChild(stars[s - 1])) star->SetActive(true);
        shownStars_ = s;
        // For an item with 2 stars, step 1 matches nothing, step 2 clears playing_ and the loop
        // ends with the third star hidden and OnEndAnim skipped. With 3 stars nothing clears it,
        // so the loop runs out and OnEndAnim is called.
        if (s == 1) OnOneStar();
        if (s == 2) OnTwoStar();
    }
    if (playing_) {
        playing_ = false;
        OnEndAnim();
    }
}

void AchieveNotify::OnOneStar() {
    StopAnim(1);
}

void AchieveNotify::OnTwoStar() {
    StopAnim(2);
}

void AchieveNotify::StopAnim(std::int32_t starNum) {
    if (starNum == _achStatItem.star) playing_ = false;
}

void AchieveNotify::OnClaimReward() {
    if (claimed_) return;
    // Set before the claim is sent, so a second press returns at the top.
    claimed_ = true;
    if (Engine::GameObject* button = gameObject()->FindChild("btnClaim")) button->SetActive(false);
    if (GameAchievement* ach = GameAchievement::Instance())
        ach->ClaimStar(_achStatItem.achieveID, GameAchievement::ClaimFrom::Popup);
}

void AchieveNotify::OnClose() {
    Engine::GameObject* top = gameObject();
    // Climbs to the direct child of "MyInfo", which is the created notice even when this component
    // sits deeper inside it. Without such an ancestor the climb would end at the topmost object.
    while (top->parent() && top->parent()->name() != "MyInfo")
        top = top->parent();
    top->SetActive(false);
    Engine::Destroy(top, kCloseSeconds);
}
