#pragma once
// A small game server on loopback for the session tests: it records what the client sends,
// answers the version check and the login, and applies uploaded update lines the way a real
// server must: each line at most once, recognised by its time stamp and sequence number.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/web/WebServiceEnvelope.h"
#include "platform/http/LoopbackServer.h"

namespace TestSupport {

struct RecordedRequest {
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;  // lower-case names
    std::map<std::string, std::string> form;
};

class FakeGameServer {
  public:
    enum class UpdateMode { Apply, FailStatus, ApplyAndLoseReply, Refuse };

    std::string uid = "1001";
    std::string skey = "k3y=v=";  // holds "=", as real session keys may

    explicit FakeGameServer(std::int64_t chips = 0, std::int64_t exp = 0) : chips_(chips), exp_(exp) {
        auto& r = server_.Routes();
        r.Post("/api/version/check", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::lock_guard lock(mutex_);
            res.set_content(versionReply_, "application/json");
        });
        r.Post("/api/user/login", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::lock_guard lock(mutex_);
            res.status = loginStatus_;
            if (loginStatus_ == 200) {
                res.set_header("Set-Cookie", "uid=" + uid + "; Path=/");
                res.set_header("Set-Cookie", "skey=" + skey + "; Path=/; HttpOnly");
            }
            res.set_content(loginReply_, "application/json");
        });
        r.Post("/api/user/update",
               [this](const httplib::Request& req, httplib::Response& res) { Update(req, res); });
        server_.Start();
    }

    std::string Base() const { return server_.Base(); }

    void SetVersionReply(std::string reply) {
        std::lock_guard lock(mutex_);
        versionReply_ = std::move(reply);
    }
    void SetLoginReply(int status, std::string reply) {
        std::lock_guard lock(mutex_);
        loginStatus_ = status;
        loginReply_ = std::move(reply);
    }
    void SetUpdateMode(UpdateMode mode) {
        std::lock_guard lock(mutex_);
        updateMode_ = mode;
    }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The decoded lines of every update request, in arrival order (repeats included).
    std::vector<std::string> UpdateLines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::int64_t Chips() const {
        std::lock_guard lock(mutex_);
        return chips_;
    }
    std::int64_t Exp() const {
        std::lock_guard lock(mutex_);
        return exp_;
    }
    std::size_t AppliedCount() const {
        std::lock_guard lock(mutex_);
        return applied_.size();
    }

  private:
    static std::vector<std::string> SplitLine(const std::string& line) {
        // Four fields, then the rest verbatim: the extra configuration may hold ";".
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (parts.size() < 4) {
            const auto at = line.find(';', start);
            parts.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) return parts;
            start = at + 1;
        }
        parts.push_back(line.substr(start));
        return parts;
    }

    void Record(const httplib::Request& req) {
        RecordedRequest r;
        r.path = req.path;
        r.body = req.body;
        for (const auto& [name, value] : req.headers) {
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            r.headers[lower] = value;
        }
        for (const auto& [name, value] : req.params)
            r.form[name] = value;
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(r));
    }

    void Update(const httplib::Request& req, httplib::Response& res) {
        Record(req);
        std::lock_guard lock(mutex_);
        if (req.get_header_value("Cookie") != WebServiceEnvelope::CookieHeader(uid, skey)) {
            res.status = 403;
            return;
        }
        const auto line = WebServiceEnvelope::decUpdateData(req.get_param_value("data"), skey);
        if (!line) {
            res.set_content(R"({"code":3,"message":"bad data"})", "application/json");
            return;
        }
        lines_.push_back(*line);
        if (updateMode_ == UpdateMode::FailStatus) {
            res.status = 503;
            return;
        }
        if (updateMode_ == UpdateMode::Refuse) {
            res.set_content(R"({"code":9,"message":"line refused"})", "application/json");
            return;
        }
        const std::vector<std::string> f = SplitLine(*line);
        if (f.size() < 4) {
            res.set_content(R"({"code":4,"message":"bad line"})", "application/json");
            return;
        }
        if (applied_.insert(f[1]).second) {
            chips_ += std::stoll(f[0]);
            exp_ = std::stoll(f[3]);
        }
        if (updateMode_ == UpdateMode::ApplyAndLoseReply) {
            res.set_content("<html>gateway lost the reply</html>", "text/html");
            return;
        }
        res.set_content(R"({"code":0,"data":{"chips":)" + std::to_string(chips_) + R"(,"exp":)" +
                            std::to_string(exp_) + "}}",
                        "application/json");
    }

    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::vector<std::string> lines_;
    std::set<std::string> applied_;
    std::int64_t chips_;
    std::int64_t exp_;
    std::string versionReply_ = R"({"code":0})";
    int loginStatus_ = 200;
    std::string loginReply_ = R"({"code":0})";
    UpdateMode updateMode_ = UpdateMode::Apply;
    // Last, so that it stops before the state its handlers touch goes away.
    LoopbackServer server_;
};

}  // namespace TestSupport
