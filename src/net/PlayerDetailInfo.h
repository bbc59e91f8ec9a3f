#pragma once
// The detail pop-up of one table player, with an add-friend button. No screen of the game opens
// it yet: the seat panels' click handlers do nothing.
#include <string>

#include "net/protocol/slot.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UILabel.h"

namespace Zeph::Net {

class PlayerDetailInfo : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/MyDetailInfo";

    // Labels of the template, as child paths: "userIdLabel", "nameLabel", "cashLabel",
    // "levelLabel".
    Engine::Ref<UI::UILabel> _userId, _nameLabel, _cashLabel, _levelLabel;

    // The open pop-up, made once from the template under the UI root; none without a UI root
    // or template.
    static PlayerDetailInfo* Instance();

    // The template's buttons reach OnClose and OnAddFriendsClick by name.
    PlayerDetailInfo();
    PlayerDetailInfo(const PlayerDetailInfo& other);

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;
    void OnDestroy() override;

    // Shows the pop-up (three times larger outside the lobby). The labels keep the template's
    // texts.
    void Show(const Protocol::slot::PlayerInfo& playerInfo);
    void OnClose();
    void OnAddFriendsClick();

  private:
    std::string UserIdText() const;
    static inline Engine::Ref<PlayerDetailInfo> _inst;
    std::string userIdPath_, namePath_, cashPath_, levelPath_;
};
REGISTER_COMPONENT(PlayerDetailInfo);

}  // namespace Zeph::Net
