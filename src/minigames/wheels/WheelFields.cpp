// The field tables of the wheel components.
#include "minigames/framework/GameFields.h"
#include "minigames/wheels/Classic7DragWheel.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/WheelView.h"

namespace Zeph::MiniGame {

// Ties each stored key to a member of DragWheel. Pointers to scene objects go through ObjectField
// and plain values through Member, so a new field must use the helper that fits its type. The
// strings are separate from the C++ names: if a member is renamed, its key must stay as it is, odd
// spellings such as fielOfView included, or data written under the old key no longer reaches it.
const Engine::FieldTable& DragWheel::Fields() {
    using W = DragWheel;
    using Engine::Member;
    // A function-local static is built once, on the first call, even if threads race for it, so
    // the reference handed out stays good for later callers.
    static const auto table = Engine::FieldTable::Make<W>({
        Member("spring", &W::spring),
        Member("damper", &W::damper),
        Member("drag", &W::drag),
        Member("angularDrag", &W::angularDrag),
        Member("distance", &W::distance),
        Member("attachToCenterOfMass", &W::attachToCenterOfMass),
        ObjectField("_gameResult", &W::_gameResult),
        ObjectField("_wheelGameObj", &W::_wheelGameObj),
        ObjectField("_wheelCamera", &W::_wheelCamera),
        Member("movetoAnimCurve", &W::movetoAnimCurve),
        Member("exitMovetoAnimCurve", &W::exitMovetoAnimCurve),
        Member("wheelOldY", &W::wheelOldY),
        Member("exitWheelY", &W::exitWheelY),
        Member("exitDuring", &W::exitDuring),
        Member("exitDelay", &W::exitDelay),
        Member("moveToY", &W::moveToY),
        Member("fielOfView", &W::fielOfView),
        Member("during", &W::during),
        Member("delay", &W::delay),
        Member("resultDelay", &W::resultDelay),
    });
    return table;
}

// The key here is fieldOfView, while DragWheel's table spells its own fielOfView, so values can't
// be copied between the two components' data without changing the key.
const Engine::FieldTable& WheelCamera::Fields() {
    using C = WheelCamera;
    using Engine::Member;
    static const auto table = Engine::FieldTable::Make<C>({
        Member("cameraPosition", &C::cameraPosition),
        Member("fieldOfView", &C::fieldOfView),
        Member("restY", &C::restY),
        Member("restFieldOfView", &C::restFieldOfView),
        Member("unitsPerMetre", &C::unitsPerMetre),
    });
    return table;
}

// StagePoint works from these values: at 80 units to the metre, a press 160 units right of the
// centre of an unturned picture lands 2 metres right of the body. bodyCentre counts only while
// body is null.
const Engine::FieldTable& WheelView::Fields() {
    using V = WheelView;
    using Engine::Member;
    static const auto table = Engine::FieldTable::Make<V>({
        ObjectField("body", &V::body),
        Member("bodyCentre", &V::bodyCentre),
        Member("unitsPerMetre", &V::unitsPerMetre),
    });
    return table;
}

const Engine::FieldTable& Classic7DragWheel::Fields() {
    using W = Classic7DragWheel;
    using Engine::Member;
    static const auto table = Engine::FieldTable::Make<W>({
        ObjectField("_wheelGameObj", &W::_wheelGameObj),
        ObjectField("_arrowSigle", &W::_arrowSigle),
        Member("exitDelay", &W::exitDelay),
        Member("during", &W::during),
        Member("betDelay", &W::betDelay),
        Member("rotationDegree", &W::rotationDegree),
        Member("moveWheelAnimCurve", &W::moveWheelAnimCurve),
        Member("_degreePrecision", &W::_degreePrecision),
        Member("_arrowAnimName", &W::_arrowAnimName),
        Member("tmpVec3", &W::tmpVec3),
    });
    return table;
}

}  // namespace Zeph::MiniGame
