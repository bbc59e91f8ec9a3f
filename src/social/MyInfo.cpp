/*
 * Follows the player's VIP level frame by frame to set the badge sprite, and opens the details
 * dialog on a click.
 */
#include "social/MyInfo.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/lobby/SocialServices.h"
#include "lobby/rewards/RewardHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UISprite.h"

MyInfo::MyInfo() {
    RegisterMessage("MyInfoOnClick", &MyInfo::MyInfoOnClick);
}

const Engine::FieldTable& MyInfo::Fields() {
    static const auto table = Engine::FieldTable::Make<MyInfo>({
        Engine::Member("_vipSprite", &MyInfo::_vipSprite),
    });
    return table;
}

void MyInfo::Update() {
    const std::int32_t level = RewardHooks::Get().VipLevel();
    // The sprite is touched only when the level changes; the stored level starts at 0, so a player
    // without VIP causes no work.
    if (level == _vipLevel) return;
    _vipLevel = level;
    if (level <= 0) return;
    Engine::GameObject* badge = _vipSprite.get();
    if (auto* sprite = badge ? badge->GetComponent<UI::UISprite>() : nullptr) sprite->spriteName = kVipBadge;
}

void MyInfo::MyInfoOnClick() {
    ISocialDialogs* dialogs = SocialServices::Dialogs();
    // Clicks while the details are showing are neither acted on nor logged.
    if (!dialogs || dialogs->IsMyDetailsShowing()) return;
    dialogs->ShowMyDetails(true);
    if (auto* kit = ZephAnalyticsKitBase::Instace()) kit->LogEvent("open_myinfo", {{"from", "game"}});
}
