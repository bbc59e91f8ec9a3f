/*
 * Runs the share panel, which a wins message opens and InviteFriensToGetExtraBonus sets up with
 * one of three groups: feed post, invitation or gift. Each group's button sends a usage line and
 * hands a request to Facebook, whose answer comes back later in a callback. The callbacks reach
 * the panel through a ComponentRef, so a panel that is gone by then is skipped. Invitations and
 * gifts share Recipients to read the answer and then add the ids to excludeIDs_, which later gift
 * requests leave out. win_ carries the win from the opening to the reward reports.
 */
#include "social/SNSShareView.h"

#include <algorithm>

#include "core/facades/FBUtil.h"
#include "core/facades/ZephSocialKitFacebook.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/ui/UiUtils.h"
#include "core/util/Json.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/social/FacebookClient.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "slotmath/data/DataManager.h"
#include "social/InviteRewards.h"

namespace {

constexpr const char* kToastName = "LabelGO";

std::string Chips() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return std::to_string(agent ? agent->getUserChip() : 0);
}

// The level is the first column of the row found for the player's experience. Without an agent or
// a row the player counts as level 1, which leads to the invitation and not to the gift.
std::int32_t Level() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return 1;
    const auto row = Zeph::Data::DataManager::Instance().GetLevelData(agent->getUserExp());
    return row && !row->empty() ? static_cast<std::int32_t>((*row)[0]) : 1;
}

// A setting that is not stored reads as 0, which OnInvited and OnGiftSent take as no quota left.
std::int32_t Misc(const char* key) {
    return LocalStorageHelper::GetMiscIntConf(key).value_or(0);
}

void Toast(const std::string& text) {
    UiUtils::CreateTextLabel({0, 0, 0}, text, SNSShareView::kToastSeconds, kToastName,
                             SNSShareView::kToastScale);
}

}  // namespace

void SNSShareView::Awake() {
    Engine::GameObject* root = gameObject();
    timelineShare = root->FindChild("timelineShare");
    inviteFriendsRoot = root->FindChild("inviteFriendsRoot");
    sendGiftRoot = root->FindChild("sendGiftRoot");
    winLabel = Widget<UI::UILabel>(root, "inviteFriendsRoot/winLabel");
    Engine::ComponentRef<SNSShareView> self(this);
    // The listener stays registered while the panel is hidden, because OnCloseClick only
    // deactivates the object. That is how a later win can open the same panel again, with
    // excludeIDs_ still filled.
    listener_ = Events::Messenger::AddListener<std::int64_t, bool>(
        GameMessageType::GAME_MSG_ON_WINS, [self](std::int64_t win, bool toFeed) {
            if (SNSShareView* view = self.get()) view->InviteFriensToGetExtraBonus(win, toFeed);
        });
}

void SNSShareView::OnDestroy() {
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_ON_WINS, listener_);
}

// Opens the panel for one win. win_ is stored first because the button handlers run later and
// report this figure. A win of 1250000 at level 12 with isPostToTimeline false takes the second
// branch (12 < 26) and shows "1,250,000"; at level 26 the gift group appears instead.
void SNSShareView::InviteFriensToGetExtraBonus(std::int64_t win, bool isPostToTimeline) {
    win_ = win;
    // The backdrop lies outside this object, so it is looked up by name once and kept. When it is
    // not found nothing is kept, and the next opening looks again.
    if (!_shareBGObj)
        if (Engine::GameObject* bg = Engine::GameObject::Find("MiniGameBG"))
            _shareBGObj = bg->FindChild("MiniGameBGRoot");
    if (Engine::GameObject* bg = _shareBGObj.get()) bg->SetActive(true);
    gameObject()->SetActive(true);
    const auto show = [](Engine::GameObject* group, bool on) {
        if (group) group->SetActive(on);
    };
    // The panel is reused, so each branch hides the two other groups; without that the group of an
    // earlier win could stay visible. A timeline post takes precedence over the level.
    if (isPostToTimeline) {
        show(inviteFriendsRoot, false);
        show(sendGiftRoot, false);
        show(timelineShare, true);
        BindButton(gameObject(), "timelineShare/postTimelineBtn", this, &SNSShareView::PostTimelineOnClick);
    } else if (Level() < kGiftLevel) {
        show(sendGiftRoot, false);
        show(timelineShare, false);
        if (winLabel) winLabel->SetText(Text::FormatInteger(win, "#,##0"));
        show(inviteFriendsRoot, true);
        BindButton(gameObject(), "inviteFriendsRoot/inviteFriendsBtn", this,
                   &SNSShareView::InviteFriendsOnClick);
    } else {
        show(inviteFriendsRoot, false);
        show(timelineShare, false);
        BindButton(gameObject(), "sendGiftRoot/sendGiftBtn", this, &SNSShareView::SendGiftBtnOnClick);
        show(sendGiftRoot, true);
    }
    BindButton(gameObject(), "closeBtn", this, &SNSShareView::OnCloseClick);
}

// Installs the reward hook before FeedShare starts, so that it is in place when the share is
// answered. The hook is static and captures the win by value, not the panel, so it still reports
// the right win after the panel has closed or been opened for another one.
void SNSShareView::PostTimelineOnClick() {
    SendUsage("postTimeline coin " + Chips());
    ZephSocialKitFacebook* sk = ZephSocialKitFacebook::Inst();
    if (!sk) return;
    // The post's reward is the server's, for the big win this panel was opened for.
    ZephSocialKitFacebook::grantFeedReward =
        [win = win_](std::function<void(std::optional<std::int64_t>)> done) {
            // A feed report names no recipients and passes 0 where the invitation report passes
            // its quota.
            InviteRewards::Report(InviteRewards::kFeed, {}, 0, win,
                                  [done = std::move(done)](std::optional<InviteRewards::Grant> grant) {
                                      // A missing grant is passed on as nullopt, which keeps it
                                      // distinct from a grant that paid 0.
                                      done(grant ? std::optional<std::int64_t>(grant->paid) : std::nullopt);
                                  });
        };
    Engine::ComponentRef<SNSShareView> self(this);
    sk->FeedShare([self](const Social::Result& result) {
        if (result.error) return;  // the panel stays for another try
        if (SNSShareView* view = self.get()) view->OnCloseClick();
    });
}

// Reads the answer to a request into ids. Callers get either nullopt or a list of 1 to
// kMaxRecipients ids, so they need no check for an empty one. An error that is present but empty
// counts as no error.
std::optional<std::vector<std::string>> SNSShareView::Recipients(const std::optional<std::string>& error,
                                                                 const std::string& raw) {
    if (error && !error->empty()) {
        Engine::Log::Error("send invitation err " + *error);
        return std::nullopt;
    }
    Engine::Log::Info("send invitation raw res " + raw);
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // not an object and so ends in the branch below.
    const Json parsed = Json::parse(raw, nullptr, false);
    if (!parsed.is_object()) {
        Engine::Log::Error("send invitation result unreadable");
        return std::nullopt;
    }
    // The type is tested before the value is read, because get<bool> throws on anything but a
    // boolean. An answer with "cancelled": false goes on to the recipients.
    if (const auto c = parsed.find("cancelled"); c != parsed.end() && c->is_boolean() && c->get<bool>())
        return std::nullopt;
    auto to = FBUtil::DeserializeRequestToID(raw);
    if (to.empty()) {
        Engine::Log::Error("send invitation result names no recipient");
        return std::nullopt;
    }
    // The request asked for at most this many: a result naming more is not believed past it.
    if (to.size() > static_cast<std::size_t>(kMaxRecipients)) {
        Engine::Log::Error("send invitation result names " + std::to_string(to.size()) + " recipients; " +
                           std::to_string(kMaxRecipients) + " counted");
        // Keeps the first ids in the order given: of 130 named, 100 remain, and the other 30 are
        // neither counted nor excluded later.
        to.resize(static_cast<std::size_t>(kMaxRecipients));
    }
    return to;
}

void SNSShareView::InviteFriendsOnClick() {
    SendUsage("snsInviteFrind coin " + Chips());
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_SHARE_SENT);
    Social::AppRequestArgs request;
    request.message = "Play Together!";
    request.filters = {"app_non_users"};
    request.maxRecipients = kMaxRecipients;
    request.title = INVITE_TITLE;
    Engine::ComponentRef<SNSShareView> self(this);
    Social::FacebookClient::Instance().AppRequest(request, [self](const Social::Result& result) {
        SNSShareView* view = self.get();
        if (!view) return;
        // The panel closes on every answer, an error or a cancellation included. OnInvited can
        // still run afterwards, since closing hides the object and leaves its fields intact.
        view->OnCloseClick();
        if (const auto to = Recipients(result.error, result.rawResult)) view->OnInvited(*to);
    });
}

// Handles a sent invitation. The quota is read when the answer arrives, not at the click, and a
// spent quota ends the method before anything is excluded, broadcast or reported.
void SNSShareView::OnInvited(const std::vector<std::string>& to) {
    const std::int32_t quota = Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES);
    if (quota <= 0) return;
    excludeIDs_.insert(excludeIDs_.end(), to.begin(), to.end());
    const auto n = static_cast<std::int64_t>(to.size());
    // The quota left never drops below 0: with a quota of 5, inviting 3 friends leaves 2 and
    // inviting 8 leaves 0.
    const std::int32_t left = n > quota ? 0 : static_cast<std::int32_t>(quota - n);
    // Every friend invited counts, whatever the server pays for.
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>(ZephSocialKitFacebook::kAchievementEvent, 0, n);
    // The server pays for the invitation after the big win it settled, and says how much.
    InviteRewards::Report(InviteRewards::kShare, to, quota, win_,
                          [left](std::optional<InviteRewards::Grant> grant) {
                              // The remaining quota is not written here but handed to Credit
                              // together with its key and the grant. The callback captures no
                              // panel, so the toast and the coin animation appear even if the
                              // panel is gone.
                              const std::int64_t reward =
                                  InviteRewards::Credit(grant, StoreKeys::MISC_KEY_INVITE_BONUS_TIMES, left);
                              if (reward <= 0) return;
                              Toast("Thanks, you are rewarded with " + std::to_string(reward) + " coins.");
                              Events::Messenger::Broadcast<std::int64_t, float>(
                                  GameMessageType::PLUS_MYCASH_ANIMATION_WITH_TIME, reward, kToastSeconds);
                          });
}

void SNSShareView::SendGiftBtnOnClick() {
    SendUsage("snsSendGift coin " + Chips());
    Social::AppRequestArgs request;
    request.message = "Your friend send 2 free spins to you.";
    request.filters = {"app_users"};
    // These are the ids gathered by earlier invitations and gifts of this panel object. They are
    // held in memory only and start empty with a new one.
    request.excludeIds = excludeIDs_;
    request.maxRecipients = kMaxRecipients;
    request.data = R"({"s":"2"})";
    request.title = GIFT_TITLE;
    Engine::ComponentRef<SNSShareView> self(this);
    Social::FacebookClient::Instance().AppRequest(request, [self](const Social::Result& result) {
        SNSShareView* view = self.get();
        if (!view) return;
        view->OnCloseClick();
        if (const auto to = Recipients(result.error, result.rawResult)) view->OnGiftSent(*to);
    });
}

// Unlike an invitation, a gift makes no report to InviteRewards: its own quota is lowered in local
// storage right here. With a quota of 10, a gift to 4 friends stores 6 and one to 12 friends
// stores 0.
void SNSShareView::OnGiftSent(const std::vector<std::string>& to) {
    const std::int32_t quota = Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES_IN_GAME);
    Engine::Log::Info("send invitation inviteCount " + std::to_string(quota) + "  bonus " +
                      std::to_string(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_IN_GAME)));
    if (quota <= 0) return;
    excludeIDs_.insert(excludeIDs_.end(), to.begin(), to.end());
    Toast("Thanks, your friends will get free spins sent by you");
    const auto n = static_cast<std::int64_t>(to.size());
    LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES_IN_GAME,
                                          n > quota ? 0 : static_cast<std::int32_t>(quota - n));
}

void SNSShareView::OnCloseClick() {
    gameObject()->SetActive(false);
    if (Engine::GameObject* bg = _shareBGObj.get()) bg->SetActive(false);
}
