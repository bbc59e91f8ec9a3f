#pragma once
// Bridge to a partner platform's login, play, payment and floating-menu calls, made by name
// on the phone's host activity.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

class GameBeginSDK : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    // The class name of the app's main activity on the phone: a build setting.
    static inline std::string FULL_CLASS_NAME = "com.quillon.marzelleslots.MainActivity";
    static constexpr const char* JAVA_OBJ_NAME = "currentActivity";
    // The fixed text the payment call carries after the order: a build setting.
    static inline std::string PAY_CHANNEL = "MARZELLE";

    static GameBeginSDK* Inst();

    void GameBeginLogin();
    void GameBeginLogout();
    void GameBeginPlay(const std::string& id, const std::string& name, const std::string& level,
                       const std::string& coin);
    void GameBeginPay(const std::string& order);
    void FloatMenuOn();
    void FloatMenuOff();

    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void SignOffOnQuit();
    bool signedOff_ = false;
    static void CallHost(const char* method, std::vector<std::string> args = {});
    static inline Engine::ComponentRef<GameBeginSDK> mInst;
};
REGISTER_COMPONENT(GameBeginSDK);

// Holds an ad network's token and logs the exceptions its native part reports.
class FyberHelper : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    // The ad network's token: a build setting; nothing reads it.
    static inline std::string m_fyberStr;

    FyberHelper();
    void Start() override;
    // Invoked by name by the network's native part.
    void OnNativeExceptionReceivedFromSDK(std::string message);
};
REGISTER_COMPONENT(FyberHelper);
