// The free-chips claim ends in exactly one result whatever the change-log upload does: it
// waits for an upload already running, and goes ahead when an upload is never answered.
#include <gtest/gtest.h>

#include "lobby/FreeChipsClaim.h"

namespace {

// Stands in for the upload and claim services. Flush answers inside the call or not at all, and
// ClaimFree only keeps its callback, so the test decides when the reply comes and what it says.
class FakeClaim final : public IClaimServices {
  public:
    bool uploadRunning = false;
    bool answerFlush = true;  // false: the agent refuses and never calls back
    int flushes = 0, claims = 0;
    // Empty until the claim is sent, so the test loop also uses it as the sign to stop.
    std::function<void(std::optional<ClaimFreeResult>)> pendingClaim;

    bool UploadRunning() const override { return uploadRunning; }
    void Flush(std::function<void()> done) override {
        ++flushes;
        if (answerFlush) done();
    }
    void ClaimFree(std::function<void(std::optional<ClaimFreeResult>)> callback) override {
        ++claims;
        pendingClaim = std::move(callback);
    }
};

struct ClaimCase {
    const char* name;
    bool uploadRunningAtStart;
    double uploadEndsAt;  // < 0: the running upload never ends
    bool answerFlush;
    std::optional<ClaimFreeResult> reply;
    int flushes;
    double claimBy;  // the claim has been sent by this time
};

// Time is passed in as plain numbers, so waiting cases run at once. After a wait that runs out,
// the claim goes ahead without an upload (0 flushes) or without its answer (1 flush).
TEST(FreeChipsClaim, EndsInOneResultWhateverTheUploadDoes) {
    const ClaimFreeResult ok{.succ = true, .newChips = 5000};
    const ClaimFreeResult refused{.succ = false, .newChips = 0};
    const ClaimCase cases[] = {
        {"no upload running", false, 0, true, ok, 1, 0},
        {"waits for the running upload, then uploads", true, 2.0, true, ok, 1, 2.0},
        {"running upload never ends: goes ahead", true, -1, true, ok, 0, FreeChipsClaim::UPLOAD_WAIT_SECONDS},
        {"upload never answered: goes ahead", false, 0, false, ok, 1, FreeChipsClaim::UPLOAD_WAIT_SECONDS},
        {"server refuses", false, 0, true, refused, 1, 0},
        {"no reply", false, 0, true, std::nullopt, 1, 0},
    };
    for (const auto& c : cases) {
        FakeClaim fake;
        fake.uploadRunning = c.uploadRunningAtStart;
        fake.answerFlush = c.answerFlush;
        int results = 0;
        std::optional<ClaimFreeResult> got;
        FreeChipsClaim claim(fake, [&](std::optional<ClaimFreeResult> r) {
            ++results;
            got = r;
        });
        claim.Start(0);
        // Half-second ticks up to 20 s, which bounds a claim that is never sent.
        for (double t = 0; t <= 20 && !fake.pendingClaim; t += 0.5) {
            // Cleared before the tick, so an upload ending at 2.0 is already seen as finished by
            // Tick(2.0).
            if (c.uploadEndsAt >= 0 && t >= c.uploadEndsAt) fake.uploadRunning = false;
            claim.Tick(t);
            if (fake.pendingClaim) {
                // Checks that the claim did not go out before claimBy; the small term absorbs
                // rounding.
                EXPECT_GE(t + 1e-9, c.claimBy) << c.name;
            }
        }
        ASSERT_TRUE(fake.pendingClaim) << c.name;
        EXPECT_EQ(fake.flushes, c.flushes) << c.name;
        fake.pendingClaim(c.reply);
        // A late tick after the reply must not send a second claim or report a second result.
        claim.Tick(30);
        EXPECT_EQ(results, 1) << c.name;
        EXPECT_EQ(fake.claims, 1) << c.name;
        EXPECT_TRUE(claim.Done()) << c.name;
        // A refusal reaches the caller as an empty result, just like a missing reply; only a
        // successful one carries a value.
        EXPECT_EQ(got.has_value(), c.reply && c.reply->succ) << c.name;
    }
}

}  // namespace
