/*
 * Runs one spin as a small state machine over the reply stored in SlotProtoHandler: starting
 * empties that store before sending, and polling reads it until a reply, a lost request or the
 * time limit settles the status.
 */
#include "net/SpinExchange.h"

#include "net/SlotProtoHandler.h"

namespace Zeph::Net {

void SpinExchange::Start(double now, const Data::Bet& bet) {
    SlotProtoHandler::ClearSlotSpinData();
    reply_.reset();
    startTime_ = now;
    nextLook_ = now;
    status_ = Status::Waiting;
    SlotProtoHandler::SendSpinReq(bet);
}

SpinExchange::Status SpinExchange::Poll(double now) {
    if (status_ != Status::Waiting) return status_;
    // Not worth waiting out the time limit for a request that never left.
    if (SlotProtoHandler::IsSpinRequestLost()) return status_ = Status::Failed;
    if (now < nextLook_) return status_;
    reply_ = SlotProtoHandler::_spinAck();
    if (!reply_ && now >= startTime_ + SPIN_TIME_OUT) {
        SlotProtoHandler::OnSpinTimedOut();
        return status_ = Status::Failed;
    }
    if (reply_) {
        status_ = !reply_->matrix().empty() ? Status::Arrived : Status::Failed;
        return status_;
    }
    // Steps past a long frame: started at 0 and polled at 2.0, the next look is at 2.4.
    while (nextLook_ <= now)
        nextLook_ += kPollSeconds;
    return status_;
}

}  // namespace Zeph::Net
