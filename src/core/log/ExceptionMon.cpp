/*
 * Routes engine error messages and uncaught exceptions into ReportCrash, which just counts them.
 * Each monitor owns its log hooks, whereas the terminate handler and its counter belong to the
 * whole process and stay in place after the monitor is destroyed.
 */
#include "core/log/ExceptionMon.h"

#include <exception>
#include <string>

#include "platform/engine/Engine.h"

namespace {

std::terminate_handler g_previous_terminate = nullptr;

// The handler of exceptions that nothing caught: the process is ending; report, then let the
// previous handler finish the job.
[[noreturn]] void UnhandledExceptionEventHandler() {
    std::string message = "unknown exception";
    if (auto current = std::current_exception()) {
        try {
            // Rethrowing gives access to the exception's text. Terminate can also run without a
            // current exception, or with one of another type, and then the default message stands.
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
    }
    ExceptionMon::ReportCrash(message, message);
    if (g_previous_terminate) g_previous_terminate();
    std::abort();
}

}  // namespace

void ExceptionMon::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    _instance = this;
}

void ExceptionMon::OnDestroy() {
    // The hooks call only static code, but a monitor that is gone should not keep listening.
    for (auto id : _logHooks)
        Engine::Log::RemoveMessageListener(id);
    _logHooks.clear();
    // Another monitor may have taken the slot in its own Awake, so it is cleared just by its
    // present holder.
    if (_instance == this) _instance = nullptr;
}

void ExceptionMon::SetupExceptionHandling() {
    _logHooks.push_back(Engine::Log::AddMessageListener(&ExceptionMon::LogCallbackHandler));
    // fetch_add returns the old count, so the first call installs the handler. The count is never
    // lowered, so setting up again after UnSetupExceptionHandling adds a log hook but does not
    // reinstall it.
    if (_terminateSubscriptions.fetch_add(1) == 0) {
        std::terminate_handler previous = std::set_terminate(&UnhandledExceptionEventHandler);
        // Keeping our own handler as the previous one would make it call itself without end.
        if (previous != &UnhandledExceptionEventHandler) g_previous_terminate = previous;
    }
    _isExceptionHandlingSetup = true;
}

void ExceptionMon::UnSetupExceptionHandling() {
    if (!_logHooks.empty()) {
        Engine::Log::RemoveMessageListener(_logHooks.back());
        _logHooks.pop_back();
    }
    _isExceptionHandlingSetup = false;
}

void ExceptionMon::LogCallbackHandler(std::string_view condition, std::string_view stackTrace,
                                      Engine::Log::MessageType type) {
    if (type == Engine::Log::MessageType::Error || type == Engine::Log::MessageType::Exception)
        ReportCrash(condition, stackTrace);
}

void ExceptionMon::ReportCrash(std::string_view, std::string_view) {
    _reported.fetch_add(1);
}
