/*
 * Ties the UI component classes to the text names they are registered under, so that the engine's
 * component registry knows them by name. Nothing here runs by itself: the classes become known
 * when RegisterUi is called, so that call has to come before any lookup of these names.
 */
#include "platform/ui/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/UI2DSprite.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITextList.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/tweens/Tweens.h"
#include "platform/ui/tweens/UIPlayTween.h"

namespace ComponentClasses {

// A new UI component needs its header included above and a line here. The name is a separate
// literal, so renaming a C++ class does not change it, and the UI namespace is not part of it.
void RegisterUi() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UI::KeyboardPanel>("KeyboardPanel");
    ComponentRegistry::Register<UI::UI2DSprite>("UI2DSprite");
    ComponentRegistry::Register<UI::UIButton>("UIButton");
    ComponentRegistry::Register<UI::UIEventListener>("UIEventListener");
    ComponentRegistry::Register<UI::UIGrid>("UIGrid");
    ComponentRegistry::Register<UI::UIInput>("UIInput");
    ComponentRegistry::Register<UI::UILabel>("UILabel");
    ComponentRegistry::Register<UI::UIPanel>("UIPanel");
    ComponentRegistry::Register<UI::UIProgressBar>("UIProgressBar");
    ComponentRegistry::Register<UI::UIRoot>("UIRoot");
    ComponentRegistry::Register<UI::UIScrollBar>("UIScrollBar");
    ComponentRegistry::Register<UI::UIScrollView>("UIScrollView");
    // This class has no header of its own in the list above; its declaration arrives through one
    // of the others.
    ComponentRegistry::Register<UI::UIDragScrollView>("UIDragScrollView");
    ComponentRegistry::Register<UI::UISlider>("UISlider");
    ComponentRegistry::Register<UI::UISprite>("UISprite");
    ComponentRegistry::Register<UI::UITextList>("UITextList");
    ComponentRegistry::Register<UI::UITexture>("UITexture");
    ComponentRegistry::Register<UI::UIToggle>("UIToggle");
    ComponentRegistry::Register<UI::UIWidget>("UIWidget");
    // These five are component classes of the UI namespace, registered like the widgets, and are
    // not the handle-based tweens of the Tween library.
    ComponentRegistry::Register<UI::TweenAlpha>("TweenAlpha");
    ComponentRegistry::Register<UI::TweenPosition>("TweenPosition");
    ComponentRegistry::Register<UI::TweenScale>("TweenScale");
    ComponentRegistry::Register<UI::TweenRotation>("TweenRotation");
    ComponentRegistry::Register<UI::TweenColor>("TweenColor");
    ComponentRegistry::Register<UI::UIPlayTween>("UIPlayTween");
}

}  // namespace ComponentClasses
