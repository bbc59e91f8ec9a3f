/*
 * Checks how dialogs come to the screen and leave it: templates are built under a parent, clip
 * events are relayed to callback slots, and show and hide animations scale and fade an object and
 * then send a message by name. The fixture points the content roots at the test folder, from which
 * the templates load. DialogProbe counts the completion messages when AnimationUtil is called
 * directly. The last test takes the route through DialogBase, for which a DialogAnimationLink is
 * wired into ClientLinks first.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ClientLinks.h"
#include "core/ui/DialogBase.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Clip.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/tweens/AnimEventListener.h"
#include "presentation/tweens/AnimationUtil.h"
#include "presentation/tweens/DialogAnimationLink.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class Dialogs : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // PRESENTATION_TEST_ROOT is a macro that has to be defined by the build. The template
        // names used below are looked up under that folder.
        Engine::Application::SetContentRoots({PRESENTATION_TEST_ROOT});
    }
};

// ---- template factory --------------------------------------------------------------------

TEST_F(Dialogs, CreateInRootAddsTheTemplateAsAChildOfTheUIRoot) {
    // With no root to hang it on, the call returns null instead of leaving an object without a
    // parent.
    EXPECT_EQ(PrefebFactory::CreateInRoot("settingUI", 1), nullptr);  // no UI root yet

    auto* root = GameObject::Create("UI Root");
    root->AddComponent<UI::UIRoot>();
    // The root is moved off the origin so that the zero local position checked below means the
    // parent's origin and not the world's.
    root->transform().SetLocalPosition({7, 8, 0});
    GameObject* dialog = PrefebFactory::CreateInRoot("settingUI", 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), root);
    EXPECT_EQ(dialog->name(), "settingUI");
    // Add-child: at the parent's origin, unrotated, whatever the template says; then the scale.
    EXPECT_EQ(dialog->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(dialog->transform().localEulerAngles(), Vector3::zero());
    EXPECT_EQ(dialog->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(dialog->FindChild("Title")->GetComponent<UI::UILabel>()->text(), "Settings");

    // A second call builds another object and does not hand back the first. The single factor goes
    // to all three axes: 0.5 gives (0.5, 0.5, 0.5).
    GameObject* second = PrefebFactory::CreateInRoot("settingUI", 0.5f);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, dialog);
    EXPECT_EQ(second->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(Dialogs, CreatePrefebAndFxUseTheirFoldersUnderTheParent) {
    auto* parent = GameObject::Create("parent");
    GameObject* fx = PrefebFactory::CreateFxPrefeb("fxSpark", parent, 2);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->parent(), parent);
    EXPECT_EQ(fx->name(), "fxSpark");
    EXPECT_EQ(fx->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(fx->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_NE(PrefebFactory::CreatePrefeb("settingUI", parent, 1), nullptr);

    TestSupport::LogCapture log;
    EXPECT_EQ(PrefebFactory::CreatePrefeb("fxSpark", parent, 1), nullptr);  // not under "Prefabs/"
    // settingUI does exist under "Prefabs/", but a name that climbs out of the effect folder to
    // reach it yields null.
    EXPECT_EQ(PrefebFactory::CreateFxPrefeb("../Prefabs/settingUI", parent, 1), nullptr);
    EXPECT_TRUE(log.Contains("PrefebFactory: no template Prefabs/fxSpark"));
    // The two are the effect and the dialog made above; the two failed calls added no child.
    EXPECT_EQ(parent->childCount(), 2);
}

// ---- animation events --------------------------------------------------------------------

TEST_F(Dialogs, AnimationEventsReachTheirSlotsAndRebindingReplaces) {
    auto* o = GameObject::Create("anim");
    AnimEventListener* relay = AnimEventListener::Get(o);
    ASSERT_NE(relay, nullptr);
    // Get adds the component on the first call and finds it on later ones, so callers can use it
    // freely without piling up relays on one object.
    EXPECT_EQ(AnimEventListener::Get(o), relay);
    EXPECT_EQ(o->GetComponents<AnimEventListener>().size(), 1u);

    std::vector<std::string> heard;
    relay->onEndAnim = [&](GameObject*) { heard.push_back("first"); };
    // A slot holds one callback. Assigning again replaces the earlier one, so "first" is never
    // heard.
    relay->onEndAnim = [&](GameObject* g) { heard.push_back("second " + g->name()); };
    relay->onMiddleAnim = [&](GameObject*) { heard.push_back("middle"); };
    relay->onSlotAnim = [&](GameObject*) { heard.push_back("slot"); };
    relay->onTwoDot5BetAnim = [&](GameObject*) { heard.push_back("2.5x"); };

    // Six events are sent and four are heard: OnStartAnim and OnFiveBetAnim have no callback in
    // their slots and pass without effect. OnSlotMachineShowOut goes to onSlotAnim, whose name
    // differs from the event's. The order heard is the order of delivery, not of binding.
    for (const char* event : {"OnStartAnim", "OnMiddleAnim", "OnEndAnim", "OnSlotMachineShowOut",
                              "OnTwoDot5BetAnim", "OnFiveBetAnim"})
        Anim::DeliverEvent(*o, Anim::ClipEvent{0, event, nullptr});
    EXPECT_EQ(heard, (std::vector<std::string>{"middle", "second anim", "slot", "2.5x"}));
}

TEST_F(Dialogs, AClipPlayingOnTheObjectRaisesItsEventsInOrderOnce) {
    auto* o = GameObject::Create("card");
    auto* animation = o->AddComponent<Anim::Animation>();
    Anim::Clip clip;
    clip.name = "cardFlip";
    clip.length = 0.5f;
    // The last event lies exactly at the clip's length of 0.5 s and must still fire when the clip
    // ends.
    clip.events = {
        {0.1f, "OnStartAnim", nullptr}, {0.25f, "OnMiddleAnim", nullptr}, {0.5f, "OnEndAnim", nullptr}};
    animation->AddClip(std::make_shared<const Anim::Clip>(clip));
    std::vector<std::string> heard;
    AnimEventListener* relay = AnimEventListener::Get(o);
    relay->onStartAnim = [&](GameObject*) { heard.push_back("start"); };
    relay->onMiddleAnim = [&](GameObject*) { heard.push_back("middle"); };
    relay->onEndAnim = [&](GameObject*) { heard.push_back("end"); };
    ASSERT_TRUE(animation->Play("cardFlip"));
    // 1 s is twice the clip's length, so a clip that repeated, or an event raised again after the
    // end, would show up as extra entries.
    Step(10, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "middle", "end"}));
}

// ---- dialog show and hide ----------------------------------------------------------------

// Records the completion messages a dialog gets.
class DialogProbe : public Engine::Component {
  public:
    DialogProbe() {
        // Messages find their method by this text, so it must match the name the tests pass to
        // AnimationUtil. A mismatch would leave the counter at 0 and give no compile error.
        RegisterMessage("OnShowAnimFinished", &DialogProbe::Shown);
        RegisterMessage("OnHideAnimFinished", &DialogProbe::Hidden);
    }
    void Shown() { ++shown; }
    void Hidden() { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

TEST_F(Dialogs, ShowWithPunchPunchesThenSettlesAndReportsOnce) {
    auto* dialog = GameObject::Create("dialog");
    auto* widget = dialog->AddComponent<UI::UIWidget>();
    // Starts invisible, so the alpha of 1 checked later has to come from the show animation.
    widget->SetAlpha(0);
    auto* probe = dialog->AddComponent<DialogProbe>();
    // The three sizes are the start, the overshoot and the resting scale: 0.01 grows to 520 and
    // settles at 500. The start scale is applied inside the call, before any step.
    AnimationUtil::ShowWithPunch(dialog, {0.01f, 0.01f, 0.01f}, {520, 520, 520}, {500, 500, 500},
                                 "OnShowAnimFinished", false);
    EXPECT_EQ(dialog->transform().localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
    Step(2, 0.1);
    // After 0.2 s the dialog is well on its way up, but the message has to wait until it has
    // settled.
    EXPECT_GT(dialog->transform().localScale().x, 100.f);
    EXPECT_EQ(probe->shown, 0);
    Step(10, 0.1);
    EXPECT_EQ(probe->shown, 1);
    EXPECT_EQ(dialog->transform().localScale(), (Vector3{500, 500, 500}));
    EXPECT_FLOAT_EQ(widget->alpha(), 1.f);
    // Another 2 s with nothing left to animate: the count must stay at 1.
    Step(20, 0.1);
    EXPECT_EQ(probe->shown, 1);
    EXPECT_NEAR(dialog->transform().position().x, 0.02f, 1e-5f);

    // Hiding starts from the settled state above and runs the other way, from 500 down to 0.01 and
    // from alpha 1 to 0, and reports through a message of its own.
    AnimationUtil::ScaleFade(dialog, {0.01f, 0.01f, 0.01f}, "OnHideAnimFinished");
    Step(5, 0.1);
    EXPECT_EQ(probe->hidden, 1);
    EXPECT_EQ(dialog->transform().localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
    EXPECT_FLOAT_EQ(widget->alpha(), 0.f);
}

TEST_F(Dialogs, ScaleFadeWithoutACallbackSendsNothingAndShowPunchReachesItsTarget) {
    auto* dialog = GameObject::Create("dialog");
    dialog->AddComponent<UI::UIWidget>();
    auto* probe = dialog->AddComponent<DialogProbe>();
    // The message name is optional. Without one the scale and fade still run, and the probe on the
    // same object hears nothing.
    AnimationUtil::ScaleFade(dialog, {0.5f, 0.5f, 0.5f});
    Step(5, 0.1);
    EXPECT_EQ(probe->hidden, 0);
    EXPECT_EQ(dialog->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));

    auto* other = GameObject::Create("other");
    auto* otherProbe = other->AddComponent<DialogProbe>();
    // The last argument names the object that gets the message. Both objects carry a probe for the
    // same name, so the counts show that it goes to the receiver and not to the scaled object.
    AnimationUtil::ShowPunch(dialog, {2, 2, 2}, "OnShowAnimFinished", other);
    Step(3, 0.1);
    EXPECT_EQ(dialog->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(probe->shown, 0);
    EXPECT_EQ(otherProbe->shown, 1);
}

TEST_F(Dialogs, DialogBaseSettlesThroughTheWiredAnimationAndHidesWithItsListeners) {
    // DialogBase gets its animations through this link, so it is wired before the dialog is shown.
    ClientLinks::WireDialogAnimation(std::make_shared<DialogAnimationLink>());
    auto* holder = GameObject::Create("dlg");
    auto* widget = holder->AddComponent<UI::UIWidget>();
    widget->SetAlpha(0);
    auto* dialog = holder->AddComponent<DialogBase>();
    dialog->Show();
    dialog->DoShowAnimation();
    EXPECT_EQ(dialog->showAnimState(), DialogBase::ShowAnimState::IN_PROGRESS);
    // 1.2 s is the same time in which the direct ShowWithPunch call above settles.
    Step(12, 0.1);
    EXPECT_EQ(dialog->showAnimState(), DialogBase::ShowAnimState::FINISHED);
    EXPECT_EQ(holder->transform().localScale(), DialogBase::AFTER_PUNCH_SCALE);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.f);

    int fired = 0;
    struct Counter {
        int* n;
        void Hit(DialogBase*, const ListenerUserData&) { ++*n; }
    } counter{&fired};
    // The listener holds a plain pointer to counter, and counter one to fired, so both locals must
    // live until the hide animation has reported.
    dialog->AddHideListener({&counter, &Counter::Hit});
    dialog->DoHideAnimation();
    Step(5, 0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(holder->transform().localScale(), DialogBase::START_SCALE);
    // Hiding also moves the dialog away in depth, in addition to shrinking and fading it.
    EXPECT_FLOAT_EQ(holder->transform().position().z, DialogBase::HIDDEN_POSITION.z);
}

}  // namespace
