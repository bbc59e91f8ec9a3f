/*
 * Creates the "UI Root" object whose root component has the height asked for, and returns it to
 * the caller.
 */
#include "core/social/SocialFixture.h"

#include "platform/ui/UIRoot.h"

namespace TestSupport {

Engine::GameObject* SocialFixture::MakeUiRoot(int manualHeight) {
    Engine::GameObject* rootObject = Engine::GameObject::Create("UI Root");
    rootObject->AddComponent<UI::UIRoot>()->manualHeight = manualHeight;
    return rootObject;
}

}  // namespace TestSupport
