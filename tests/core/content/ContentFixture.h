#pragma once
// A game server on loopback that answers each path with a reply the test sets, records every
// request, and can hold bundle downloads back until the test lets them go; plus a fresh engine
// and local store per test, with frames driven by hand.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "platform/http/LoopbackServer.h"
#include "support/LogCapture.h"

namespace TestSupport {

struct SeenRequest {
    std::string method;
    std::string path;                           // without the query
    std::map<std::string, std::string> params;  // form fields and query
    std::string cookie;
};

class ContentServer {
  public:
    ContentServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); };
        server_.Routes().Get(".*", handler);
        server_.Routes().Post(".*", handler);
        server_.Start();
    }
    ~ContentServer() { Release(); }

    std::string Base() const { return server_.Base(); }

    // The body (and status) for a path; unset paths answer 404.
    void Reply(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }
    // Requests under `prefix` wait until Release() (or 5 s).
    void Hold(std::string prefix) {
        std::lock_guard lock(mutex_);
        holdPrefix_ = std::move(prefix);
        released_ = false;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }
    std::vector<SeenRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<SeenRequest> RequestsTo(const std::string& path) const {
        std::vector<SeenRequest> out;
        for (const auto& r : Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // The most requests under `prefix` that were answered at the same time.
    void TrackConcurrency(std::string prefix) {
        std::lock_guard lock(mutex_);
        trackPrefix_ = std::move(prefix);
    }
    int MaxConcurrent() const { return maxActive_; }

  private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        SeenRequest seen{req.method, req.path, {}, req.get_header_value("Cookie")};
        for (const auto& [name, value] : req.params)
            seen.params[name] = value;
        std::unique_lock lock(mutex_);
        requests_.push_back(seen);
        const bool tracked = !trackPrefix_.empty() && req.path.rfind(trackPrefix_, 0) == 0;
        if (tracked && ++active_ > maxActive_) maxActive_ = active_;
        if (!holdPrefix_.empty() && req.path.rfind(holdPrefix_, 0) == 0)
            cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
        const auto it = replies_.find(req.path);
        if (it == replies_.end()) {
            res.status = 404;
        } else {
            res.status = it->second.first;
            res.set_content(it->second.second, "application/octet-stream");
        }
        if (tracked) --active_;
    }

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::map<std::string, std::pair<int, std::string>> replies_;
    std::vector<SeenRequest> requests_;
    std::string holdPrefix_;
    std::string trackPrefix_;
    bool released_ = true;
    int active_ = 0;
    std::atomic<int> maxActive_{0};
    LoopbackServer server_;  // last: stops before the state its handler uses goes away
};

class ContentFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        Engine::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "marzelle_content_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        LocalStorageHelper::SetRootDirectory(dir_.string());
        URLs::SetUrlPrefix(server.Base());
        WebServiceClient::isDownloading = false;
    }
    void TearDown() override {
        server.Release();
        Engine::Reset();
        WebServiceClient::isDownloading = false;
        URLs::SetUrlPrefix("");
        LocalStorageHelper::SetRootDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Frames until done() holds, with a real-time deadline so that a lost callback fails fast.
    // Each frame steps the game clock by `dt`: 0 while waiting only for answers that come in real
    // time, so that no game-time wait of the client passes meanwhile.
    bool FramesUntil(const std::function<bool()>& done, double dt = kFrame) {
        return PollUntil(
            done, [dt] { Engine::Frame(dt); }, std::chrono::seconds(10));
    }
    void Frames(int count) { Engine::RunFrames(count, kFrame); }

    static WebServiceClient& Web() { return *WebServiceClient::Instance(); }
    static DataStoreAgent& Agent() { return *DataStoreAgent::Instance(); }

    ContentServer server;
    std::filesystem::path dir_;
};

}  // namespace TestSupport
