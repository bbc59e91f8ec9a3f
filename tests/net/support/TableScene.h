#pragma once
// A machine scene for the table view: a UI root, the play area that the machine screen hands
// over, and the view bound beside it from the built-in seat templates.
#include "net/ChatProtoHandler.h"
#include "net/OtherPlayersInRoom.h"
#include "net/SlotProtoHandler.h"
#include "net/TableAnchor.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace TestSupport {

struct TableScene {
    Engine::GameObject* uiRoot = nullptr;
    Engine::GameObject* gameRoot = nullptr;
    Zeph::Net::OtherPlayersInRoom* view = nullptr;

    void Build() {
        uiRoot = Engine::GameObject::Create("UI Root");
        uiRoot->AddComponent<UI::UIRoot>();
        auto* game = Engine::GameObject::Create("Game", uiRoot);
        gameRoot = Engine::GameObject::Create("projectRect", game);
        Zeph::Net::TableAnchor::SetGameRoot(gameRoot);
        view = Zeph::Net::OtherPlayersInRoom::Instance();
        view->Show();
    }

    Zeph::Net::SetOtherPlayerInfo* Seat(int s) const { return view->SeatPanel(s); }
    std::string Name(int s) const { return Seat(s)->GetPlayerName(); }
    std::string Chips(int s) const { return Seat(s)->_coinLable->text(); }
    bool RowsShown(int s) const {
        auto* p = Seat(s);
        return p->_nameLable->gameObject()->parent()->activeSelf() &&
               p->_coinLable->gameObject()->parent()->activeSelf();
    }
    bool DefaultPictureShown(int s) const { return Seat(s)->_defaultAvatar->activeSelf(); }
};

}  // namespace TestSupport
