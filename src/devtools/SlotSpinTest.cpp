/*
 * A press of the start button builds a Job on the main thread, with its options, file name and
 * spin plan, and gives it to a background thread. That thread reports through the job's progress
 * and sets finished as its last act. Update calls Collect each frame, which joins the finished
 * thread, copies the outcome into the texts on the screen and drops the job. A non-null _job is
 * what marks a run as active, and the thread must be joined before the job is freed.
 */
#include "devtools/SlotSpinTest.h"

#include <filesystem>

#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Log.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/engine/MachineEngines.h"

namespace DevTools {

namespace {

// One counter for the whole process, shared by all instances. It advances when a run is started,
// so a failed run uses up its number too.
int& RunNumber() {
    static int userNum = 0;
    return userNum;
}

constexpr Debug::GuiRect kStartButton{20, 20, 200, 40};
constexpr Debug::GuiRect kStatusLabel{240, 20, 860, 40};
constexpr Debug::GuiRect kSummaryLabel{20, 80, 1080, 380};
constexpr Debug::GuiRect kTestButton{20, 480, 200, 40};
constexpr Debug::GuiRect kTestLabel{240, 480, 860, 140};

}  // namespace

int SlotSpinTest::UserNum() {
    return RunNumber();
}

TestSpinResults& SlotSpinTest::TestResults() {
    static TestSpinResults results;
    return results;
}

void SlotSpinTest::MakeTestResult() {
    const auto name = static_cast<Zeph::Data::SlotGameName>(testMachine);
    const auto result = TestResults().GetSpinResultForTest(name, 0, 50, 0, 20, 800, false, 0);
    std::string text = std::string(Zeph::Data::SlotGameNameText(name)) + " test result: total payout " +
                       std::to_string(result->TotalPayout());
    // Describes just the first bonus result; a null list and an empty one both count as none.
    if (const auto& minis = result->MiniGameResults(); minis && !minis->empty()) {
        const auto& m = *minis->front();
        text += ", bonus result " + std::to_string(m.ResultId()) + " " +
                std::string(Zeph::Data::MiniGameResultTypeName(m.ResultType())) + " paying " +
                std::to_string(m.TotalPayout());
    } else {
        text += ", no bonus result";
    }
    _lastTestResult = text;
    Engine::Log::Error("SpinTest " + text);
}

bool SlotSpinTest::SpinTest() {
    if (_job) return false;
    auto job = std::make_unique<Job>();
    RunNumber() += 2;
    // Field values are clamped before use: negative spins become 0, a block holds at least one
    // spin, and negative threads become 0. A negative seed leaves the option at its default.
    job->options.spins = std::max(0, spins);
    job->options.blockSpins = std::max(1, blockSpins);
    job->options.threads = static_cast<unsigned>(std::max(0, threads));
    if (seed >= 0) job->options.seed = static_cast<std::uint64_t>(seed);
    job->options.bet = {.lines = kBetLines, .perLine = kBetPerLines};
    job->file = "PIRATE_user" + std::to_string(RunNumber());
    Engine::Log::Error("SpinTest user" + std::to_string(RunNumber()) +
                       "MyCash: " + std::to_string(job->options.startCash) +
                       "_totalBet: " + std::to_string(kBetPerLines * kBetLines));
    // The machine data is read here, on the main thread, through the data facade the game
    // manager binds; the workers only spin it, each engine on a facade of its own.
    Zeph::Data::GameManager::Instance();
    const std::string id = Zeph::Data::MakeSlotEngine(Zeph::Data::SlotGameName::PIRATE)->Id();
    auto config = Zeph::Data::DataManager::Instance().getSlotData(id);
    // The job lives on the heap, so this pointer stays valid when ownership moves to _job below.
    // The thread uses it until Collect or OnDestroy has joined.
    Job* j = job.get();
    j->progress.spinsTotal = j->options.spins;
    // The engines are made here too, where the engine context is; the workers only spin them.
    auto plan = PlanSpinRun(config, j->options, j->error);
    const auto file = std::filesystem::current_path() / j->file;
    j->thread = std::jthread([j, plan = std::move(plan), file]() mutable {
        // A failed plan takes the same route as a failed run: ok stays false, the error text is
        // already in the job, and Collect shows it on a later frame.
        j->ok = plan && RunSpins(*plan, j->options, file, j->progress, j->totals, j->error);
        // Stored last, with release order. Once Collect has read true with acquire order, it also
        // sees ok, totals and error as written above.
        j->finished.store(true, std::memory_order_release);
    });
    _job = std::move(job);
    return true;
}

void SlotSpinTest::Collect() {
    if (!_job || !_job->finished.load(std::memory_order_acquire)) return;
    // Waits only briefly, because the thread has nothing left to do after setting finished.
    _job->thread.join();
    _lastFile = _job->file;
    if (_job->ok) {
        _lastError.clear();
        _lastSummary = SummaryText(_job->totals, true);
        Engine::Log::Error("SpinTest done: " + _lastFile + "\n" + _lastSummary);
    } else {
        _lastError = _job->error;
        _lastSummary.clear();
        Engine::Log::Error("SpinTest failed: " + _lastError);
    }
    _job.reset();
}

void SlotSpinTest::Update() {
    // Comes before the GUI check, so a finished run is collected even when there is nothing to
    // draw on, and the button can start the next run in the same frame.
    Collect();
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    if (gui->Button(kStartButton, "SpinTest")) SpinTest();
    std::string status;
    if (_job) {
        // Relaxed order is enough for a number that is only displayed. The total is raised to at
        // least 1 so that a run of 0 spins does not divide by zero; 250000 of 1000000 shows as
        // 25%.
        const std::int64_t done = _job->progress.spinsDone.load(std::memory_order_relaxed);
        const std::int64_t total = std::max<std::int64_t>(1, _job->progress.spinsTotal.load());
        status = "running " + _job->file + ": " + std::to_string(done) + " / " + std::to_string(total) +
                 " spins (" + std::to_string(done * 100 / total) + "%)";
    } else if (!_lastError.empty()) {
        status = "failed: " + _lastError;
    } else if (!_lastFile.empty()) {
        status = "written: " + _lastFile;
    } else {
        status = "Pirate, bet " + std::to_string(kBetPerLines * kBetLines) + ", " + std::to_string(spins) +
                 " spins";
    }
    gui->Label(kStatusLabel, status);
    if (!_lastSummary.empty()) gui->Label(kSummaryLabel, _lastSummary);
    if (gui->Button(kTestButton, "Test Result")) MakeTestResult();
    if (!_lastTestResult.empty()) gui->Label(kTestLabel, _lastTestResult);
}

void SlotSpinTest::OnDestroy() {
    if (!_job) return;
    // Set before the join, which blocks the main thread until the worker returns. The result of a
    // run ended here is not collected.
    _job->progress.cancel = true;
    _job->thread.join();
    _job.reset();
}

const Engine::FieldTable& SlotSpinTest::Fields() {
    static const auto table = Engine::FieldTable::Make<SlotSpinTest>({
        Engine::Member("spins", &SlotSpinTest::spins),
        Engine::Member("blockSpins", &SlotSpinTest::blockSpins),
        Engine::Member("threads", &SlotSpinTest::threads),
        Engine::Member("seed", &SlotSpinTest::seed),
        Engine::Member("testMachine", &SlotSpinTest::testMachine),
    });
    return table;
}

}  // namespace DevTools
