#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace Engine::Log {
namespace {

std::mutex g_sink_mutex;
Sink g_sink;
std::atomic<int> g_max_channel{static_cast<int>(Channel::Info)};

void WriteStderr(Channel channel, std::string_view message) {
    const char* tag = channel == Channel::Error ? "E " : channel == Channel::Warning ? "W " : "I ";
    std::string line;
    line.reserve(message.size() + 3);
    line.append(tag).append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(Channel channel, std::string_view message) {
    if (static_cast<int>(channel) > g_max_channel.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(g_sink_mutex);
    if (g_sink) {
        g_sink(channel, message);
    } else {
        WriteStderr(channel, message);
    }
}

Sink SetSink(Sink sink) {
    std::lock_guard lock(g_sink_mutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void SetMaxChannel(Channel most_verbose) {
    g_max_channel = static_cast<int>(most_verbose);
}

}  // namespace Engine::Log
