#pragma once
// Hooks on the engine's log messages and on exceptions nothing caught, handing errors to the
// crash-report routine. Start-up creates one among the services; the machine screens hook it up.
#include <atomic>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

class ExceptionMon : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    // The monitor of the current scene, or null.
    static ExceptionMon* main() { return _instance; }

    // Each call adds one log-message hook and one more subscription of the handler of
    // uncaught exceptions.
    void SetupExceptionHandling();
    // Removes one log-message hook.
    void UnSetupExceptionHandling();
    bool isExceptionHandlingSetup() const { return _isExceptionHandlingSetup; }
    int logHooks() const { return static_cast<int>(_logHooks.size()); }

    // The crash-report routine: reports nothing. Counts its calls so that the hooks' filter
    // can be checked.
    static void ReportCrash(std::string_view message, std::string_view stack);
    static int reportedCrashes() { return _reported.load(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    // Errors and exceptions go to ReportCrash; warnings, assertions and plain lines do not.
    static void LogCallbackHandler(std::string_view condition, std::string_view stackTrace,
                                   Engine::Log::MessageType type);

    std::vector<Engine::Log::ListenerId> _logHooks;
    bool _isExceptionHandlingSetup = false;
    static inline ExceptionMon* _instance = nullptr;
    static inline std::atomic<int> _reported{0};
    static inline std::atomic<int> _terminateSubscriptions{0};
};
REGISTER_COMPONENT(ExceptionMon);
