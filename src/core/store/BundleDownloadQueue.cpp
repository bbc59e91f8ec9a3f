/*
 * Keeps waiting requests in arrival order and moves them one by one into the current slot, folding
 * repeated requests into an existing entry by collecting their callbacks.
 */
#include "core/store/BundleDownloadQueue.h"

#include <utility>

void BundleDownloadQueue::Request::AddItem(const Request& other) {
    if (other.requester != nullptr && !listOnProgress.empty() && other.requester == requester) return;
    // The lists grow together, so one index in both belongs to one merged request; this request's
    // own callbacks stay in its single fields.
    listOnProgress.push_back(other.onProgress);
    listCallBack.push_back(other.callback);
}

BundleDownloadQueue::Added BundleDownloadQueue::Add(Request request,
                                                    const std::optional<std::string>& runningGameId) {
    // Only a request for the very bundle that downloads now joins it; another version waits.
    if (runningGameId && *runningGameId == request.gameId && current_ && current_->gameId == request.gameId &&
        current_->ver == request.ver) {
        current_->AddItem(request);
        return Added::JoinedRunning;
    }
    for (Request& waiting : waiting_) {
        if (waiting.gameId == request.gameId && waiting.ver == request.ver) {
            waiting.AddItem(request);
            return Added::Merged;
        }
    }
    waiting_.push_back(std::move(request));
    return Added::Queued;
}

// Looks at the machine only: any waiting version counts, the current request does not.
bool BundleDownloadQueue::IsQueued(std::string_view gameId) const {
    for (const Request& r : waiting_)
        if (r.gameId == gameId) return true;
    return false;
}

void BundleDownloadQueue::Remove(std::string_view gameId) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->gameId == gameId) {
            waiting_.erase(it);
            return;
        }
    }
}

const BundleDownloadQueue::Request* BundleDownloadQueue::StartNext() {
    if (waiting_.empty()) return nullptr;
    current_ = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    // Points into current_, so the next successful StartNext replaces what it refers to.
    return &*current_;
}
