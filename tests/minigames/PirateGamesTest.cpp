// The Pirate prize pot against a fake machine: the pot and meter it starts from are the server's
// whenever a machine data record is held (as after a reconnect), the player's own stored values
// only without one, and damaged values show as an empty or full meter, never as garbage.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "MachineReelsFake.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/pirate/PriatePrizePotGame.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "slotmath/data/DataManager.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Zeph::MiniGame::PriatePrizePotGame;

class PiratePot : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Zeph::Net::SlotProtoHandler::ResetState();
        auto& data = Zeph::Data::DataManager::Instance();
        data.getGameDataLong = [this](const std::string& key) {
            const auto it = stored_.find(key);
            return it == stored_.end() ? std::int64_t{-1} : it->second;
        };
    }
    void TearDown() override {
        Zeph::Data::DataManager::Instance().getGameDataLong = nullptr;
        Zeph::Net::SlotProtoHandler::ResetState();
        EngineTest::TearDown();
    }
    PriatePrizePotGame* MakeGame() {
        auto* game = GameObject::Create("PriatePrizePotGame")->AddComponent<PriatePrizePotGame>();
        game->_labelPrizePot = GameObject::Create("pot")->AddComponent<UI::UILabel>();
        game->_lableEnergyPercent = GameObject::Create("percent")->AddComponent<UI::UILabel>();
        game->_spritePercent = GameObject::Create("fill")->AddComponent<UI::UISprite>();
        return game;
    }
    std::map<std::string, std::int64_t> stored_;
};

TEST_F(PiratePot, StartsFromTheServersRecordBeforeThePlayersOwnValues) {
    struct Case {
        const char* persist;        // nullptr: no record held
        std::int64_t pot, percent;  // the player's "s3_p" and "s3_pe"; -1: nothing stored
        const char* potText;
        const char* percentText;
        float fill;
    };
    for (const Case c :
         {Case{R"({"pot":12345,"percent":40})", 99, 10, "12,345", "40%", 0.4f},
          Case{R"({"other":1})", 99, 10, "0", "0%", 0}, Case{nullptr, 777, 30, "777", "30%", 0.3f},
          Case{nullptr, -1, -1, "0", "0%", 0}, Case{R"({"pot":-5,"percent":250})", 99, 10, "0", "100%", 1}}) {
        SCOPED_TRACE(c.persist ? c.persist : "(none)");
        Zeph::Net::SlotProtoHandler::ResetState();
        if (c.persist) TestSupport::HoldPersistData(c.persist);
        stored_.clear();
        if (c.pot >= 0) stored_["s3_p"] = c.pot;
        if (c.percent >= 0) stored_["s3_pe"] = c.percent;
        PriatePrizePotGame* game = MakeGame();
        Step(1, 0.05);
        EXPECT_EQ(game->_labelPrizePot->text(), c.potText);
        EXPECT_EQ(game->_lableEnergyPercent->text(), c.percentText);
        EXPECT_FLOAT_EQ(game->_spritePercent->fillAmount(), c.fill);
        Engine::Destroy(game->gameObject());
        Step(1, 0.05);
    }
}

}  // namespace
