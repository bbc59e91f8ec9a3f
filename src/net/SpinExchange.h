#pragma once
// One spin's request and reply as the machine screen runs it: clear the stored reply, send the
// request, then look for the reply right away and every 0.8 s until it is there or 10 s have
// passed. A request that could not be written fails the spin at once. A spin without a reply in
// time is given up for good: its late reply is dropped and the next spin goes out on a new
// connection. Main thread; driven by the engine clock the caller passes in.
#include <cstdint>
#include <memory>

#include "net/protocol/slot.pb.h"
#include "slotmath/result/Bet.h"

namespace Zeph::Net {

class SpinExchange {
  public:
    static constexpr double kPollSeconds = 0.8;
    static constexpr double SPIN_TIME_OUT = 10.0;

    enum class Status {
        Idle,
        Waiting,
        Arrived,  // Reply() holds a reply with a matrix
        Failed,   // no usable reply in time, a reply without a matrix, or the request was lost
    };

    void Start(double now, const Data::Bet& bet);
    // Call every frame; looks at the stored reply only on the poll times.
    Status Poll(double now);
    Status State() const { return status_; }
    std::shared_ptr<const Protocol::slot::SlotSpinAck> Reply() const { return reply_; }

  private:
    Status status_ = Status::Idle;
    double startTime_ = 0.0;
    double nextLook_ = 0.0;
    std::shared_ptr<const Protocol::slot::SlotSpinAck> reply_;
};

}  // namespace Zeph::Net
