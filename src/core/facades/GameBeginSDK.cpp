/*
 * Forwards partner-platform calls by method name to the phone's host activity and signs the player
 * off when the app ends. The public calls share one helper that finds the activity afresh each
 * time, while quitting and destruction share one sign-off step that runs once. A second component
 * logs native exceptions and starts the kits' local data.
 */
#include "core/facades/GameBeginSDK.h"

#include "core/facades/KitLocalData.h"
#include "core/runtime/GameSingleton.h"
#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"

GameBeginSDK* GameBeginSDK::Inst() {
    // A kept instance that is already being destroyed is not reused; the singleton registry is
    // asked again.
    if (mInst && !mInst->IsDestroying()) return mInst.get();
    mInst = GameSingleton::GetInstance<GameBeginSDK>("GameBeginSDK");
    return mInst.get();
}

// A missing activity or method is only logged as a warning, so callers never learn that a call
// failed.
void GameBeginSDK::CallHost(const char* method, std::vector<std::string> args) {
    const auto activity = Host::HostActivity::Find(FULL_CLASS_NAME, JAVA_OBJ_NAME);
    if (!activity) {
        Engine::Log::Warning("host activity not found: " + FULL_CLASS_NAME);
        return;
    }
    if (!activity->Call(method, args))
        Engine::Log::Warning(std::string("host activity has no method ") + method);
}

void GameBeginSDK::GameBeginLogin() {
    CallHost("GameBeginLogin");
}

void GameBeginSDK::GameBeginLogout() {
    CallHost("GameBeginLogout");
}

void GameBeginSDK::GameBeginPlay(const std::string& id, const std::string& name, const std::string& level,
                                 const std::string& coin) {
    CallHost("GameBeginPlay", {id, name, level, coin});
}

void GameBeginSDK::GameBeginPay(const std::string& order) {
    // The host method's name differs from this one's; it is matched as text, so it must stay equal
    // to the name on the host side.
    CallHost("JavaGameBeginPay", {order, PAY_CHANNEL});
}

void GameBeginSDK::FloatMenuOn() {
    CallHost("FloatMenuOn");
}

void GameBeginSDK::FloatMenuOff() {
    CallHost("FloatMenuOff");
}

void GameBeginSDK::OnApplicationQuit() {
    SignOffOnQuit();
}

void GameBeginSDK::OnDestroy() {
    // The registry's own quit handler destroys the services before they hear the quit.
    if (GameSingleton::IsDestroying()) SignOffOnQuit();
}

void GameBeginSDK::SignOffOnQuit() {
    // Quit and destruction can both lead here; the flag lets only the first of them send the
    // logout and hide the menu.
    if (signedOff_) return;
    signedOff_ = true;
    GameBeginLogout();
    FloatMenuOff();
}

FyberHelper::FyberHelper() {
    RegisterMessage("OnNativeExceptionReceivedFromSDK", &FyberHelper::OnNativeExceptionReceivedFromSDK);
}

void FyberHelper::Start() {
    KitLocalData().Start();
}

void FyberHelper::OnNativeExceptionReceivedFromSDK(std::string message) {
    Engine::Log::Error("Recv Fyber Exception : " + message);
}
