/*
 * Answers activity lookups and method calls from one process-wide state, guarded by a single mutex
 * that is not recursive, so no method here may call another that locks while holding it. Configure
 * fills in the settings that Find and CallString consult, while Call appends to a separate record.
 * A HostActivity carries no data, so one found earlier answers from whatever settings are current.
 */
#include "platform/host/HostActivity.h"

#include <array>

namespace Host {
namespace {

struct State {
    std::mutex mutex;
    HostSettings settings;
    std::vector<HostCall> calls;
};

State& TheState() {
    static State state;
    return state;
}

// Methods without a result that the activity provides.
constexpr std::array<std::string_view, 7> kVoidMethods = {
    "BringVersionCheckDlg", "GameBeginLogin", "GameBeginLogout", "GameBeginPlay",
    "JavaGameBeginPay",     "FloatMenuOn",    "FloatMenuOff"};

constexpr std::size_t kMaxRecordedCalls = 256;

}  // namespace

HostSettings HostSettings::FromJson(const nlohmann::ordered_json& section, std::string defaultActivityName) {
    HostSettings settings;
    // Set first so that it survives a section that is no object or a name that is not text; an
    // empty text still replaces it, and Find then yields nothing.
    settings.mainActivityName = std::move(defaultActivityName);
    if (!section.is_object()) return settings;
    if (const auto it = section.find("mainActivityName"); it != section.end() && it->is_string())
        settings.mainActivityName = it->get<std::string>();
    if (const auto it = section.find("answers"); it != section.end() && it->is_object()) {
        for (const auto& [method, answer] : it->items())
            if (answer.is_string()) settings.answers[method] = answer.get<std::string>();
    }
    return settings;
}

void HostActivity::Configure(HostSettings settings) {
    std::lock_guard lock(TheState().mutex);
    // Replaces all settings at once but keeps the calls recorded so far.
    TheState().settings = std::move(settings);
}

std::optional<HostActivity> HostActivity::Find(std::string_view className, std::string_view fieldName) {
    std::lock_guard lock(TheState().mutex);
    const HostSettings& s = TheState().settings;
    // Without the empty check, an empty className would match an unconfigured activity.
    if (s.mainActivityName.empty() || className != s.mainActivityName || fieldName != s.activityFieldName)
        return std::nullopt;
    return HostActivity();
}

std::optional<std::string> HostActivity::CallString(std::string_view method,
                                                    const std::vector<std::string>& args) const {
    std::lock_guard lock(TheState().mutex);
    const auto& answers = TheState().settings.answers;
    std::string name(method);
    // With args {"channel"} the key is "getMetaData:channel"; other methods ignore their
    // arguments.
    if (method == "getMetaData") name += ":" + (args.empty() ? std::string() : args.front());
    const auto it = answers.find(name);
    if (it == answers.end()) return std::nullopt;
    return it->second;
}

bool HostActivity::Call(std::string_view method, const std::vector<std::string>& args) const {
    bool known = false;
    for (auto m : kVoidMethods)
        known = known || m == method;
    if (!known) return false;
    std::lock_guard lock(TheState().mutex);
    auto& calls = TheState().calls;
    // Call 257 drops the oldest entry, leaving the newest 256 in order.
    if (calls.size() >= kMaxRecordedCalls) calls.erase(calls.begin());
    calls.push_back({std::string(method), args});
    return true;
}

std::vector<HostCall> HostActivity::RecordedCalls() {
    std::lock_guard lock(TheState().mutex);
    return TheState().calls;
}

void HostActivity::ClearRecordedCalls() {
    std::lock_guard lock(TheState().mutex);
    TheState().calls.clear();
}

}  // namespace Host
