#pragma once
// The client's main job without a player: version check, guest login, lobby and tables, socket
// session, entering a machine, a number of spins, the change-log upload and a summary on stdout.
// A machine with a screen is played through it: the session presses the spin button as a person
// does and waits for each spin's presentation; a machine without one spins over the socket. Driven once per
// frame from the engine's frame loop; every wait has a wall-clock limit, so a silent server ends the session
// with an error instead of a hang.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AutoplayFlags.h"
#include "BonusGamePilot.h"
#include "LaunchSettings.h"
#include "SpinButtonPress.h"
#include "SpinTally.h"

namespace Zeph::Data {
class SpinResult;
}
namespace Zeph::Slot {
class SlotBase;
}

namespace App {

class AutoplaySession {
  public:
    static constexpr double kStepLimitSeconds = 15.0;  // longest wait of any one step

    AutoplaySession(LaunchSettings settings, AutoplayOptions options);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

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
    // What the step waits for, as the message of a wait that runs out names it.
    static const char* StepWaitsFor(Step step);
    // Says on the log, every so often, what a long wait is still waiting for.
    // `what` is only asked when the note is written: it may walk every object.
    void NoteLongWait(double seconds, const std::function<std::string()>& what);
    // With --fast, keeps a frame at least one game step long in wall time while the machine
    // screen awaits its spin reply: that wait counts on the game clock.
    void PaceNetworkFrame();
    void Fail(const std::string& why);
    void Finish();
    bool TimedOut() const;
    void StartTables();
    // True when the player's level has opened the machine; else says so and ends the session.
    bool CheckUnlocked();
    void StartSpin();
    void PollSpin();
    // The spins through the machine screen (AutoplayScreenSpins.cpp).
    void StartScreenSpins(Zeph::Slot::SlotBase* screen);
    void PlayOnScreen();
    void SettleScreenResult(const std::shared_ptr<Zeph::Data::SpinResult>& result);
    void ScreenSpinFailed(const Zeph::Slot::SlotBase& screen);
    // The balance shown: the replies' plus the credits still waiting for the upload.
    void TakeCredits();
    // Counts the chips the server pays for a briefcase deal into the account.
    void ListenForDeals();
    bool ScreenAwaitsReply() const;
    // The paid spin just settled: the speed windows of the summary.
    void CountSpinTime();
    // The next spin, or the upload after the last one.
    void NextSpinOrUpload();
    void StartUpload();

    LaunchSettings settings_;
    AutoplayOptions options_;
    Step step_ = Step::Start;
    bool waiting_ = false;  // the current step's request is out
    bool failed_ = false;
    std::chrono::steady_clock::time_point stepStart_;
    std::chrono::steady_clock::time_point lastTick_;
    int tablesPending_ = 0;
    std::int32_t dataVersion_ = 1;
    // Lines: the flag's, else the machine's own pay lines; per line: the flag's, else the lobby's.
    Zeph::Data::Bet bet_{.lines = 0, .perLine = 1};
    std::int32_t unlockLevel_ = 0;   // the machine's tile: the level that opens it
    std::int32_t sceneVersion_ = 1;  // the machine's bundle, for a machine not built in
    bool enteredScene_ = false;      // the machine was entered through its scene

    // The machine screen being played, and where its current press stands.
    enum class Press { Ready, Pressed, Running };
    Zeph::Slot::SlotBase* screen_ = nullptr;
    Press press_ = Press::Ready;
    ButtonPress button_;
    int framesSincePress_ = 0;
    int collectBlockedFrames_ = 0;  // frames the free-spin result's collect has taken no tap
    bool betSet_ = false;
    std::int64_t startedBefore_ = 0;
    std::int64_t refusalsBefore_ = 0;
    std::shared_ptr<Zeph::Data::SpinResult> settled_;  // the screen's result last counted
    std::chrono::steady_clock::time_point progressAt_;
    std::string waitingFor_;                         // what the spin on the screen waits for now
    std::chrono::steady_clock::time_point notedAt_;  // the last note of a long wait

    SpinTally tally_;
    std::uint64_t dealPaid_ = 0;  // the listener of the briefcase deal's payment
    std::int64_t cash_ = 0;       // the balance the client shows
    std::chrono::steady_clock::time_point spinsStart_;
    double lastWindowStart_ = 0;  // seconds into the spins where the last window began
    std::chrono::steady_clock::time_point spinSent_;
    std::string serverBalance_;
    BonusGamePilot bonus_;  // answers the screen's bonus games where they wait for the player
};

// The device id the guest login sends: kept in the data folder, so that the next run is the same
// player; made from the system's entropy the first time.
std::string LoadOrCreateDeviceId();

}  // namespace App
