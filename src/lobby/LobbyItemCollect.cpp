/*
 * Works out when the next free chips are due and carries a claim from the tap to the chip count.
 * Reload turns the last claim time and the lobby's interval into a status and an end time.
 * ClaimFree creates one claim, Update drives it each frame, and OnClaimResult stores the answer
 * and reloads the timer. A claim lives in claim_ while it runs and in finished_ until the next
 * Update.
 */
#include "lobby/LobbyItemCollect.h"

#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr float kResultPromptSeconds = 2.0f;

class LiveClaimServices final : public IClaimServices {
  public:
    bool UploadRunning() const override {
        const DataStoreAgent* agent = DataStoreAgent::Instance();
        // Without an agent nothing can be uploading, so the claim need not wait.
        return agent && agent->flushingLogToServer;
    }
    void Flush(std::function<void()> done) override {
        DataStoreAgent* agent = DataStoreAgent::Instance();
        // Answers at once so that the claim can go on without an upload.
        if (!agent) return done();
        agent->FlushLocalLogToServer(
            agent->getUserChip(), agent->getUserExp(),
            [done](bool, std::optional<std::int64_t>, std::optional<std::int64_t>) { done(); });
    }
    void ClaimFree(std::function<void(std::optional<ClaimFreeResult>)> callback) override {
        WebServiceClient* web = WebServiceClient::Instance();
        const DataStoreAgent* agent = DataStoreAgent::Instance();
        // Reported as an ordinary failure, so the claim still ends with a result.
        if (!web || !agent) return callback(std::nullopt);
        web->ClaimFree(agent->Uid, agent->Skey, std::move(callback));
    }
};

}  // namespace

LobbyItemCollect::Due LobbyItemCollect::ComputeDue(const DateTime& lastClaimUtc, std::int32_t intervalMin,
                                                   const DateTime& nowUtc) {
    const DateTime due =
        lastClaimUtc.ToUniversalTime().AddSeconds(static_cast<std::int64_t>(intervalMin) * 60);
    // With a claim at 10:00:00 and 30 minutes, 10:29:59 still counts down to 10:30:00; at 10:30:00
    // it is ready and the end time is now.
    if (due.ToUnixSeconds() <= nowUtc.ToUnixSeconds()) return {nowUtc, LobbyItemCollectStatus::Ready};
    return {due, LobbyItemCollectStatus::DownCount};
}

void LobbyItemCollect::OnTileAwake() {
    SetType(LobbyItemType::Collect);
    status_ = LobbyItemCollectStatus::Disabled;
}

void LobbyItemCollect::Reload() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    const auto user = agent->GetLocalUserData();
    const auto lobby = agent->GetLobbyData();
    const DateTime last = user ? user->lastClaimFreeTime : DateTime();
    // Without lobby data the interval is 0, so a past claim makes the tile ready at once.
    const Due due = ComputeDue(last, lobby ? lobby->freeChipsConf.intervalMin : 0, DateTime::UtcNow());
    endTime_ = due.endTime;
    status_ = due.status;
}

void LobbyItemCollect::OnClick() {
    if (ILobbyTileOwner* lobby = owner()) lobby->ShowOrHideFreeBonusOnline(true);
}

void LobbyItemCollect::ClaimFree() {
    if (claim_) return;  // one claim at a time
    if (!claimServices_) claimServices_ = std::make_shared<LiveClaimServices>();
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const std::int64_t chipsBefore = agent ? agent->getUserChip() : 0;
    // The claim keeps a reference to the services, so they must outlive it. It is stored before
    // Start because a result arriving inside Start moves claim_.
    claim_ = std::make_unique<FreeChipsClaim>(
        *claimServices_,
        [this, chipsBefore](std::optional<ClaimFreeResult> r) { OnClaimResult(r, chipsBefore); });
    claim_->Start(Engine::Time::unscaledTime());
}

void LobbyItemCollect::Update() {
    // Dropped before the tick, so a claim that ends in this tick survives until the next frame.
    finished_.reset();
    if (claim_) claim_->Tick(Engine::Time::unscaledTime());
}

void LobbyItemCollect::OnClaimResult(std::optional<ClaimFreeResult> reply, std::int64_t chipsBefore) {
    finished_ = std::move(claim_);  // this runs inside the claim: it is dropped next frame
    WebServiceClient* web = WebServiceClient::Instance();
    ILobbyTileOwner* lobby = owner();
    if (!reply) {
        if (web) web->SendUserAnalysisToServer("claimFree err");
        Engine::Log::Warning("got claim err");
        if (lobby)
            lobby->SetPromptLabel("Collecting the free coins failed. Please try again.",
                                  kResultPromptSeconds);
        return;
    }
    if (web) web->SendUserAnalysisToServer("claimFree OK, chips " + std::to_string(chipsBefore));
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent) {
        // newChips is the new total, not the gain: 5000 before and 6500 now shows a gain of 1500.
        agent->SetUserChip(reply->newChips);
        agent->SetUserLastClaimTime(DateTime::UtcNow());
    }
    // Must follow the new claim time, from which the next due time is computed.
    Reload();
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", 22, 1);
    if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    if (lobby)
        lobby->SetPromptLabel("+" + Text::Thousands(reply->newChips - chipsBefore) + " FREE COINS!",
                              kResultPromptSeconds);
}
