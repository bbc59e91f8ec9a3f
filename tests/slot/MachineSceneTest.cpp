// The machine scenes as data: each loads, its screen finds the widgets it looks up, and a spin
// runs through it against a scripted server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/log/ErrorHandler.h"
#include "core/runtime/GameMessageType.h"
#include "core/ui/DialogBase.h"
#include "core/ui/UiUtils.h"
#include "lobby/rewards/ComePlayNewSlot.h"
#include "minigames/common/UpgradeMyLevelGame.h"
#include "net/OtherPlayersInRoom.h"
#include "net/PlayerDetailInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/render/Collect.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/effects/PrefebFactory.h"
#include "slot/ScreenFixture.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/BackLobbyUI.h"
#include "slot/screen/SlotEvents.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/MiniGameResultId.h"
#include "support/MachineBundle.h"

namespace {

using namespace ScreenTest;

class MachineScene : public ScreenFixture<Zeph::Slot::SlotMachine> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
    }
    // The scene's machine screen on the fixture's scripted services, as `adjust` leaves them,
    // one frame on; null (and a failure) when the scene has none.
    template <typename Adjust>
    Zeph::Slot::SlotMachine* OpenScene(const std::string& scene, Adjust adjust) {
        if (!Engine::SceneManager::LoadScene(scene)) {
            ADD_FAILURE() << "no scene " << scene;
            return nullptr;
        }
        auto* screen = dynamic_cast<Zeph::Slot::SlotMachine*>(SlotBase::Inst());
        if (!screen) {
            ADD_FAILURE() << "no machine screen in " << scene;
            return nullptr;
        }
        screen_ = screen;
        auto services = SceneServices(*screen);
        adjust(services);
        screen->SetServices(std::move(services));
        Frames(1);
        return screen;
    }
};

TEST_F(MachineScene, BuiltInSceneSpinsThroughItsWidgets) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Pirate"));
    auto* screen = dynamic_cast<Zeph::Slot::SlotMachine*>(SlotBase::Inst());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->machineId, "s3");
    ASSERT_NE(screen->ButtonSpin(), nullptr);
    ASSERT_NE(screen->GameRoot(), nullptr);
    ASSERT_NE(screen->Bottom(), nullptr);
    // The scripted services of the fixture, on the scene's screen.
    GameObject* root = GameObject::Create("stage");
    (void)root;
    screen_ = screen;
    SlotSpinAck reply = Reply(300'000, 250);
    server_.script.push_back({reply, 0.5});
    auto services = SceneServices(*screen);
    screen->SetServices(std::move(services));
    Frames(1);
    // The bet labels show what the screen starts with; the reels were built from the template.
    auto* total = screen->Bottom()->FindChild("TotalBet/TotalBetLabel")->GetComponent<UI::UILabel>();
    EXPECT_EQ(total->text(), "500");
    for (int r = 1; r <= 5; ++r)
        EXPECT_NE(GameObject::Find("Pirate/mainbg/gameMain/reels/Reel0" + std::to_string(r) + "/ReelItem06"),
                  nullptr);
    // The scene's spin button reaches the screen by its click.
    screen->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
    ASSERT_TRUE(RunUntil(
        [&] { return screen->result() && screen->slotData().isInput && !screen->rollRunning(); }, 6.0));
    EXPECT_EQ(server_.sent, 1u);
    EXPECT_EQ(screen->slotData()._myCash, 300'000 - 250);
    EXPECT_EQ(screen->Bottom()->FindChild("MyInfo/MyCashLabel")->GetComponent<UI::UILabel>()->text(),
              "299,750");
}

// The four-row machine: eight tiles a reel, every roll whole turns of them, so the reply's four
// rows end on the tiles that stand in the window, top row highest.
TEST_F(MachineScene, FourRowMachineShowsItsReplyInFourRows) {
    auto bundle = TestSupport::LoadMachineBundle("s10");
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("IceFire"));
    auto* screen = dynamic_cast<Zeph::Slot::SlotMachine*>(SlotBase::Inst());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->machineId, "s10");
    EXPECT_EQ(screen->shape.rows, 4);
    screen_ = screen;
    SlotSpinAck reply = Reply(300'000, 250);
    reply.set_matrix("[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7],[8,7,6,5,4]]");
    server_.script.push_back({reply, 0.5});
    auto services = SceneServices(*screen);
    screen->SetServices(std::move(services));
    Frames(1);
    for (int r = 1; r <= 5; ++r)
        ASSERT_NE(GameObject::Find("IceFire/mainbg/gameMain/reels/Reel0" + std::to_string(r) + "/ReelItem08"),
                  nullptr);
    screen->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
    ASSERT_TRUE(RunUntil(
        [&] { return screen->result() && screen->slotData().isInput && !screen->rollRunning(); }, 8.0));
    const int rows[4][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}, {3, 4, 5, 6, 7}, {8, 7, 6, 5, 4}};
    for (int r = 0; r < 5; ++r) {
        for (int tile = 1; tile <= 8; ++tile) {
            SCOPED_TRACE("reel " + std::to_string(r) + " tile " + std::to_string(tile));
            GameObject* object =
                GameObject::Find("IceFire/mainbg/gameMain/reels/Reel0" + std::to_string(r + 1) +
                                 "/ReelItem0" + std::to_string(tile));
            auto* item = object ? object->GetComponent<Zeph::Slot::ReelItem>() : nullptr;
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->idx, tile - 1);
            if (tile >= 3 && tile <= 6) {
                EXPECT_EQ(item->GetTileType(), rows[6 - tile][r] - 1);
            }
        }
    }
    bundle->Unload();
}

TEST_F(MachineScene, BundledScenesHoldTheirScreens) {
    struct Case {
        const char* id;
        const char* scene;
        bool zerirev, witch;
        std::size_t pictures;  // the tile pictures: s2's letter board goes one past the template's
    };
    const Case cases[] = {{"s2", "LuckyVegas", false, false, 21},
                          {"s8", "Zerirev", true, false, 20},
                          {"s9", "Witch", false, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string bytes = TestSupport::MachineBundleBytes(c.id);
        ASSERT_FALSE(bytes.empty()) << "no download of " << c.id;
        // The served file is the download format: a 5-byte header ("MZAB", format) before the stream.
        ASSERT_EQ(bytes.substr(0, 4), "MZAB");
        auto bundle = Engine::AssetBundle::LoadFromMemory(bytes);
        ASSERT_TRUE(bundle);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(c.scene));
        SlotBase* screen = SlotBase::Inst();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->machineId, c.id);
        EXPECT_EQ(dynamic_cast<Zeph::Slot::SlotZerirev*>(screen) != nullptr, c.zerirev);
        EXPECT_EQ(dynamic_cast<Zeph::Slot::SlotWitch*>(screen) != nullptr, c.witch);
        EXPECT_NE(screen->ButtonSpin(), nullptr);
        // Every tile made for the screen (the reels' and the games' copies) shows its own pictures.
        GameObject* tile = screen->NewTile(nullptr);
        const auto* item = tile ? tile->GetComponent<Zeph::Slot::ReelItem>() : nullptr;
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->sprites.size(), c.pictures);
        EXPECT_EQ(item->sprites.back(), std::string(c.id) + "/tile_" + std::to_string(c.pictures - 1));
        bundle->Unload();
    }
}

// The bonus-game area draws over the reels: the level-up screen and the bonus background come
// after every tile in the render list, a tile that a game raises over its background after the
// background, and the experience stars and effects stay above them all.
TEST_F(MachineScene, BonusAreaAndLevelUpScreenDrawOverTheReels) {
    auto* screen = OpenScene("RuzavEzirud", [&](auto& services) { services.sendSpin = nullptr; });
    ASSERT_NE(screen, nullptr);
    const std::string mini = "RuzavEzirud/miniGame/";
    const std::string levelUp = mini + "games/UpgradeMyLevelGame/UpgradLevelRoot";
    GameObject::Find(mini + "games/UpgradeMyLevelGame")->FindChild("UpgradLevelRoot")->SetActive(true);
    GameObject::Find(mini + "MiniGameBG")->FindChild("MiniGameBGRoot")->SetActive(true);
    auto* raised = GameObject::Find("RuzavEzirud/mainbg/gameMain/reels/Reel03/ReelItem04")
                       ->GetComponent<Zeph::Slot::ReelItem>();
    ASSERT_NE(raised, nullptr);
    raised->SetVisible();

    Render::RenderList list;
    Render::Collect(list);
    const auto starts = [](const std::string& path, const std::string& prefix) {
        return path.compare(0, prefix.size(), prefix) == 0;
    };
    std::size_t lastTile = 0, firstLevelUp = list.size(), levelUpCount = 0, background = list.size();
    std::size_t raisedAt = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& path = list[i].path;
        if (list[i].source == raised->shapeRenderer()) {
            raisedAt = i;
        } else if (starts(path, "RuzavEzirud/mainbg/gameMain/reels/")) {
            lastTile = i;
        }
        if (starts(path, levelUp)) {
            firstLevelUp = std::min(firstLevelUp, i);
            ++levelUpCount;
        }
        if (starts(path, mini + "MiniGameBG/")) background = std::min(background, i);
    }
    ASSERT_GT(lastTile, 0u);
    EXPECT_GE(levelUpCount, 5u);  // the panel, title, level, coin and chips at least
    EXPECT_GT(firstLevelUp, lastTile);
    EXPECT_GT(background, lastTile);
    EXPECT_GT(raisedAt, background);
    EXPECT_LT(list[firstLevelUp].key.order, 30);  // under the stars and the effects
}

// The level-up dialog of a machine scene: the new level in its star, the chips and the new
// highest bet with their separators, every part of it inside its box and its coin round.
TEST_F(MachineScene, LevelUpDialogShowsItsRewardAndNewBetInsideItsBox) {
    if (!Engine::ComponentRegistry::Has("UpgradeMyLevelGame"))
        Engine::ComponentRegistry::Register<Zeph::MiniGame::UpgradeMyLevelGame>("UpgradeMyLevelGame");
    auto* screen = OpenScene("RuzavEzirud", [&](auto& services) { services.sendSpin = nullptr; });
    ASSERT_NE(screen, nullptr);
    const struct {
        std::vector<std::int32_t> row;
        const char* chips;
        const char* shown;  // the line under the chips
        const char* value;
    } cases[] = {
        {{50, 546680, 16000, 1000, 0, 0, 1000, 500}, "16,000", "betUnit", "1,000"},
        {{30, 177690, 7000, 200, 500, 0, 200, 500}, "7,000", "auto", "500"},
        {{31, 190980, 7200, 0, 0, 0, 200, 500}, "7,200", "free", nullptr},
    };
    const std::string root = "RuzavEzirud/miniGame/games/UpgradeMyLevelGame/UpgradLevelRoot";
    static const char* const kParts[] = {"title", "levelStar", "labelLevel", "reward",
                                         "free",  "betUnit",   "auto",       "continue"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips);
        auto level = std::make_shared<Zeph::Data::MiniGameResult>();
        level->ResultId(Zeph::Data::MiniGameResultId::UpgradeLevel);
        level->ResultType(Zeph::Data::MiniGameResultType::BONUS);
        level->Multiplier(c.row[0]);
        level->TotalPayout(c.row[2]);
        level->ListData(c.row);
        int closed = 0;
        Events::Messenger::Broadcast<std::shared_ptr<Zeph::Data::IMiniGameResult>, Zeph::Slot::MiniGameDone>(
            Msg::GAME_MSG_CONTROLLER_MINIGAME_RESULT, level, [&closed] { ++closed; });
        Frames(2);
        Render::RenderList list;
        Render::Collect(list);
        const Render::Command* box = list.Find(root);
        ASSERT_NE(box, nullptr);
        const auto text = [&](const std::string& path) -> std::string {
            const Render::Command* t = list.Find(root + "/" + path);
            return t && !t->text.lines.empty() ? t->text.lines[0].text : "";
        };
        EXPECT_EQ(text("labelLevel"), std::to_string(c.row[0]));
        EXPECT_EQ(text("reward/labelBonusCoin"), c.chips);  // at every level
        for (const char* line : {"free", "betUnit", "auto"}) {
            const bool drawn = list.Find(root + "/" + line + "/caption") != nullptr;
            EXPECT_EQ(drawn, std::string(line) == c.shown) << line;
        }
        if (c.value) {
            EXPECT_EQ(text(std::string(c.shown) +
                           (std::string(c.shown) == "auto" ? "/labelAutoTimes" : "/labelBetUnit")),
                      c.value);
        }
        const Render::Command* coin = list.Find(root + "/reward/rewardCoin");
        ASSERT_NE(coin, nullptr);
        EXPECT_FLOAT_EQ(coin->bounds().width(), coin->bounds().height());
        const Render::Rect outer = box->bounds();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The dialog's own parts (the cheer's sparks fly where they like).
            const bool part = std::any_of(std::begin(kParts), std::end(kParts), [&](const char* p) {
                const std::string prefix = root + "/" + p;
                return list[i].path.compare(0, prefix.size(), prefix) == 0;
            });
            if (!part) continue;
            const Render::Rect r = list[i].bounds();
            SCOPED_TRACE(list[i].path);
            EXPECT_GE(r.xMin, outer.xMin);
            EXPECT_LE(r.xMax, outer.xMax);
            EXPECT_GE(r.yMin, outer.yMin);
            EXPECT_LE(r.yMax, outer.yMax);
            if (list[i].kind == Render::CommandKind::Text) {
                for (const auto& l : list[i].text.lines)  // the text fits its own box
                    EXPECT_LE(l.width, r.width() + 0.5f);
            }
        }
        // The screen closes itself and pays the chips once.
        ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 5.0));
        Frames(2);
        EXPECT_EQ(closed, 1);
    }
}

// Whatever opens over a machine screen draws over its reels and takes the taps there, also while
// a bonus game covers the screen: every item of it comes after every tile in the render list,
// and a tap on its button reaches the button rather than the bonus game under it.
TEST_F(MachineScene, DialogsAndBannersDrawAndTakeTapsOverTheReels) {
    auto* screen = OpenScene("RuzavEzirud", [&](auto& services) {
        services.storedReply = [] { return std::shared_ptr<const SlotSpinAck>{}; };  // the spin stays out
        // The pop-up itself, without its usage line to the web service.
        services.networkError = [](std::int32_t code) { ErrorHandler::OnErrorWithMsg(code, ""); };
    });
    ASSERT_NE(screen, nullptr);
    GameObject* sceneRoot = GameObject::Find("RuzavEzirud");
    GameObject* mainbg = GameObject::Find("RuzavEzirud/mainbg");
    // A bonus game's background over the whole screen, taking every tap that nothing above takes.
    GameObject* bonus = GameObject::Find("RuzavEzirud/miniGame/MiniGameBG")->FindChild("MiniGameBGRoot");
    bonus->SetActive(true);
    UI::UIEventListener::Get(bonus);

    struct Case {
        const char* what;
        std::function<GameObject*()> open;
        const char* button;       // a tap target of it, or null
        bool ofTheScene = false;  // a part of the scene: hidden again afterwards, not destroyed
    };
    const Case cases[] = {
        {"leave confirmation",
         [&]() -> GameObject* {
             screen->DoSpin();  // the back key asks only while a spin runs
             Frames(2);
             Engine::Input::QueueKey(Engine::KeyCode::Escape);
             Frames(1);
             auto* confirm = mainbg->GetComponentInChildren<Zeph::Slot::BackLobbyUI>();
             return confirm ? confirm->gameObject() : nullptr;
         },
         "No"},
        {"player details",
         [] {
             auto* details = Zeph::Net::PlayerDetailInfo::Instance();
             if (details) details->Show({});
             return details ? details->gameObject() : nullptr;
         },
         "btnClose"},
        {"network error pop-up",
         [&] {
             Events::Messenger::Broadcast<std::int32_t>(Msg::MSG_ON_ERROR, ErrorHandler::OUT_TIME_ERROR);
             return sceneRoot->FindChild("networkErroUI");
         },
         nullptr},
        {"dialog of the dialog base",
         [&] {
             GameObject* dialog = GameObject::Create("plainDialog", mainbg);
             auto* bg = dialog->AddComponent<UI::UISprite>();
             bg->width = 300;
             bg->height = 200;
             bg->spriteName = "dialog_bg";
             GameObject* ok = GameObject::Create("ok", dialog);
             auto* face = ok->AddComponent<UI::UISprite>();
             face->width = 120;
             face->height = 50;
             face->spriteName = "btn_green";
             face->depth = 1;
             ok->AddComponent<UI::UIButton>();
             dialog->AddComponent<DialogBase>()->Show();
             return dialog;
         },
         "ok"},
        {"dialog of the prefab factory", [] { return PrefebFactory::CreateInRoot("MyDetailInfo", 1); },
         "btnAddFriend"},
        {"new-machine offer",
         [&]() -> GameObject* {
             auto* offer = ComePlayNewSlot::Open(GameObject::Find("RuzavEzirud/mainbg/gameMain"), "s2", 5);
             return offer ? offer->gameObject() : nullptr;
         },
         "btnPlay"},
        {"toast",
         [&] {
             UiUtils::CreateTextLabel({0, 0, 0}, "Thanks!", 5, "toast", 1);
             return sceneRoot->FindChild("toast");
         },
         nullptr},
        {"table chat bubble",
         [&]() -> GameObject* {
             auto* table = Zeph::Net::OtherPlayersInRoom::Instance();
             GameObject* bubble = table ? table->leftBubble() : nullptr;
             if (!bubble) return nullptr;
             // A seat's bubble reaches over the reel frame.
             bubble->SetParent(GameObject::Find("RuzavEzirud/mainbg/gameMain"));
             bubble->FindChild("Label")->GetComponent<UI::UILabel>()->SetText("hello");
             bubble->SetActive(true);
             return bubble;
         },
         nullptr},
        {"jackpot banner",
         [&] {
             GameObject* banner = GameObject::Find("RuzavEzirud/effectCamera")->FindChild("Jackpot");
             banner->SetActive(true);
             if (auto* amount = banner->GetComponentInChildren<UI::UILabel>(true))
                 amount->SetText("1,000,000");
             return banner;
         },
         nullptr},
        {"connecting label",
         [] {
             GameObject* waiting = GameObject::Find("RuzavEzirud/mainbg/gameMain")->FindChild("waiting");
             if (waiting) waiting->SetActive(true);
             return waiting;
         },
         nullptr, true},
    };
    const auto starts = [](const std::string& path, const std::string& prefix) {
        return path.compare(0, prefix.size(), prefix) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* opened = c.open();
        ASSERT_NE(opened, nullptr);
        Frames(1);
        Render::RenderList list;
        Render::Collect(list);
        const std::string path = opened->path() + "/";
        std::size_t lastTile = 0, first = list.size(), count = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (starts(list[i].path, "RuzavEzirud/mainbg/gameMain/reels/")) lastTile = i;
            if (starts(list[i].path + "/", path)) {
                first = std::min(first, i);
                ++count;
            }
        }
        ASSERT_GT(lastTile, 0u);
        EXPECT_GT(count, 0u);
        EXPECT_GT(first, lastTile) << list[first].path;
        if (c.button) {
            GameObject* target = opened->FindChild(c.button);
            ASSERT_NE(target, nullptr);
            const UI::Rect r = target->GetComponent<UI::UIWidget>()->worldRect();
            EXPECT_EQ(UI::UICamera::Raycast(r.center()), target);
        }
        if (c.ofTheScene)
            opened->SetActive(false);
        else
            Engine::Destroy(opened);
        Frames(1);
    }
}

// The auto-spin choices open over the play area: every count button draws after every tile, a
// tap at each reaches that button, and a tap on 100 starts a hundred automatic spins.
TEST_F(MachineScene, AutoSpinChoicesDrawOverTheReelsAndTakeTheirTaps) {
    auto* screen = OpenScene("RuzavEzirud", [&](auto& services) {
        services.storedReply = [] { return std::shared_ptr<const SlotSpinAck>{}; };  // spins stay out
        services.rules = [] {
            Zeph::Slot::MachineRules r;
            r.allowedBets = {10, 20};
            r.allowedAutoTimes = {10, 25, 50, 100};
            r.maxPayLines = 25;
            r.myTokens = 300'000;
            return r;
        };
    });
    ASSERT_NE(screen, nullptr);
    const std::string panel = "RuzavEzirud/Bottom/BtnAutoSpin/Panel/autoSpinTimesBtns/";
    const auto center = [](GameObject* o) { return o->GetComponent<UI::UIWidget>()->worldRect().center(); };
    UI::UICamera::Tap(center(GameObject::Find("RuzavEzirud/Bottom/BtnAutoSpin")));
    ASSERT_TRUE(RunUntil(
        [&] {
            GameObject* last = GameObject::Find(panel + "100");
            return last && last->activeInHierarchy() && last->GetComponent<UI::UIWidget>()->color.a >= 1.f;
        },
        2.0));
    Frames(20);  // the opening animation's end

    Render::RenderList list;
    Render::Collect(list);
    const auto starts = [](const std::string& path, const std::string& prefix) {
        return path.compare(0, prefix.size(), prefix) == 0;
    };
    std::size_t lastTile = 0, firstChoice = list.size(), choices = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (starts(list[i].path, "RuzavEzirud/mainbg/gameMain/reels/")) lastTile = i;
        if (starts(list[i].path, panel)) {
            firstChoice = std::min(firstChoice, i);
            ++choices;
        }
    }
    ASSERT_GT(lastTile, 0u);
    EXPECT_GE(choices, 8u);  // four buttons and their captions
    EXPECT_GT(firstChoice, lastTile) << list[firstChoice].path;
    for (const char* count : {"10", "25", "50", "100"}) {
        SCOPED_TRACE(count);
        GameObject* button = GameObject::Find(panel + count);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(UI::UICamera::Raycast(center(button)), button);
    }
    UI::UICamera::Tap(center(GameObject::Find(panel + "100")));
    ASSERT_TRUE(RunUntil([&] { return screen->autoSpinCounts() > 0; }, 2.0));
    EXPECT_EQ(screen->autoSpinCounts(), 99);  // the first of them has started
}

// The last free spin ends on the result panel, which is modal: the spin button under it takes no
// tap. COLLECT counts the balance shown up to the balance the free spins reached, within the
// count's time, not at the next spin.
TEST_F(MachineScene, CollectCountsTheBalanceUpToWhatFreeSpinsWon) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("RuzavEzirud"));
    auto* screen = dynamic_cast<Zeph::Slot::SlotMachine*>(SlotBase::Inst());
    ASSERT_NE(screen, nullptr);
    screen_ = screen;
    SlotSpinAck last = Reply(300'000, 0, {}, 5'000);
    last.set_isfreespin(true);
    last.set_freespinremaining(0);
    server_.script.push_back({last, 0.5});
    screen->SetServices(SceneServices(*screen));
    Frames(1);
    auto* cash = screen->Bottom()->FindChild("MyInfo/MyCashLabel")->GetComponent<UI::UILabel>();
    EXPECT_EQ(cash->text(), "300,000");
    const auto center = [](GameObject* o) { return o->GetComponent<UI::UIWidget>()->worldRect().center(); };
    UI::UICamera::Tap(center(screen->ButtonSpin()));
    GameObject* result = GameObject::Find("RuzavEzirud/miniGame")->FindChild("freeMiniGameResult");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([&] { return result->activeInHierarchy(); }, 10.0)) << "no free-spin result";
    const std::int64_t reached = screen->slotData()._myCash;
    EXPECT_EQ(reached, 305'000);
    EXPECT_EQ(cash->text(), "300,000");  // free spins leave the balance shown as it was

    EXPECT_NE(UI::UICamera::Raycast(center(screen->ButtonSpin())), screen->ButtonSpin());
    GameObject* collect = result->FindChild("Collect");
    ASSERT_EQ(UI::UICamera::Raycast(center(collect)), collect);
    UI::UICamera::Tap(center(collect));
    EXPECT_FALSE(result->activeInHierarchy());
    // The count starts when the coins the scene flies land on the balance.
    ASSERT_TRUE(RunUntil([&] { return cash->text() == "305,000"; },
                         Zeph::Slot::SlotBase::kCollectCountSeconds + 5.0));
    EXPECT_EQ(server_.sent, 1u);  // no spin was needed for it
}

}  // namespace
