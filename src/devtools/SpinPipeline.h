#pragma once
// A spin run on a fixed set of threads, one engine each. A thread takes, in this order of
// preference: the writing of the next formatted block to the file (when no other thread is
// writing), the next settled block to format (when a text buffer is free), the next block to
// play, or a block that is late: one whose thread has held it much longer than a block takes,
// as happens when a loaded machine puts that thread aside. Blocks are played the same by any
// engine, so a late block is played (or formatted) again by an idle thread and the first result
// counts. Blocks are settled in order: a block played with other owed free spins than the block
// before it left is played again, and its balance follows from the one before it. Writing comes
// first because the file takes one writer at a time: a thread of its own for it would get no
// more than its share of a loaded machine and hold the whole run back. Records and text
// buffers go back to pools and are reused, so the steady state allocates nothing, and the
// blocks played ahead of the writer are bounded.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <vector>

#include "devtools/SpinBlock.h"
#include "devtools/SpinRun.h"

namespace DevTools {

class SpinPipeline {
  public:
    SpinPipeline(SpinRunPlan& plan, const SpinRunOptions& options, std::int32_t totalBet, std::ostream& out,
                 SpinRunProgress& progress, SpinRunTotals& totals);
    // Plays, formats and writes every block. False when the run was cancelled or a write failed.
    bool Run();
    bool WriteFailed() const { return _writeFailed; }

  private:
    using Clock = std::chrono::steady_clock;

    struct Text {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
    };
    // Every field is read and written under the run's lock, but for `played` while the block
    // is settled (its records and sums stay put until they are formatted).
    struct Block {
        PlayedBlock played;
        bool isPlayed = false;
        int players = 0;
        Clock::time_point lastPlayStart;
        std::int64_t cashBefore = 0;
        bool formatted = false;
        int formatters = 0;
        Clock::time_point lastFormatStart;
        Text text;
    };

    std::int64_t CountOf(std::size_t b) const;
    void Stop();
    void Work(Zeph::Data::SlotEngine& engine);
    void PlayAt(std::unique_lock<std::mutex>& lock, Zeph::Data::SlotEngine& engine, PlayedBlock& mine,
                std::size_t b);
    void Settle(std::unique_lock<std::mutex>& lock, Zeph::Data::SlotEngine& engine, PlayedBlock& mine);
    void FormatAt(std::unique_lock<std::mutex>& lock, std::size_t b);
    std::optional<std::size_t> LatePlay(Clock::time_point now) const;
    std::optional<std::size_t> LateFormat(Clock::time_point now) const;
    Clock::duration IdleWait() const;
    void TakeRecords(PlayedBlock& mine);
    void WriteNext(std::unique_lock<std::mutex>& lock);

    SpinRunPlan& _plan;
    const SpinRunOptions& _options;
    const std::int32_t _totalBet;
    std::ostream& _out;
    SpinRunProgress& _progress;
    SpinRunTotals& _totals;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Block> _blocks;
    std::size_t _nextPlay = 0;
    std::size_t _settled = 0;
    std::size_t _nextFormat = 0;
    std::size_t _formatted = 0;
    std::size_t _written = 0;
    std::size_t _aheadLimit = 0;  // blocks played beyond the writer at most
    bool _settling = false;
    bool _writing = false;  // one thread writes at a time, the blocks in order
    bool _stopped = false;
    bool _writeFailed = false;
    std::int64_t _cash = 0;  // the balance after the settled blocks
    Clock::duration _fastestPlay = Clock::duration::max();
    Clock::duration _fastestFormat = Clock::duration::max();
    std::vector<std::vector<SpinRecord>> _freeRecords;
    std::vector<Text> _freeTexts;
    std::size_t _textsMade = 0;
    std::size_t _textLimit = 0;
    std::size_t _lateTextLimit = 0;
    std::size_t _textCapacity = 0;
};

}  // namespace DevTools
