// Machine tiles from their template: the states (locked by level, not downloaded, waiting,
// downloading with progress, ready) and what a tap, a long press and a double tap do in each;
// the collect tile's due time; the offer countdown.
#include <gtest/gtest.h>

#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"

#include <set>
#include <string>

#include "core/store/LocalStorageHelper.h"
#include "lobby/LobbyComponents.h"
#include "lobby/LobbyItemCollect.h"
#include "lobby/LobbyItemPromo.h"
#include "lobby/LobbyItemSlot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "support/EngineTest.h"

namespace {

// Nothing here finishes by itself. A test sets the answers through the public fields, fires the
// stored callbacks by hand to play a download's course, and reads the counters to see what the
// tile asked for.
class FakeDownloads final : public ISlotDownloads {
  public:
    // The transparent comparator std::less<> lets count() take a string_view directly; with the
    // default one the lookups below would not compile.
    std::set<std::string, std::less<>> builtin{"s1", "s3"}, cached, queued;
    std::string running;  // the machine whose download runs
    int fetches = 0, cancels = 0, dequeues = 0;
    std::function<void(float)> progress;
    std::function<void(bool)> done;
    std::vector<std::string> usage;

    bool IsBuiltinGame(std::string_view id) const override { return builtin.count(id) > 0; }
    // The version is ignored, so an id put into cached counts as present whatever version the tile
    // asks for.
    bool IsCached(std::string_view id, std::int32_t) const override { return cached.count(id) > 0; }
    bool AnyDownloadRunning() const override { return !running.empty(); }
    bool IsDownloading(std::string_view id) const override { return running == id; }
    bool IsQueued(std::string_view id) const override { return queued.count(id) > 0; }
    // Only the latest callbacks are kept: a second Fetch replaces the first pair. An id becomes
    // the running one only if the slot is free, and nothing is added to queued, so a test that
    // wants a waiting machine inserts it itself.
    void Fetch(std::string id, std::int32_t, std::function<void(float)> p, std::function<void(bool)> d,
               const void*) override {
        ++fetches;
        if (running.empty()) running = id;
        progress = std::move(p);
        done = std::move(d);
    }
    // Counts the call but leaves running as it was; a tile that stops fetching after this did so
    // from its own state.
    void CancelDownload(std::string_view) override { ++cancels; }
    void RemoveFromQueue(std::string_view) override { ++dequeues; }
    void Usage(const std::string& line) override { usage.push_back(line); }
};

// A real component, so that it can sit on a game object and be destroyed with it while a tile
// still refers to it.
class RecordingOwner final : public Engine::Component, public ILobbyTileOwner {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void UpdateLobby() override { ++rebuilds; }
    void TriggerGame(const std::string& id) override { entered.push_back(id); }
    void ShowOrHideFreeBonusOnline(bool) override {}
    void SetPromptLabel(const std::string&, float) override {}
    int rebuilds = 0;
    std::vector<std::string> entered;
};

class LobbyTiles : public TestSupport::EngineTest {
  protected:
    // The storage root is set before the scene loads, so that lobby code running during the load
    // already works in the test's own directory. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        EngineTest::SetUp();
        // Download callbacks are taken only while the lobby is the active scene.
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(1);
    }
    // The storage root is not part of the fixture and would carry over into the next test. It is
    // changed back after the base teardown, so code that runs during the teardown still sees the
    // test's directory.
    void TearDown() override {
        EngineTest::TearDown();
        LocalStorageHelper::SetRootDirectory("");
    }
    // Builds a tile with fixed values that the tests find again in labels and usage lines: unlock
    // level 8 and version 2. RefreshDisplay comes last because it draws from what the setters
    // stored. Returns null if the prefab can't be made, hence the ASSERT_TRUE(slot) in the tests;
    // ASSERT itself can't be used in a function that returns a value.
    LobbyItemSlot* MakeTile(const std::string& id, LobbyItemSlotStatus status) {
        tile_ = Engine::Resources::Instantiate("Lobby/Prefabs/newLobbyItemSlot");
        EXPECT_TRUE(tile_);
        if (!tile_) return nullptr;
        // The slot component sits on the BGSprite child, not on the root. So slot->gameObject() is
        // the sprite, while the paths given to Shown and Text start at the root.
        auto* slot = tile_->FindChild("BGSprite")->GetComponent<LobbyItemSlot>();
        slot->SetDownloads(downloads_);
        slot->SetSlotMachineId(id);
        slot->SetUnlockLevel(8);
        slot->SetVersion(2);
        slot->SetStatus(status);
        slot->RefreshDisplay();
        return slot;
    }
    // Reads the child's own active flag. The path must exist in the prefab, since the result of
    // FindChild is used directly; the same holds for Text.
    bool Shown(const char* path) const { return tile_->FindChild(path)->activeSelf(); }
    std::string Text(const char* path) const {
        return tile_->FindChild(path)->GetComponent<UI::UILabel>()->text();
    }
    // Press and release `held` seconds apart on the engine clock.
    void PressFor(LobbyItemSlot* slot, double held) {
        slot->OnPress(true);
        Step(1, held);
        slot->OnPress(false);
    }

    // Shared with the tile, so what a test changes here after MakeTile is what the tile sees at
    // its next query.
    std::shared_ptr<FakeDownloads> downloads_ = std::make_shared<FakeDownloads>();
    // Set by MakeTile, which therefore has to run before Shown or Text.
    Engine::GameObject* tile_ = nullptr;
};

TEST_F(LobbyTiles, LockedTileShowsItsLevelAndIgnoresEveryPress) {
    // s5 is neither built in nor cached, so an active tile would start a download on a tap; the
    // locked status has to win over that.
    LobbyItemSlot* slot = MakeTile("s5", LobbyItemSlotStatus::Locked);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(Shown("locked"));
    EXPECT_EQ(Text("locked/levelLabel"), "8");
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Ignored);
    // The two presses lie on either side of the one second limit, so both the tap and the long
    // press are covered.
    PressFor(slot, 0.2);
    PressFor(slot, 1.5);  // no delete offer either
    EXPECT_EQ(downloads_->fetches, 0);
    EXPECT_TRUE(downloads_->usage.empty());
}

TEST_F(LobbyTiles, TileShowsTheMachinePictureOrTheLoadingSprite) {
    LobbyItemSlot* slot = MakeTile("s3", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    EXPECT_FALSE(Shown("locked"));
    EXPECT_EQ(slot->gameObject()->GetComponent<UI::UISprite>()->spriteName, "003_x");
    // No picture belongs to s99, so the refresh has to replace the old sprite name instead of
    // leaving 003_x in place.
    slot->SetSlotMachineId("s99");
    slot->RefreshDisplay();
    EXPECT_EQ(slot->gameObject()->GetComponent<UI::UISprite>()->spriteName, "loading");
}

TEST_F(LobbyTiles, NotDownloadedTileDownloadsWithProgressThenEntersWhenReady) {
    LobbyItemSlot* slot = MakeTile("s5", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    slot->SetDownloadFlagState(true);
    EXPECT_TRUE(Shown("BGSprite/download"));
    {
        // The badge keeps clear of the name plate along the tile's lower quarter.
        Render::RenderList list;
        // Compares the bounds as they are drawn, not the prefab's settings. Commands are looked up
        // by the object's path from the tile's root name.
        Render::Collect(list);
        const Render::Command* face = list.Find(tile_->name() + "/BGSprite");
        const Render::Command* badge = list.Find(tile_->name() + "/BGSprite/download");
        ASSERT_TRUE(face && badge);
        // With a face from 0 to 100 the badge must start at 25 or higher.
        EXPECT_GE(badge->bounds().yMin, face->bounds().yMin + face->bounds().height() / 4);
        EXPECT_LE(badge->bounds().xMax, face->bounds().xMax);
    }

    PressFor(slot, 0.3);  // a tap
    EXPECT_EQ(downloads_->fetches, 1);
    EXPECT_TRUE(slot->fetchingScene());
    EXPECT_FALSE(Shown("BGSprite/download"));
    // The tap is answered at once: the tile darkens whole and shows 0 %.
    EXPECT_TRUE(Shown("progressWidget"));
    EXPECT_EQ(Text("progressWidget/progressLabel"), "0%");
    // The fill is the share still missing, so it starts at 1 and shrinks as the download goes on.
    EXPECT_FLOAT_EQ(tile_->FindChild("progressWidget")->GetComponent<UI::UISprite>()->fillAmount(), 1.0f);
    EXPECT_EQ(downloads_->usage.front(), "downSlot s5 ver 2");

    // 25.5 % is cut to 25, not rounded to 26. The fill comes from the uncut value: 1 - 0.255 =
    // 0.745, which the tolerance of 1e-4 tells apart from 0.75.
    downloads_->progress(0.255f);
    EXPECT_EQ(Text("progressWidget/progressLabel"), "25%");
    EXPECT_EQ(slot->progress(), 25);
    EXPECT_NEAR(tile_->FindChild("progressWidget")->GetComponent<UI::UISprite>()->fillAmount(), 0.745f, 1e-4);
    downloads_->progress(1.0f);
    EXPECT_FALSE(Shown("progressWidget"));  // hidden at 100 %
    // Full progress alone does not end the fetch; the result callback writes the ok line and
    // brings the ready text.
    downloads_->done(true);
    EXPECT_EQ(downloads_->usage.back(), "downSlot s5 ver 2 ok");
    EXPECT_FALSE(slot->fetchingScene());
    // Ready: the tile says so for a while, then shows the machine again.
    EXPECT_TRUE(Shown("progressWidget"));
    EXPECT_EQ(Text("progressWidget/progressLabel"), LobbyItemSlot::READY_TEXT);
    // The ready text must outlast half of READY_SECONDS and be gone after the second Step.
    Step(1, LobbyItemSlot::READY_SECONDS / 2);
    EXPECT_TRUE(Shown("progressWidget"));
    Step(2, LobbyItemSlot::READY_SECONDS / 2);
    EXPECT_FALSE(Shown("progressWidget"));

    // The test plays the service's part here: no download runs any more and the machine is in the
    // cache. That turns the same tap from Download into Enter, with the fetch count still at 1.
    downloads_->running.clear();
    downloads_->cached.insert("s5");
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Enter);
    EXPECT_EQ(downloads_->fetches, 1);
}

TEST_F(LobbyTiles, FailedDownloadSaysSoAndCanBeTriedAgain) {
    LobbyItemSlot* slot = MakeTile("s6", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Download);
    // Cleared before the result arrives, so that the tile finds no running download when it
    // handles the failure and when it is tapped again.
    downloads_->running.clear();
    downloads_->done(false);
    EXPECT_EQ(downloads_->usage.back(), "downSlot s6 ver 2 err");
    EXPECT_TRUE(slot->downloadFailed());
    EXPECT_TRUE(Shown("failed"));
    EXPECT_TRUE(Shown("BGSprite/download"));
    EXPECT_FALSE(Shown("progressWidget"));
    // A progress below 0 also returns the tile to not downloaded.
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Download);
    EXPECT_FALSE(Shown("failed"));
    EXPECT_EQ(downloads_->fetches, 2);
    // The progress callback alone ends this fetch; done is not called for the second try.
    downloads_->progress(-1);
    EXPECT_FALSE(slot->fetchingScene());
    EXPECT_TRUE(Shown("BGSprite/download"));
}

TEST_F(LobbyTiles, SecondMachineWaitsWhileAnotherDownloads) {
    // Occupies the download slot before the tile is made, so the Fetch for s7 leaves s5 as the
    // running machine.
    downloads_->running = "s5";
    LobbyItemSlot* slot = MakeTile("s7", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    // Together with the busy slot this makes the tile show Waiting where a download that starts at
    // once shows 0%.
    downloads_->queued.insert("s7");
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Download);
    EXPECT_TRUE(Shown("progressWidget"));
    EXPECT_EQ(Text("progressWidget/progressLabel"), "Waiting");
    // A double tap takes it out of the queue.
    slot->OnDoubleClick();
    EXPECT_EQ(downloads_->dequeues, 1);
    EXPECT_FALSE(Shown("progressWidget"));
    EXPECT_TRUE(Shown("BGSprite/download"));
}

TEST_F(LobbyTiles, DoubleTapCancelsARunningDownload) {
    LobbyItemSlot* slot = MakeTile("s5", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    // The slot is free, so Fetch makes s5 the running machine. The double tap then has to cancel,
    // where a queued machine is taken out of the queue.
    slot->OnClickIcon();
    slot->OnDoubleClick();
    EXPECT_EQ(downloads_->cancels, 1);
    EXPECT_FALSE(slot->fetchingScene());
}

TEST_F(LobbyTiles, BuiltInMachinesNeverDownloadAndLongPressOffersDelete) {
    LobbyItemSlot* slot = MakeTile("s1", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    // A higher version must not bring on a download: being built in is enough to enter.
    slot->SetVersion(99);
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Enter);
    EXPECT_EQ(downloads_->fetches, 0);
    // Held exactly 1 s: the delete offer; 0.99 s: a tap.
    downloads_->usage.clear();
    PressFor(slot, 1.0);
    // The list was emptied just before, so this one line comes from the long press, and it carries
    // the version set above, not the 2 from MakeTile.
    ASSERT_EQ(downloads_->usage.size(), 1u);
    EXPECT_EQ(downloads_->usage[0], "delSlot s1 ver 99");
    PressFor(slot, 0.99);
    EXPECT_EQ(downloads_->usage.size(), 1u);
    // A drag while pressed is no tap.
    slot->OnPress(true);
    slot->OnDrag({3, 0});
    slot->OnPress(false);
    EXPECT_EQ(downloads_->usage.size(), 1u);
}

TEST_F(LobbyTiles, JackpotPoolShowsWithThousands) {
    LobbyItemSlot* slot = MakeTile("s3", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    // The setter updates the label and its visibility itself; no RefreshDisplay follows.
    slot->SetJackpotPool(1234567);
    EXPECT_TRUE(slot->isEnableJackpot());
    EXPECT_TRUE(Shown("jackpot"));
    EXPECT_EQ(Text("jackpot/valueLabel"), "1,234,567");
    // A negative pool is stored as 0 and switches the jackpot off.
    slot->SetJackpotPool(-5);
    EXPECT_FALSE(slot->isEnableJackpot());
    EXPECT_EQ(slot->jackpotPool(), 0);
}

TEST(CollectTile, DueFromTheLastClaimAndTheInterval) {
    // The current time is passed in as a fixed value, so the result does not depend on the
    // machine's clock and no engine is needed.
    const DateTime now(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    // The interval is in minutes: a claim 59 minutes ago with an interval of 60 leaves 60 seconds
    // to count down.
    const auto soon = LobbyItemCollect::ComputeDue(now.AddSeconds(-59 * 60), 60, now);
    EXPECT_EQ(soon.status, LobbyItemCollectStatus::DownCount);
    EXPECT_EQ(soon.endTime.ToUnixSeconds(), now.ToUnixSeconds() + 60);
    // The limit is inclusive: exactly 60 minutes after the claim the tile is ready, and the end
    // time equals now.
    const auto ready = LobbyItemCollect::ComputeDue(now.AddSeconds(-60 * 60), 60, now);
    EXPECT_EQ(ready.status, LobbyItemCollectStatus::Ready);
    EXPECT_EQ(ready.endTime, now);
}

TEST(PromoTile, CountdownText) {
    EXPECT_EQ(LobbyItemPromo::FormatRemaining(3 * 3600 + 2 * 60 + 5), "03:02:05");
    // Exactly 100 hours is still written out; one second more switches to the capped text. Zero
    // still gives a text, while a negative remainder gives no value.
    EXPECT_EQ(LobbyItemPromo::FormatRemaining(100 * 3600), "100:00:00");
    EXPECT_EQ(LobbyItemPromo::FormatRemaining(100 * 3600 + 1), "99+:59:59");
    EXPECT_EQ(LobbyItemPromo::FormatRemaining(0), "00:00:00");
    EXPECT_FALSE(LobbyItemPromo::FormatRemaining(-1));
}

}  // namespace

TEST_F(LobbyTiles, TapEntersThroughTheOwnerWhileItLives) {
    LobbyItemSlot* slot = MakeTile("s1", LobbyItemSlotStatus::Active);
    ASSERT_TRUE(slot);
    Engine::GameObject* holder = Engine::GameObject::Create("owner");
    auto* owner = holder->AddComponent<RecordingOwner>();
    slot->SetOwner(owner);
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Enter);
    // One tap must reach the owner exactly once, with the tile's machine id.
    EXPECT_EQ(owner->entered, std::vector<std::string>{"s1"});
    // Once the owner is gone a tap reaches nothing and nothing dangles.
    Engine::Destroy(holder);
    // Gives the destruction a frame to take effect before the tile is asked. The local owner
    // pointer must not be used from here on.
    Step(1);
    // Nobody called SetOwner again, so the tile has to notice by itself that its owner is gone.
    // The tap still returns Enter, since that result depends on the machine and not on an owner.
    EXPECT_EQ(slot->owner(), nullptr);
    EXPECT_EQ(slot->OnClickIcon(), LobbyItemSlot::Tap::Enter);
}
