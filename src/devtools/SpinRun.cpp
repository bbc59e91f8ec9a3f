#include "devtools/SpinRun.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "slotmath/data/DataManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/result/SpinResult.h"

namespace DevTools {

namespace {

using Zeph::Data::ConfigData;
using Zeph::Data::MiniGameResultType;
using Zeph::Data::SlotEngine;
using Zeph::Data::SpinResult;

// What the file and the summary need of one spin.
struct SpinRecord {
    std::int64_t linePayout = 0;
    std::int64_t miniPayout = 0;
    std::int64_t totalPayout = 0;
    bool free = false;
};

// A block's share of the summary, added up by the thread that played it.
struct BlockSums {
    std::int64_t delta = 0;  // the balance's change over the block
    std::int64_t paidSpins = 0;
    std::int64_t linePayout = 0;
    std::int64_t freeSpinPayout = 0;
    std::int64_t miniWinBonus = 0;
    std::map<std::string, std::int64_t> miniGames;
};

// A block's lines, in a buffer that goes back to the run's pool once written.
struct BlockText {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

struct Block {
    std::int32_t carryIn = -1;  // owed free spins it was played with
    std::int32_t carryOut = 0;
    bool played = false;          // set under the run's lock
    std::int64_t cashBefore = 0;  // known once every block before it is settled
    std::vector<SpinRecord> spins;
    BlockSums sums;
    BlockText text;  // its lines, once formatted
};

// splitmix64: spreads the run's seed and a block number into unrelated generator seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// One engine per thread, on a private facade in check-data mode; every engine shuffles its
// strips from the run's seed, so all of them play the same strips.
// Made on the planning thread; prepared (strips shuffled) by Initialize, which reads only the
// configuration, the private facade and the engine's own generator, so it may run on a worker.
std::shared_ptr<SlotEngine> MakeEngine(const std::shared_ptr<ConfigData>& config, std::uint64_t seed,
                                       bool initialize) {
    auto facade = std::make_shared<Zeph::Data::DataManager>();
    facade->SetCheckDataLogic(true);
    auto engine = Zeph::Data::MakeSlotEngine(Zeph::Data::SlotGameName::PIRATE);
    if (!engine) return nullptr;
    engine->UseDataFacade(std::move(facade));
    engine->SeedGenerator(Mix(seed));
    if (initialize && !engine->Initialize(config)) return nullptr;
    return engine;
}

// Plays a block into its records (whose storage it reuses) and its sums.
void PlayBlock(SlotEngine& engine, const SpinRunOptions& options, std::int32_t totalBet, std::uint64_t seed,
               std::size_t index, std::int64_t count, std::int32_t carryIn, Block& block) {
    engine.SeedGenerator(Mix(seed ^ Mix(index + 1)));
    engine.ResumeFreeSpins(carryIn, options.betPerLine, options.betLines);
    block.carryIn = carryIn;
    block.spins.resize(static_cast<std::size_t>(count));
    BlockSums& sums = block.sums;
    sums.delta = sums.paidSpins = sums.linePayout = sums.freeSpinPayout = sums.miniWinBonus = 0;
    sums.miniGames.clear();
    SpinResult result(0, 0, 0);
    bool free = carryIn > 0;
    for (SpinRecord& r : block.spins) {
        engine.Spin(options.betPerLine, options.betLines, free, result);
        r.free = result.FreeSpin();
        r.linePayout = result.TotalLinePayout();
        r.miniPayout = result.TotalMiniGamePayout();
        r.totalPayout = result.TotalPayout();
        if (r.free) {
            sums.freeSpinPayout += r.linePayout;
        } else {
            ++sums.paidSpins;
            sums.linePayout += r.linePayout;
            sums.delta -= totalBet;
        }
        if (r.totalPayout > 0) sums.delta += r.totalPayout;
        sums.miniWinBonus += r.miniPayout;
        if (const auto& minis = result.MiniGameResults()) {
            for (const auto& m : *minis) {
                if (!m) continue;
                const auto type = m->ResultType();
                if (type == MiniGameResultType::TOKEN || type == MiniGameResultType::DELAYTOKEN ||
                    type == MiniGameResultType::DELAYTOKENTRUSTC)
                    sums.miniGames[m->Name()] += m->TotalPayout();
            }
        }
        free = result.FreeSpinRemaining() > 0;
    }
    block.carryOut = engine.FreeSpinsRemaining();
}

// The widest line: six numbers of at most 20 characters and 78 of fixed text.
constexpr std::size_t kLineMax = 6 * 20 + 78;

struct LineWriter {
    char* at;
    void Text(std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    void Number(std::int64_t v) {
        // Most payouts are 0: a single digit needs no conversion.
        if (v >= 0 && v < 10) {
            *at++ = static_cast<char>('0' + v);
            return;
        }
        at = std::to_chars(at, at + 20, v).ptr;
    }
};

// The block's lines, from the balance before its first spin; returns their length.
std::size_t FormatBlock(const Block& block, std::int64_t firstNumber, std::int64_t cash,
                        std::int32_t totalBet, char* out) {
    // The bet is the same on every line: its text is made once.
    char bet[48];
    LineWriter betText{bet};
    betText.Text("  -_totalBet: ");
    betText.Number(totalBet);
    betText.Text("  = ");
    const std::string_view betPiece(bet, static_cast<std::size_t>(betText.at - bet));
    LineWriter line{out};
    std::int64_t number = firstNumber;
    for (const SpinRecord& r : block.spins) {
        if (!r.free) cash -= totalBet;
        if (r.totalPayout > 0) cash += r.totalPayout;
        line.Text("NO ");
        line.Number(number++);
        line.Text(": _myCash: ");
        line.Number(cash);
        line.Text(betPiece);
        line.Number(cash - totalBet);
        line.Text(" ,   totalLinePayout: ");
        line.Number(r.linePayout);
        line.Text("  MiniGameWin: ");
        line.Number(r.miniPayout);
        line.Text(r.free ? std::string_view(" , True\n") : std::string_view(" , False\n"));
    }
    return static_cast<std::size_t>(line.at - out);
}

// One run on a fixed set of threads: each thread, with its own engine, takes the next block to
// format when one is settled and a text buffer is free, else the next block to play. A block is
// settled, in order, once the block before it is: it is played again when the free spins it was
// played with are not the ones that block left owed, and its balance follows from the one
// before it. A writer thread writes the formatted blocks in order while the next are played.
// Records and text buffers are reused from block to block, so the steady state allocates nothing.
class Pipeline {
  public:
    Pipeline(SpinRunPlan& plan, const SpinRunOptions& options, std::int32_t totalBet, std::ofstream& out,
             SpinRunProgress& progress, SpinRunTotals& totals)
        : _plan(plan),
          _options(options),
          _totalBet(totalBet),
          _out(out),
          _progress(progress),
          _totals(totals) {
        const std::int64_t spins = progress.spinsTotal;
        _blocks.resize(static_cast<std::size_t>((spins + options.blockSpins - 1) / options.blockSpins));
        _textCapacity = static_cast<std::size_t>(options.blockSpins) * kLineMax;
        // One buffer formatting on each thread, one writing and one spare.
        _textLimit = plan.engines.size() + 2;
        _cash = options.startCash;
    }

    // False when the run was cancelled or the file could not be written.
    bool Play() {
        std::jthread writer([this] { Write(); });
        std::vector<std::jthread> workers;
        workers.reserve(_plan.engines.size());
        for (std::size_t t = 1; t < _plan.engines.size(); ++t)
            workers.emplace_back([this, t] { Work(*_plan.engines[t]); });
        Work(*_plan.engines[0]);
        workers.clear();
        writer.join();
        _totals.cash = _cash;
        return !_stopped;
    }
    bool WriteFailed() const { return _writeFailed; }

  private:
    std::int64_t CountOf(std::size_t b) const {
        return std::min<std::int64_t>(
            _options.blockSpins, _progress.spinsTotal - static_cast<std::int64_t>(b) * _options.blockSpins);
    }

    void Stop() {
        _stopped = true;
        _changed.notify_all();
    }

    void Work(SlotEngine& engine) {
        // An engine that cannot be prepared leaves its blocks to the others.
        if (!engine.IsInitialized() && !engine.Initialize(_plan.config)) return;
        std::unique_lock lock(_mutex);
        while (!_stopped) {
            if (_progress.cancel.load(std::memory_order_relaxed)) {
                Stop();
                break;
            }
            if (_nextFormat < _settled && (!_freeTexts.empty() || _textsMade < _textLimit)) {
                Format(lock);
            } else if (_nextPlay < _blocks.size()) {
                Play(lock, engine);
            } else if (_nextFormat == _blocks.size()) {
                break;
            } else {
                _changed.wait(lock);
            }
        }
    }

    void Format(std::unique_lock<std::mutex>& lock) {
        const std::size_t b = _nextFormat++;
        BlockText text;
        if (!_freeTexts.empty()) {
            text = std::move(_freeTexts.back());
            _freeTexts.pop_back();
        } else {
            ++_textsMade;
        }
        Block& block = _blocks[b];
        lock.unlock();
        if (!text.data) text.data = std::make_unique_for_overwrite<char[]>(_textCapacity);
        text.size = FormatBlock(block, static_cast<std::int64_t>(b) * _options.blockSpins + 1,
                                block.cashBefore, _totalBet, text.data.get());
        lock.lock();
        block.text = std::move(text);
        _freeRecords.push_back(std::move(block.spins));
        _changed.notify_all();
    }

    void Play(std::unique_lock<std::mutex>& lock, SlotEngine& engine) {
        const std::size_t b = _nextPlay++;
        // Played with what the block before it left owed when that is known already; a guess
        // that proves wrong is played again when the block is settled.
        const std::int32_t carry = b > 0 && b - 1 < _settled ? _blocks[b - 1].carryOut : 0;
        Block& block = _blocks[b];
        if (!_freeRecords.empty()) {
            block.spins = std::move(_freeRecords.back());
            _freeRecords.pop_back();
        }
        lock.unlock();
        PlayBlock(engine, _options, _totalBet, _plan.seed, b, CountOf(b), carry, block);
        lock.lock();
        block.played = true;
        Settle(lock, engine);
    }

    // Settles the played blocks that follow the settled ones; one thread at a time does it.
    void Settle(std::unique_lock<std::mutex>& lock, SlotEngine& engine) {
        if (_settling) return;
        _settling = true;
        while (_settled < _blocks.size() && _blocks[_settled].played && !_stopped) {
            const std::size_t b = _settled;
            Block& block = _blocks[b];
            const std::int32_t owed = b == 0 ? 0 : _blocks[b - 1].carryOut;
            if (block.carryIn != owed) {
                lock.unlock();
                PlayBlock(engine, _options, _totalBet, _plan.seed, b, CountOf(b), owed, block);
                lock.lock();
                continue;
            }
            block.cashBefore = _cash;
            _cash += block.sums.delta;
            const BlockSums& sums = block.sums;
            const std::int64_t count = CountOf(b);
            _totals.spins += count;
            _totals.paidSpins += sums.paidSpins;
            _totals.spinPay += sums.paidSpins * _totalBet;
            _totals.linePayout += sums.linePayout;
            _totals.freeSpinPayout += sums.freeSpinPayout;
            _totals.miniWinBonus += sums.miniWinBonus;
            for (const auto& [name, sum] : sums.miniGames)
                _totals.miniGames[name] += sum;
            ++_settled;
            _progress.spinsDone.fetch_add(count, std::memory_order_relaxed);
            _changed.notify_all();
        }
        _settling = false;
    }

    void Write() {
        std::unique_lock lock(_mutex);
        while (_written < _blocks.size()) {
            _changed.wait(lock, [&] { return _stopped || _blocks[_written].text.data != nullptr; });
            if (_stopped) return;
            BlockText text = std::move(_blocks[_written].text);
            lock.unlock();
            _out.write(text.data.get(), static_cast<std::streamsize>(text.size));
            const bool ok = static_cast<bool>(_out);
            lock.lock();
            _freeTexts.push_back(std::move(text));
            ++_written;
            if (!ok) {
                _writeFailed = true;
                Stop();
                return;
            }
            _changed.notify_all();
        }
    }

    SpinRunPlan& _plan;
    const SpinRunOptions& _options;
    const std::int32_t _totalBet;
    std::ofstream& _out;
    SpinRunProgress& _progress;
    SpinRunTotals& _totals;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Block> _blocks;
    std::size_t _nextPlay = 0;
    std::size_t _settled = 0;
    std::size_t _nextFormat = 0;
    std::size_t _written = 0;
    bool _settling = false;
    bool _stopped = false;
    bool _writeFailed = false;
    std::int64_t _cash = 0;  // the balance after the settled blocks
    std::vector<std::vector<SpinRecord>> _freeRecords;
    std::vector<BlockText> _freeTexts;
    std::size_t _textsMade = 0;
    std::size_t _textLimit = 0;
    std::size_t _textCapacity = 0;
};

std::string Float7(float v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::string Percent(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return "0";
    return Float7(100.f * static_cast<float>(part) / static_cast<float>(whole));
}

std::string SummaryText(const SpinRunTotals& t, bool withTime) {
    std::string s = "SpinTest _myCash: " + std::to_string(t.cash) +
                    ", _totalBet: " + std::to_string(t.spinPay) + ", percent: ";
    // A run that lost everything reports how much of the start it lost.
    s += t.cash > 0 ? Percent(t.cash, t.startCash) : Percent(t.startCash - t.cash, t.startCash);
    s += "%\n";
    s += "SpinTest _MiniGame Win: " + std::to_string(t.miniWinBonus) + "\n";
    s += "SpinTest _LinePayout Win: " + Percent(t.linePayout, t.spinPay) + "%\n";
    s += "SpinTest _FreeSpin Win: " + std::to_string(t.freeSpinPayout) + ", " +
         Percent(t.freeSpinPayout, t.spinPay) + "%\n";
    for (const auto& [name, sum] : t.miniGames)
        s +=
            "SpinTest Mini " + name + " Win: " + std::to_string(sum) + ", " + Percent(sum, t.spinPay) + "%\n";
    if (withTime) s += "Time: " + Float7(static_cast<float>(t.seconds)) + "\n";
    return s;
}

std::optional<SpinRunPlan> PlanSpinRun(const std::shared_ptr<ConfigData>& pirate,
                                       const SpinRunOptions& options, std::string& error) {
    if (!pirate) {
        error = "the Pirate machine's data does not load";
        return std::nullopt;
    }
    if (options.blockSpins <= 0 || options.betLines <= 0 || options.betPerLine <= 0) {
        error = "bad run options";
        return std::nullopt;
    }
    SpinRunPlan plan;
    plan.config = pirate;
    plan.seed = options.seed ? *options.seed : std::random_device{}() * 0x100000001ull;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = std::clamp(options.threads == 0 ? cores : options.threads, 1u, 256u);
    for (unsigned t = 0; t < threads; ++t) {
        // The first is prepared at once, so a machine that cannot be played fails here.
        auto engine = MakeEngine(pirate, plan.seed, t == 0);
        if (!engine) {
            error = "the Pirate machine cannot be played";
            return std::nullopt;
        }
        plan.engines.push_back(std::move(engine));
    }
    return plan;
}

bool RunSpins(const std::shared_ptr<ConfigData>& pirate, const SpinRunOptions& options,
              const std::filesystem::path& file, SpinRunProgress& progress, SpinRunTotals& totals,
              std::string& error) {
    auto plan = PlanSpinRun(pirate, options, error);
    if (!plan) {
        totals = {};
        progress.spinsDone = 0;
        return false;
    }
    return RunSpins(*plan, options, file, progress, totals, error);
}

bool RunSpins(SpinRunPlan& plan, const SpinRunOptions& options, const std::filesystem::path& file,
              SpinRunProgress& progress, SpinRunTotals& totals, std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    totals = {};
    totals.startCash = options.startCash;
    totals.cash = options.startCash;
    progress.spinsDone = 0;
    progress.spinsTotal = std::max<std::int64_t>(options.spins, 0);
    if (plan.engines.empty() || !plan.engines[0]->IsInitialized() || options.blockSpins <= 0) {
        error = "no engines to spin";
        return false;
    }
    const std::int32_t totalBet =
        options.betPerLine * std::min(options.betLines, plan.engines[0]->MaxPayLines());

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }
    Pipeline run(plan, options, totalBet, out, progress, totals);
    if (!run.Play()) {
        error = run.WriteFailed() ? "cannot write " + file.string() : "cancelled";
        return false;
    }
    totals.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out << SummaryText(totals, !options.seed);
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace DevTools
