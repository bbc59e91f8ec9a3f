#pragma once
// The engine's log channels. Every log line of the program ends in one sink, which writes to
// standard error by default; tests swap it to capture lines. Safe to call from any thread.
#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Channel { Error, Warning, Info };

using Sink = std::function<void(Channel, std::string_view)>;

void Write(Channel channel, std::string_view message);
inline void Error(std::string_view message) {
    Write(Channel::Error, message);
}
inline void Warning(std::string_view message) {
    Write(Channel::Warning, message);
}
inline void Info(std::string_view message) {
    Write(Channel::Info, message);
}

// Replaces the sink and returns the previous one; an empty sink restores standard error.
Sink SetSink(Sink sink);

// Lines below this channel's importance are not written (Error < Warning < Info).
void SetMaxChannel(Channel most_verbose);

}  // namespace Engine::Log
