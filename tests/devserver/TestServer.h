#pragma once
// A devserver on free loopback ports with a fresh player file, and the clients tests talk to it with.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devserver/FixedSpinner.h"
#include "devserver/Frame.h"
#include "devserver/Server.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"

namespace DevserverTest {

// A temporary folder removed with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("devserver-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::unique_ptr<Devserver::Server> StartServer(const std::string& db, const std::string& staticDir,
                                                      std::unique_ptr<Devserver::SpinnerFactory> spinners,
                                                      int idleTimeoutMs = 60000,
                                                      std::function<int64_t()> clock = {}) {
    Devserver::Settings settings;
    settings.clock = std::move(clock);
    settings.idleTimeoutMs = idleTimeoutMs;
    settings.httpPort = 0;
    settings.socketPort = 0;
    settings.dbPath = db;
    settings.staticDir = staticDir;
    // Tests of other rules log in many guests from loopback; the guest bound has its own test.
    settings.guestsPerAddressHour = 1000;
    auto server = std::make_unique<Devserver::Server>(settings, std::move(spinners));
    if (!server->Start()) return nullptr;
    return server;
}

inline std::unique_ptr<Devserver::Server> StartServer(const std::string& db, const std::string& staticDir,
                                                      std::vector<Devserver::ScriptedSpin> script = {}) {
    return StartServer(db, staticDir, std::make_unique<Devserver::FixedSpinnerFactory>(std::move(script)));
}

// A server in `dir` on the clock given whose spins win 90 bets per line and then 5, in turn: a big
// win and a small one, which the share, invitation and ranking rules tell apart.
inline std::unique_ptr<Devserver::Server> StartBigThenSmallWinServer(const TempDir& dir,
                                                                     std::function<int64_t()> clock) {
    return StartServer(dir.File("players.db"), dir.File("static"),
                       std::make_unique<Devserver::FixedSpinnerFactory>(std::vector<Devserver::ScriptedSpin>{
                           Devserver::ScriptedSpin{90}, Devserver::ScriptedSpin{5}}),
                       60000, std::move(clock));
}

struct Session {
    std::string uid;
    std::string skey;
    std::string cookie() const { return "uid=" + uid + "; skey=" + skey; }
};

inline httplib::Client HttpClient(uint16_t port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(5));
    return client;
}

// The guest login; uid and skey from the "Set-Cookie" headers.
// A GET, or a form POSTed, with the cookie (none when empty): its JSON answer, null when none came;
// an answer other than 200 fails the test.
inline nlohmann::json Call(uint16_t port, const std::string& method, const std::string& path,
                           const std::string& body = "", const std::string& cookie = "") {
    auto client = HttpClient(port);
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    auto res = method == "GET" ? client.Get(path, headers)
                               : client.Post(path, headers, body, "application/x-www-form-urlencoded");
    if (!res) return nlohmann::json();
    EXPECT_EQ(res->status, 200) << path;
    return nlohmann::json::parse(res->body, nullptr, false);
}

inline std::optional<Session> Login(uint16_t port, const std::string& deviceId) {
    auto client = HttpClient(port);
    const std::string body =
        "&isHuman=1&ver=3.1.9&deviceType=android&deviceId=" + deviceId + "&utcOffset=00:00:00";
    auto res = client.Post("/api/user/login", body, "application/x-www-form-urlencoded");
    if (!res || res->status != 200) return std::nullopt;
    Session s;
    for (auto [it, end] = res->headers.equal_range("Set-Cookie"); it != end; ++it) {
        const std::string v = it->second.substr(0, it->second.find(';'));
        const auto eq = v.find('=');
        if (v.substr(0, eq) == "uid") s.uid = v.substr(eq + 1);
        if (v.substr(0, eq) == "skey") s.skey = v.substr(eq + 1);
    }
    if (s.uid.empty() || s.skey.empty()) return std::nullopt;
    return s;
}

// A blocking socket client with a deadline on every wait.
class SocketClient {
  public:
    explicit SocketClient(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~SocketClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    bool connected() const { return connected_; }
    void SendRaw(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }
    void Send(uint32_t msgId, const google::protobuf::MessageLite* body) {
        SendRaw(Devserver::EncodeFrame(msgId, body, sequence_++));
    }
    void CloseWrite() { ::shutdown(fd_, SHUT_WR); }
    int fd() const { return fd_; }
    // Sends what the socket takes now, without waiting for a peer that does not read.
    void SendRawNonBlocking(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n =
                ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    // The next frame, or nullopt when none arrives in time or the server closed the connection.
    std::optional<Devserver::RawFrame> Receive(int timeoutMs = 3000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (pending_.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char buf[8192];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                closedByPeer_ = true;
                return std::nullopt;
            }
            reader_.Feed(buf, static_cast<size_t>(n), pending_);
        }
        Devserver::RawFrame f = std::move(pending_.front());
        pending_.erase(pending_.begin());
        return f;
    }
    // Skips other frames until one of msgId arrives; its decoded record.
    template <typename Record>
    std::optional<Record> Expect(uint32_t msgId, int timeoutMs = 3000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            auto f = Receive(timeoutMs);
            if (!f) return std::nullopt;
            if (f->msgId != msgId) {
                skipped_.push_back(f->msgId);
                continue;
            }
            const auto m = Devserver::DecodeMessage(f->payload);
            Record r;
            if (!m || !r.ParseFromString(m->body)) return std::nullopt;
            return r;
        }
        return std::nullopt;
    }
    // True when the server closes the connection within the time.
    bool WaitClosed(int timeoutMs = 3000) {
        while (!closedByPeer_) {
            if (!Receive(timeoutMs) && !closedByPeer_) return false;
        }
        return true;
    }
    const std::vector<uint32_t>& skipped() const { return skipped_; }

  private:
    int fd_ = -1;
    bool connected_ = false;
    bool closedByPeer_ = false;
    int32_t sequence_ = 1;
    Devserver::FrameReader reader_;
    std::vector<Devserver::RawFrame> pending_;
    std::vector<uint32_t> skipped_;
};

// Verifies the session on the socket and sits the player down at a machine: the table's join
// reply, or none when either answer does not come within the time.
inline std::optional<Zeph::Protocol::slot::SlotJoinTableAck> SitDown(SocketClient& c, const Session& me,
                                                                     const std::string& machine,
                                                                     int timeoutMs = 3000) {
    namespace pc = Zeph::Protocol::connect;
    namespace ps = Zeph::Protocol::slot;
    pc::VerifyReq verify;
    verify.set_userid(me.uid);
    verify.set_sessionkey(me.skey);
    c.Send(pc::MSGID_VERIFY_REQ, &verify);
    if (!c.Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK, timeoutMs)) return std::nullopt;
    pc::InitGameReq init;
    init.set_type("slot_" + me.uid);
    init.set_name(machine);
    c.Send(pc::MSGID_INIT_GAME_REQ, &init);
    return c.Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK, timeoutMs);
}

// One spin at the table the client sits at: its reply, or none within the time.
inline std::optional<Zeph::Protocol::slot::SlotSpinAck> SpinOnce(SocketClient& c, int lines, int unit,
                                                                 int timeoutMs = 3000) {
    namespace ps = Zeph::Protocol::slot;
    ps::SlotSpinReq req;
    req.set_betlines(lines);
    req.set_betunit(unit);
    c.Send(ps::MSGID_SPIN_REQ, &req);
    return c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, timeoutMs);
}

}  // namespace DevserverTest
