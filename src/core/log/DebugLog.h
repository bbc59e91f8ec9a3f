#pragma once
// Leveled logging onto the engine's channels, the bounded in-memory network log, the small
// temporary log and the console trace line. Everything but the temporary log is thread-safe.
#include <atomic>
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

    // When true, every network-log line is also written to the information channel. Read by
    // whichever thread adds a line, hence atomic.
    static inline std::atomic<bool> IsLogs{false};

    // The message is any value, logged as its text (ObjectToString).
    template <class T>
    static void Write(LogLevel level, const T& message) {
        DoLog(level, ObjectToString(message));
    }
    template <class T>
    static void Write(const T& message) {
        DoLog(LogLevel::DEBUG, ObjectToString(message));
    }
    // Composite format: {0}, {1} ... replaced by the text of the argument of that index;
    // "{{" and "}}" stand for braces. Without a level the line goes out at DEBUG.
    template <class... Args>
    static void WriteFormat(LogLevel level, std::string_view format, const Args&... args) {
        DoLog(level, Format(format, {ObjectToString(args)...}));
    }
    template <class... Args>
    static void WriteFormat(std::string_view format, const Args&... args) {
        DoLog(LogLevel::DEBUG, Format(format, {ObjectToString(args)...}));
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

    // The text of a value: text as it is, "True"/"False" for booleans, the shortest text that
    // reads back as the same number for floating point (2.5, 0.1), "null" for a null pointer
    // or text pointer, enumerations as their number.
    template <class T>
    static std::string ObjectToString(const T& obj) {
        using U = std::remove_cv_t<T>;  // arrays stay arrays: text, never null
        if constexpr (std::is_same_v<U, std::nullptr_t>) {
            return "null";
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            return obj ? std::string(obj) : std::string("null");
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(obj));
        } else if constexpr (std::is_same_v<U, bool>) {
            return obj ? "True" : "False";
        } else if constexpr (std::is_same_v<U, char>) {
            return std::string(1, obj);
        } else if constexpr (std::is_floating_point_v<U>) {
            return FloatToString(obj);
        } else if constexpr (std::is_enum_v<U>) {
            return std::to_string(static_cast<long long>(obj));
        } else if constexpr (std::is_pointer_v<U>) {
            if (!obj) return "null";
            std::ostringstream out;
            out << obj;
            return out.str();
        } else {
            std::ostringstream out;
            out << obj;
            return out.str();
        }
    }

    static std::string Format(std::string_view format, const std::vector<std::string>& args);

  private:
    static std::string FloatToString(double value);
    static std::string FloatToString(float value);
    static void AddTempLogEntry(const std::vector<std::string>& parts);
};
