// What a hostile client tries against the server, each on loopback with deadlines on every wait:
// JSON nested without end, a flood of frames the server drops, running it out of descriptors,
// trickling request bodies, and fresh guests without end. The server refuses each one plainly,
// logs it once, and goes on serving everyone else.
#include <sys/resource.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/util/JsonDepth.h"
#include "devserver/AddressQuota.h"
#include "devserver/ApiReply.h"
#include "devserver/GameRules.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;
using DevserverTest::Session;
using DevserverTest::SocketClient;
using SteadyClock = std::chrono::steady_clock;

// Every line logged while it lives.
class LogLines {
  public:
    LogLines() {
        previous_ = Engine::Log::SetSink([this](Engine::Log::Channel, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogLines() { Engine::Log::SetSink(previous_); }
    int Count(std::string_view part) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    size_t Bytes() {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (const auto& l : lines_)
            n += l.size();
        return n;
    }
    // Waits (to the deadline) for a line holding the text.
    bool WaitFor(std::string_view part, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        const auto until = SteadyClock::now() + deadline;
        while (SteadyClock::now() < until) {
            if (Count(part) > 0) return true;
            std::this_thread::yield();
        }
        return Count(part) > 0;
    }

  private:
    Engine::Log::Sink previous_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

std::unique_ptr<Server> Start(const DevserverTest::TempDir& dir, int requestDeadlineMs = 10000) {
    Settings settings;
    settings.httpPort = 0;
    settings.socketPort = 0;
    settings.dbPath = dir.File("players.db");
    settings.staticDir = dir.File("static");
    settings.httpRequestDeadlineMs = requestDeadlineMs;
    auto server = std::make_unique<Server>(settings, std::make_unique<FixedSpinnerFactory>());
    if (!server->Start()) return nullptr;
    return server;
}

int ReplyCode(const httplib::Result& res) {
    if (!res || res->status != 200) return -1;
    const auto body = nlohmann::json::parse(res->body, nullptr, false);
    return body.is_object() && body.contains("code") ? body["code"].get<int>() : -1;
}

// A frame around any payload, whether or not it holds a Message.
std::string RawFrameBytes(uint32_t msgId, const std::string& payload) {
    std::string out;
    const auto put = [&out](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    put(static_cast<uint32_t>(payload.size()));
    put(msgId);
    return out + payload;
}

std::string Form(const std::string& field, const std::string& value) {
    // Brackets and the like as percent escapes, as a browser sends them.
    std::string out = field + "=";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const unsigned char c : value) {
        if (std::isalnum(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// The shared check: nesting counted through arrays and objects alike, brackets inside strings
// (escaped quotes too) not counted, and malformed text left for the parser.
TEST(JsonDepthCheck, CountsNestingOutsideStrings) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string text;
        bool within;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"1", true},
        {nested(64), true},
        {nested(65), false},
        {std::string(100000, '['), false},
        {"{\"a\":" + nested(63) + "}", true},
        {"{\"a\":" + nested(64) + "}", false},
        {"\"" + std::string(1000, '[') + "\"", true},
        {"[\"\\\"" + std::string(1000, '{') + "\"]", true},
        {std::string(1000, ']') + nested(10), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonText::WithinDepth(c.text), c.within) << c.text.substr(0, 80);
}

// An update line's configuration, a form field, a socket-free reply: refused with the reason, and
// the server goes on.
TEST(DeepJson, IsRefusedWithAClearErrorAndTheServerGoesOn) {
    DevserverTest::TempDir dir;
    LogLines log;
    auto server = Start(dir);
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-deep");
    ASSERT_TRUE(me);
    auto client = DevserverTest::HttpClient(server->httpPort());
    const httplib::Headers cookie = {{"Cookie", me->cookie()}};
    const std::string deep(100000, '[');

    const std::string line = "5;202612291200001;100;0;{\"a\":" + deep;
    auto res = client.Post("/api/user/update", cookie, "data=" + Scramble(line, me->skey),
                           "application/x-www-form-urlencoded");
    EXPECT_EQ(ReplyCode(res), ApiCode::kBadRequest);
    EXPECT_EQ(log.Count(JsonText::kTooDeepMessage), 1);

    res = client.Post("/api/report", cookie, "type=crash&" + Form("data", deep),
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(ReplyCode(res), ApiCode::kBadRequest);
    EXPECT_NE(res->body.find(JsonText::kTooDeepMessage), std::string::npos);

    // Within the limit all goes on as before.
    const std::string fine =
        "5;202612291200002;100;0;{\"a\":" + std::string(10, '[') + std::string(10, ']') + "}";
    res = client.Post("/api/user/update", cookie, "data=" + Scramble(fine, me->skey),
                      "application/x-www-form-urlencoded");
    EXPECT_EQ(ReplyCode(res), 0);
}

// 50,000 frames that are not a message, and as many of ids the server does not know: one line for
// the first of each kind and one with the count when the connection ends.
TEST(LogFlood, RepeatedWarningsOfAConnectionAreLoggedOnceWithACount) {
    DevserverTest::TempDir dir;
    auto server = Start(dir);
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-flood");
    ASSERT_TRUE(me);
    LogLines log;
    {
        SocketClient c(server->socketPort());
        ASSERT_TRUE(c.connected());
        pc::VerifyReq verify;
        verify.set_userid(me->uid);
        verify.set_sessionkey(me->skey);
        c.Send(pc::MSGID_VERIFY_REQ, &verify);
        ASSERT_TRUE(c.Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK));
        constexpr int kFrames = 50000;
        std::string junk;
        std::string unknown;
        for (int i = 0; i < 1000; ++i) {
            junk += RawFrameBytes(7, "\xff\xff\xff");
            unknown += Devserver::EncodeFrame(60000 + static_cast<uint32_t>(i % 10), nullptr, i);
        }
        for (int i = 0; i < kFrames / 1000; ++i) {
            c.SendRaw(junk);
            c.SendRaw(unknown);
        }
        // The connection still answers behind them all.
        ps::SlotTestReq probe;
        probe.set_userid(me->uid);
        c.Send(ps::MSGID_TEST_REQ, &probe);
        ASSERT_TRUE(c.Expect<ps::SlotTestAck>(ps::MSGID_TEST_ACK, 30000));
    }
    ASSERT_TRUE(log.WaitFor("50000 messages of ids"));
    EXPECT_TRUE(log.WaitFor("50000 frames that do not hold a Message"));
    EXPECT_EQ(log.Count("hold a Message"), 2);
    EXPECT_EQ(log.Count("does not handle"), 2);
    EXPECT_LT(log.Bytes(), 4096u);
}

int OpenDescriptors() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d))
            ++n;
        ::closedir(d);
    }
    return n;
}

// With the process out of descriptors, each new connection is closed at once (one log line for the
// whole shortage); once some close, the next is served.
TEST(DescriptorExhaustion, RefusesNewConnectionsWithOneLineAndKeepsServing) {
    DevserverTest::TempDir dir;
    LogLines log;
    auto server = Start(dir);
    ASSERT_TRUE(server);
    const int idle = OpenDescriptors();
    const auto me = DevserverTest::Login(server->httpPort(), "phone-fds");
    ASSERT_TRUE(me);
    // The login's connection finished first: the sanitizers' own checks need a spare descriptor,
    // and a connection that ends during the shortage would find none.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (OpenDescriptors() > idle && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_LE(OpenDescriptors(), idle) << "the login's connection stayed open";
    // The test's sockets are made first and the process then filled up to its limit, while no
    // connection waits: connecting them takes no descriptor of this process, and the server's
    // accepts then find none but its own spare. The test never races the server for one.
    std::vector<int> sockets, fillers;
    for (int i = 0; i < 8; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockets.push_back(fd);
    }
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit low = before;
    low.rlim_cur = static_cast<rlim_t>(*std::max_element(sockets.begin(), sockets.end()) + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fillers.push_back(fd);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(server->socketPort());
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const int fd : sockets)
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0)
            << std::strerror(errno);
    ASSERT_TRUE(log.WaitFor("out of file descriptors"));
    int refused = 0;
    for (const int fd : sockets) {
        pollfd p{fd, POLLIN, 0};
        char byte = 0;
        if (::poll(&p, 1, 3000) == 1 && ::recv(fd, &byte, 1, 0) == 0) ++refused;
    }
    EXPECT_EQ(refused, static_cast<int>(sockets.size()));
    // Room again: a new connection is verified and answered.
    for (const int fd : fillers)
        ::close(fd);
    for (const int fd : sockets)
        ::close(fd);
    SocketClient next(server->socketPort());
    ASSERT_TRUE(next.connected());
    pc::VerifyReq verify;
    verify.set_userid(me->uid);
    verify.set_sessionkey(me->skey);
    next.Send(pc::MSGID_VERIFY_REQ, &verify);
    const auto ack = next.Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK, 10000);
    ::setrlimit(RLIMIT_NOFILE, &before);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 0);
    EXPECT_EQ(log.Count("out of file descriptors"), 1);
}

// A raw connection that sends a request's head and then trickles its body.
class Trickler {
  public:
    explicit Trickler(uint16_t port) : socket_(port) {
        socket_.SendRaw(
            "POST /api/report HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\nContent-Length: 100000\r\n\r\ntype=x&data=");
    }
    void SendByte() { socket_.SendRawNonBlocking("a"); }
    SocketClient& socket() { return socket_; }

  private:
    SocketClient socket_;
};

// 64 connections trickling a body hold a worker each, and every other player is served meanwhile.
TEST(SlowSenders, TricklingBodiesLeaveOtherPlayersServed) {
    DevserverTest::TempDir dir;
    auto server = Start(dir);
    ASSERT_TRUE(server);
    std::vector<std::unique_ptr<Trickler>> slow;
    for (int i = 0; i < 64; ++i)
        slow.push_back(std::make_unique<Trickler>(server->httpPort()));
    std::mutex mutex;
    std::condition_variable stop;
    bool done = false;
    std::thread trickle([&] {
        // A byte for each every 20 ms, so none of them goes quiet, until the players are served.
        std::unique_lock lock(mutex);
        do {
            for (auto& t : slow)
                t->SendByte();
        } while (!stop.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; }));
    });
    for (int i = 0; i < 20; ++i) {
        auto client = DevserverTest::HttpClient(server->httpPort());
        const auto res = client.Get("/api/lobby");
        EXPECT_EQ(ReplyCode(res), 0) << "request " << i;
        const auto me = DevserverTest::Login(server->httpPort(), "phone-busy-" + std::to_string(i));
        EXPECT_TRUE(me) << "login " << i;
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    stop.notify_all();
    trickle.join();
}

// However steadily the bytes come, a request must be whole within its deadline.
TEST(SlowSenders, ARequestNotWholeByItsDeadlineIsClosed) {
    DevserverTest::TempDir dir;
    LogLines log;
    auto server = Start(dir, 500);
    ASSERT_TRUE(server);
    Trickler slow(server->httpPort());
    const auto until = SteadyClock::now() + std::chrono::seconds(20);
    bool closed = false;
    while (!closed && SteadyClock::now() < until) {
        slow.SendByte();
        pollfd p{slow.socket().fd(), POLLIN, 0};
        if (::poll(&p, 1, 50) == 1) {
            char b[256];
            closed = ::recv(slow.socket().fd(), b, sizeof b, 0) <= 0;
        }
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log.WaitFor("not complete within 500 ms"));
}

// One address makes a bounded number of new guests an hour; a known device still logs in.
TEST(GuestFlood, NewAccountsOfOneAddressAreBoundedByTheHour) {
    DevserverTest::TempDir dir;
    auto server = Start(dir);
    ASSERT_TRUE(server);
    for (int i = 0; i < Rules::kGuestsPerAddressHour; ++i)
        ASSERT_TRUE(DevserverTest::Login(server->httpPort(), "flood-" + std::to_string(i))) << i;
    auto client = DevserverTest::HttpClient(server->httpPort());
    const auto refused = client.Post("/api/user/login", "&isHuman=1&ver=3.1.9&deviceId=flood-new",
                                     "application/x-www-form-urlencoded");
    EXPECT_EQ(ReplyCode(refused), ApiCode::kTooEarly);
    const auto social = client.Post("/api/user/login", "fbId=fb-new&fbToken=t&deviceId=flood-fb",
                                    "application/x-www-form-urlencoded");
    EXPECT_EQ(ReplyCode(social), ApiCode::kTooEarly);
    EXPECT_TRUE(DevserverTest::Login(server->httpPort(), "flood-0"));
}

TEST(AddressQuotaRules, GuestsAndRecordsPerAddressAndHour) {
    int64_t now = 10 * 3600;
    AddressQuota quota([&now] { return now; }, AddressQuota::Limits{2, 3, 100});
    EXPECT_TRUE(quota.TakeGuest("a"));
    EXPECT_TRUE(quota.TakeGuest("a"));
    EXPECT_FALSE(quota.TakeGuest("a"));
    EXPECT_TRUE(quota.TakeGuest("b"));  // each address its own
    EXPECT_TRUE(quota.TakeRecord("a", 60));
    EXPECT_FALSE(quota.TakeRecord("a", 41));  // bytes
    EXPECT_TRUE(quota.TakeRecord("a", 40));
    EXPECT_TRUE(quota.TakeRecord("a", 0));
    EXPECT_FALSE(quota.TakeRecord("a", 0));  // count
    now += 3599 - now % 3600;
    EXPECT_FALSE(quota.TakeGuest("a"));
    now += 1;  // the next hour
    EXPECT_TRUE(quota.TakeGuest("a"));
    EXPECT_TRUE(quota.TakeRecord("a", 100));
}

}  // namespace
}  // namespace Devserver
