#include "shop/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "shop/IAP.h"
#include "shop/PurchaseDialogs.h"
#include "shop/PurchaseManager.h"
#include "shop/VipLogic.h"

namespace ComponentClasses {

void RegisterShop() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<::IAP>("IAP");
    ComponentRegistry::Register<::PurchaseManager>("PurchaseManager");
    ComponentRegistry::Register<::VipLogic>("VipLogic");
    ComponentRegistry::Register<::PurchaseFailedLogic>("PurchaseFailedLogic");
    ComponentRegistry::Register<::PurchasePendingLogic>("PurchasePendingLogic");
}

}  // namespace ComponentClasses
