#include "devtools/SpinPipeline.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "slotmath/engine/SlotEngine.h"

namespace DevTools {

namespace {

// A block or a format is late when it has run this many times as long as the fastest one did.
constexpr int kLateFactor = 3;
// Threads on one block at most: its own and the ones that took it over when it was late.
constexpr int kMaxPlayers = 3;
constexpr int kMaxFormatters = 2;

}  // namespace

SpinPipeline::SpinPipeline(SpinRunPlan& plan, const SpinRunOptions& options, std::int32_t totalBet,
                           std::ostream& out, SpinRunProgress& progress, SpinRunTotals& totals)
    : _plan(plan), _options(options), _totalBet(totalBet), _out(out), _progress(progress), _totals(totals) {
    const std::int64_t spins = progress.spinsTotal;
    _blocks.resize(static_cast<std::size_t>((spins + options.blockSpins - 1) / options.blockSpins));
    _textCapacity = static_cast<std::size_t>(options.blockSpins) * kSpinLineMax;
    const std::size_t threads = plan.engines.size();
    // One buffer formatting on each thread, one writing and one spare; and one more on each
    // thread for formatting a late block again, which would otherwise find every buffer held
    // by the blocks formatted after the late one.
    _textLimit = threads + 2;
    _lateTextLimit = _textLimit + threads;
    // Room to play on past a held-up block; the records of a block take 32 bytes a spin.
    _aheadLimit = 8 * threads + 8;
    _cash = options.startCash;
}

std::int64_t SpinPipeline::CountOf(std::size_t b) const {
    return std::min<std::int64_t>(_options.blockSpins,
                                  _progress.spinsTotal - static_cast<std::int64_t>(b) * _options.blockSpins);
}

bool SpinPipeline::Run() {
    {
        std::vector<std::jthread> workers;
        workers.reserve(_plan.engines.size());
        for (std::size_t t = 1; t < _plan.engines.size(); ++t)
            workers.emplace_back([this, t] { Work(*_plan.engines[t]); });
        Work(*_plan.engines[0]);
    }
    _totals.cash = _cash;
    return !_stopped;
}

void SpinPipeline::Stop() {
    _stopped = true;
    _changed.notify_all();
}

void SpinPipeline::Work(Zeph::Data::SlotEngine& engine) {
    // An engine that cannot be prepared leaves the blocks to the others.
    if (!engine.IsInitialized() && !engine.Initialize(_plan.config)) return;
    PlayedBlock mine;  // this thread plays into its own records, then hands them to the block
    std::unique_lock lock(_mutex);
    while (!_stopped) {
        if (_progress.cancel.load(std::memory_order_relaxed)) {
            Stop();
            break;
        }
        const bool textFree = !_freeTexts.empty() || _textsMade < _textLimit;
        if (!_writing && _written < _blocks.size() && _blocks[_written].formatted) {
            WriteNext(lock);
        } else if (_nextFormat < _settled && textFree) {
            FormatAt(lock, _nextFormat++);
        } else if (_nextPlay < _blocks.size() && _nextPlay < _written + _aheadLimit) {
            PlayAt(lock, engine, mine, _nextPlay++);
        } else if (_written == _blocks.size()) {
            break;
        } else if (const auto late = !_freeTexts.empty() || _textsMade < _lateTextLimit
                                         ? LateFormat(Clock::now())
                                         : std::nullopt) {
            FormatAt(lock, *late);
        } else if (const auto latePlay = LatePlay(Clock::now())) {
            PlayAt(lock, engine, mine, *latePlay);
        } else {
            _changed.wait_for(lock, IdleWait());
        }
    }
}

void SpinPipeline::TakeRecords(PlayedBlock& mine) {
    if (mine.spins.capacity() != 0 || _freeRecords.empty()) return;
    mine.spins = std::move(_freeRecords.back());
    _freeRecords.pop_back();
}

void SpinPipeline::PlayAt(std::unique_lock<std::mutex>& lock, Zeph::Data::SlotEngine& engine,
                          PlayedBlock& mine, std::size_t b) {
    Block& block = _blocks[b];
    ++block.players;
    const auto started = Clock::now();
    block.lastPlayStart = started;
    // Played with what the block before it left owed when that is known already; a guess that
    // proves wrong is played again when the block is settled.
    const std::int32_t carry = b > 0 && b - 1 < _settled ? _blocks[b - 1].played.carryOut : 0;
    TakeRecords(mine);
    lock.unlock();
    PlayBlock(engine, _options, _totalBet, _plan.seed, b, CountOf(b), carry, mine);
    const auto took = Clock::now() - started;
    lock.lock();
    --block.players;
    if (CountOf(b) == _options.blockSpins) _fastestPlay = std::min(_fastestPlay, took);
    if (block.isPlayed) return;  // another thread was first
    std::swap(block.played, mine);
    block.isPlayed = true;
    Settle(lock, engine, mine);
}

void SpinPipeline::Settle(std::unique_lock<std::mutex>& lock, Zeph::Data::SlotEngine& engine,
                          PlayedBlock& mine) {
    // One thread settles at a time; the others' blocks wait for it.
    if (_settling) return;
    _settling = true;
    while (_settled < _blocks.size() && _blocks[_settled].isPlayed && !_stopped) {
        const std::size_t b = _settled;
        Block& block = _blocks[b];
        const std::int32_t owed = b == 0 ? 0 : _blocks[b - 1].played.carryOut;
        if (block.played.carryIn != owed) {
            TakeRecords(mine);
            lock.unlock();
            PlayBlock(engine, _options, _totalBet, _plan.seed, b, CountOf(b), owed, mine);
            lock.lock();
            std::swap(block.played, mine);
            continue;
        }
        block.cashBefore = _cash;
        const BlockSums& sums = block.played.sums;
        _cash += sums.delta;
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

void SpinPipeline::FormatAt(std::unique_lock<std::mutex>& lock, std::size_t b) {
    Block& block = _blocks[b];
    Text text;
    if (!_freeTexts.empty()) {
        text = std::move(_freeTexts.back());
        _freeTexts.pop_back();
    } else {
        ++_textsMade;
    }
    ++block.formatters;
    const auto started = Clock::now();
    block.lastFormatStart = started;
    lock.unlock();
    if (!text.data) text.data = std::make_unique_for_overwrite<char[]>(_textCapacity);
    text.size = FormatBlock(block.played.spins, static_cast<std::int64_t>(b) * _options.blockSpins + 1,
                            block.cashBefore, _totalBet, text.data.get());
    const auto took = Clock::now() - started;
    lock.lock();
    --block.formatters;
    if (CountOf(b) == _options.blockSpins) _fastestFormat = std::min(_fastestFormat, took);
    if (block.formatted) {
        _freeTexts.push_back(std::move(text));  // another thread was first
    } else {
        block.text = std::move(text);
        block.formatted = true;
        ++_formatted;
    }
    // The records are read by every thread formatting the block; the last one gives them back.
    if (block.formatters == 0) _freeRecords.push_back(std::move(block.played.spins));
    _changed.notify_all();
}

std::optional<std::size_t> SpinPipeline::LatePlay(Clock::time_point now) const {
    if (_fastestPlay == Clock::duration::max()) return std::nullopt;
    for (std::size_t b = _settled; b < _nextPlay; ++b) {
        const Block& block = _blocks[b];
        if (!block.isPlayed && block.players < kMaxPlayers &&
            now - block.lastPlayStart > kLateFactor * _fastestPlay)
            return b;
    }
    return std::nullopt;
}

std::optional<std::size_t> SpinPipeline::LateFormat(Clock::time_point now) const {
    if (_fastestFormat == Clock::duration::max()) return std::nullopt;
    for (std::size_t b = _written; b < _nextFormat; ++b) {
        const Block& block = _blocks[b];
        if (!block.formatted && block.formatters < kMaxFormatters &&
            now - block.lastFormatStart > kLateFactor * _fastestFormat)
            return b;
    }
    return std::nullopt;
}

SpinPipeline::Clock::duration SpinPipeline::IdleWait() const {
    // Long enough not to spin, short enough to notice a late block soon.
    const Clock::duration fastest = std::min(_fastestPlay, _fastestFormat);
    if (fastest == Clock::duration::max()) return std::chrono::milliseconds(1);
    return std::clamp<Clock::duration>(fastest, std::chrono::microseconds(100),
                                       std::chrono::milliseconds(10));
}

void SpinPipeline::WriteNext(std::unique_lock<std::mutex>& lock) {
    _writing = true;
    Text text = std::move(_blocks[_written].text);
    lock.unlock();
    _out.write(text.data.get(), static_cast<std::streamsize>(text.size));
    const bool ok = static_cast<bool>(_out);
    lock.lock();
    _freeTexts.push_back(std::move(text));
    ++_written;
    _writing = false;
    if (!ok) {
        _writeFailed = true;
        Stop();
        return;
    }
    _changed.notify_all();
}

}  // namespace DevTools
