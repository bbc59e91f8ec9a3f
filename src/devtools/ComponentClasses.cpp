#include "devtools/ComponentClasses.h"

#include "devtools/FxTest.h"
#include "devtools/ParticleTestCase.h"
#include "devtools/SlotItemPosTest.h"
#include "devtools/SlotSpinTest.h"
#include "devtools/SmallTests.h"
#include "devtools/SocketTest.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterDevTools() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<DevTools::SlotSpinTest>("SlotSpinTest");
    ComponentRegistry::Register<DevTools::SocketTest>("SocketTest");
    ComponentRegistry::Register<DevTools::FxTest>("FxTest");
    ComponentRegistry::Register<DevTools::ParticleTestCase>("ParticleTestCase");
    ComponentRegistry::Register<DevTools::testFlurry>("testFlurry");
    ComponentRegistry::Register<DevTools::testUpChang>("testUpChang");
    ComponentRegistry::Register<DevTools::GameAchievementTest>("GameAchievementTest");
    ComponentRegistry::Register<DevTools::testPay>("testPay");
    ComponentRegistry::Register<DevTools::SlotItemPosTest>("SlotItemPosTest");
}

}  // namespace ComponentClasses
