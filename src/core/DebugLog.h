#pragma once
// Leveled logging onto the engine's channels, the bounded in-memory network log, the small
// temporary log and the console trace line. Everything but the temporary log is thread-safe.
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum class LogLevel : int { ERROR = 0, WARN = 1, INFO = 2, DEBUG = 3 };

class DebugLog {
  public:
    static constexpr std::int32_t MAX_NET_LOGS = 20480;
    static constexpr std::int32_t MAX_TEMP_LOG = 10;

    // When true, every network-log line is also written to the information channel.
    static bool IsLogs;

    static void Write(LogLevel level, std::string_view message) { DoLog(level, message); }
    static void Write(std::string_view message) { DoLog(LogLevel::DEBUG, message); }
    // Composite format: {0}, {1} ... replaced by the text of the argument of that index.
    template <class... Args>
    static void WriteFormat(LogLevel level, std::string_view format, const Args&... args) {
        DoLog(level, Format(format, {ObjectToString(args)...}));
    }

    // ERROR -> error channel, WARN -> warning channel, INFO and DEBUG -> information channel;
    // any other level writes nothing.
    static void DoLog(LogLevel level, std::string_view message);

    // One line on standard output: "<hh:mm:ss>: LOGMSG[<thread id>]: <msg>".
    static void LogMsg(std::string_view msg);
    static void LogMsg(std::string_view msg, int /*ignored*/) { LogMsg(msg); }

    static void AddNetLog(std::string_view str);
    static std::string GetNetLog();

    template <class... Args>
    static void AddTempLog(const Args&... args) {
        AddTempLogEntry({ObjectToString(args)...});
    }
    static std::deque<std::string>& GetTempLog();
    static void RemoveTempLog(std::string_view log);
    static void ClearTempLog();

    template <class T>
    static std::string ObjectToString(const T& obj) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(obj));
        } else if constexpr (std::is_same_v<T, bool>) {
            return obj ? "True" : "False";
        } else {
            std::ostringstream out;
            out << obj;
            return out.str();
        }
    }

    static std::string Format(std::string_view format, const std::vector<std::string>& args);

  private:
    static void AddTempLogEntry(const std::vector<std::string>& parts);
};
