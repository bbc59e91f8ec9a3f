/*
 * Collects log lines by standing in for the log's sink. The constructor installs a sink that
 * stores each line's channel and text and keeps the sink it replaced; the destructor puts that one
 * back. Lines are not passed on to the earlier sink meanwhile. Nested captures must end in reverse
 * order, or a sink of a dead capture is installed again.
 */
#pragma once
// Captures every log line written while it lives, for tests that check exact log texts.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace TestSupport {

class LogCapture {
  public:
    struct Line {
        Engine::Log::Channel channel;
        std::string text;
    };

    LogCapture() {
        previous_ = Engine::Log::SetSink([this](Engine::Log::Channel c, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({c, std::string(text)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, so a copy would not receive lines and would
    // restore the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool Contains(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const Line& l) { return l.text.find(text) != std::string::npos; });
    }
    bool Contains(Engine::Log::Channel channel, std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
            return l.channel == channel && l.text.find(text) != std::string::npos;
        });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Engine::Log::Sink previous_;
};

}  // namespace TestSupport
