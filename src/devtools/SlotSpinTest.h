#pragma once
// The spin simulator's screen: a button that starts a run of test spins of the Pirate machine
// (SpinRun.h) on worker threads, its progress while it runs, and the summary of the last run. The
// report file "PIRATE_user" + run number (2 for the first run of the process, then 4, ...) goes
// to the working directory. A second button makes a made-up spin result of a machine with its
// next test bonus result (TestSpinResult.h) and shows it. Placed in the developer scene
// "SlotSpinTest".
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "devtools/SpinRun.h"
#include "devtools/TestSpinResult.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace DevTools {

class SlotSpinTest : public Engine::Component {
  public:
    int spins = 1000000;
    int blockSpins = 10000;
    int threads = 0;      // 0: every core
    int seed = -1;        // below 0: a fresh seed for every run
    int testMachine = 2;  // the SlotGameName of the "Test Result" button (PIRATE)

    static constexpr std::int32_t kBetPerLines = 10;
    static constexpr std::int32_t kBetLines = 15;

    // Starts a run unless one is running; false when one is.
    bool SpinTest();
    bool Running() const { return _job != nullptr; }
    // The last finished run's report file and summary ("" before any), or its error.
    const std::string& LastFile() const { return _lastFile; }
    const std::string& LastSummary() const { return _lastSummary; }
    const std::string& LastError() const { return _lastError; }
    // The run number of the process's last run (grows by 2 with each).
    static int UserNum();
    // The process's made-up spin results, whose turn counter all machines share.
    static TestSpinResults& TestResults();
    // Makes the next test spin result of testMachine and describes it on the screen.
    void MakeTestResult();
    const std::string& LastTestResult() const { return _lastTestResult; }

    void Update() override;
    void OnDestroy() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    struct Job {
        SpinRunOptions options;
        std::string file;
        SpinRunProgress progress;
        SpinRunTotals totals;
        std::string error;
        bool ok = false;
        std::atomic<bool> finished{false};
        std::jthread thread;
    };
    void Collect();

    std::unique_ptr<Job> _job;
    std::string _lastFile;
    std::string _lastSummary;
    std::string _lastError;
    std::string _lastTestResult;
};

}  // namespace DevTools
