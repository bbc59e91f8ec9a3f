// The Marzelle Slots client.
#include <cstdio>
#include <string>
#include <vector>

#include "Boot.h"
#include "platform/engine/Settings.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto outcome = Engine::LoadSettings(args);
    if (outcome.help) {
        std::fputs(Engine::SettingsUsage().c_str(), stdout);
        return 0;
    }
    if (!outcome.settings) {
        std::fprintf(stderr, "marzelle: %s\n%s", outcome.error.c_str(), "try 'marzelle --help'\n");
        return 2;
    }
    if (!App::Boot(*outcome.settings)) {
        std::fprintf(stderr, "marzelle: start-up failed\n");
        return 1;
    }
    App::RunAndShutDown(*outcome.settings);
    return 0;
}
