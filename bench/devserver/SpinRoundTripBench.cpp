// Spins per second of one client and the server on loopback: each iteration sends a spin request
// and waits for its acknowledgement, with the engine deciding and the balance stored in SQLite.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BlockingClient.h"
#include "devserver/EngineSpinner.h"
#include "devserver/Frame.h"
#include "devserver/Server.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"

namespace {

using namespace Devserver;

using DevserverBench::BlockingClient;

// One guest logs in over HTTP, its cookies verify the socket connection, and the timed loop starts
// only once a table is joined, so start-up and login stay out of the measured time.
void BM_SpinRoundTrip(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bench-devserver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Settings settings;
    // With port 0 the system picks a free port; the numbers in use are read back from the server
    // after Start.
    settings.httpPort = 0;
    settings.socketPort = 0;
    settings.dbPath = (dir / "players.db").string();
    {
        // The inner block destroys the client and the server before the folder that holds the
        // database is removed.
        Server server(settings, std::make_unique<EngineSpinnerFactory>(
                                    std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data", 99));
        if (!server.Start()) {
            state.SkipWithError("server did not start");
            return;
        }
        httplib::Client http("127.0.0.1", server.httpPort());
        auto res = http.Post("/api/user/login", "&deviceId=bench", "application/x-www-form-urlencoded");
        std::string uid, skey;
        if (res) {
            for (auto [it, end] = res->headers.equal_range("Set-Cookie"); it != end; ++it) {
                // For a header "uid=42; Path=/", v is "uid=42" and eq is 3, so uid becomes "42"; a
                // cookie of another name goes to skey.
                const std::string v = it->second.substr(0, it->second.find(';'));
                const auto eq = v.find('=');
                (v.substr(0, eq) == "uid" ? uid : skey) = v.substr(eq + 1);
            }
        }
        BlockingClient client(server.socketPort(), 5);
        Zeph::Protocol::connect::VerifyReq verify;
        verify.set_userid(uid);
        verify.set_sessionkey(skey);
        client.Send(11, verify);
        Zeph::Protocol::connect::InitGameReq init;
        init.set_type("slot_" + uid);
        init.set_name("s3");
        client.Send(13, init);
        std::string body;
        // WaitFor drops the frames that arrive ahead of the one it is asked for, so replies to the
        // earlier requests need no handling here.
        if (!client.WaitFor(102, &body)) {
            state.SkipWithError("could not join a table");
            return;
        }
        Zeph::Protocol::slot::SlotSpinReq spin;
        spin.set_betlines(25);
        spin.set_betunit(1);
        for (auto _ : state) {
            // Only one spin is in flight at a time, so the rate is the inverse of the round trip:
            // 0.5 ms each gives 2000 per second.
            client.Send(107, spin);
            if (!client.WaitFor(108, &body)) {
                state.SkipWithError("no spin reply");
                break;
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["spins_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// Wall-clock time is needed because this thread mostly sleeps in recv, which its CPU time would
// not count.
BENCHMARK(BM_SpinRoundTrip)->UseRealTime()->MinTime(2.0);

}  // namespace
