#include "devtools/SpinRun.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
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

struct Block {
    std::int32_t carryIn = -1;  // owed free spins it was played with; -1: not played yet
    std::int32_t carryOut = 0;
    std::vector<SpinRecord> spins;
    std::map<std::string, std::int64_t> miniGames;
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

void PlayBlock(SlotEngine& engine, const SpinRunOptions& options, std::uint64_t seed, std::size_t index,
               std::int64_t count, std::int32_t carryIn, Block& block, SpinRunProgress& progress) {
    engine.SeedGenerator(Mix(seed ^ Mix(index + 1)));
    engine.ResumeFreeSpins(carryIn, options.betPerLine, options.betLines);
    block.carryIn = carryIn;
    block.spins.assign(static_cast<std::size_t>(count), {});
    block.miniGames.clear();
    SpinResult result(0, 0, 0);
    bool free = carryIn > 0;
    for (std::int64_t i = 0; i < count; ++i) {
        engine.Spin(options.betPerLine, options.betLines, free, result);
        SpinRecord& r = block.spins[static_cast<std::size_t>(i)];
        r.free = result.FreeSpin();
        r.linePayout = result.TotalLinePayout();
        r.miniPayout = result.TotalMiniGamePayout();
        r.totalPayout = result.TotalPayout();
        if (const auto& minis = result.MiniGameResults()) {
            for (const auto& m : *minis) {
                if (!m) continue;
                const auto type = m->ResultType();
                if (type == MiniGameResultType::TOKEN || type == MiniGameResultType::DELAYTOKEN ||
                    type == MiniGameResultType::DELAYTOKENTRUSTC)
                    block.miniGames[m->Name()] += m->TotalPayout();
            }
        }
        free = result.FreeSpinRemaining() > 0;
    }
    block.carryOut = engine.FreeSpinsRemaining();
    progress.spinsDone.fetch_add(count, std::memory_order_relaxed);
}

// Runs job(thread engine, item) for every item on the run's threads.
template <class Job>
bool OnThreads(std::vector<std::shared_ptr<SlotEngine>>& engines, const std::vector<std::size_t>& items,
               SpinRunProgress& progress, Job job) {
    std::atomic<std::size_t> next{0};
    const auto work = [&](SlotEngine& engine) {
        for (std::size_t i = next++; i < items.size() && !progress.cancel.load(); i = next++)
            job(engine, items[i]);
    };
    const std::size_t helpers = std::min(engines.size(), std::max<std::size_t>(items.size(), 1)) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t)
        threads.emplace_back([&, t] { work(*engines[t + 1]); });
    work(*engines[0]);
    threads.clear();
    return !progress.cancel.load();
}

// A line is put together in a buffer of its own and appended once: a million lines are most of a
// run's work.
struct LineWriter {
    char buffer[192];
    char* at = buffer;
    template <std::size_t N>
    void Text(const char (&text)[N]) {
        std::memcpy(at, text, N - 1);
        at += N - 1;
    }
    void Number(std::int64_t v) { at = std::to_chars(at, buffer + sizeof buffer, v).ptr; }
};

// The block's lines, from the balance before its first spin.
void FormatBlock(const Block& block, std::int64_t firstNumber, std::int64_t cash, std::int32_t totalBet,
                 std::string& out) {
    out.clear();
    out.reserve(block.spins.size() * 112);
    std::int64_t number = firstNumber;
    for (const SpinRecord& r : block.spins) {
        if (!r.free) cash -= totalBet;
        if (r.totalPayout > 0) cash += r.totalPayout;
        LineWriter line;
        line.Text("NO ");
        line.Number(number++);
        line.Text(": _myCash: ");
        line.Number(cash);
        line.Text("  -_totalBet: ");
        line.Number(totalBet);
        line.Text("  = ");
        line.Number(cash - totalBet);
        line.Text(" ,   totalLinePayout: ");
        line.Number(r.linePayout);
        line.Text("  MiniGameWin: ");
        line.Number(r.miniPayout);
        if (r.free) {
            line.Text(" , True\n");
        } else {
            line.Text(" , False\n");
        }
        out.append(line.buffer, line.at);
    }
}

std::int64_t BlockDelta(const Block& block, std::int32_t totalBet) {
    std::int64_t delta = 0;
    for (const SpinRecord& r : block.spins) {
        if (!r.free) delta -= totalBet;
        if (r.totalPayout > 0) delta += r.totalPayout;
    }
    return delta;
}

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
    if (plan.engines.empty() || options.blockSpins <= 0) {
        error = "no engines to spin";
        return false;
    }
    auto& engines = plan.engines;
    const std::uint64_t seed = plan.seed;
    const auto threads = static_cast<unsigned>(engines.size());
    {
        // The other engines are prepared side by side, each on the thread that will spin it.
        std::vector<std::jthread> preparing;
        for (std::size_t t = 1; t < engines.size(); ++t)
            preparing.emplace_back([&, t] {
                if (!engines[t]->IsInitialized()) engines[t]->Initialize(plan.config);
            });
    }
    for (const auto& engine : engines) {
        if (!engine->IsInitialized()) {
            error = "the Pirate machine cannot be played";
            return false;
        }
    }
    const std::int32_t totalBet = options.betPerLine * std::min(options.betLines, engines[0]->MaxPayLines());

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }

    const std::int64_t spins = progress.spinsTotal;
    const std::size_t blockCount =
        static_cast<std::size_t>((spins + options.blockSpins - 1) / options.blockSpins);
    std::vector<Block> blocks(blockCount);
    const auto countOf = [&](std::size_t b) {
        return std::min<std::int64_t>(options.blockSpins,
                                      spins - static_cast<std::int64_t>(b) * options.blockSpins);
    };
    // First every block as if nothing were owed before it; then, in rounds, the blocks whose
    // predecessor left free spins owed are played again with them, until every block was played
    // with what the one before it left.
    std::vector<std::size_t> todo(blockCount);
    for (std::size_t b = 0; b < blockCount; ++b)
        todo[b] = b;
    std::vector<std::int32_t> carry(blockCount, 0);
    while (!todo.empty()) {
        const bool done = OnThreads(engines, todo, progress, [&](SlotEngine& engine, std::size_t b) {
            PlayBlock(engine, options, seed, b, countOf(b), carry[b], blocks[b], progress);
        });
        if (!done) {
            error = "cancelled";
            return false;
        }
        todo.clear();
        for (std::size_t b = 1; b < blockCount; ++b) {
            if (blocks[b].carryIn != blocks[b - 1].carryOut) {
                carry[b] = blocks[b - 1].carryOut;
                todo.push_back(b);
            }
        }
        // A replayed block counts once.
        for (std::size_t b : todo)
            progress.spinsDone.fetch_sub(countOf(b), std::memory_order_relaxed);
    }

    // The balance before each block, then the lines, formatted a window of blocks at a time.
    std::vector<std::int64_t> cashBefore(blockCount + 1, options.startCash);
    for (std::size_t b = 0; b < blockCount; ++b) {
        cashBefore[b + 1] = cashBefore[b] + BlockDelta(blocks[b], totalBet);
        for (const SpinRecord& r : blocks[b].spins) {
            ++totals.spins;
            if (r.free) {
                totals.freeSpinPayout += r.linePayout;
            } else {
                ++totals.paidSpins;
                totals.spinPay += totalBet;
                totals.linePayout += r.linePayout;
            }
            totals.miniWinBonus += r.miniPayout;
        }
        for (const auto& [name, sum] : blocks[b].miniGames)
            totals.miniGames[name] += sum;
    }
    totals.cash = cashBefore[blockCount];
    // Two sets of window texts: one window is written while the next is formatted.
    std::array<std::vector<std::string>, 2> texts{std::vector<std::string>(threads),
                                                  std::vector<std::string>(threads)};
    std::jthread writer;
    for (std::size_t first = 0, w = 0; first < blockCount; first += threads, ++w) {
        const std::size_t last = std::min(blockCount, first + threads);
        std::vector<std::string>& text = texts[w % 2];
        std::vector<std::size_t> window;
        for (std::size_t b = first; b < last; ++b)
            window.push_back(b);
        OnThreads(engines, window, progress, [&](SlotEngine&, std::size_t b) {
            FormatBlock(blocks[b], static_cast<std::int64_t>(b) * options.blockSpins + 1, cashBefore[b],
                        totalBet, text[b - first]);
            std::vector<SpinRecord>().swap(blocks[b].spins);
        });
        if (writer.joinable()) writer.join();
        writer = std::jthread([&out, &text, count = last - first] {
            for (std::size_t i = 0; i < count; ++i)
                out.write(text[i].data(), static_cast<std::streamsize>(text[i].size()));
        });
    }
    if (writer.joinable()) writer.join();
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
