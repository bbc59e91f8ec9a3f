#pragma once
// The share panel over a machine after a big win (template "Prefabs/SharePanel"): a feed post of
// the win, an invitation of friends who do not play yet (coins per friend while the day's
// "invite_bonus_times" lasts, below level 26, as the server grants them for the big win it settled), or two
// free spins sent to friends who play (level 26 on). Children: "timelineShare/postTimelineBtn",
// "inviteFriendsRoot/inviteFriendsBtn", "inviteFriendsRoot/winLabel", "sendGiftRoot/sendGiftBtn", "closeBtn".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/events/Messenger.h"

namespace UI {
class UILabel;
}

class SNSShareView : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr std::int32_t kGiftLevel = 26;
    static constexpr int kMaxRecipients = 100;
    static constexpr float kToastSeconds = 3.0f;
    static constexpr float kToastScale = 3.0f;
    static constexpr const char* INVITE_TITLE = "Send invitation to friends";
    static constexpr const char* GIFT_TITLE = "You can send these free spins to friends.";

    void Awake() override;
    void OnDestroy() override;

    void InviteFriensToGetExtraBonus(std::int64_t win, bool isPostToTimeline);
    void PostTimelineOnClick();
    void InviteFriendsOnClick();
    void SendGiftBtnOnClick();
    void OnCloseClick();

    const std::vector<std::string>& excludeIDs() const { return excludeIDs_; }

  private:
    // The recipients of a sent request; none (logged) when it failed, was cancelled or names none.
    static std::optional<std::vector<std::string>> Recipients(const std::optional<std::string>& error,
                                                              const std::string& raw);
    void OnInvited(const std::vector<std::string>& to);
    void OnGiftSent(const std::vector<std::string>& to);

    Engine::GameObject* timelineShare = nullptr;
    Engine::GameObject* inviteFriendsRoot = nullptr;
    Engine::GameObject* sendGiftRoot = nullptr;
    UI::UILabel* winLabel = nullptr;
    Engine::Ref<Engine::GameObject> _shareBGObj;
    std::vector<std::string> excludeIDs_;
    std::int64_t win_ = 0;  // the big win the panel was opened for
    Events::ListenerId listener_ = 0;
};
REGISTER_COMPONENT(SNSShareView);
