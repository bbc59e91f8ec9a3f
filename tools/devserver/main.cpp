// marzelle-devserver: the local game server the client plays against.
#include <csignal>
#include <cstdio>
#include <filesystem>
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

// A copied or installed server carries its data with it, in the client's layout: "data/" beside
// the program, else "../share/marzelle" from it; the build tree's folder is the fallback.
std::string BesideProgramOr(const std::filesystem::path& inData, const char* built) {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto dir = program.parent_path();
        for (const auto& data : {dir / "data", dir / ".." / "share" / "marzelle"}) {
            if (std::filesystem::is_directory(data / inData, ec))
                return (data / inData).lexically_normal().string();
        }
    }
    return built;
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
    Devserver::Settings chosen = *settings;
    if (chosen.machineDataDir.empty())
        chosen.machineDataDir = BesideProgramOr("resources/Data", MARZELLE_DEVSERVER_MACHINE_DIR);
    if (chosen.staticDir.empty()) chosen.staticDir = BesideProgramOr("server", MARZELLE_DEVSERVER_STATIC_DIR);
    if (chosen.bonusRulesDir.empty())
        chosen.bonusRulesDir = BesideProgramOr("machines/bonus", MARZELLE_DATA_DIR "/machines/bonus");
    for (const auto& [what, dir] :
         {std::pair{"machine data", chosen.machineDataDir}, std::pair{"download", chosen.staticDir},
          std::pair{"bonus rules", chosen.bonusRulesDir}}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) {
            std::fprintf(stderr, "marzelle-devserver: %s folder '%s' does not exist\n", what, dir.c_str());
            return 2;
        }
    }
    std::fprintf(stderr, "marzelle-devserver: machine data '%s', downloads '%s', bonus rules '%s'\n",
                 chosen.machineDataDir.c_str(), chosen.staticDir.c_str(), chosen.bonusRulesDir.c_str());
    const std::string machines = chosen.machineDataDir;
    Devserver::Server server(chosen, std::make_unique<Devserver::EngineSpinnerFactory>(machines, chosen.seed,
                                                                                       chosen.bonusRulesDir));
    if (!server.Start()) return 1;
    std::printf("marzelle-devserver http %s:%u socket %s:%u db %s\n", chosen.bindAddress.c_str(),
                server.httpPort(), chosen.bindAddress.c_str(), server.socketPort(), chosen.dbPath.c_str());
    std::fflush(stdout);
    WaitForSignal();
    server.Stop();
    return 0;
}
