#pragma once
// The three gates of the start-up screen (lobby data stored, version check passed, seven-day
// table answered) and the request cycle that opens them: sent at once and again every 3 s, each
// gate's request only until it has been answered. Time is handed in, so tests drive the clock.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lobby/StartupServices.h"

class StartupGates {
  public:
    static constexpr double REQUEST_INTERVAL = 3.0;     // seconds between request cycles
    static constexpr float VERSION_RETRY_DELAY = 0.5f;  // seconds after a failed version check
    static constexpr const char* strConnectFail = "Connect to Server Failed, Retrying...";
    static constexpr std::array<std::int32_t, 7> daily7 = {20000,  40000,  60000, 80000,
                                                           100000, 150000, 200000};

    explicit StartupGates(IStartupServices& services);

    // Clears the gates and runs the first cycle.
    void Begin(double now);
    // One request cycle.
    void PreLogin(double now);
    // Per frame: true once, the frame the three gates are found open; otherwise a new cycle
    // when the last one began more than 3 s ago.
    bool Tick(double now);

    bool getLobbyFinish = false;
    bool verCheckFinish = false;
    bool getDaily7OK = false;
    bool loadingDone = false;
    double _startReqTime = 0;

    // The seven-day table after a reply: element i's "c", a 0 (or missing) replaced by the
    // built-in amount of day i; a reply without a list leaves `current` as it is.
    static std::vector<std::int32_t> ApplyDaily7Reply(std::vector<std::int32_t> current,
                                                      std::string_view text);

  private:
    void RequestVersion();

    IStartupServices& services_;
    // Replies that come after the screen went find this expired.
    std::shared_ptr<StartupGates*> self_;
};
