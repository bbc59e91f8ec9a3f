#pragma once
// Claiming the free chips: upload the change log, then ask the server. The data agent refuses
// an upload while another runs and never calls that caller back, so a claim that just asked
// would hang for good; this one waits for the running upload (at most UPLOAD_WAIT_SECONDS) or
// goes ahead without it, and always ends in exactly one result.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/web/WebServiceClientApiRecords.h"

class IClaimServices {
  public:
    virtual ~IClaimServices() = default;
    virtual bool UploadRunning() const = 0;
    // Uploads the change log; `done` when the agent answers (it may never, see above).
    virtual void Flush(std::function<void()> done) = 0;
    virtual void ClaimFree(std::function<void(std::optional<ClaimFreeResult>)> callback) = 0;
};

class FreeChipsClaim {
  public:
    static constexpr double UPLOAD_WAIT_SECONDS = 12.0;

    // `onResult` gets the server's answer, or none on failure; exactly once.
    FreeChipsClaim(IClaimServices& services, std::function<void(std::optional<ClaimFreeResult>)> onResult);

    void Start(double now);
    // Per frame while the claim runs.
    void Tick(double now);
    bool Done() const { return step_ == Step::Done; }

  private:
    enum class Step { Idle, WaitingForUpload, Flushing, Claiming, Done };
    void Flush(double now);
    void Claim();

    IClaimServices& services_;
    std::function<void(std::optional<ClaimFreeResult>)> onResult_;
    Step step_ = Step::Idle;
    double since_ = 0;
    std::shared_ptr<FreeChipsClaim*> self_;
};
