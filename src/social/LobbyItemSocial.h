#pragma once
// The lobby's social-connect tile: connects a guest account to Facebook (login through the social
// kit, the server's "/api/user/connect", the reward the server grants once per player credited
// through the change log, then the player's Facebook name and picture), and once connected opens
// the invitation dialog. A new lobby starts it unconnected. Children: "secondaryCollider" (takes
// taps while the tile is busy).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lobby/LobbyItemBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"

namespace UI {
class UIButton;
class UISprite;
}  // namespace UI
struct ConnectResult;

enum class LobbyItemSocialStatus { Connect = 0, Invite = 1, Disabled = 2 };

class LobbyItemSocial : public LobbyItemBase {
  public:
    static constexpr const char* kLoginFailed = "Facebook Login Failed!";
    static constexpr float kPromptSeconds = 6.0f;

    LobbyItemSocial();
    LobbyItemSocialStatus status() const { return _status; }
    void SetStatus(LobbyItemSocialStatus status);

    void Update() override;
    void OnClick();
    void OnLobbyBGClick();
    // The server half of a connection; `done` gets the outcome, the server's message and what
    // it granted.
    void ProcessConnect(
        std::function<void(bool ok, std::optional<std::string> message, std::int64_t reward)> done);

  protected:
    void OnTileAwake() override;

  private:
    void OnLogin(int code);
    void OnConnected(bool ok, const std::optional<std::string>& message, std::int64_t reward);
    void Prompt(const std::string& text);

    LobbyItemSocialStatus _status = LobbyItemSocialStatus::Connect;
    bool dirty = true;
    UI::UISprite* bgSprite = nullptr;
    UI::UIButton* button = nullptr;
    Engine::GameObject* secondaryCollider = nullptr;
};
REGISTER_COMPONENT(LobbyItemSocial);
