/*
 * Sends leveled messages to the engine log and keeps two bounded in-memory logs that drop their
 * oldest entry when full. The header's templates turn values into text before they reach DoLog or
 * the temporary log. The network log and the console line each have their own mutex; the temporary
 * log takes none, so its callers must not use it from several threads at once.
 */
#include "core/log/DebugLog.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iostream>
#include <mutex>

#include "platform/engine/Log.h"

namespace {

std::mutex g_net_mutex;
std::deque<std::string> g_net_logs;
// Guards the console line in LogMsg, not the temporary log declared below it.
std::mutex g_trace_lock;
std::deque<std::string> g_temp_log;

// Local time of day as long time text, "HH:mm:ss".
std::string LongTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, so threads logging at the same time do not share
    // the static result of std::localtime.
    localtime_r(&now, &local);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

}  // namespace

void DebugLog::DoLog(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::ERROR:
            Engine::Log::Error(message);
            break;
        case LogLevel::WARN:
            Engine::Log::Warning(message);
            break;
        case LogLevel::INFO:
        case LogLevel::DEBUG:
            Engine::Log::Info(message);
            break;
        default:
            break;
    }
}

void DebugLog::LogMsg(std::string_view msg) {
    const auto tid = static_cast<long>(::gettid());
    // Held over the whole statement so that pieces of two threads' lines do not mix.
    std::lock_guard lock(g_trace_lock);
    std::cout << LongTimeNow() << ": LOGMSG[" << tid << "]: " << msg << '\n' << std::flush;
}

void DebugLog::AddNetLog(std::string_view str) {
    std::string line = LongTimeNow();
    line.push_back(' ');
    line.append(str);
    // Echoed before the move empties the line and before the lock is taken, so other threads do
    // not wait on the engine call. Two racing threads may therefore be echoed in a different order
    // than they are stored.
    if (IsLogs) Engine::Log::Info(line);
    std::lock_guard lock(g_net_mutex);
    g_net_logs.push_back(std::move(line));
    // One line is added per call, so one removal restores the limit: with 20480 stored, the push
    // makes 20481 and the oldest goes.
    if (g_net_logs.size() > static_cast<std::size_t>(MAX_NET_LOGS)) g_net_logs.pop_front();
}

std::string DebugLog::GetNetLog() {
    std::lock_guard lock(g_net_mutex);
    std::string out;
    for (std::size_t i = 0; i < g_net_logs.size(); ++i) {
        if (i) out.append("\r\n");
        out.append(g_net_logs[i]);
    }
    return out;
}

void DebugLog::AddTempLogEntry(const std::vector<std::string>& parts) {
    std::string entry;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) entry.push_back(',');
        entry.append(parts[i]);
    }
    g_temp_log.push_back(std::move(entry));
    if (g_temp_log.size() > static_cast<std::size_t>(MAX_TEMP_LOG)) g_temp_log.pop_front();
}

// Hands out the live container, not a copy: later additions and removals show through it and can
// invalidate iterators the caller holds.
std::deque<std::string>& DebugLog::GetTempLog() {
    return g_temp_log;
}

void DebugLog::RemoveTempLog(std::string_view log) {
    for (auto it = g_temp_log.begin(); it != g_temp_log.end(); ++it) {
        if (*it == log) {
            // Erasing invalidates the iterator, so the loop must end here; of several equal
            // entries just the oldest is removed.
            g_temp_log.erase(it);
            return;
        }
    }
}

void DebugLog::ClearTempLog() {
    g_temp_log.clear();
}

std::string DebugLog::FloatToString(double value) {
    char buf[64];
    // The shortest form of a double fits easily in 64 characters, so the error code is not looked
    // at. to_chars writes no terminating zero, hence the explicit end pointer below.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// A separate overload because widening changes the shortest text: 0.1f prints as 0.1 here, but as
// 0.10000000149011612 once converted to double.
std::string DebugLog::FloatToString(float value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// {index[,alignment][:format]} takes the argument's text (alignment and format are not
// applied); "{{" and "}}" are literal braces; anything else, including an index without an
// argument, is copied as it stands.
std::string DebugLog::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::size_t k = i + 1;
                std::size_t index = 0;
                bool digits = false;
                while (k < close && format[k] >= '0' && format[k] <= '9') {
                    index = index * 10 + static_cast<std::size_t>(format[k] - '0');
                    digits = true;
                    ++k;
                }
                // With two arguments, "{1:N0}" gives the second one, while "{x}", "{}" and "{5}"
                // fail this test and are copied character by character.
                const bool tail_ok = k == close || format[k] == ',' || format[k] == ':';
                if (digits && tail_ok && index < args.size()) {
                    out.append(args[index]);
                    // Stops on the closing brace; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}
