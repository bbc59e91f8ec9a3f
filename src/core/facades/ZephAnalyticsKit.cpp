/*
 * Hands out the game's analytics kit and feeds it the engine's errors. Instace() and both Awake
 * methods share ins_, so whichever kit woke last is the one callers get. The Flurry kit's Awake
 * subscribes to the engine log and then starts the session; from then on error entries pass
 * through ErrorHandler to LogError until Unhook ends the subscription.
 */
#include "core/facades/ZephAnalyticsKit.h"

#include "core/runtime/GameSingleton.h"

namespace {

void BaseCalled() {
    Engine::Log::Error("do NOT invoke Base class method");
}

}  // namespace

ZephAnalyticsKitBase* ZephAnalyticsKitBase::Instace() {
    // A kit already being destroyed is passed over, and the registry is asked again.
    if (ins_ && !ins_->IsDestroying()) return ins_.get();
    auto* kit = GameSingleton::GetInstance<ZephAnalyticsKitFlurry>("ZephAnalyticsKitFlurry");
    ins_ = kit;
    return kit;
}

void ZephAnalyticsKitBase::Awake() {
    ins_ = this;
}

void ZephAnalyticsKitBase::StartSession() {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogAppVersion(const std::string&) {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogEvent(const std::string&) {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogEvent(const std::string&, const Parameters*) {
    BaseCalled();
}
void ZephAnalyticsKitBase::BeginLogEvent(const std::string&) {
    BaseCalled();
}
void ZephAnalyticsKitBase::BeginLogEvent(const std::string&, const Parameters*) {
    BaseCalled();
}
void ZephAnalyticsKitBase::EndLogEvent(const std::string&) {
    BaseCalled();
}
void ZephAnalyticsKitBase::EndLogEvent(const std::string&, const Parameters*) {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogError(const std::string&, const std::string&) {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogUserID(const std::string&) {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogUserAge(std::int32_t) {
    BaseCalled();
}
void ZephAnalyticsKitBase::LogUserGender(UserGender) {
    BaseCalled();
}

// The listener captures this, so it must not outlive the kit. When OnDestroy has already run,
// logHook_ is 0 and the second Unhook does nothing.
ZephAnalyticsKitFlurry::~ZephAnalyticsKitFlurry() {
    Unhook();
}

void ZephAnalyticsKitFlurry::Awake() {
    ins_ = this;
    // Zero means no subscription, so a repeated Awake does not add a second listener and report
    // each error twice.
    if (logHook_ == 0) {
        logHook_ = Engine::Log::AddMessageListener(
            [this](std::string_view message, std::string_view stack, Engine::Log::MessageType type) {
                ErrorHandler(message, stack, type);
            });
    }
    StartSession();
}

void ZephAnalyticsKitFlurry::OnDestroy() {
    Unhook();
}

void ZephAnalyticsKitFlurry::Unhook() {
    if (logHook_ != 0) Engine::Log::RemoveMessageListener(logHook_);
    logHook_ = 0;
}

void ZephAnalyticsKitFlurry::ErrorHandler(std::string_view logString, std::string_view stackTrace,
                                          Engine::Log::MessageType type) {
    // An override of LogError that itself logs an error could re-enter this handler through the
    // listener.
    if (type != Engine::Log::MessageType::Error) return;
    LogError(kUncaughtErrorId, std::string(logString) + std::string(stackTrace));
}
