#include "ShopLinks.h"

#include <cstdio>
#include <cstdlib>

#include "core/lobby/OfferDialogs.h"
#include "core/store/DataStoreAgent.h"
#include "lobby/LobbyManager.h"
#include "lobby/rewards/RewardHooks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/LocalStore.h"
#include "shop/GiftModalLogic.h"
#include "shop/IAP.h"
#include "shop/MiniShopLogic.h"
#include "shop/PromoModalLogic.h"
#include "shop/PurchaseManager.h"
#include "shop/SalesPromotionLogic.h"
#include "shop/SalesPromotionUI.h"
#include "shop/ShopCtrl.h"
#include "shop/VIPDialogUI.h"
#include "shop/VipLogic.h"
#include "slot/screen/SlotServices.h"

namespace App {
namespace {

AppStore::Mode ModeOf(const std::string& mode) {
    if (mode == "decline") return AppStore::Mode::Decline;
    if (mode == "pending") return AppStore::Mode::HoldPending;
    if (mode == "stop-after-charge") return AppStore::Mode::StopAfterCharge;
    return AppStore::Mode::Complete;
}

void OpenShop(const std::string& from, std::function<void()> onClose) {
    ShopCtrl* shop = ShopCtrl::Instance();
    if (shop && !shop->IsShowing()) shop->Show(std::move(onClose), from);
}

}  // namespace

void WireShop(const std::string& storeMode) {
    AppStore::Settings settings;
    settings.folder = (Engine::Application::persistentDataPath() / "store").string();
    settings.mode = ModeOf(storeMode);
    // The purchase is charged and kept in the ledger; the client stops before it is delivered.
    settings.stop = [] {
        std::fputs("marzelle: the store stopped the client after charging a purchase\n", stderr);
        std::_Exit(0);
    };
    AppStore::LocalStore::Instance().Configure(settings);
    // The services live for the whole run: a purchase the store delivers again at start-up is
    // queued and credited from the server's answer whatever screen is up.
    if (VipLogic* vip = VipLogic::Instance()) vip->UpdateVipConfig();
    if (IAP* iap = IAP::getInstance()) iap->Init();
    if (PurchaseManager* pm = PurchaseManager::Instance())
        pm->onUnclaimedCredit = [](std::int64_t) {
            if (Engine::SceneManager::activeSceneName() == "Lobby")
                if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
        };
    RewardHooks& hooks = RewardHooks::Get();
    hooks.vipLevel = [] {
        const VipLogic* vip = VipLogic::Instance();
        return vip ? vip->VipLevel() : 0;
    };
    hooks.vipPoints = [] {
        VipLogic* vip = VipLogic::Instance();
        return vip ? vip->VipPoint() : 0;
    };
    hooks.initStore = [] {
        if (IAP* iap = IAP::getInstance()) iap->Init();
    };
    hooks.openShop = [](const std::string& from, std::function<void()> onClose) {
        OpenShop(from, std::move(onClose));
    };
    hooks.openMiniShop = [](std::int32_t pack, std::function<void()> onClose) {
        MiniShopLogic* mini = MiniShopLogic::Instance();
        if (!mini) return;
        mini->SetData(pack);
        mini->Show(std::move(onClose), 1);
    };
    hooks.openVipDialog = [] {
        if (VIPDialogUI* vip = VIPDialogUI::Instance()) vip->Show();
    };
    // The seven-day promotion: each time the lobby is up, its configuration is loaded and, while
    // the promotion runs and the server has a day for the player to claim, the dialog opens.
    hooks.lobbyOffers = [] {
        SalesPromotionLogic* model = SalesPromotionLogic::Instance();
        if (!model) return;
        model->GetPurchaseCfg([](bool ok) {
            SalesPromotionLogic* promo = SalesPromotionLogic::Instance();
            if (!ok || !promo || !promo->GetSalesPromotionStatus() || SalesPromotionUI::hasInstance()) return;
            DataStoreAgent* agent = DataStoreAgent::Instance();
            if (!agent || agent->Uid.empty()) return;
            promo->GetUserProgress(agent->Uid, [](bool synced) {
                SalesPromotionLogic* m = SalesPromotionLogic::Instance();
                if (!synced || !m || !m->HasClaimableDay() || SalesPromotionUI::hasInstance()) return;
                if (Engine::SceneManager::activeSceneName() != "Lobby") return;
                if (SalesPromotionUI* dlg = SalesPromotionUI::Instance()) dlg->Show();
            });
        });
    };
    // The gift and special-offer dialogs the data agent opens (the lobby's gift box, the shop's close).
    OfferDialogs::showGift = [](const GiftItemData& gift, OfferDialogs::CloseAction onClose) {
        if (GiftModalLogic* dlg = GiftModalLogic::Inst()) dlg->Show(gift, std::move(onClose));
    };
    OfferDialogs::showPromo = [](const PromoItemData& offer, OfferDialogs::CloseAction onClose) {
        PromoModalLogic* dlg = PromoModalLogic::Instance();
        if (!dlg) return;
        dlg->SetData(offer);
        dlg->Show(std::move(onClose));
    };
    Zeph::Slot::SetDefaultShop([] { OpenShop("slot", [] {}); },
                               [] { return ShopCtrl::hasInstance() && ShopCtrl::Instance()->IsShowing(); },
                               [] {
                                   if (ShopCtrl::hasInstance()) ShopCtrl::Instance()->Close();
                               });
}

}  // namespace App
