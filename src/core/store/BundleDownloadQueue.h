#pragma once
// The data agent's asset-bundle downloads: one runs at a time, the others wait in order. A
// request for a bundle already waiting (same machine and version) is merged into it, and one for
// the very bundle that downloads now joins that download. Pure state: a test builds it alone;
// the agent starts the transfers and stores what arrives.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BundleDownloadQueue {
  public:
    using ProgressCallback = std::function<void(float)>;
    using DoneCallback = std::function<void(bool)>;

    struct Request {
        std::string gameId;
        std::int32_t ver = 0;
        std::optional<std::string> downloadURL;
        ProgressCallback onProgress;
        DoneCallback callback;
        std::vector<ProgressCallback> listOnProgress;
        std::vector<DoneCallback> listCallBack;
        // Who asked (a tile), so that one requester asking twice is merged once; may be null.
        const void* requester = nullptr;
        // Merges another request's callbacks, unless its progress callback is our first one.
        void AddItem(const Request& other);
    };

    enum class Added { JoinedRunning, Merged, Queued };
    // `runningGameId`: the machine whose bundle the web client downloads now, if any.
    Added Add(Request request, const std::optional<std::string>& runningGameId);

    bool IsQueued(std::string_view gameId) const;
    // Removes the first waiting request of the machine.
    void Remove(std::string_view gameId);
    // Makes the oldest waiting request the current one; null when none waits.
    const Request* StartNext();
    // The request downloading now (the last one started), or null.
    const Request* Current() const { return current_ ? &*current_ : nullptr; }
    const std::vector<Request>& Waiting() const { return waiting_; }

  private:
    std::vector<Request> waiting_;
    std::optional<Request> current_;
};
