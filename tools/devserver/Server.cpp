#include "devserver/Server.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/GameWorld.h"
#include "devserver/HttpApi.h"
#include "devserver/ReceiptCheck.h"
#include "devserver/HttpServer.h"
#include "devserver/PlayerStore.h"
#include "devserver/SocketServer.h"
#include "devserver/Spinner.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

constexpr time_t kHttpKeepAliveSeconds = 1;

}  // namespace

Server::Server(Settings settings, std::unique_ptr<SpinnerFactory> spinners)
    : settings_(std::move(settings)), spinners_(std::move(spinners)) {}

Server::~Server() {
    Stop();
}

bool Server::Start() {
    PlayerStore::Clock clock = settings_.clock;
    if (!clock) clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
    store_ = std::make_unique<PlayerStore>(settings_.dbPath, std::move(clock));
    if (!store_->ok()) {
        Engine::Log::Error("cannot use the player file " + settings_.dbPath);
        return false;
    }
    store_->SetNewPlayer(settings_.newPlayerChips >= 0 ? settings_.newPlayerChips : Rules::kStartChips,
                         StartExpOfLevel(settings_.newPlayerLevel));
    world_ = std::make_unique<GameWorld>(*store_, *spinners_);
    world_->spinLog().SetEachSpin(settings_.logSpins);
    const std::string staticDir =
        settings_.staticDir.empty() ? MARZELLE_DEVSERVER_STATIC_DIR : settings_.staticDir;
    // Every tile of the lobby is checked against its machine before anyone can play.
    std::string error;
    auto lobby = LobbyMachines(*spinners_, &error);
    if (!lobby) {
        Engine::Log::Error("cannot offer the lobby: " + error);
        return false;
    }
    api_ =
        std::make_unique<HttpApi>(*store_, staticDir, std::move(*lobby), settings_.giftCode, settings_.seed);
    api_->SetGuestsPerAddressHour(settings_.guestsPerAddressHour);
    if (!settings_.storePublicKey.empty()) {
        auto verifier = StoreReceiptVerifier(settings_.storePublicKey);
        if (!verifier) {
            Engine::Log::Error("store public key '" + settings_.storePublicKey + "' cannot be read");
            return false;
        }
        api_->SetReceiptVerifier(std::move(verifier));
    }
    http_ = std::make_unique<HttpServer>(std::chrono::milliseconds(settings_.httpRequestDeadlineMs),
                                         static_cast<size_t>(std::max(1, settings_.httpWorkers)));
    // Replies leave at once (no Nagle wait for the client's delayed acknowledgement), and a client
    // keeps its connection for any number of requests. An idle kept-alive connection is closed
    // after a second, which is also the most a stop waits for one.
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(std::numeric_limits<size_t>::max());
    http_->set_keep_alive_timeout(kHttpKeepAliveSeconds);
    api_->Register(*http_);
    if (settings_.httpPort == 0) {
        const int port = http_->bind_to_any_port(settings_.bindAddress);
        if (port > 0) httpPort_ = static_cast<uint16_t>(port);
    } else if (http_->bind_to_port(settings_.bindAddress, settings_.httpPort)) {
        httpPort_ = settings_.httpPort;
    }
    static_cast<HttpServer&>(*http_).WidenBacklog();
    if (httpPort_ == 0) {
        Engine::Log::Error("cannot listen for HTTP on " + settings_.bindAddress + ":" +
                           std::to_string(settings_.httpPort));
        return false;
    }
    socket_ = std::make_unique<SocketServer>(*world_);
    if (!socket_->Start(settings_.bindAddress, settings_.socketPort, settings_.socketThreads,
                        std::chrono::milliseconds(settings_.idleTimeoutMs))) {
        http_.reset();
        return false;
    }
    socketPort_ = socket_->port();
    httpListenEnded_ = false;
    httpThread_ = std::thread([this] {
        http_->listen_after_bind();
        httpListenEnded_ = true;
    });
    // A stop that comes before the listen loop runs would be lost and the join would hang.
    for (int i = 0; i < 2000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void Server::Stop() {
    if (socket_) socket_->Stop();
    // httplib drops a stop() that arrives before its listen loop runs, so repeat it until the
    // loop has ended: a slow start can never leave the join waiting for ever.
    if (http_ && httpThread_.joinable()) {
        while (!httpListenEnded_) {
            http_->stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (httpThread_.joinable()) httpThread_.join();
    // A spin still being committed tells its connection through the socket loops: they must
    // outlive it.
    if (store_ && !store_->WaitForSpins())
        Engine::Log::Error("stop: spins still being stored after the deadline");
    socket_.reset();
    http_.reset();
    api_.reset();
    world_.reset();
    store_.reset();
}

}  // namespace Devserver
