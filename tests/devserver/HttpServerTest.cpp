#include "devserver/HttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Devserver {
namespace {

// More kept-alive connections than workers, taking turns: each request is answered although every
// connection stays open between its requests. Were an idle connection to hold its worker, the
// third connection's first request would wait out the others' kept-alive time (longer than the
// client's read time here).
TEST(HttpServer, ServesMoreKeptAliveConnectionsThanWorkers) {
    constexpr int kWorkers = 2, kConnections = 6, kRounds = 3;
    HttpServer server(std::chrono::milliseconds(10000), kWorkers);
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(60);
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pong", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread listening([&] { server.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < kConnections; ++i) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
        clients.back()->set_keep_alive(true);
        clients.back()->set_read_timeout(20, 0);
    }
    for (int round = 0; round < kRounds; ++round)
        for (int i = 0; i < kConnections; ++i) {
            const auto res = clients[static_cast<size_t>(i)]->Get("/ping");
            ASSERT_TRUE(res) << "round " << round << " connection " << i;
            EXPECT_EQ(res->body, "pong");
        }
    clients.clear();
    server.stop();
    listening.join();
}

}  // namespace
}  // namespace Devserver
