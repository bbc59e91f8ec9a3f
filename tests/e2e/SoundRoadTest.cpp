// What a player hears, through the audio device that records every clip it starts: a machine
// scene plays its own clips ahead of the built-in lists, a spin, a win with its coin flight, a
// big win and a bonus game each play their sounds through the screen's sound listener, and the
// lobby reached from the machine still plays every sound of its lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MachineScreenLink.h"
#include "core/web/URLs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"
#include "slot/ScreenFixture.h"
#include "slot/screen/SlotServices.h"

namespace {

using namespace ScreenTest;

// A line win of `count` symbols of pay-table row `row` paying `units` times the bet per line.
std::int64_t LineWin(std::int64_t units, std::int64_t count, std::int64_t row) {
    return units | ((count - 1) << 32) | (row << 48);
}

class SoundRoad : public ScreenFixture<Zeph::Slot::SlotMachine> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        // No server: nothing the scenes send goes anywhere.
        URLs::SetUrlPrefix("http://127.0.0.1:1");
        App::WireMachineScreen();
    }
    static Audio::RecordingDevice& Recorder() {
        return dynamic_cast<Audio::RecordingDevice&>(Audio::Device());
    }
    // The clips started since the last call.
    static std::vector<std::string> Heard() {
        std::vector<std::string> clips = Recorder().playedClips();
        Recorder().ClearRecord();
        return clips;
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    // Enters the pirate machine against the fixture's scripted server, bonus results played
    // through the scene's own games.
    SlotBase* EnterMachine() {
        if (!Engine::SceneManager::LoadScene("Pirate")) return nullptr;
        SlotBase* screen = SlotBase::Inst();
        if (!screen) return nullptr;
        screen_ = dynamic_cast<Zeph::Slot::SlotMachine*>(screen);
        auto services = SceneServices(*screen);
        services.paylines = [this] { return &paylines_; };
        services.miniGames = Zeph::Slot::SlotServices::Defaults(nullptr).miniGames;
        // The machine's largest pay: above it a win is a jackpot, below it the other thresholds hold.
        services.rules = [rules = services.rules] {
            Zeph::Slot::MachineRules r = rules();
            r.wins._jackpot = 5000;
            return r;
        };
        screen->SetServices(std::move(services));
        Frames(1);
        return screen;
    }
    // One spin of `reply`; true once its presentation is over.
    bool Spin(const SlotSpinAck& reply, double seconds) {
        server_.script.push_back({reply, 0.5});
        screen_->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
        Frames(1);
        return RunUntil([&] { return !screen_->presenting(); }, seconds);
    }
};

TEST_F(SoundRoad, MachineSpinsWinsAndBonusesThenTheLobbyAllPlayTheirSounds) {
    SlotBase* screen = EnterMachine();
    ASSERT_NE(screen, nullptr);
    // The machine's own entry clip beats the built-in one of the same key.
    std::vector<std::string> heard = Heard();
    EXPECT_TRUE(Has(heard, "Sounds/Pirate/EnterGame"));
    EXPECT_FALSE(Has(heard, "Sounds/RuzavEzirud/EnterGame"));

    // A spin without a win: the roll, the spin and the machine's own reel stop.
    ASSERT_TRUE(Spin(Reply(300'000, 500), 8.0));
    heard = Heard();
    for (const char* clip :
         {"Sounds/RuzavEzirud/RollReel", "Sounds/RuzavEzirud/Spin", "Sounds/Pirate/ReelStop"})
        EXPECT_TRUE(Has(heard, clip)) << clip;

    // A win: its line, its tiles, and the coins that fly to the balance.
    ASSERT_TRUE(Spin(Reply(300'000, 500, {LineWin(5, 3, 0)}, 5 * 20), 10.0));
    ASSERT_TRUE(RunUntil([] { return Has(Recorder().playedClips(), "Sounds/Common/EndFlyCoin"); }, 4.0));
    heard = Heard();
    for (const char* clip : {"Sounds/Common/ShowLine", "Sounds/RuzavEzirud/ShowChoice",
                             "Sounds/Common/AppeareCoin", "Sounds/Common/EndFlyCoin"})
        EXPECT_TRUE(Has(heard, clip)) << clip;
    EXPECT_FALSE(Has(heard, "Sounds/Common/BigWin"));

    // A big win: a hundred times the bet per line is past the default big threshold of 80.
    ASSERT_TRUE(Spin(Reply(300'000, 500, {LineWin(100, 4, 1)}, 100 * 20), 14.0));
    EXPECT_TRUE(Has(Heard(), "Sounds/Common/BigWin"));

    // A bonus game: the free-game bonus announces its free spins.
    SlotSpinAck bonus = Reply(300'000, 500);
    auto* free = bonus.add_gameresults();
    free->set_name("free");
    free->set_resulttype("FREEPLAY");
    free->set_resultid(2);
    free->set_bonuspayout(5);
    server_.script.push_back({bonus, 0.5});
    screen_->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
    ASSERT_TRUE(RunUntil([] { return Has(Recorder().playedClips(), "Sounds/Common/FreeSpinFx"); }, 10.0));

    // Back in the lobby every sound of the lists plays, not only the two the lobby loads itself.
    screen->DoGoHome();
    ASSERT_TRUE(RunUntil([] { return Engine::SceneManager::activeSceneName() == "Lobby"; }, 2.0));
    Frames(2);
    Heard();
    for (const char* key : {"Click", "Increase", "Spin"})
        Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, key, false);
    heard = Heard();
    for (const char* clip : {"Sounds/Common/Click", "Sounds/Common/Increase", "Sounds/RuzavEzirud/Spin"})
        EXPECT_TRUE(Has(heard, clip)) << clip;
    // A claim's coins fly in the lobby with their two sounds.
    auto* flight = Engine::GameObject::Find("UI Root")->GetComponentInChildren<PayoutCoinsControllerLobby>();
    ASSERT_NE(flight, nullptr);
    flight->SendFreeChips();
    ASSERT_TRUE(RunUntil([] { return Has(Recorder().playedClips(), "Sounds/Common/EndFlyCoin"); }, 4.0));
    EXPECT_TRUE(Has(Heard(), "Sounds/Common/AppeareCoin"));
}

}  // namespace
