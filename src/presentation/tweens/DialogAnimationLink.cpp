/*
 * Forwards the dialog base's effect calls to AnimationUtil, so dialogs reach them through the
 * IDialogAnimation interface.
 */
#include "presentation/tweens/DialogAnimationLink.h"

#include "presentation/tweens/AnimationUtil.h"

void DialogAnimationLink::ShowWithPunch(Engine::GameObject* obj, Engine::Vector3 startScale,
                                        Engine::Vector3 punchScale, Engine::Vector3 afterPunchScale,
                                        const std::string& callbackName, bool noFade) {
    // No callback object or data is passed, so the message goes to the dialog itself with an empty
    // payload.
    AnimationUtil::ShowWithPunch(obj, startScale, punchScale, afterPunchScale, callbackName, noFade);
}

void DialogAnimationLink::ScaleFade(Engine::GameObject* obj, Engine::Vector3 scale,
                                    const std::string& callbackName) {
    AnimationUtil::ScaleFade(obj, scale, callbackName);
}
