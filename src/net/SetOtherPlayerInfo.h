#pragma once
// What one seat of the table shows: the player's name, picture and chips. Chips are 64-bit all
// the way, so a balance above 2^31 is shown and counted as it is.
#include <cstdint>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"

namespace Zeph::Net {

class SetOtherPlayerInfo : public Engine::Component {
  public:
    static constexpr float kCountSeconds = 0.2f;

    // Set in the seat template as child paths from the panel: "nameLabel", "coinLabel",
    // "defaultAvatar", "playerAvatar". The labels' parent objects are the name and chip rows.
    Engine::Ref<UI::UILabel> _nameLable;
    Engine::Ref<UI::UILabel> _coinLable;
    Engine::ObjectRef _defaultAvatar;
    Engine::Ref<UI::UITexture> _playerAvatar;
    std::int32_t _index = 0;
    std::int64_t _oldCoins = 0;

    SetOtherPlayerInfo() = default;
    // A copied panel finds its own labels and pictures, and runs no count of the original's.
    SetOtherPlayerInfo(const SetOtherPlayerInfo& other)
        : Component(other),
          _index(other._index),
          _oldCoins(other._oldCoins),
          namePath_(other.namePath_),
          coinPath_(other.coinPath_),
          defaultAvatarPath_(other.defaultAvatarPath_),
          playerAvatarPath_(other.playerAvatarPath_) {}

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;

    void SetPlayerName(const std::string* name);
    void SetPlayerName(const std::string& name) { SetPlayerName(&name); }
    std::string GetPlayerName() const;
    void InitPlayerInfo();
    void DisablePlayerInfo();
    // Without counting the label shows `coins`; with counting `coins` is a change that the label
    // counts to over kCountSeconds.
    void SetPlayerCoin(std::int64_t coins, bool ifTween);
    void SetPlayerAvatar(std::int32_t picId);
    void SetIndex(std::int32_t i) { _index = i; }
    std::int32_t GetIndex() const { return _index; }
    void SendCongratulationTo() {}
    void OnPlayerInfoClick(Engine::GameObject*) {}

  private:
    void ShowCoins(std::int64_t coins);
    std::string namePath_, coinPath_, defaultAvatarPath_, playerAvatarPath_;
    Tween::Handle count_;
};
REGISTER_COMPONENT(SetOtherPlayerInfo);

}  // namespace Zeph::Net
