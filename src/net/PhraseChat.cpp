/*
 * Connects clicks on the phrase button and phrase panel to the table view, which does the showing,
 * sending and timing. The button opens the panel and hides itself; choosing a phrase or closing
 * the panel leads the view to bring the button back later. Handlers are attached in Start and hold
 * references that are checked on each click, since a handler may outlive its component.
 */
#include "net/PhraseChat.h"

#include "net/OtherPlayersInRoom.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/tweens/Tweens.h"

namespace Zeph::Net {

void BtnPhraseChat::Start() {
    Engine::Ref<BtnPhraseChat> self = this;
    UI::UIEventListener::Get(gameObject())->onClick = [self](Engine::GameObject*) {
        if (auto* button = self.get()) button->OnClick();
    };
}

void BtnPhraseChat::OnClick() {
    if (auto* view = OtherPlayersInRoom::Instance()) view->ShowShortWordsUI();
    // The button stays hidden until the view calls ShowPhraseChatBtn, which activates the same
    // object.
    gameObject()->SetActive(false);
}

const Engine::FieldTable& PhraseChat::Fields() {
    static const auto table = Engine::FieldTable::Make<PhraseChat>({
        Engine::Member("closeButton", &PhraseChat::closePath_),
    });
    return table;
}

void PhraseChat::Start() {
    Engine::Ref<PhraseChat> self = this;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* item = gameObject()->GetChild(i);
        UI::UIEventListener::Get(item)->onClick = [self](Engine::GameObject* clicked) {
            if (auto* panel = self.get()) panel->ShortWordsOnClick(clicked);
        };
    }
    // The close control is optional. It is wired after the phrases, so if the path names a direct
    // child, the close handler replaces the phrase handler.
    if (closePath_.empty()) return;
    if (auto* close = gameObject()->FindChild(closePath_)) {
        UI::UIEventListener::Get(close)->onClick = [self](Engine::GameObject*) {
            if (auto* panel = self.get()) panel->OnClose();
        };
    }
}

void PhraseChat::ShortWordsOnClick(Engine::GameObject* go) {
    // The view must copy the phrase while the item is still intact, so this comes before hiding
    // and destroying the panel.
    if (auto* view = OtherPlayersInRoom::Instance()) view->ShowShortWords(go);
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject(), kDestroySeconds);
}

// Plays the scale animation backwards if there is one; the button's return does not depend on it.
void PhraseChat::OnClose() {
    if (auto* tween = gameObject()->GetComponent<UI::TweenScale>()) tween->PlayReverse();
    // The view times the button: this panel may be hidden before the half second is up.
    if (auto* view = OtherPlayersInRoom::Instance()) view->ShowPhraseChatBtnAfter(0.5);
}

}  // namespace Zeph::Net
