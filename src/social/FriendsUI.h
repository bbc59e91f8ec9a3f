#pragma once
// The friends dialog (template "friendsUI", opened by the lobby's friends button): the player's
// invitable Facebook friends two to a row with their pictures, an invitation to one friend from
// each row and to all of them from "btnInviteAll"; each invited friend pays the invitation reward
// under the daily quota (FacebookOpenGraph). Children: "list/viewRoot" (parent of the rows),
// "loading", "btnInviteAll", "btnClose".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

class FriendsItemUI;

class FriendsUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "friendsUI";
    static constexpr const char* kRowTemplate = "Prefabs/fbFriendInfo";
    static constexpr float _row2StartX = 220;
    static constexpr float _itemHeight = 105;
    static constexpr float kCloseDelay = 0.4f;
    static constexpr float kPictureTimeout = 12.0f;

    FriendsUI();
    static FriendsUI* Inst();
    static bool IsShowing();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show();
    void Close();
    void OnClickBtnInviteAll();

    const std::vector<Engine::ComponentRef<FriendsItemUI>>& rows() const { return _friendTrans; }
    bool isInvitedAll() const { return _isInvitedAll; }

  private:
    void RequestFriends();
    void OnFriends(bool ok);
    void ListFriends();
    void ShowPicture(FriendsItemUI* row, const std::string& name, const std::string& address);

    Engine::GameObject* _viewRoot = nullptr;
    Engine::GameObject* _loading = nullptr;
    Engine::GameObject* _btnInviteAll = nullptr;
    std::vector<Engine::ComponentRef<FriendsItemUI>> _friendTrans;
    bool _isInvitedAll = false;
    bool closing_ = false;
    static inline Engine::ComponentRef<FriendsUI> _instance;
};
REGISTER_COMPONENT(FriendsUI);
