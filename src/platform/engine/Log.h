#pragma once
// The engine's log channels. Every log line of the program ends in one sink, which writes to
// standard error by default; tests swap it to capture lines. Safe to call from any thread.
#include <cstdint>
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
// An exception that escaped game code (a component callback, a routine): written to the error
// channel and passed to the message listeners as MessageType::Exception with its stack text.
void Exception(std::string_view message, std::string_view stack);

// Replaces the sink and returns the previous one; an empty sink restores standard error.
Sink SetSink(Sink sink);

// Lines below this channel's importance are not written (Error < Warning < Info).
void SetMaxChannel(Channel most_verbose);

// Listeners of every log message (whether or not the sink writes it), called on the logging
// thread after the line is written. A listener may log; its own lines do not reach it again.
enum class MessageType { Error, Assert, Warning, Log, Exception };
using MessageListener =
    std::function<void(std::string_view message, std::string_view stack, MessageType type)>;
using ListenerId = std::uint64_t;
ListenerId AddMessageListener(MessageListener listener);
void RemoveMessageListener(ListenerId id);

}  // namespace Engine::Log
