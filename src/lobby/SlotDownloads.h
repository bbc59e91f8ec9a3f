#pragma once
// What a machine tile asks about machine bundles: built in, cached, downloading, queued; and
// the download itself. The live form goes to the data agent and the web client; tests hand
// in their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ISlotDownloads {
  public:
    virtual ~ISlotDownloads() = default;
    virtual bool IsBuiltinGame(std::string_view gameId) const = 0;
    virtual bool IsCached(std::string_view gameId, std::int32_t ver) const = 0;
    // Any machine's bundle transfer runs.
    virtual bool AnyDownloadRunning() const = 0;
    virtual bool IsDownloading(std::string_view gameId) const = 0;
    virtual bool IsQueued(std::string_view gameId) const = 0;
    // Progress 0..1 (negative: failed); done with success or not. `requester` merges repeats.
    virtual void Fetch(std::string gameId, std::int32_t ver, std::function<void(float)> onProgress,
                       std::function<void(bool)> onDone, const void* requester) = 0;
    virtual void CancelDownload(std::string_view gameId) = 0;
    virtual void RemoveFromQueue(std::string_view gameId) = 0;
    // A usage line for the server.
    virtual void Usage(const std::string& line) = 0;

    static std::shared_ptr<ISlotDownloads> Live();
};
