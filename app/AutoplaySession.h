#pragma once
// The client's main job without a player: version check, guest login, lobby and tables, socket
// session, entering a machine, a number of spins through the socket, the change-log upload and
// a summary on stdout. Driven once per frame from the engine's frame loop; every wait has a
// wall-clock limit, so a silent server ends the session with an error instead of a hang.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "AutoplayFlags.h"
#include "SpinTally.h"
#include "platform/engine/Settings.h"

namespace App {

class AutoplaySession {
  public:
    static constexpr double kStepLimitSeconds = 15.0;  // longest wait of any one step

    AutoplaySession(Engine::Settings settings, AutoplayOptions options);

    // Called every frame; quits the application when the session ends.
    void Tick();
    bool Finished() const { return step_ == Step::Done; }
    // 0 when every step succeeded and the balances agree, else 1.
    int ExitStatus() const { return failed_ ? 1 : 0; }

  private:
    enum class Step {
        Start,
        VersionCheck,
        Login,
        Lobby,
        Tables,
        Socket,
        MachineData,
        Download,
        EnterMachine,
        Spin,
        Upload,
        Done,
    };

    void Enter(Step next);
    void Fail(const std::string& why);
    void Finish();
    bool TimedOut() const;
    void StartTables();
    // True when the player's level has opened the machine; else says so and ends the session.
    bool CheckUnlocked();
    void StartSpin();
    void PollSpin();
    void StartUpload();

    Engine::Settings settings_;
    AutoplayOptions options_;
    Step step_ = Step::Start;
    bool waiting_ = false;  // the current step's request is out
    bool failed_ = false;
    std::chrono::steady_clock::time_point stepStart_;
    int tablesPending_ = 0;
    std::int32_t dataVersion_ = 1;
    std::int32_t betUnit_ = 1;
    std::int32_t betLines_ = 0;      // the flag's, else the machine's own pay lines
    std::int32_t unlockLevel_ = 0;   // the machine's tile: the level that opens it
    std::int32_t sceneVersion_ = 1;  // the machine's bundle, for a machine not built in

    SpinTally tally_;
    std::int64_t cash_ = 0;  // the balance the client shows
    std::chrono::steady_clock::time_point spinsStart_;
    double lastWindowStart_ = 0;  // seconds into the spins where the last window began
    std::chrono::steady_clock::time_point spinSent_;
    std::string serverBalance_;
};

// The device id the guest login sends: kept in the data folder, so that the next run is the same
// player; made from the system's entropy the first time.
std::string LoadOrCreateDeviceId();

}  // namespace App
