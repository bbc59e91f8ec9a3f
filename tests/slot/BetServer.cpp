/*
 * Runs a local game server for a test and records the bets its machines are asked to settle. The
 * server is started with a factory that wraps each opened spinner in a recording one; its Spin
 * adds the bet to a ledger that Settled reads back under the same mutex. The port, login and
 * balance calls go through the server pointer, so ok() must be true before they are used.
 */
#include "slot/BetServer.h"

#include <mutex>

#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"

namespace BetRoad {
namespace {

struct Ledger {
    mutable std::mutex mutex;
    std::vector<Zeph::Data::Bet> bets;
};

// The scripted machine, noting the bet it is asked to settle before it plays it.
class NotingSpinner : public Devserver::MachineSpinner {
  public:
    NotingSpinner(std::unique_ptr<Devserver::MachineSpinner> inner, std::shared_ptr<Ledger> ledger)
        : inner_(std::move(inner)), ledger_(std::move(ledger)) {}
    Devserver::BetLimits Limits() const override { return inner_->Limits(); }
    bool NextSpinIsFree() const override { return inner_->NextSpinIsFree(); }
    int FreeSpinsOwed() const override { return inner_->FreeSpinsOwed(); }
    std::vector<std::vector<int>> RestingMatrix() const override { return inner_->RestingMatrix(); }
    Devserver::SpinOutcome Spin(const Zeph::Data::Bet& bet) override {
        {
            // Held for the append only and released before the inner spin runs, so Settled never
            // waits for a spin to finish.
            std::lock_guard lock(ledger_->mutex);
            ledger_->bets.push_back(bet);
        }
        return inner_->Spin(bet);
    }
    int BigWinMultiple() const override { return inner_->BigWinMultiple(); }
    void LoadPersist(const std::string& json) override { inner_->LoadPersist(json); }
    std::string Persist() const override { return inner_->Persist(); }

  private:
    std::unique_ptr<Devserver::MachineSpinner> inner_;
    std::shared_ptr<Ledger> ledger_;
};

class NotingFactory : public Devserver::SpinnerFactory {
  public:
    // One scripted entry: at 40 a line, its multiple of 3 comes to a line win of 120.
    explicit NotingFactory(std::shared_ptr<Ledger> ledger)
        : inner_({Devserver::ScriptedSpin{.lineMultiple = kLineMultipleWon}}), ledger_(std::move(ledger)) {}
    std::unique_ptr<Devserver::MachineSpinner> Open(const std::string& machineId) override {
        auto inner = inner_.Open(machineId);
        // A null from the inner factory is passed on unwrapped, because NotingSpinner calls
        // through inner_ without checking it. Every spinner opened here shares one ledger, so bets
        // on different machines land in one list.
        return inner ? std::make_unique<NotingSpinner>(std::move(inner), ledger_) : nullptr;
    }
    std::optional<Devserver::MachineTerms> Terms(const std::string& machineId) override {
        return inner_.Terms(machineId);
    }

  private:
    Devserver::FixedSpinnerFactory inner_;
    std::shared_ptr<Ledger> ledger_;
};

}  // namespace

// Members are destroyed in reverse order, so the server goes before the directory that holds its
// database.
struct BetServer::Impl {
    DevserverTest::TempDir dir;
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    std::unique_ptr<Devserver::Server> server;
};

BetServer::BetServer() : impl_(std::make_unique<Impl>()) {
    impl_->server = DevserverTest::StartServer(impl_->dir.File("players.db"), impl_->dir.File("static"),
                                               std::make_unique<NotingFactory>(impl_->ledger));
}

// Defaulted here, where Impl is complete, since unique_ptr cannot delete an incomplete type.
BetServer::~BetServer() = default;

bool BetServer::ok() const {
    return impl_->server != nullptr;
}

std::uint16_t BetServer::socketPort() const {
    return impl_->server->socketPort();
}

std::optional<Guest> BetServer::Login(const std::string& deviceId) {
    const auto session = DevserverTest::Login(impl_->server->httpPort(), deviceId);
    if (!session) return std::nullopt;
    return Guest{session->uid, session->skey};
}

std::int64_t BetServer::Chips(const std::string& uid) {
    // The uid must be decimal text, as std::stoll throws when it finds no number.
    return impl_->server->store().Chips(std::stoll(uid)).value_or(-1);
}

std::vector<Zeph::Data::Bet> BetServer::Settled() const {
    // The returned copy is made before the lock is released.
    std::lock_guard lock(impl_->ledger->mutex);
    return impl_->ledger->bets;
}

}  // namespace BetRoad
