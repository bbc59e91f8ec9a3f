#pragma once
// The phone's host activity on this machine: an activity object reached through the static
// field of the main activity class, answering its methods from settings. Calls that a phone
// would turn into dialogs are recorded so the program and its tests can see them.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Host {

struct HostSettings {
    // The class whose static field holds the running activity; empty: no activity.
    std::string mainActivityName;
    std::string activityFieldName = "currentActivity";
    // Answers of methods that return text, by method name ("getUsername", "getVersion"); the
    // answer of "getMetaData" for a key is found under "getMetaData:" + key.
    std::map<std::string, std::string, std::less<>> answers;

    // From the "host" section of the app's settings: {"mainActivityName": text, "answers":
    // {method: text}}. A missing class name takes `defaultActivityName`; values that are not
    // text are skipped.
    static HostSettings FromJson(const nlohmann::ordered_json& section, std::string defaultActivityName);
};

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class HostActivity {
  public:
    static void Configure(HostSettings settings);

    // The activity in `fieldName` of `className`; none when that class or field is unknown.
    static std::optional<HostActivity> Find(std::string_view className, std::string_view fieldName);

    // A method that returns text: its configured answer, none for a method it lacks.
    std::optional<std::string> CallString(std::string_view method,
                                          const std::vector<std::string>& args) const;
    // A method without result: recorded; false when the activity lacks it.
    bool Call(std::string_view method, const std::vector<std::string>& args) const;

    static std::vector<HostCall> RecordedCalls();
    static void ClearRecordedCalls();

  private:
    HostActivity() = default;
};

}  // namespace Host
