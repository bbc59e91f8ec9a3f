// marzelle-devserver: the local game server the client plays against.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "devserver/EngineSpinner.h"
#include "devserver/Server.h"
#include "devserver/Settings.h"

namespace {

int WaitForSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    int signal = 0;
    sigwait(&set, &signal);
    return signal;
}

}  // namespace

int main(int argc, char** argv) {
    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::string error;
    const auto settings = Devserver::ParseSettings(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!settings) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), Devserver::SettingsUsage().c_str());
        return 2;
    }
    const std::string machines =
        settings->machineDataDir.empty() ? MARZELLE_DEVSERVER_MACHINE_DIR : settings->machineDataDir;
    Devserver::Server server(*settings,
                             std::make_unique<Devserver::EngineSpinnerFactory>(machines, settings->seed));
    if (!server.Start()) return 1;
    std::printf("marzelle-devserver http %s:%u socket %s:%u db %s\n", settings->bindAddress.c_str(),
                server.httpPort(), settings->bindAddress.c_str(), server.socketPort(),
                settings->dbPath.c_str());
    std::fflush(stdout);
    WaitForSignal();
    server.Stop();
    return 0;
}
