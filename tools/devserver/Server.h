#pragma once
// The whole local game server: player file, HTTP API and socket protocol, started and stopped
// together. Spins are decided by the spinner factory it is given.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "devserver/Settings.h"

namespace httplib {
class Server;
}

namespace Devserver {

class PlayerStore;
class SpinnerFactory;
class GameWorld;
class HttpApi;
class SocketServer;

class Server {
  public:
    Server(Settings settings, std::unique_ptr<SpinnerFactory> spinners);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the player file and binds both ports; false (logged) when any of them fails.
    bool Start();
    void Stop();
    uint16_t httpPort() const { return httpPort_; }
    uint16_t socketPort() const { return socketPort_; }
    PlayerStore& store() { return *store_; }
    HttpApi& api() { return *api_; }

  private:
    Settings settings_;
    std::unique_ptr<SpinnerFactory> spinners_;
    std::unique_ptr<PlayerStore> store_;
    std::unique_ptr<GameWorld> world_;
    std::unique_ptr<HttpApi> api_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<SocketServer> socket_;
    std::thread httpThread_;
    std::atomic<bool> httpListenEnded_{false};
    uint16_t httpPort_ = 0;
    uint16_t socketPort_ = 0;
};

}  // namespace Devserver
