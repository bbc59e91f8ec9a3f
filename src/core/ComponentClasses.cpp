#include "core/ComponentClasses.h"

#include "core/facades/GameBeginSDK.h"
#include "core/facades/ZephAnalyticsKit.h"
#include "core/facades/ZephSocialKitFacebook.h"
#include "core/log/ExceptionMon.h"
#include "core/runtime/Dispatcher.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/KitLocalDataStore.h"
#include "core/store/StatGameData.h"
#include "core/store/WebLocalDataStore.h"
#include "core/ui/DialogBase.h"
#include "core/ui/PulseScale.h"
#include "core/ui/SmallUiBases.h"
#include "core/ui/uiRootCtrl.h"
#include "core/web/WebLocalData.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterCore() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<::ExceptionMon>("ExceptionMon");
    ComponentRegistry::Register<::Dispatcher>("Dispatcher");
    ComponentRegistry::Register<::DialogBase>("DialogBase");
    ComponentRegistry::Register<::PulseScale>("PulseScale");
    ComponentRegistry::Register<::UIPositionToTransform>("UIPositionToTransform");
    ComponentRegistry::Register<::uiRootCtrl>("uiRootCtrl");
    ComponentRegistry::Register<::WebServiceClient>("WebServiceClient");
    ComponentRegistry::Register<::GameBeginSDK>("GameBeginSDK");
    ComponentRegistry::Register<::FyberHelper>("FyberHelper");
    ComponentRegistry::Register<::ZephAnalyticsKitFlurry>("ZephAnalyticsKitFlurry");
    ComponentRegistry::Register<::ZephSocialKitFacebook>("ZephSocialKitFacebook");
    ComponentRegistry::Register<::DataStoreAgent>("DataStoreAgent");
    ComponentRegistry::Register<::StatGameData>("StatGameData");
    // The web client reads and keeps its local data through the store; every program that
    // links core registers it here, so no caller has to remember the link.
    SetWebLocalData(std::make_shared<WebLocalDataStore>());
    // Likewise the platform kits, which sit below the store.
    SetKitLocalData(std::make_shared<KitLocalDataStore>());
}

}  // namespace ComponentClasses
