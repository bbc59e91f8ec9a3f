/*
 * Ties the line library's camera to the lifetime of this component's object.
 */
#include "slot/lines/LineCamera.h"

#include "platform/lines/LineLibrary.h"
#include "slot/lines/LineUtils.h"

namespace Zeph::Slot {

void LineCamera::Awake() {
    Lines::LineLibrary::Current().SetCamera(gameObject());
}

void LineCamera::OnDestroy() {
    LineUtils::CleanupCaps();
    Lines::LineLibrary& library = Lines::LineLibrary::Current();
    // A camera set since by another object stays in place.
    if (library.camera() == gameObject() || !library.camera()) library.ClearCamera();
}

}  // namespace Zeph::Slot
