/*
 * Binds each shop component class to a text name in the engine's registry, through one function
 * that makes all the calls in a row and keeps no state of its own.
 */
#include "shop/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "shop/GiftModalLogic.h"
#include "shop/IAP.h"
#include "shop/MiniShopLogic.h"
#include "shop/PromoModalLogic.h"
#include "shop/PurchaseDialogs.h"
#include "shop/PurchaseManager.h"
#include "shop/SalesPromotionLogic.h"
#include "shop/SalesPromotionUI.h"
#include "shop/ShopCtrl.h"
#include "shop/VIPDialogUI.h"
#include "shop/VipLogic.h"

namespace ComponentClasses {

void RegisterShop() {
    using Engine::ComponentRegistry;
    // The string is the key that scene and template files use, so renaming a C++ class must leave
    // its string as it is. The leading :: selects the class at global scope, even if
    // ComponentClasses gains one of the same name.
    ComponentRegistry::Register<::IAP>("IAP");
    ComponentRegistry::Register<::PurchaseManager>("PurchaseManager");
    ComponentRegistry::Register<::VipLogic>("VipLogic");
    ComponentRegistry::Register<::PurchaseFailedLogic>("PurchaseFailedLogic");
    ComponentRegistry::Register<::PurchasePendingLogic>("PurchasePendingLogic");
    ComponentRegistry::Register<::ShopCtrl>("ShopCtrl");
    ComponentRegistry::Register<::ShopItemLogic>("ShopItemLogic");
    ComponentRegistry::Register<::ShopClose>("ShopClose");
    ComponentRegistry::Register<::MiniShopLogic>("MiniShopLogic");
    ComponentRegistry::Register<::VIPDialogUI>("VIPDialogUI");
    ComponentRegistry::Register<::SalesPromotionLogic>("SalesPromotionLogic");
    ComponentRegistry::Register<::SalesPromotionUI>("SalesPromotionUI");
    ComponentRegistry::Register<::SalesPromotionItemUI>("SalesPromotionItemUI");
    ComponentRegistry::Register<::VipItemUILogic>("VipItemUILogic");
    ComponentRegistry::Register<::GiftModalLogic>("GiftModalLogic");
    // Declared in GiftModalLogic.h beside the dialog; a header here can supply more than one
    // registered class.
    ComponentRegistry::Register<::GiftsCtrl>("GiftsCtrl");
    ComponentRegistry::Register<::PromoModalLogic>("PromoModalLogic");
    ComponentRegistry::Register<::PromoModalInLobbyItem>("PromoModalInLobbyItem");
    ComponentRegistry::Register<::PromoModalInLobbyView>("PromoModalInLobbyView");
}

}  // namespace ComponentClasses
