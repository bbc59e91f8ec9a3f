// The machine scenes as data: each loads, its screen finds the widgets it looks up, and a spin
// runs through it against a scripted server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "slot/ScreenFixture.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"

namespace {

using namespace ScreenTest;

class MachineScene : public ScreenFixture<Zeph::Slot::SlotMachine> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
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
    auto services = screen->Services();
    services.sendSpin = [this](std::int32_t, std::int32_t) {
        ++server_.sent;
        server_.sentAt = Engine::Time::timeAsDouble();
    };
    services.storedReply = [this] { return server_.Visible(); };
    services.clearReply = [] {};
    services.storeChip = [](std::int64_t) {};
    services.usageLine = [](const std::string&) {};
    services.quitTable = [] {};
    services.tableCash = nullptr;
    services.showTable = nullptr;
    services.rules = [] {
        Zeph::Slot::MachineRules r;
        r.allowedBets = {10, 20};
        r.allowedAutoTimes = {10, 25};
        r.maxPayLines = 25;
        r.myTokens = 300'000;
        return r;
    };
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
    const std::filesystem::path file =
        std::filesystem::path(MARZELLE_GENERATED_DATA_DIR) / "server" / "gab_android" / "s10_1.gab";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes);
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
    auto services = screen->Services();
    services.sendSpin = [this](std::int32_t, std::int32_t) {
        ++server_.sent;
        server_.sentAt = Engine::Time::timeAsDouble();
    };
    services.storedReply = [this] { return server_.Visible(); };
    services.clearReply = [] {};
    services.storeChip = [](std::int64_t) {};
    services.usageLine = [](const std::string&) {};
    services.quitTable = [] {};
    services.tableCash = nullptr;
    services.showTable = nullptr;
    services.rules = [] {
        Zeph::Slot::MachineRules r;
        r.allowedBets = {10, 20};
        r.allowedAutoTimes = {10, 25};
        r.maxPayLines = 25;
        r.myTokens = 300'000;
        return r;
    };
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
        const std::filesystem::path file = std::filesystem::path(MARZELLE_GENERATED_DATA_DIR) / "server" /
                                           "gab_android" / (std::string(c.id) + "_1.gab");
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

}  // namespace
