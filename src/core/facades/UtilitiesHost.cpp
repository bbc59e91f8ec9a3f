// Calls into the phone's host activity.
#include "core/facades/LocalPushNotification.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"

namespace {

// Looks the activity up on every call instead of keeping it, so a changed currentActivity is
// picked up by the next call. A failed lookup is logged here, which lets callers simply return.
std::optional<Host::HostActivity> CurrentActivity() {
    auto activity = Host::HostActivity::Find(LocalPushNotification::mainActivityName,
                                             LocalPushNotification::currentActivity);
    if (!activity)
        Engine::Log::Warning("host activity not found: " + LocalPushNotification::mainActivityName);
    return activity;
}

// An empty result means either that no activity was found or that the activity gave no answer to
// the method. Callers see the same nullopt for both; only the log tells them apart.
std::optional<std::string> CallText(std::string_view method, const std::vector<std::string>& args = {}) {
    const auto activity = CurrentActivity();
    if (!activity) return std::nullopt;
    auto answer = activity->CallString(method, args);
    if (!answer) Engine::Log::Warning("host activity has no answer for " + std::string(method));
    return answer;
}

}  // namespace

std::optional<std::string> Utilities::getUsername() {
    return CallText("getUsername");
}

std::optional<std::string> Utilities::getVersion() {
    return CallText("getVersion");
}

std::optional<std::string> Utilities::getAndroidMetaData(std::string_view key) {
    return CallText("getMetaData", {std::string(key)});
}

void Utilities::BringVersionCheckDlg(std::string_view newVer, std::string_view prompt, bool isForce,
                                     std::string_view uri) {
    // Arguments cross to the host as strings, so the flag travels as the word "True" or "False",
    // capital letter included.
    const std::string force = isForce ? "True" : "False";
    Engine::Log::Info("prompt ver " + std::string(newVer) + " prompt " + std::string(prompt) + " isForce " +
                      force + " uri " + std::string(uri));
    const auto activity = CurrentActivity();
    if (!activity) return;
    // The host receives the arguments by position: version, prompt, force, uri. Reordering them
    // here changes what the host method reads.
    if (!activity->Call("BringVersionCheckDlg",
                        {std::string(newVer), std::string(prompt), force, std::string(uri)}))
        Engine::Log::Warning("host activity has no method BringVersionCheckDlg");
}
