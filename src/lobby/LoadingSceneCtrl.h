#pragma once
// The controller of the start-up scene "Loading": fetches what play needs (lobby, version check,
// seven-day table and the other tables), offers the "Connect" and "Later" logins once the three
// gates are open, logs in, opens the game-server session, writes the per-day values and loads
// the seven-day bonus or the lobby.
//
// Widgets (children of the controller's object): "promptLabel", "verLabel", "btnConnect",
// "btnLater", "loadingCircle", "loadingSprite", "bgTex".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lobby/StartupGates.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Color.h"

namespace UI {
class UIButton;
class UILabel;
}  // namespace UI

class LoadingSceneCtrl : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int TARGET_FRAME_RATE = 30;
    static constexpr const char* CLIENT_VERSION = "3.1.9";

    LoadingSceneCtrl();
    ~LoadingSceneCtrl() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PreLogin();
    void StartLogin(std::int32_t useSocial, std::function<void(bool)> onFinish);
    void handleSocialLogin();
    void HandleSocialConenctClick();
    void HandleLaterClick();
    void OnClickBtnFeedback();
    void OnClickBtnFacebook();
    void HandleAppleClick();
    void SetPrompt(const std::string& text, UI::Color color);
    void SetErrorPrompt(const std::string& text);
    // Writes the per-day values once per day (see DailyConfig); true when written now.
    bool ResetDailyConfig();
    void LoadNextLevel();
    void InitPromoExpireTime();

    const StartupGates& gates() const { return *gates_; }
    // Replaces the services the gates ask (tests); before Start.
    void UseServices(std::unique_ptr<IStartupServices> services);

  private:
    void LoadingDone();
    void SetButtonsEnabled(bool enabled);
    void InitSocialKit(std::function<void(bool)> done);

    std::unique_ptr<IStartupServices> services_;
    std::unique_ptr<StartupGates> gates_;
    std::map<std::string, bool> _newUserFlags;
    UI::UILabel* promptLabel_ = nullptr;
    UI::UIButton* connectButton_ = nullptr;
    UI::UIButton* laterButton_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
REGISTER_COMPONENT(LoadingSceneCtrl);
