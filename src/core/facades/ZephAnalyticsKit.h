#pragma once
// The analytics facade. Screens report events through ZephAnalyticsKitBase::Instace(); the
// registered kit, ZephAnalyticsKitFlurry, accepts every call and passes nothing on, so no
// analytics data leaves the process. A kit that talks to a service can take its place
// without touching a caller.
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

enum class UserGender : std::int32_t { None = 0, Male = 1, Female = 2 };

// Names of analytics events and parameters.
class ZephUserAnalyticsEvent {
  public:
    static constexpr const char* USER_ID = "user_id";
    static constexpr const char* USER_LEVEL = "user_level";
    static constexpr const char* USER_MONEY = "user_money";
    static constexpr const char* USER_FROM = "user_from";
    static constexpr const char* LOGIN_TIME = "login_time";
    static constexpr const char* USER_AND_SLOT = "user_and_slot";
    static constexpr const char* SLOT_NAME = "slot_name";
    static constexpr const char* USER_AND_SLOT_SPINS = "user_and_slot_spins";
    static constexpr const char* ENTER_SLOT_MONEY = "enter_slot_money";
    static constexpr const char* EXIT_SLOT_MONEY = "exit_slot_money";
    static constexpr const char* SLOT_PLAY_TIME = "slot_play_time";
    static constexpr const char* SLOT_PLAY_LINE = "slot_play_line";
    static constexpr const char* SLOT_PLAY_START_TIME = "slot_play_start_time";
    static constexpr const char* SLOT_PLAY_EXIT_TIME = "slot_play_exit_time";
    static constexpr const char* SLOT_SPIN_BETS = "slot_spin_bets";
    static constexpr const char* SLOT_SPIN_TOTAL_BET = "slot_spin_total_bet";
    static constexpr const char* GAME_START_TIME = "game_start_time";
    static constexpr const char* GAME_EXIT_TIME = "game_exit_time";
    static constexpr const char* BUY_CLICKS = "buy_clicks";
    static constexpr const char* MINIGAME_NAME = "minigame_name";
    static constexpr const char* MINIGAME_TRIGGER = "minigame_trigger";
    static constexpr const char* MINIGAME_WINS = "minigame_wins";
    static constexpr const char* MINIGAME_TIME = "minigame_time";
    static constexpr const char* PEXA_BANKER_OFFER = "pexa_banker";
};

class ZephAnalyticsKitBase : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using Parameters = std::map<std::string, std::string>;

    // The facade's kit, created through the service registry on first use.
    static ZephAnalyticsKitBase* Instace();

    void Awake() override;
    void Start() override {}
    void OnDestroy() override {}

    virtual void StartSession();
    virtual void LogAppVersion(const std::string& version);
    virtual void LogEvent(const std::string& eventName);
    virtual void LogEvent(const std::string& eventName, const Parameters* parameters);
    virtual void BeginLogEvent(const std::string& eventName);
    virtual void BeginLogEvent(const std::string& eventName, const Parameters* parameters);
    virtual void EndLogEvent(const std::string& eventName);
    virtual void EndLogEvent(const std::string& eventName, const Parameters* parameters);
    virtual void LogError(const std::string& errorID, const std::string& message);
    virtual void LogUserID(const std::string& userID);
    virtual void LogUserAge(std::int32_t age);
    virtual void LogUserGender(UserGender gender);

    // Convenience for the usual call with a freshly built dictionary.
    void LogEvent(const std::string& eventName, const Parameters& parameters) {
        LogEvent(eventName, &parameters);
    }

  protected:
    static inline Engine::ComponentRef<ZephAnalyticsKitBase> ins_;
};

class ZephAnalyticsKitFlurry : public ZephAnalyticsKitBase {
  public:
    // The error id under which uncaught engine errors are reported.
    static constexpr const char* kUncaughtErrorId = "Uncaught Engine Error";
    // The analytics service's application key: a setting of the build; nothing reads it.
    static inline std::string applicationKey;

    ~ZephAnalyticsKitFlurry() override;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool /*paused*/) override {}

    void StartSession() override { m_IsSessionStarted = true; }
    void LogAppVersion(const std::string&) override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const Parameters*) override {}
    void BeginLogEvent(const std::string&) override {}
    void BeginLogEvent(const std::string&, const Parameters*) override {}
    void EndLogEvent(const std::string&) override {}
    void EndLogEvent(const std::string&, const Parameters*) override {}
    void LogError(const std::string&, const std::string&) override {}
    void LogUserID(const std::string&) override {}
    void LogUserAge(std::int32_t) override {}
    void LogUserGender(UserGender) override {}
    void LogEvent(const std::string& /*eventName*/, bool /*timed*/) {}
    using ZephAnalyticsKitBase::LogEvent;

    // Reports error-kind log entries through LogError; every other kind is ignored.
    void ErrorHandler(std::string_view logString, std::string_view stackTrace, Engine::Log::MessageType type);

    bool m_IsSessionStarted = false;

  private:
    void Unhook();
    // The log subscription; held once per kit and dropped with it, so kits made again after
    // a destruction do not pile up hooks.
    Engine::Log::ListenerId logHook_ = 0;
};
REGISTER_COMPONENT(ZephAnalyticsKitFlurry);
