#include "presentation/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "presentation/AnimEventListener.h"
#include "presentation/AnimationUtil.h"
#include "presentation/AspectAdaptors.h"
#include "presentation/BottomAdaptors.h"
#include "presentation/ButtonStateController.h"
#include "presentation/CustomSlider.h"
#include "presentation/EffectObjects.h"
#include "presentation/EnableOrDisable.h"
#include "presentation/FlyCoinsEffect.h"
#include "presentation/FlyParticle.h"
#include "presentation/FxActave.h"
#include "presentation/FxEnablePlay.h"
#include "presentation/FxFillAmountPlayer.h"
#include "presentation/FxFollowMove.h"
#include "presentation/FxPlayer.h"
#include "presentation/HUD.h"
#include "presentation/HelpPager.h"
#include "presentation/HelpWindow.h"
#include "presentation/LinearPathMover.h"
#include "presentation/PathFlows.h"
#include "presentation/PauseTween.h"
#include "presentation/PayoutCoinsController.h"
#include "presentation/PayoutCoinsControllerInGameShop.h"
#include "presentation/PayoutCoinsControllerLobby.h"
#include "presentation/ScrollDots.h"
#include "presentation/SetSortingOrder.h"
#include "presentation/SmallWidgets.h"
#include "presentation/SoundManager.h"
#include "presentation/UserExpEffects.h"

namespace ComponentClasses {

void RegisterPresentation() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<::AnimEventListener>("AnimEventListener");
    ComponentRegistry::Register<::AnimationButtonTransform>("AnimationButtonTransform");
    ComponentRegistry::Register<::GameMainAdaptor>("GameMainAdaptor");
    ComponentRegistry::Register<::TopAdaptor>("TopAdaptor");
    ComponentRegistry::Register<::PosAdapter>("PosAdapter");
    ComponentRegistry::Register<::BottomAdaptor>("BottomAdaptor");
    ComponentRegistry::Register<::BottomAdaptorLobby>("BottomAdaptorLobby");
    ComponentRegistry::Register<::ButtonStateController>("ButtonStateController");
    ComponentRegistry::Register<::CustomSlider>("CustomSlider");
    ComponentRegistry::Register<::FlyFlowEffectObject>("FlyFlowEffectObject");
    ComponentRegistry::Register<::ParticleEffectObject>("ParticleEffectObject");
    ComponentRegistry::Register<::EnableOrDisable>("EnableOrDisable");
    ComponentRegistry::Register<::FlyCoinsEffect>("FlyCoinsEffect");
    ComponentRegistry::Register<::FlyParticle>("FlyParticle");
    ComponentRegistry::Register<::FxActave>("FxActave");
    ComponentRegistry::Register<::FxEnablePlay>("FxEnablePlay");
    ComponentRegistry::Register<::FxFillAmountPlayer>("FxFillAmountPlayer");
    ComponentRegistry::Register<::FxFollowMove>("FxFollowMove");
    ComponentRegistry::Register<::FxPlayer>("FxPlayer");
    ComponentRegistry::Register<::HUD>("HUD");
    ComponentRegistry::Register<::HelpWindowController>("HelpWindowController");
    ComponentRegistry::Register<::HelpAdaptor>("HelpAdaptor");
    ComponentRegistry::Register<::HelpPager>("HelpPager");
    ComponentRegistry::Register<::HelpBGTexture>("HelpBGTexture");
    ComponentRegistry::Register<::LinearPathMover>("LinearPathMover");
    ComponentRegistry::Register<::LineFlow>("LineFlow");
    ComponentRegistry::Register<::PathFlow>("PathFlow");
    ComponentRegistry::Register<::selfFlyOnPath>("selfFlyOnPath");
    ComponentRegistry::Register<::Follow>("Follow");
    ComponentRegistry::Register<::PauseTween>("PauseTween");
    ComponentRegistry::Register<::PayoutCoinsController>("PayoutCoinsController");
    ComponentRegistry::Register<::PayoutCoinsControllerInGameShop>("PayoutCoinsControllerInGameShop");
    ComponentRegistry::Register<::PayoutCoinsControllerLobby>("PayoutCoinsControllerLobby");
    ComponentRegistry::Register<::ScrollDotsCtrl>("ScrollDotsCtrl");
    ComponentRegistry::Register<::ScrollIndicateDotsCtrl>("ScrollIndicateDotsCtrl");
    ComponentRegistry::Register<::setSortingOrder>("setSortingOrder");
    ComponentRegistry::Register<::GeneralClose>("GeneralClose");
    ComponentRegistry::Register<::LoadingCircle>("LoadingCircle");
    ComponentRegistry::Register<::AudioClipMan>("AudioClipMan");
    ComponentRegistry::Register<::UserExpEffects>("UserExpEffects");
}

}  // namespace ComponentClasses
