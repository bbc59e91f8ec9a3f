/*
 * Claims free chips once pending data has been uploaded, or after waiting long enough. Start and
 * Tick move the steps from waiting to flushing to claiming, and callbacks act only while their own
 * step is current. They hold a weak reference to self_, so a reply after destruction is dropped.
 */
#include "lobby/FreeChipsClaim.h"

FreeChipsClaim::FreeChipsClaim(IClaimServices& services,
                               std::function<void(std::optional<ClaimFreeResult>)> onResult)
    : services_(services), onResult_(std::move(onResult)), self_(std::make_shared<FreeChipsClaim*>(this)) {}

void FreeChipsClaim::Start(double now) {
    if (step_ != Step::Idle) return;
    since_ = now;
    if (services_.UploadRunning()) {
        step_ = Step::WaitingForUpload;
        return;
    }
    Flush(now);
}

void FreeChipsClaim::Flush(double now) {
    step_ = Step::Flushing;
    // Restarts the clock, giving the flush its own full wait after any wait for the upload.
    since_ = now;
    const std::weak_ptr<FreeChipsClaim*> weak = self_;
    services_.Flush([weak] {
        if (const auto self = weak.lock(); self && (*self)->step_ == Step::Flushing) (*self)->Claim();
    });
}

void FreeChipsClaim::Tick(double now) {
    switch (step_) {
        case Step::WaitingForUpload:
            if (!services_.UploadRunning())
                Flush(now);
            else if (now - since_ >= UPLOAD_WAIT_SECONDS)
                Claim();
            break;
        case Step::Flushing:
            // Refused or unanswered: the claim goes ahead on the server's own figures.
            if (now - since_ >= UPLOAD_WAIT_SECONDS) Claim();
            break;
        default:
            break;
    }
}

void FreeChipsClaim::Claim() {
    // Set before the request, so a late flush answer cannot claim twice.
    step_ = Step::Claiming;
    const std::weak_ptr<FreeChipsClaim*> weak = self_;
    services_.ClaimFree([weak](std::optional<ClaimFreeResult> reply) {
        const auto self = weak.lock();
        if (!self || (*self)->step_ != Step::Claiming) return;
        FreeChipsClaim& claim = **self;
        claim.step_ = Step::Done;
        // A refusal reaches the caller as an empty result, just like no reply.
        if (reply && !reply->succ) reply.reset();
        claim.onResult_(reply);
    });
}
