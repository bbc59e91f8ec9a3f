/*
 * Ties string names to the presentation component classes by registering them, one by one, with
 * the engine's ComponentRegistry. All of it happens in a single function, which keeps no state and
 * returns nothing, so the names are known to the registry only once that call has run. The string
 * and the class name are spelled alike on each line, but the compiler does not check that they
 * agree.
 */
#include "presentation/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "presentation/adaptors/AspectAdaptors.h"
#include "presentation/adaptors/BottomAdaptors.h"
#include "presentation/adaptors/HUD.h"
#include "presentation/effects/EffectObjects.h"
#include "presentation/effects/FxActave.h"
#include "presentation/effects/FxEnablePlay.h"
#include "presentation/effects/FxFillAmountPlayer.h"
#include "presentation/effects/FxFollowMove.h"
#include "presentation/effects/FxPlayer.h"
#include "presentation/effects/SetSortingOrder.h"
#include "presentation/flights/FlyCoinsEffect.h"
#include "presentation/flights/FlyParticle.h"
#include "presentation/flights/PayoutCoinsController.h"
#include "presentation/flights/PayoutCoinsControllerInGameShop.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"
#include "presentation/flights/UserExpEffects.h"
#include "presentation/paths/LinearPathMover.h"
#include "presentation/paths/PathFlows.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tweens/AnimEventListener.h"
#include "presentation/tweens/AnimationUtil.h"
#include "presentation/tweens/PauseTween.h"
#include "presentation/widgets/ButtonStateController.h"
#include "presentation/widgets/CustomSlider.h"
#include "presentation/widgets/EnableOrDisable.h"
#include "presentation/widgets/HelpPager.h"
#include "presentation/widgets/HelpWindow.h"
#include "presentation/widgets/ScrollDots.h"
#include "presentation/widgets/SmallWidgets.h"

namespace ComponentClasses {

// A class added here needs its header included above, and one header may supply several classes:
// AspectAdaptors.h declares three of those registered below. No line uses the result of another.
void RegisterPresentation() {
    using Engine::ComponentRegistry;
    // The leading :: looks the class up in the global namespace, so a name declared inside
    // ComponentClasses can't be picked up by mistake.
    ComponentRegistry::Register<::AnimEventListener>("AnimEventListener");
    ComponentRegistry::Register<::AnimationButtonTransform>("AnimationButtonTransform");
    ComponentRegistry::Register<::GameMainAdaptor>("GameMainAdaptor");
    ComponentRegistry::Register<::TopAdaptor>("TopAdaptor");
    ComponentRegistry::Register<::PosAdapter>("PosAdapter");
    // BottomAdaptorBase has no entry of its own; the bar inside a machine and the one in the lobby
    // are registered as the two separate classes built on it.
    ComponentRegistry::Register<::BottomAdaptor>("BottomAdaptor");
    ComponentRegistry::Register<::BottomAdaptorLobby>("BottomAdaptorLobby");
    ComponentRegistry::Register<::ButtonStateController>("ButtonStateController");
    ComponentRegistry::Register<::CustomSlider>("CustomSlider");
    ComponentRegistry::Register<::FlyFlowEffectObject>("FlyFlowEffectObject");
    ComponentRegistry::Register<::ParticleEffectObject>("ParticleEffectObject");
    ComponentRegistry::Register<::EnableOrDisable>("EnableOrDisable");
    ComponentRegistry::Register<::FlyCoinsEffect>("FlyCoinsEffect");
    ComponentRegistry::Register<::FlyParticle>("FlyParticle");
    // The spelling is part of the name: correcting the string alone would leave data or code that
    // asks for "FxActave" without a match.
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
    // The lower-case first letter belongs to the class name, here and in setSortingOrder, so keep
    // the case as it is in the string too.
    ComponentRegistry::Register<::selfFlyOnPath>("selfFlyOnPath");
    ComponentRegistry::Register<::Follow>("Follow");
    ComponentRegistry::Register<::PauseTween>("PauseTween");
    ComponentRegistry::Register<::PayoutCoinsController>("PayoutCoinsController");
    // Registered separately because the in-game shop version derives straight from
    // Engine::Component, not from PayoutCoinsController.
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
