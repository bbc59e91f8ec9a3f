/*
 * Holds two independent components: one destroys its object on the "Exe" message if its flag is
 * set, the other spins its object every frame.
 */
#include "presentation/widgets/SmallWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

GeneralClose::GeneralClose() {
    RegisterMessage("Exe", &GeneralClose::Exe);
}

const Engine::FieldTable& GeneralClose::Fields() {
    static const auto table = Engine::FieldTable::Make<GeneralClose>({
        Engine::Member("destroy", &GeneralClose::destroy),
    });
    return table;
}

void GeneralClose::Exe() {
    if (destroy) Engine::Destroy(gameObject());
}

const Engine::FieldTable& LoadingCircle::Fields() {
    static const auto table = Engine::FieldTable::Make<LoadingCircle>({
        Engine::Member("omega", &LoadingCircle::omega),
    });
    return table;
}

void LoadingCircle::Update() {
    // The UI turns about z only, so adding Euler angles is the composed rotation.
    auto& t = transform();
    // Scaling by the frame time keeps the speed independent of the frame rate: at -360 degrees per
    // second, a 0.02 s frame turns the circle by -7.2 degrees.
    t.SetLocalEulerAngles(t.localEulerAngles() + omega * Engine::Time::deltaTime());
}
