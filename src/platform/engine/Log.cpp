/*
 * Sends each message first to one sink and then to the registered listeners. The channel limit
 * drops lines before the sink but has no effect on the listeners. The sink runs under its mutex,
 * while listeners run from a snapshot of the list with no lock held. Sink, limit and listener list
 * are shared by all threads; the guard against listener recursion is per thread.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Log {
namespace {

std::mutex g_sink_mutex;
Sink g_sink;
// Channels compare as integers, Error 0, Warning 1, Info 2: a limit of 1 drops Info.
std::atomic<int> g_max_channel{static_cast<int>(Channel::Info)};

struct Listeners {
    std::mutex mutex;
    // Replaced as a whole on change, so a call in progress keeps its own copy.
    std::shared_ptr<const std::vector<std::pair<ListenerId, MessageListener>>> list =
        std::make_shared<std::vector<std::pair<ListenerId, MessageListener>>>();
    ListenerId next = 1;
};
Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}
// Set while this thread runs listeners, so that a listener which logs does not start another
// round. Other threads still notify.
thread_local bool t_in_listener = false;

void WriteStderr(Channel channel, std::string_view message) {
    const char* tag = channel == Channel::Error ? "E " : channel == Channel::Warning ? "W " : "I ";
    std::string line;
    // Room for the two tag characters and the newline.
    line.reserve(message.size() + 3);
    line.append(tag).append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void WriteLine(Channel channel, std::string_view message) {
    if (static_cast<int>(channel) > g_max_channel.load(std::memory_order_relaxed)) return;
    // Held during the sink call, so lines do not overlap and SetSink waits for a running call. The
    // mutex is not recursive: a sink must not log or call SetSink.
    std::lock_guard lock(g_sink_mutex);
    if (g_sink) {
        g_sink(channel, message);
    } else {
        WriteStderr(channel, message);
    }
}

void Notify(std::string_view message, std::string_view stack, MessageType type) {
    if (t_in_listener) return;
    std::shared_ptr<const std::vector<std::pair<ListenerId, MessageListener>>> list;
    {
        auto& l = TheListeners();
        std::lock_guard lock(l.mutex);
        // With only the pointer taken under the lock, a listener may add or remove listeners; the
        // change shows from the next message.
        list = l.list;
    }
    if (list->empty()) return;
    t_in_listener = true;
    for (const auto& [id, fn] : *list)
        fn(message, stack, type);
    t_in_listener = false;
}

MessageType TypeOf(Channel channel) {
    switch (channel) {
        case Channel::Error:
            return MessageType::Error;
        case Channel::Warning:
            return MessageType::Warning;
        default:
            return MessageType::Log;
    }
}

}  // namespace

void Write(Channel channel, std::string_view message) {
    WriteLine(channel, message);
    Notify(message, "", TypeOf(channel));
}

void Exception(std::string_view message, std::string_view stack) {
    WriteLine(Channel::Error, message);
    // The stack text goes to the listeners only; the written line carries just the message.
    Notify(message, stack, MessageType::Exception);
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

ListenerId AddMessageListener(MessageListener listener) {
    auto& l = TheListeners();
    std::lock_guard lock(l.mutex);
    auto copy = std::make_shared<std::vector<std::pair<ListenerId, MessageListener>>>(*l.list);
    const ListenerId id = l.next++;
    copy->emplace_back(id, std::move(listener));
    l.list = std::move(copy);
    return id;
}

void RemoveMessageListener(ListenerId id) {
    auto& l = TheListeners();
    std::lock_guard lock(l.mutex);
    auto copy = std::make_shared<std::vector<std::pair<ListenerId, MessageListener>>>(*l.list);
    // An unknown id leaves the entries as they were.
    std::erase_if(*copy, [id](const auto& entry) { return entry.first == id; });
    l.list = std::move(copy);
}

}  // namespace Engine::Log
