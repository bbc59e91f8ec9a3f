#pragma once
// A machine screen in a small scene on a fixed 30 fps clock, against a scripted game server.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/GameMessageType.h"
#include "net/SystemBroadcast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "slot/screen/MiniGameChain.h"
#include "slot/screen/SlotBase.h"
#include "slot/screen/SlotEvents.h"
#include "slot/screen/SlotMachine.h"
#include "slotmath/result/CorvaneCodes.h"
#include "support/EngineTest.h"

namespace ScreenTest {

using Engine::GameObject;
using Zeph::Protocol::slot::SlotSpinAck;
using Zeph::Slot::LineParam;
using Zeph::Slot::SlotBase;
using Msg = GameMessageType;
constexpr double kFrame = 1.0 / 30.0;

// Records the roll steps a reel is sent: the index of the step at which it stops.
class ReelProbe : public Engine::Component {
  public:
    ReelProbe() {
        RegisterMessage<ReelProbe, LineParam>("RollItems", &ReelProbe::RollItems);
        RegisterMessage<ReelProbe, LineParam>("UpAllItems", &ReelProbe::UpAllItems);
    }
    void UpAllItems(LineParam) {
        ++lifts;
        steps = 0;
        stoppedAt = -1;
    }
    void RollItems(LineParam p) {
        if (p.moveType == LineParam::kStop)
            stoppedAt = steps;
        else
            ++steps;
    }
    int lifts = 0;
    int steps = 0;
    int stoppedAt = -1;
};

// Presses the spin button inside a frame's update, as a click does.
class Presser : public Engine::Component {
  public:
    void Update() override {
        if (pending && SlotBase::Inst()) SlotBase::Inst()->DoSpin();
        pending = false;
    }
    bool pending = false;
};

// A spin reply: 3 x 5 symbols, 25 lines (wins as given), cost and balance.
inline SlotSpinAck Reply(std::int64_t playerCoins, std::int64_t payToken, std::vector<std::int64_t> wins = {},
                         std::int64_t linePayout = 0) {
    SlotSpinAck ack;
    ack.set_result(0);
    ack.set_playercoins(playerCoins);
    ack.set_paytoken(payToken);
    ack.set_matrix("[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7]]");
    wins.resize(25, 0);
    std::string text = "[";
    for (std::size_t i = 0; i < wins.size(); ++i)
        text += (i ? "," : "") + std::to_string(wins[i]);
    ack.set_longwins(text + "]");
    ack.set_totallinepayout(linePayout);
    ack.set_totalminigamepayout(0);
    return ack;
}

// A scripted game server: each spin request takes the next reply, visible `delay` seconds after
// the request (never, when the script has none left or the delay is negative).
struct ScriptedServer {
    struct Step {
        SlotSpinAck reply;
        double delay = 0.5;
    };
    std::vector<Step> script;
    std::size_t sent = 0;
    std::vector<Zeph::Data::Bet> bets;  // the bet of each request
    int clears = 0;
    double sentAt = 0;
    std::vector<std::int64_t> stored;
    int miniShops = 0;
    bool lost = false;  // the next requests cannot be written
    int timeouts = 0;

    std::shared_ptr<const SlotSpinAck> Visible() const {
        if (sent == 0 || sent > script.size()) return nullptr;
        const Step& s = script[sent - 1];
        if (s.delay < 0 || Engine::Time::timeAsDouble() < sentAt + s.delay - 1e-9) return nullptr;
        return std::make_shared<SlotSpinAck>(s.reply);
    }
};

template <class Screen>
class ScreenFixture : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The banner's queue outlives scenes: each screen starts from its own welcome lines.
        Zeph::Net::SystemBroadcast::ClearNotices();
        auto& data = Zeph::Data::DataManager::Instance();
        data.getUserExp = [this] { return exp_; };
        data.incUserExp = [this](std::int64_t d) { exp_ += d; };
        // Levels 1..4 at 1000, 2000, 3000, 4000 experience; column 2 the reward.
        data.initLevelConfig = [](Zeph::Data::LevelTable& t) {
            t.clear();
            for (std::int64_t l = 1; l <= 4; ++l)
                t.push_back({l, l * 1000, l * 500, 0, 0, 0, l * 100, l * 10});
            return true;
        };
        data.getGameDataLong = [this](const std::string& key) {
            const auto found = stored_.find(key);
            return found == stored_.end() ? std::int64_t{-1} : found->second;
        };
        data.setGameDataLong = [this](const std::string& key, std::int64_t v) { stored_[key] = v; };
        Events::Messenger::AddListener<std::int32_t>(Msg::MSG_ON_ERROR,
                                                     [this](std::int32_t c) { errors_.push_back(c); });
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // The scene a machine screen needs, its screen and its services.
    void Build(std::int64_t cash = 1'000'000, Zeph::Slot::IntList autoTimes = {10, 50}) {
        GameObject* root = GameObject::Create("Machine");
        GameObject* bg = GameObject::Create("mainbg", root);
        GameObject* main = GameObject::Create("gameMain", bg);
        GameObject* reels = GameObject::Create("reels", main);
        for (int r = 0; r < 5; ++r)
            probes_[r] =
                GameObject::Create("Reel0" + std::to_string(r + 1), reels)->AddComponent<ReelProbe>();
        GameObject* bottom = GameObject::Create("Bottom", root);
        GameObject::Create("Top", root);
        GameObject::Create("BtnSpin", bottom);
        GameObject* panel = GameObject::Create("BtnAutoSpin", bottom);
        buttons_ = GameObject::Create("autoSpinTimesBtns", GameObject::Create("Panel", panel));
        for (const char* n : {"10", "50", "100", "500"})
            GameObject::Create(n, buttons_);
        screen_ = root->AddComponent<Screen>();
        presser_ = GameObject::Create("presser")->AddComponent<Presser>();
        Zeph::Slot::SlotServices s;
        s.sendSpin = [this](const Zeph::Data::Bet& bet) {
            ++server_.sent;
            server_.bets.push_back(bet);
            server_.sentAt = Engine::Time::timeAsDouble();
        };
        s.storedReply = [this] { return server_.Visible(); };
        s.requestLost = [this] { return server_.lost; };
        s.spinTimedOut = [this] { ++server_.timeouts; };
        s.clearReply = [this] { ++server_.clears; };
        s.storeChip = [this](std::int64_t c) { server_.stored.push_back(c); };
        s.unsentChips = [this] { return unsent_; };
        s.openMiniShop = [this] { ++server_.miniShops; };
        s.paylines = [this] { return &paylines_; };
        if (miniGames_) s.miniGames = miniGames_;
        s.usageLine = [this](const std::string& line) { usage_.push_back(line); };
        s.rules = [this, cash, autoTimes] {
            Zeph::Slot::MachineRules r;
            r.allowedBets = allowedBets_;
            r.allowedAutoTimes = autoTimes;
            r.maxPayLines = 25;
            r.myTokens = cash;
            r.betMultiple = betMultiple_;
            return r;
        };
        s.rulesReady = rulesReady_;
        screen_->SetServices(std::move(s));
        Frames(1);
    }
    // The services of a screen loaded from its scene: the fixture's scripted server, nothing sent
    // anywhere else (no chip store, usage lines or table), bets of 10 and 20, auto-spins of 10 and
    // 25, 25 lines and `chips`.
    Zeph::Slot::SlotServices SceneServices(Zeph::Slot::SlotBase& screen, std::int64_t chips = 300'000) {
        auto s = screen.Services();
        s.sendSpin = [this](const Zeph::Data::Bet&) {
            ++server_.sent;
            server_.sentAt = Engine::Time::timeAsDouble();
        };
        s.storedReply = [this] { return server_.Visible(); };
        s.clearReply = [] {};
        s.storeChip = [](std::int64_t) {};
        s.usageLine = [](const std::string&) {};
        s.quitTable = [] {};
        s.tableCash = nullptr;
        s.showTable = nullptr;
        s.rules = [chips] {
            Zeph::Slot::MachineRules r;
            r.allowedBets = {10, 20};
            r.allowedAutoTimes = {10, 25};
            r.maxPayLines = 25;
            r.myTokens = chips;
            return r;
        };
        return s;
    }
    static void Frames(int n) { Step(n, kFrame); }
    // Runs frames until `done` holds, at most `seconds` of game time; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds / kFrame) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Idle() const {
        return screen_->slotData().isInput && !screen_->rollRunning() && screen_->spinButtonEnabled();
    }
    void Press() {
        presser_->pending = true;
        Frames(1);
    }

    std::array<ReelProbe*, 5> probes_{};
    Screen* screen_ = nullptr;
    GameObject* buttons_ = nullptr;
    Presser* presser_ = nullptr;
    ScriptedServer server_;
    std::int64_t exp_ = 100;
    std::int64_t unsent_ = 0;  // chips of the change log not uploaded yet
    std::vector<std::int32_t> errors_;
    std::map<std::string, std::int64_t> stored_;
    std::vector<std::string> usage_;
    std::int32_t betMultiple_ = 0;
    std::shared_ptr<Zeph::Slot::IMiniGameChain> miniGames_;  // unset: the results are skipped
    Zeph::Slot::IntList allowedBets_{10, 20, 50};
    std::function<bool()> rulesReady_;
    Zeph::Data::IntListList paylines_{{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}};
};

// A machine screen on the real spin exchange, in the least scene it needs: five probed reels, the
// spin button and a presser for it, with the store, usage lines and table kept in memory. The
// screen starts at the first frame after Start.
struct SocketMachine {
    Zeph::Slot::SlotMachine* screen = nullptr;
    std::array<ReelProbe*, 5> probes{};
    Presser* presser = nullptr;

    // `allowedBets` and `myTokens` are the machine's rules (25 lines).
    void Start(Zeph::Slot::IntList allowedBets, std::int64_t myTokens) {
        GameObject* root = GameObject::Create("Machine");
        GameObject* reels =
            GameObject::Create("reels", GameObject::Create("gameMain", GameObject::Create("mainbg", root)));
        for (int r = 0; r < 5; ++r)
            probes[r] = GameObject::Create("Reel0" + std::to_string(r + 1), reels)->AddComponent<ReelProbe>();
        GameObject::Create("BtnSpin", GameObject::Create("Bottom", root));
        screen = root->AddComponent<Zeph::Slot::SlotMachine>();
        Zeph::Slot::SlotServices services = Zeph::Slot::SlotServices::Defaults(nullptr);
        services.storeChip = [](std::int64_t) {};
        services.usageLine = [](const std::string&) {};
        services.quitTable = [] {};
        services.rules = [allowedBets, myTokens] {
            Zeph::Slot::MachineRules r;
            r.allowedBets = allowedBets;
            r.maxPayLines = 25;
            r.myTokens = myTokens;
            return r;
        };
        screen->SetServices(std::move(services));
        presser = GameObject::Create("presser")->AddComponent<Presser>();
        Engine::RunFrames(1, kFrame);
    }
};

}  // namespace ScreenTest
