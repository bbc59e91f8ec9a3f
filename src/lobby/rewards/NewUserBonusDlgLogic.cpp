/*
 * Fills the welcome dialog with the starting coins, free spins and collect interval, and handles
 * its two buttons. Yes starts the bonus through a hook, No drops the stored free-spin parameter,
 * and both report the click and hide the dialog.
 */
#include "lobby/rewards/NewUserBonusDlgLogic.h"

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

void NewUserBonusDlgLogic::Awake() {
    BindButton(gameObject(), "NewUserBonusDlg/yes", this, &NewUserBonusDlgLogic::Yes);
    BindButton(gameObject(), "NewUserBonusDlg/no", this, &NewUserBonusDlgLogic::No);
}

// The texts are built once, so later configuration changes do not reach them. A missing coin
// setting shows as 0.
void NewUserBonusDlgLogic::Start() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    const auto lobby = agent ? agent->GetLobbyData() : std::nullopt;
    if (auto* money = Widget<UI::UILabel>(gameObject(), "NewUserBonusDlg/money"))
        money->SetText(
            Text::FormatInteger(LocalStorageHelper::GetMiscIntConf("new_user_coins").value_or(0), "#,##0"));
    // Without lobby data or its game section, the count comes from a default-built LobbyGameConf.
    // A count of 5 reads "coins & 5 free spins!".
    if (auto* spins = Widget<UI::UILabel>(gameObject(), "NewUserBonusDlg/text2"))
        spins->SetText(strFreeSpin1 +
                       std::to_string(lobby && lobby->lobbyGameConf ? lobby->lobbyGameConf->newUserFreeSpin
                                                                    : LobbyGameConf().newUserFreeSpin) +
                       strFreeSpin2);
    if (auto* collect = Widget<UI::UILabel>(gameObject(), "NewUserBonusDlg/Collect"))
        collect->SetText(strCollectCoinTime1 + std::to_string(lobby ? lobby->freeChipsConf.intervalMin : 0) +
                         strCollectCoinTime2);
}

void NewUserBonusDlgLogic::Yes() {
    SendUsage("clkNewUser_s3");
    if (const auto& trigger = RewardHooks::Get().triggerNewUserBonus) trigger();
    SetStatus(false);
}

void NewUserBonusDlgLogic::No() {
    SendUsage("clkNewUser_No");
    // Removes the count kept for the next scene, since the player declined the bonus.
    if (DataStoreAgent* agent = DataStoreAgent::Instance())
        agent->ClearInterSceneParamInt("new_user_free_cnt");
    SetStatus(false);
}
