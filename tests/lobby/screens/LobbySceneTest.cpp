// The lobby scene from its data: which entries become tiles, the lock by level, entering a
// machine through the wired entry, and the free-chips reminder timed from the collect tile.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "core/facades/LocalPushNotification.h"
#include "core/runtime/ClientLinks.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/DeviceClock.h"
#include "lobby/LobbyComponents.h"
#include "lobby/MachineEntry.h"
#include "lobby/rewards/FeedbackUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"
#include "support/EngineTest.h"

namespace {

constexpr std::int64_t kNow = 1'800'000'000;  // unix seconds on the device clock

class RecordingEntry final : public IMachineEntry {
  public:
    bool accept = true;
    std::vector<std::string> entered;
    bool EnterMachine(const std::string& id) override {
        entered.push_back(id);
        return accept;
    }
};

class NotifyLink final : public INotificationSender {
  public:
    void SendNotification(std::int32_t id, std::int64_t delayMs, const std::string& text) override {
        LocalPushNotification::SendNotification(id, delayMs, text);
    }
};

LobbyItemData Entry(std::int32_t type, const char* id = nullptr, std::int32_t level = 1,
                    std::int32_t flag = 0) {
    LobbyItemData item;
    item.type = type;
    if (id) item.gameId = id;
    item.unlockLevel = level;
    item.sceneVersion = 1;
    item.flag = flag;
    return item;
}

class LobbyScene : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        DeviceClock::SetSourceForTesting([] { return DeviceClock::TimePoint(std::chrono::seconds(kNow)); });
        Notify::LocalNotifications::CancelAll();
        ClientLinks::Wire({nullptr, nullptr, std::make_shared<NotifyLink>()});
        MachineEntry::Wire(entry_);
    }
    void TearDown() override {
        Notify::LocalNotifications::CancelAll();
        EngineTest::TearDown();
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
    }
    // Stores the lobby and a player of `level`, whose last free chips were `claimedAgo` s ago.
    void Store(std::vector<LobbyItemData> items, std::int32_t level, std::int64_t claimedAgo) {
        DataStoreAgent* agent = DataStoreAgent::Instance();
        ASSERT_TRUE(agent);
        Zeph::Data::GameManager::Instance();
        LobbyData lobby;
        lobby.freeChipsConf.intervalMin = 60;
        lobby.freeChipsConf.amount = 1000;
        lobby.items = std::move(items);
        agent->UpdateLobbyData(lobby);
        UserData user;
        user.id = "u1";
        user.shortId = "1";
        user.chips = 5000;
        user.exp = level <= 1 ? 0 : Zeph::Data::DataManager::Instance().GetLevelExp(level - 1);
        user.lastClaimFreeTime = DateTime::FromUnixSeconds(kNow - claimedAgo);
        agent->UpdateUserData(user);
    }
    static Engine::GameObject* Find(const std::string& path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        return root ? root->gameObject()->FindChild(path) : nullptr;
    }
    static LobbyItemSlot* Tile(const std::string& id) {
        Engine::GameObject* bg = Find("menuView/grid/" + id + "/BGSprite");
        return bg ? bg->GetComponent<LobbyItemSlot>() : nullptr;
    }
    std::shared_ptr<RecordingEntry> entry_ = std::make_shared<RecordingEntry>();
};

TEST_F(LobbyScene, EntriesBecomeTilesLockedByLevel) {
    Store({Entry(LobbyItemType::Social), Entry(LobbyItemType::Collect), Entry(LobbyItemType::Social),
           Entry(LobbyItemType::Slot, "s3", 8), Entry(LobbyItemType::Slot, "s2", 7),
           Entry(LobbyItemType::Slot, "s5", 99, LobbyItemSlotFlag::ComingSoon)},
          7, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(2, 1.0 / 30);
    LobbySceneCtrl* lobby = LobbySceneCtrl::Instance();
    ASSERT_TRUE(lobby);
    ASSERT_EQ(lobby->playerLevel(), 7);
    // Only the first social and collect entries leave the grid: 4 entries, 6 cells.
    EXPECT_EQ(lobby->itemOffsets().size(), 6u);
    ASSERT_TRUE(Tile("s3") && Tile("s2") && Tile("s5"));
    EXPECT_EQ(Tile("s3")->status(), LobbyItemSlotStatus::Locked);
    EXPECT_TRUE(Find("menuView/grid/s3/locked")->activeSelf());
    EXPECT_EQ(Tile("s2")->status(), LobbyItemSlotStatus::Active);
    EXPECT_FALSE(Find("menuView/grid/s2/locked")->activeSelf());
    EXPECT_TRUE(Find("menuView/grid/s2/BGSprite/download")->activeSelf());  // not built in, not cached
    EXPECT_FALSE(Find("menuView/grid/s3/BGSprite/download")->activeSelf());
    // A coming-soon machine gets no lock, download state or picture handling.
    EXPECT_FALSE(Find("menuView/grid/s5/locked")->activeSelf());
    EXPECT_FALSE(Find("menuView/grid/s5/BGSprite/download")->activeSelf());
    // The collect button counts down from the last claim.
    auto* collect = Find("topUI/btnCollection")->GetComponent<LobbyItemCollect>();
    ASSERT_TRUE(collect);
    EXPECT_EQ(collect->status(), LobbyItemCollectStatus::DownCount);
    // Every tile, built or placed, reaches the lobby as its owner.
    const ILobbyTileOwner* owner = lobby;
    EXPECT_EQ(collect->owner(), owner);
    EXPECT_EQ(Tile("s2")->owner(), owner);
    EXPECT_EQ(Tile("s5")->owner(), owner);
}

TEST_F(LobbyScene, EnteringAMachineShowsTheLoadingBarOrGivesTheTilesBack) {
    Store({Entry(LobbyItemType::Slot, "s3", 1)}, 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(2, 1.0 / 30);
    LobbySceneCtrl* lobby = LobbySceneCtrl::Instance();
    ASSERT_TRUE(lobby && Tile("s3"));
    EXPECT_EQ(Tile("s3")->OnClickIcon(), LobbyItemSlot::Tap::Enter);
    ASSERT_EQ(entry_->entered, std::vector<std::string>{"s3"});
    EXPECT_FALSE(Find("menuView")->activeSelf());
    EXPECT_TRUE(Find("loadingBar")->activeSelf());
    EXPECT_FLOAT_EQ(lobby->getLoadingProcessSprite()->fillAmount(), 0.1f);

    entry_->accept = false;
    Find("menuView")->SetActive(true);
    lobby->TriggerGame("s99");
    EXPECT_TRUE(Find("menuView")->activeSelf());
    EXPECT_FALSE(Find("loadingBar")->activeSelf());
}

TEST_F(LobbyScene, FreeChipsReminderTimedFromTheCollectTile) {
    struct Case {
        const char* name;
        std::int64_t claimedAgo;
        std::int64_t delayMs;
    } const cases[] = {
        {"90 s before the countdown ends", 60 * 60 - 90, 90'000},
        {"after the countdown ended", 2 * 60 * 60, 3'600'000},
    };
    for (const auto& c : cases) {
        Store({Entry(LobbyItemType::Slot, "s3", 1)}, 1, c.claimedAgo);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(2, 1.0 / 30);
        Engine::NotifyPause(true);
        Engine::NotifyPause(false);
        const auto reminder = Notify::LocalNotifications::Find(LocalPushNotification::COLLECT_COINS_ID);
        ASSERT_TRUE(reminder) << c.name;
        EXPECT_EQ(reminder->delayMs, c.delayMs) << c.name;
        EXPECT_EQ(reminder->text, LocalPushNotification::COLLECT_COINS);
        EXPECT_EQ(reminder->title, LocalPushNotification::PUSH_TITLE);
    }
    // Without a collect tile (a machine screen): 30 minutes.
    Engine::SceneManager::RegisterScene("Machine", [] {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Machine"));
    Step(2, 1.0 / 30);
    Engine::NotifyPause(true);
    EXPECT_EQ(Notify::LocalNotifications::Find(LocalPushNotification::COLLECT_COINS_ID)->delayMs, 1'800'000);
}

}  // namespace

namespace {

TEST_F(LobbyScene, PromptFadesAfterItsTimeAndTheWelcomeShowsOncePerDay) {
    Store({}, 1, 0);
    LocalStorageHelper::UpdateMiscIntConf("isShowWelcome", 1);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(1, 0.1);
    EXPECT_TRUE(Find("welcome") && Find("welcome")->activeSelf());
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("isShowWelcome"), 0);
    LobbySceneCtrl* lobby = LobbySceneCtrl::Instance();
    ASSERT_TRUE(lobby);
    lobby->SetPromptLabel("hello", 2.0f);
    auto* prompt = Find("promptLabel")->GetComponent<UI::UILabel>();
    Step(1, 1.0);
    EXPECT_FLOAT_EQ(prompt->alpha(), 1.0f);
    Step(3, 0.5);  // 2.5 s: half-way through the fade
    EXPECT_NEAR(prompt->alpha(), 0.5f, 0.01f);
    Step(2, 0.5);
    EXPECT_FLOAT_EQ(prompt->alpha(), 0.0f);
    EXPECT_FALSE(Find("welcome"));  // gone after 3 s
}

}  // namespace

namespace {

TEST_F(LobbyScene, BackKeyTogglesTheExitConfirmation) {
    Store({}, 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(1, 0.1);
    ASSERT_TRUE(Find("exitDlg"));
    EXPECT_FALSE(Find("exitDlg")->activeSelf());
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Step(1, 0.1);
    EXPECT_TRUE(Find("exitDlg")->activeSelf());
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Step(1, 0.1);
    EXPECT_FALSE(Find("exitDlg")->activeSelf());
}

// The greeting follows who arrives, and sits above the tile names rather than over them.
TEST_F(LobbyScene, ANewPlayerIsWelcomedAndNotWelcomedBack) {
    for (const bool brandNew : {true, false}) {
        SCOPED_TRACE(brandNew ? "new player" : "returning player");
        Engine::Reset();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        Store({Entry(LobbyItemType::Slot, "s1"), Entry(LobbyItemType::Slot, "s3")}, 1, 0);
        if (brandNew) DataStoreAgent::Instance()->SetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FLAG, 1);
        LocalStorageHelper::UpdateMiscIntConf("isShowWelcome", 1);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(1, 0.1);
        ASSERT_TRUE(Find("welcome/label"));
        EXPECT_EQ(Find("welcome/label")->GetComponent<UI::UILabel>()->text(),
                  brandNew ? LobbySceneCtrl::WELCOME_NEW : LobbySceneCtrl::WELCOME_BACK);
        Render::RenderList list;
        Render::Collect(list);
        const Render::Command* banner = list.Find("UI Root/welcome");
        ASSERT_NE(banner, nullptr);
        // The tiles' name plates are in their lower quarter: the banner stays above them.
        for (const char* id : {"s1", "s3"}) {
            const Render::Command* tile = list.Find("UI Root/menuView/grid/" + std::string(id) + "/BGSprite");
            ASSERT_NE(tile, nullptr) << id;
            const Render::Rect t = tile->bounds();
            EXPECT_GT(banner->bounds().yMin, t.yMin + t.height() / 4) << id;
        }
    }
}

// The columns a screen shows whole at first stand in its middle, at every shape of window.
TEST_F(LobbyScene, TileGridIsCentredOnTheScreen) {
    std::vector<LobbyItemData> machines;
    for (const char* id : {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"})
        machines.push_back(Entry(LobbyItemType::Slot, id));
    const struct {
        int w, h;
        int columns;  // shown whole
    } screens[] = {{1136, 640, 4}, {1600, 900, 4}, {720, 1280, 1}};
    for (const auto& sc : screens) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        Engine::Reset();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        Engine::Application::SetScreenSize(sc.w, sc.h);
        Store(machines, 1, 0);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(1, 0.1);
        Render::RenderList list;
        Render::Collect(list);
        const float half = 320.f * sc.w / sc.h;  // the UI root is 640 high
        float left = 1e9f, right = -1e9f;
        int whole = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string& path = list[i].path;
            if (path.find("UI Root/menuView/grid/") != 0 || path.size() < 9 ||
                path.compare(path.size() - 9, 9, "/BGSprite") != 0)
                continue;
            const Render::Rect r = list[i].bounds();
            if (r.yMin + r.yMax < 0 || r.xMin < -half || r.xMax > half) continue;  // the top row, wholly seen
            ++whole;
            left = std::min(left, r.xMin);
            right = std::max(right, r.xMax);
        }
        EXPECT_EQ(whole, sc.columns);
        EXPECT_NEAR(left + right, 0.f, 2.f);  // as much room on the left as on the right
    }
}

// The rolling jackpot goes on from where it was when the player comes back to the lobby.
TEST_F(LobbyScene, JackpotNeverStartsLowerOnReturning) {
    Store({}, 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(1, 0.1);
    auto* header = LobbyManager::Instance();
    ASSERT_TRUE(header);
    std::int64_t last = header->jackpotValue;
    for (int visit = 0; visit < 3; ++visit) {
        for (int i = 0; i < 5; ++i) {
            Step(1, 1.0);
            EXPECT_GT(header->jackpotValue, last);
            last = header->jackpotValue;
        }
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(1, 0.1);
        header = LobbyManager::Instance();
        ASSERT_TRUE(header);
        EXPECT_GE(header->jackpotValue, last);
        EXPECT_EQ(Find("topUI/jackpot")->GetComponent<UI::UILabel>()->text(),
                  Text::Thousands(header->jackpotValue));
        last = header->jackpotValue;
    }
}

// Ten machines in two rows run past the screen's right edge: the last tile lies outside the
// tile view's window (cut off in the render list, out of the pointer's reach) until a slow drag
// and the wheel bring it in; the drag that started on a tile enters nothing, and the bar follows.
TEST_F(LobbyScene, TileListScrollsByDragAndWheelToItsLastMachine) {
    Engine::Application::SetScreenSize(1136, 640);
    std::vector<LobbyItemData> items;
    for (int i = 1; i <= 10; ++i)
        items.push_back(Entry(LobbyItemType::Slot, ("s" + std::to_string(i)).c_str(), 1));
    Store(std::move(items), 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(2, 1.0 / 30);
    ASSERT_TRUE(Tile("s1") && Tile("s10"));
    Engine::GameObject* last = Find("menuView/grid/s10/BGSprite");
    const auto center = [](Engine::GameObject* o) {
        return o->GetComponent<UI::UIWidget>()->worldRect().center();
    };
    // Whether the tile is wholly inside the window its render commands are cut to.
    const auto inView = [&] {
        Render::RenderList list;
        Render::Collect(list);
        const UI::Rect tile = last->GetComponent<UI::UIWidget>()->worldRect();
        for (const auto& c : list)
            if (c.source == last->GetComponent<UI::UIWidget>())
                return c.clipped && c.clip.xMin <= tile.xMin && c.clip.xMax >= tile.xMax;
        return false;
    };
    EXPECT_FALSE(inView());
    EXPECT_NE(UI::UICamera::Raycast(center(last)), last);
    auto* bar = Find("menuBar")->GetComponent<UI::UIScrollBar>();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->value(), 0.f);

    // A slow drag that starts on the first tile: a unit a frame.
    const Engine::Vector2 from = center(Find("menuView/grid/s1/BGSprite"));
    UI::UICamera::Press(from);
    for (int x = 1; x <= 60; ++x) {
        UI::UICamera::Move({from.x - static_cast<float>(x), from.y});
        Step(1, 1.0 / 30);
    }
    UI::UICamera::Release({from.x - 60, from.y});
    Step(1, 1.0 / 30);
    EXPECT_TRUE(entry_->entered.empty()) << "the drag ended in a tap";
    EXPECT_NEAR(Find("menuView")->transform().localPosition().x, -60, 1e-3);

    // The wheel over the tiles, towards the end, a step a frame.
    for (int i = 0; i < 20 && !inView(); ++i) {
        Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Move, {568 + 100, 320}});
        Engine::Input::QueueScroll(-1);
        Step(1, 1.0 / 30);
    }
    EXPECT_TRUE(inView());
    EXPECT_EQ(UI::UICamera::Raycast(center(last)), last);
    EXPECT_GT(bar->value(), 0.5f);
    // At the end the last column stays at the window's right edge, whatever more steps ask.
    Engine::Input::QueueScroll(-10);
    Step(1, 1.0 / 30);
    const float at = Find("menuView")->transform().localPosition().x;
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
    Engine::Input::QueueScroll(-3);
    Step(1, 1.0 / 30);
    EXPECT_FLOAT_EQ(Find("menuView")->transform().localPosition().x, at);
    EXPECT_TRUE(entry_->entered.empty());
}

// Under a tile list wider than the screen stand one dot per window's width of tiles, and a
// bright dot that glides to the page the bar shows; a list that fits has neither bar nor dots.
TEST_F(LobbyScene, PageDotsFollowTheTileList) {
    Engine::Application::SetScreenSize(1136, 640);
    std::vector<LobbyItemData> items;
    for (int i = 1; i <= 10; ++i)
        items.push_back(Entry(LobbyItemType::Slot, ("s" + std::to_string(i)).c_str(), 1));
    Store(std::move(items), 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(30, 1.0 / 30);
    // The x of every page dot drawn, in order, and of the bright one.
    struct Dots {
        std::vector<float> pages;
        std::optional<float> bright;
    };
    const auto drawn = [] {
        Render::RenderList list;
        Render::Collect(list);
        Dots dots;
        for (int i = 0;; ++i) {
            const Render::Command* c = list.Find("UI Root/menuDots/BGDot" + std::to_string(i));
            if (!c) break;
            dots.pages.push_back(c->bounds().center().x);
        }
        if (const Render::Command* c = list.Find("UI Root/menuDots/Sprite"))
            dots.bright = c->bounds().center().x;
        return dots;
    };
    Dots dots = drawn();
    ASSERT_GE(dots.pages.size(), 2u);
    ASSERT_TRUE(dots.bright);
    EXPECT_NEAR(*dots.bright, dots.pages.front(), 0.5f);
    EXPECT_NEAR(dots.pages.front() + dots.pages.back(), 0.f, 0.5f) << "the dots are centred";

    // Scrolled to the end, the bright dot comes to rest on the last page.
    for (int i = 0; i < 30; ++i) {
        Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Move, {568 + 100, 320}});
        Engine::Input::QueueScroll(-2);
        Step(1, 1.0 / 30);
    }
    ASSERT_FLOAT_EQ(Find("menuBar")->GetComponent<UI::UIScrollBar>()->value(), 1.f);
    Step(30, 1.0 / 30);
    dots = drawn();
    ASSERT_TRUE(dots.bright);
    EXPECT_NEAR(*dots.bright, dots.pages.back(), 0.5f);

    // Two machines fit the screen: nothing to page through.
    Store({Entry(LobbyItemType::Slot, "s1", 1), Entry(LobbyItemType::Slot, "s2", 1)}, 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(2, 1.0 / 30);
    dots = drawn();
    EXPECT_TRUE(dots.pages.empty());
    EXPECT_FALSE(dots.bright);
}

// The feedback form is modal and takes typing: a tap on a tile under it enters nothing, each
// field shows its placeholder until typed into, and what is sent is what was typed.
TEST_F(LobbyScene, FeedbackFormTakesTypingAndKeepsTapsFromTheTilesUnderIt) {
    Engine::Application::SetScreenSize(1136, 640);
    Store({Entry(LobbyItemType::Slot, "s1", 1), Entry(LobbyItemType::Slot, "s3", 1)}, 1, 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(2, 1.0 / 30);
    LobbySceneCtrl* lobby = LobbySceneCtrl::Instance();
    ASSERT_TRUE(lobby && Tile("s1"));
    lobby->OnClickBtnFeedback();
    Step(1, 1.0 / 30);
    const auto field = [](const char* name) {
        return Find(std::string("FeedbackUI/MsgBox/") + name)->GetComponent<UI::UIInput>();
    };
    const auto shown = [](const char* name) {
        return Find(std::string("FeedbackUI/MsgBox/") + name)->GetComponent<UI::UILabel>()->text();
    };
    ASSERT_TRUE(field("name") && field("mail") && field("content"));
    EXPECT_EQ(shown("name"), "Your name");
    EXPECT_EQ(shown("mail"), "Your e-mail");
    const auto center = [](Engine::GameObject* o) {
        return o->GetComponent<UI::UIWidget>()->worldRect().center();
    };
    UI::UICamera::Tap(center(Find("menuView/grid/s1/BGSprite")));
    Step(1, 1.0 / 30);
    EXPECT_TRUE(entry_->entered.empty()) << "a tile under the open form took the tap";

    struct Typing {
        const char* field;
        const char* text;
    };
    for (const Typing t :
         {Typing{"name", "Ada"}, Typing{"mail", "ada@example.org"}, Typing{"content", "Nine char"}}) {
        UI::UICamera::Tap(center(Find(std::string("FeedbackUI/MsgBox/") + t.field)));
        Engine::Input::QueueText(t.text);
        Step(1, 1.0 / 30);
        EXPECT_EQ(field(t.field)->value(), t.text);
    }
    EXPECT_EQ(shown("content"), "Nine char|");
    // Nine characters ask for more; the placeholder would have counted as text before.
    UI::UICamera::Tap(center(Find("FeedbackUI/MsgBox/btnSend")));
    Step(1, 1.0 / 30);
    Engine::GameObject* toast = UI::UIRoot::Current()->gameObject()->FindChild("LabelGO");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->GetComponentInChildren<UI::UILabel>()->text(), FeedbackUI::kTellMore);
    UI::UICamera::Tap(center(Find("FeedbackUI/btnClose")));
    Step(1, 1.0 / 30);
    EXPECT_EQ(Find("FeedbackUI"), nullptr);
    UI::UICamera::Tap(center(Find("menuView/grid/s1/BGSprite")));
    Step(1, 1.0 / 30);
    EXPECT_EQ(entry_->entered, std::vector<std::string>{"s1"});
}

}  // namespace
