/*
 * Creates the VIP welcome dialog, fills it and pays out its claim. Show reads the stored date and
 * chip count, lets VipMonthly::Evaluate decide, stores what changed, and then either closes the
 * dialog or fills its labels and activates it. OnClaim pays the amounts Show left in _BonusToken
 * and _freeSpins, so Show must run first; until then both are 0.
 */
#include "lobby/rewards/VipWelcome.h"

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/Utilities.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/VipWelcomeRules.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"

VipWelcome* VipWelcome::Instance() {
    if (VipWelcome* dlg = instance_.get()) return dlg;
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (root == nullptr) return nullptr;
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, &root->gameObject());
    if (go == nullptr) return nullptr;
    go->SetName(kObjectName);
    go->SetActive(false);
    instance_ = Engine::ComponentRef<VipWelcome>(go->GetComponent<VipWelcome>());
    return instance_.get();
}

void VipWelcome::Awake() {
    RegisterMessage("OnClaim", &VipWelcome::OnClaimButton);
    labelCoins_ = Widget<UI::UILabel>(gameObject(), "labelCoins");
    labelInfoClaim_ = Widget<UI::UILabel>(gameObject(), "labelInfoClaim");
    labelFreeSpins_ = Widget<UI::UILabel>(gameObject(), "labelFreeSpins");
}

void VipWelcome::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer dialog keeps its place.
    if (instance_.get() == this) instance_ = {};
}

bool VipWelcome::IsShowing() const {
    return gameObject()->activeInHierarchy();
}

void VipWelcome::Show() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    const RewardHooks& hooks = RewardHooks::Get();
    const std::int32_t level = hooks.VipLevel();
    VipMonthly::Stored stored{agent->GetUserExtraConf(VIP_DATA_DATE),
                              agent->GetUserExtraConfLong(VIP_DATA_KEY)};
    const std::int64_t percent = hooks.monthlyVipPercent ? hooks.monthlyVipPercent(level) : 0;
    const VipMonthly::Offer offer = VipMonthly::Evaluate(level, stored, DateTime::UtcNow(), percent);
    // Only a field that Evaluate changed is written back, which spares the store a write on the
    // days when nothing moves.
    if (offer.store.vdd != stored.vdd && offer.store.vdd)
        agent->SetUserExtraConf(VIP_DATA_DATE, *offer.store.vdd);
    if (offer.store.vdk != stored.vdk && offer.store.vdk)
        agent->SetUserExtraConfLong(VIP_DATA_KEY, *offer.store.vdk);
    // Reached without a VIP level, on the first run that only records today, and when the stored
    // date is today or later. Closing destroys the object, so the next Instance() call builds a
    // new one.
    if (!offer.show) {
        Close();
        return;
    }
    _BonusToken = offer.bonusToken;
    // The two labels exclude each other: without a bonus the day count takes the place of the
    // coins. At 0 days the info label is shown with the text it already has.
    if (_BonusToken <= 0) {
        if (labelCoins_) labelCoins_->gameObject()->SetActive(false);
        if (labelInfoClaim_) {
            if (offer.daysToClaim > 0) labelInfoClaim_->SetText(std::to_string(offer.daysToClaim) + DAY_LEFT);
            labelInfoClaim_->gameObject()->SetActive(true);
        }
    } else {
        if (labelCoins_) {
            labelCoins_->SetText(std::to_string(_BonusToken));
            labelCoins_->gameObject()->SetActive(true);
        }
        if (labelInfoClaim_) labelInfoClaim_->gameObject()->SetActive(false);
    }
    // Set whether or not there is a monthly bonus, so a claim can consist of free spins alone.
    _freeSpins = hooks.dailyFreeSpins ? hooks.dailyFreeSpins(level) : 0;
    if (labelFreeSpins_) labelFreeSpins_->SetText(std::to_string(_freeSpins));
    gameObject()->SetActive(true);
}

void VipWelcome::OnClaim(std::optional<DateTime> date) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    if (_BonusToken > 0) agent->modifyUserChip(_BonusToken, true);
    agent->SetUserExtraConfLong(VIP_DATA_KEY, 0);
    // Storing today as the settled date is what stops a second claim: Evaluate then finds the same
    // code and offers nothing until a later day. An explicit date settles that day instead.
    agent->SetUserExtraConf(VIP_DATA_DATE, VipMonthly::DateCode(date.value_or(DateTime::UtcNow())));
    if (_freeSpins > 0) {
        // Spins add up with those not yet used, and a negative stored count is taken as 0: 5 new
        // spins give 7 with 2 stored, and 5 with -1 stored.
        const std::int32_t present = LocalStorageHelper::GetMiscIntConf(kPresentFreeSpins).value_or(0);
        LocalStorageHelper::UpdateMiscIntConf(kPresentFreeSpins,
                                              static_cast<std::int32_t>(_freeSpins + std::max(0, present)));
    }
    const RewardHooks& hooks = RewardHooks::Get();
    // The lobby is refreshed only after the chips and spins have been stored.
    if (hooks.updateLobby) hooks.updateLobby();
    if (hooks.tweenMyChip) hooks.tweenMyChip();
    Close();
}

void VipWelcome::Close() {
    // The reference goes first, so Instance() cannot hand out a dialog that is about to be
    // destroyed.
    if (instance_.get() == this) instance_ = {};
    Engine::Destroy(gameObject());
}
