// The unattended session on the machine screen: it presses the spin button through the UI, as a
// person's click goes, counts every reply the screen reads (the free spins that follow a press
// included) and waits for the end of each spin's presentation before the next press.
#include <chrono>

#include "AutoplaySession.h"
#include "core/store/DataStoreAgent.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UIButton.h"
#include "slot/screen/SlotBase.h"
#include "slotmath/result/MiniGameResultType.h"
#include "slotmath/result/SpinResult.h"

namespace {

// The "Later" button of an open rate request over the machine's play area, or null.
const Engine::GameObject* RateRequestLater(const Zeph::Slot::SlotBase& screen) {
    const Engine::GameObject* root = screen.gameObject();
    const Engine::GameObject* later = root ? root->FindChild("mainbg/gameMain/5xing/btnLater") : nullptr;
    return later && later->activeInHierarchy() ? later : nullptr;
}

}  // namespace

namespace App {

namespace {
using Clock = std::chrono::steady_clock;
using Zeph::Net::SlotProtoHandler;
using Zeph::Slot::SlotBase;

constexpr std::int32_t kNeedMoreMoney = 208;
// Frames after the release within which the click must have started a spin.
constexpr int kClickFrames = 30;
// How long a shown collect may take no tap before the pilot presses it as its button.
constexpr int kCollectBlockedFrames = 300;

bool Idle(const SlotBase& screen) {
    return !screen.presenting() && !screen.rollRunning() && screen.slotData().isInput;
}

// Free spins follow this reply: its count, or the spins a free-play game adds to it.
bool FreeSpinsFollow(const Zeph::Data::SpinResult& result) {
    if (result.FreeSpinRemaining() > 0) return true;
    if (const auto& games = result.MiniGameResults())
        for (const auto& g : *games)
            if (g && g->ResultType() == Zeph::Data::MiniGameResultType::FREEPLAY && g->BonusPayout() > 0)
                return true;
    return false;
}
}  // namespace

void AutoplaySession::StartScreenSpins(SlotBase* screen) {
    screen_ = screen;
    press_ = Press::Ready;
    settled_ = nullptr;
    progressAt_ = Clock::now();
    betSet_ = false;
    Engine::Log::Info("autoplay: playing " + options_.machine + " through its spin button");
}

bool AutoplaySession::ScreenAwaitsReply() const {
    // Only until the reply is in: the screen's next poll then reads it at full speed.
    return screen_ && SlotBase::Inst() == screen_ && screen_->awaitingReply() &&
           !SlotProtoHandler::_spinAck();
}

void AutoplaySession::PlayOnScreen() {
    SlotBase* screen = SlotBase::Inst();
    if (!screen || screen != screen_) return Fail("the machine screen closed");
    // Each wait names what it waits for; the bonus games have the pilot's limits instead.
    const double waited = std::chrono::duration<double>(Clock::now() - progressAt_).count();
    if (!bonus_.Busy() && waited > kStepLimitSeconds)
        return Fail("waited " + std::to_string(static_cast<int>(waited)) + " s for " + waitingFor_);
    if (bonus_.Busy()) NoteLongWait(bonus_.SecondsBusy(), [this] { return bonus_.WaitingFor(); });

    if (const auto& result = screen->result(); result && result != settled_) SettleScreenResult(result);
    if (step_ != Step::Spin) return;

    switch (press_) {
        case Press::Ready: {
            // A press of another button (the rate request's "Later") is let go first.
            if (button_.Tick()) return;
            waitingFor_ = "the machine screen to be ready for spin " + std::to_string(tally_.spins + 1);
            if (!screen->started() || !Idle(*screen)) return;
            // The bet flags stand for the player's choice on the controls; without them the
            // screen's own opening bet is played.
            if (!betSet_ && (options_.bet.lines > 0 || options_.bet.perLine > 0))
                screen->SetBet(options_.bet);
            betSet_ = true;
            if (tally_.spins >= *options_.spins) {
                tally_.spinSeconds = std::chrono::duration<double>(Clock::now() - spinsStart_).count();
                return Enter(Step::Upload);
            }
            // A bonus game may still be bringing the bottom bar back: wait for the button to show
            // (the progress limit above still ends a wait that never does).
            waitingFor_ = "the spin button to show";
            if (const auto* spin = screen->ButtonSpin(); spin && !spin->activeInHierarchy()) return;
            std::string why;
            // A big win may ask the player to rate the game; the player answers "Later" first.
            if (const Engine::GameObject* later = RateRequestLater(*screen)) {
                waitingFor_ = "the rate request to close";
                if (!button_.Start(later, &why)) return Fail("cannot answer the rate request: " + why);
                return;
            }
            if (!button_.Start(screen->ButtonSpin(), &why)) return Fail("cannot press spin: " + why);
            startedBefore_ = screen->spinsStarted();
            refusalsBefore_ = screen->moneyRefusals();
            framesSincePress_ = 0;
            press_ = Press::Pressed;
            waitingFor_ = "the spin button's click to start spin " + std::to_string(tally_.spins + 1);
            return;
        }
        case Press::Pressed:
            if (button_.Tick()) return;
            if (screen->spinsStarted() > startedBefore_ || screen->moneyRefusals() > refusalsBefore_) {
                press_ = Press::Running;
                progressAt_ = Clock::now();
                waitingFor_ = "the reply and presentation of spin " + std::to_string(tally_.spins + 1);
                break;
            }
            if (++framesSincePress_ > kClickFrames) return Fail("the spin button's click started no spin");
            return;
        case Press::Running:
            if (button_.Tick()) return;
            ++framesSincePress_;
            break;
    }

    if (screen->moneyRefusals() > refusalsBefore_) {
        // Refused locally (nothing sent) or by the server, whose balance is then checked.
        if (const auto ack = SlotProtoHandler::_spinAck(); ack && ack->result() == kNeedMoreMoney)
            cash_ = tally_.Refused(ack->playercoins()) + tally_.credits;
        Engine::Log::Warning("autoplay: not enough chips for the bet; stopping");
        tally_.spinSeconds = std::chrono::duration<double>(Clock::now() - spinsStart_).count();
        return Enter(Step::Upload);
    }
    if (screen->isInterrupted()) return ScreenSpinFailed(*screen);
    if (Idle(*screen)) {
        bonus_.End();
        // The spin and its games present what the server decided: the balance shown, the data
        // agent's and the replies' agree once it is over.
        auto* agent = DataStoreAgent::Instance();
        TakeCredits();
        if (screen->slotData()._myCash != cash_ || (agent && agent->getUserChip() != cash_))
            return Fail("balances disagree after spin " + std::to_string(tally_.spins) +
                        ": the screen shows " + std::to_string(screen->slotData()._myCash) +
                        ", the data agent has " +
                        (agent ? std::to_string(agent->getUserChip()) : std::string("none")) +
                        ", the replies give " + std::to_string(cash_));
        press_ = Press::Ready;
        return;
    }
    // The bonus games take as long as they take: the pilot's own limits watch them.
    if (!bonus_.Tick())
        return Fail("the bonus games of spin " + std::to_string(tally_.spins) + " did not end: waited for " +
                    bonus_.WaitingFor());
    if (bonus_.Busy()) progressAt_ = Clock::now();
    // The free-spin result panel waits for the player's collect.
    const Engine::GameObject* collect =
        screen->gameObject()->FindChild(screen->miniGamePath + "/freeMiniGameResult/Collect");
    if (collect && collect->activeInHierarchy()) waitingFor_ = "the free-spin result's collect";
    if (collect && collect->activeInHierarchy() && framesSincePress_ > kClickFrames) {
        // A panel still coming in (scaled or faded) takes no tap yet: the pilot waits as a person
        // would, within its limits.
        std::string why;
        if (!button_.Start(collect, &why)) {
            waitingFor_ = "the free-spin result's collect: " + why;
            // One that never comes within reach is pressed as its own button, so the session
            // goes on; the line says the panel could not be tapped.
            auto* button = collect->GetComponent<UI::UIButton>();
            if (++collectBlockedFrames_ < kCollectBlockedFrames || !button) return;
            Engine::Log::Warning("autoplay: the free-spin result's collect takes no tap (" + why +
                                 "); pressed as its button");
            button->OnClick();
        }
        collectBlockedFrames_ = 0;
        framesSincePress_ = 0;
    }
}

void AutoplaySession::SettleScreenResult(const std::shared_ptr<Zeph::Data::SpinResult>& result) {
    settled_ = result;
    progressAt_ = Clock::now();
    waitingFor_ = "the presentation of spin " + std::to_string(tally_.spins + 1) + " to end";
    // The screen read this reply; it stays stored until the screen's next spin starts.
    const auto ack = SlotProtoHandler::_spinAck();
    if (!ack) return Fail("the screen shows a result without its reply");
    const bool free = result->FreeSpin();
    const std::int64_t cost = free ? 0 : result->PayToken();
    tally_.Add(ack->playercoins(), cost, result->TotalPayout(), free);
    TakeCredits();
    CountSpinTime();
    // The screen plays the reply's bonus games at its end of spin; the pilot picks in them.
    if (result->MiniGameResults()) bonus_.Begin(*result->MiniGameResults());
    // The last spin of the session: when free spins follow, the session leaves before the
    // screen asks for the next one (the server keeps them for the next visit).
    if (tally_.spins >= *options_.spins && FreeSpinsFollow(*result)) {
        Engine::Log::Info("autoplay: leaving with free spins left");
        tally_.spinSeconds = std::chrono::duration<double>(Clock::now() - spinsStart_).count();
        Enter(Step::Upload);
    }
}

void AutoplaySession::TakeCredits() {
    // A level-up reward is credited and logged while the spins go on; the server has it once
    // the log is uploaded, so it belongs to the balance the client shows meanwhile.
    if (auto* agent = DataStoreAgent::Instance()) tally_.credits = agent->UnsentChips();
    cash_ = tally_.Shown();
}

void AutoplaySession::ScreenSpinFailed(const SlotBase&) {
    if (SlotProtoHandler::IsSpinRequestLost()) return Fail("spin request lost: the connection dropped");
    const auto ack = SlotProtoHandler::_spinAck();
    if (ack && ack->matrix().empty()) return Fail("spin refused, result " + std::to_string(ack->result()));
    if (ack) return Fail("unreadable spin reply");
    Fail("no spin reply in time");
}

}  // namespace App
