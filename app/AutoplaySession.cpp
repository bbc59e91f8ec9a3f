/*
 * Runs a whole client session without a player, as a chain of steps moved on by Tick: version
 * check, guest login, lobby, tables, socket, machine data, bundle, seat, spins and upload. A step
 * sends its request once, then its callback or a polled flag enters the next step. Spins go
 * through the machine's screen when there is one, otherwise straight to the server through
 * StartSpin and PollSpin. The running balance and the tally are kept up to date along the way and
 * compared with the server's balance after the upload. Success and failure both end in Finish,
 * which prints the summary and quits.
 */
#include "AutoplaySession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "Boot.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/MachineEntry.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "net/SlotProtoHandler.h"
#include "net/SpinExchange.h"
#include "net/SpinResultFromAck.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "slot/screen/SlotBase.h"
#include "slotmath/config/WebDataFile.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"

namespace App {

namespace {

using Clock = std::chrono::steady_clock;
using Zeph::Net::SlotProtoHandler;
using Zeph::Net::StarmoorCasinoSDK;

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kGameType = "slot";
constexpr std::int32_t kNeedMoreMoney = 208;
// With --fast the bonus games run on a game clock this many times faster than the frames.
constexpr float kFastBonusTimeScale = 12;

// The number of pay lines in a machine's downloaded data (its authoring text); 0 when unreadable.
std::int32_t PayLinesOf(const std::vector<uint8_t>& bytes) {
    const auto text = Zeph::Data::DecodeWebData(bytes);
    if (!text) return 0;
    // Exceptions are switched off here: malformed text gives a discarded value, which is no
    // object, and the result is 0 like that of data without a pay line array.
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("payLines") || !json["payLines"].is_array()) return 0;
    return static_cast<std::int32_t>(std::min<size_t>(json["payLines"].size(), INT32_MAX));
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

// The first line of the stored file is the id; a missing or empty file leads to a new random one.
// An id that cannot be stored is still returned, so the session runs, but the next start will make
// another.
std::string LoadOrCreateDeviceId() {
    const auto path = Engine::Application::persistentDataPath() / kDeviceIdFile;
    {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) return id;
    }
    std::random_device rd;
    char buf[40];
    // The prefix of 9 characters, 16 hex digits and the terminator take 26 of the 40 bytes.
    std::snprintf(buf, sizeof buf, "autoplay-%08x%08x", rd(), rd());
    // Written beside and renamed into place: a process killed half-way must not leave an empty
    // id, which would make the next start a new player.
    auto side = path;
    side += ".tmp";
    {
        std::ofstream out(side, std::ios::trunc);
        out << buf << "\n";
        // Flushed before the test, because a failed write may show only when the buffer goes out.
        // The block then closes the file ahead of the rename, which some systems refuse for an
        // open file.
        out.flush();
        if (!out) Engine::Log::Warning("autoplay: cannot keep the device id in " + path.string());
    }
    std::error_code ec;
    // With the error code overload a failed rename is a warning, not an exception that would end
    // the session.
    std::filesystem::rename(side, path, ec);
    if (ec) Engine::Log::Warning("autoplay: cannot keep the device id in " + path.string());
    return buf;
}

AutoplaySession::AutoplaySession(LaunchSettings settings, AutoplayOptions options)
    : settings_(std::move(settings)), options_(std::move(options)) {
    if (options_.fast) bonus_.SetSpeed(kFastBonusTimeScale);
}

// Removing the earlier listener first keeps a single one registered, so that a deal is not counted
// twice if this is called again.
void AutoplaySession::ListenForDeals() {
    // The briefcase deal is paid by the server on the game's report, between two spins. Heard
    // from the machine scene on (loading a scene drops every listener).
    Events::Messenger::RemoveListener(Zeph::MiniGame::PexaMiniGame::kDealPaid, dealPaid_);
    dealPaid_ = Events::Messenger::AddListener<std::int64_t>(Zeph::MiniGame::PexaMiniGame::kDealPaid,
                                                             [this](std::int64_t paid) {
                                                                 // The tally and the running balance must move
                                                                 // together: the check after the upload uses both,
                                                                 // and a payment entered in one alone would end the
                                                                 // session as a disagreement.
                                                                 tally_.PaidOffSpins(paid);
                                                                 cash_ += paid;
                                                             });
}

AutoplaySession::~AutoplaySession() {
    // The listener holds a pointer to this session and must not outlive it.
    Events::Messenger::RemoveListener(Zeph::MiniGame::PexaMiniGame::kDealPaid, dealPaid_);
}

// The only way from one working step to the next. Clearing waiting_ lets the next Tick send the
// new step's request, and restarting the clocks gives each step its full time limit and a fresh
// interval for the long-wait notes.
void AutoplaySession::Enter(Step next) {
    step_ = next;
    waiting_ = false;
    stepStart_ = Clock::now();
    notedAt_ = stepStart_;
}

// Words for the timeout message in Tick. Start, Spin and Done do not set waiting_, so they need no
// text of their own and share the general one at the end.
const char* AutoplaySession::StepWaitsFor(Step step) {
    switch (step) {
        case Step::VersionCheck:
            return "the version check";
        case Step::Login:
            return "the guest login";
        case Step::Lobby:
            return "the lobby";
        case Step::Tables:
            return "the lobby's tables";
        case Step::Socket:
            return "the socket session's verification";
        case Step::MachineData:
            return "the machine's data";
        case Step::Download:
            return "the machine's bundle";
        case Step::EnterMachine:
            return "the seat at the machine's table";
        case Step::Upload:
            return "the change-log upload";
        case Step::Start:
        case Step::Spin:
        case Step::Done:
            break;
    }
    return "the server";
}

// Logs at most one note in 30 seconds, and none before the wait itself has lasted that long. The
// description comes as a function so that its text is built only when a note is written, not on
// every frame.
void AutoplaySession::NoteLongWait(double seconds, const std::function<std::string()>& what) {
    constexpr double kNoteEverySeconds = 30;
    if (seconds < kNoteEverySeconds || SecondsSince(notedAt_) < kNoteEverySeconds) return;
    notedAt_ = Clock::now();
    Engine::Log::Warning("autoplay: still waiting for " + what() + " after " +
                         std::to_string(static_cast<int>(seconds)) + " s");
}

// Measured from the entry into the step. Tick asks only while waiting_ is set, so the spins, which
// may take far longer in total, are not cut off by it.
bool AutoplaySession::TimedOut() const {
    return SecondsSince(stepStart_) > kStepLimitSeconds;
}

// The session is over when this returns: callers must return at once and leave the step alone, or
// they would bring a finished session back to life.
void AutoplaySession::Fail(const std::string& why) {
    Engine::Log::Error("autoplay: " + why);
    failed_ = true;
    Finish();
}

// Shared by success and failure, so a session that breaks off still gives up its seat and prints
// what it had played until then.
void AutoplaySession::Finish() {
    bonus_.End();
    // The comparison relies on the order in which the steps are declared: a seat can be held only
    // from EnterMachine on.
    if (step_ >= Step::EnterMachine && SlotProtoHandler::IsJoinTableAck()) {
        SlotProtoHandler::SlotQuitTableReq();
        // Sends the quit request out now, since no later Tick will pump the socket.
        StarmoorCasinoSDK::Update();
    }
    // The agent can be null here, as its absence is one of the reasons Tick fails for; the summary
    // then has an empty player id.
    const auto* agent = DataStoreAgent::Instance();
    std::fputs(FormatSummary(options_.machine, agent ? agent->shortID : std::string(), tally_, serverBalance_)
                   .c_str(),
               stdout);
    std::fputs(FormatBonusGames(bonus_.Played()).c_str(), stdout);
    std::fflush(stdout);
    // Done turns later Ticks into no-ops and makes the request callbacks that compare the step
    // drop a late answer.
    step_ = Step::Done;
    Engine::Application::Quit();
}

// With --fast the frames come without real-time waits, which would only burn frames while an
// answer is on its way. Ticks are then held at least one frame step apart, except in the Spin
// step, where only a screen awaiting its reply is slowed. Presentations and spins without a screen
// run at full speed.
void AutoplaySession::PaceNetworkFrame() {
    const auto now = Clock::now();
    if (options_.fast && (step_ != Step::Spin || ScreenAwaitsReply())) {
        const auto step =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameStep));
        if (now < lastTick_ + step) std::this_thread::sleep_until(lastTick_ + step);
    }
    // Read again after the sleep, so the next gap counts from its end.
    lastTick_ = Clock::now();
}

// One call does at most one step's work. The first call in a step usually sends the request and
// sets waiting_; later calls do nothing until the callback enters the next step, or they poll a
// flag where there is no callback.
void AutoplaySession::Tick() {
    if (step_ == Step::Done) return;
    PaceNetworkFrame();
    // The data agent ticks the socket session each frame (its start-up link).
    if (waiting_ && TimedOut()) {
        Fail(std::string("no answer to ") + StepWaitsFor(step_) + " within " +
             std::to_string(static_cast<int>(kStepLimitSeconds)) + " s");
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (web == nullptr || agent == nullptr) {
        Fail("the client's services are not available");
        return;
    }
    switch (step_) {
        case Step::Start:
            WebServiceClient::SetDeviceInfo({LoadOrCreateDeviceId(), "marzelle-autoplay"});
            Enter(Step::VersionCheck);
            break;

        case Step::VersionCheck:
            if (waiting_) break;
            // Set before the request, here and in the steps below. If the callback ran inside the
            // call, Enter would already have cleared the flag, and setting it afterwards would
            // leave the next step waiting for a request it never sent.
            waiting_ = true;
            web->VersionCheck([this](std::optional<VersionCheckRes> res) {
                // An answer that comes after the step was left, for instance after a timeout ended
                // the session, must not move it on again.
                if (step_ != Step::VersionCheck) return;
                if (!res) return Fail("version check failed");
                // Only a forced update stops the session; a mere prompt is passed over.
                if (res->needPrompt && res->isForce)
                    return Fail("the server requires version " + res->newVer.value_or("?"));
                Enter(Step::Login);
            });
            break;

        case Step::Login:
            if (waiting_) break;
            waiting_ = true;
            web->Login("", "", true, [this, agent](std::optional<LoginRes> res) {
                if (step_ != Step::Login) return;
                if (!res || res->retcode != 0 || !res->userData)
                    return Fail("guest login failed" +
                                (res ? " (code " + std::to_string(res->retcode) + ")" : std::string()));
                agent->Uid = res->uid;
                agent->Skey = res->skey;
                agent->shortID = res->userData->shortId.empty() ? res->uid : res->userData->shortId;
                agent->LoginStreakDay = res->loginStreakDay;
                agent->UpdateUserData(*res->userData);
                agent->ClearCurUserCachedData();
                agent->userCoins = res->userData->chips;
                agent->userExp = res->userData->exp;
                // Read back from the agent, so the session starts from the balance the client
                // itself holds. Before and after begin equal, which makes a session without spins
                // report no change.
                cash_ = agent->getUserChip();
                tally_.balanceBefore = cash_;
                tally_.balanceAfter = cash_;
                Engine::Log::Info("autoplay: logged in as " + agent->shortID + " with " +
                                  std::to_string(cash_) + " chips");
                // Zero spins means log in and report: no table is joined, so Finish has no seat to
                // give up.
                if (*options_.spins == 0) return Finish();
                Enter(Step::Lobby);
            });
            break;

        case Step::Lobby:
            if (waiting_) break;
            waiting_ = true;
            web->GetLobby([this, agent](std::optional<LobbyData> lobby) {
                if (step_ != Step::Lobby) return;
                if (!lobby) return Fail("no lobby");
                agent->UpdateLobbyData(*lobby);
                const std::vector<LobbyItemData> tiles = lobby->items.value_or(std::vector<LobbyItemData>{});
                const auto tile = std::find_if(tiles.begin(), tiles.end(), [this](const LobbyItemData& item) {
                    return item.gameId == options_.machine;
                });
                if (tile == tiles.end()) return Fail("machine " + options_.machine + " is not in the lobby");
                // A version of 0 or less in the tile leaves the value already held in place; the
                // same goes for the scene version below.
                if (tile->dataVersion > 0) dataVersion_ = tile->dataVersion;
                // The lines may still be 0 here, which the MachineData step replaces. The bet per
                // line is settled now: the flag if given, else the tile's minimum, raised to 1
                // when that is 0.
                bet_ = {
                    .lines = options_.bet.lines,
                    .perLine = options_.bet.perLine > 0 ? options_.bet.perLine : std::max(1, tile->minBet)};
                unlockLevel_ = tile->unlockLevel;
                if (tile->sceneVersion > 0) sceneVersion_ = tile->sceneVersion;
                Enter(Step::Tables);
            });
            break;

        case Step::Tables:
            if (!waiting_) {
                waiting_ = true;
                StartTables();
            } else if (tablesPending_ == 0) {
                // The count reaches zero whether the tables came or not. When the machine is
                // locked, CheckUnlocked has already ended the session, so nothing more may be done
                // here.
                if (CheckUnlocked()) Enter(Step::Socket);
            }
            break;

        case Step::Socket:
            if (!waiting_) {
                waiting_ = true;
                StarmoorCasinoSDK::Init();
            } else if (StarmoorCasinoSDK::_isVerifyOK) {
                // There is no callback for the verification; the flag is looked at on each Tick,
                // within the step's time limit.
                Enter(Step::MachineData);
            }
            break;

        case Step::MachineData:
            if (waiting_) break;
            waiting_ = true;
            agent->FetchAndCacheRemoteGameData(
                options_.machine, dataVersion_, [this](const std::optional<Bytes>& bytes) {
                    if (step_ != Step::MachineData) return;
                    // The server decides every spin: its data is the
                    // screen's, a missing copy is no reason to stop.
                    if (!bytes) Engine::Log::Warning("autoplay: no machine data for " + options_.machine);
                    // Lines given by flag are kept as they are. Otherwise missing data and
                    // unreadable data both count as 0 pay lines, and the bet falls back to 25
                    // lines.
                    if (options_.bet.lines == 0) {
                        bet_.lines = bytes ? PayLinesOf(*bytes) : 0;
                        if (bet_.lines == 0) {
                            Engine::Log::Warning("autoplay: the pay lines of " + options_.machine +
                                                 " are unknown; betting " +
                                                 std::to_string(AutoplayOptions::kFallbackBetLines));
                            bet_.lines = AutoplayOptions::kFallbackBetLines;
                        }
                    }
                    Enter(Step::Download);
                });
            break;

        case Step::Download: {
            if (waiting_) break;
            // A machine not built in plays from its bundle: fetched as the lobby's tile does.
            const std::string& id = options_.machine;
            // Nothing is fetched for a built-in machine, for one without a level name, or when
            // this scene version is already cached. waiting_ stays clear in these cases, and the
            // next Tick goes on with the seat.
            if (DataStoreAgent::IsBuiltinGame(id) || !DataStoreAgent::GetLevelName(id) ||
                DataStoreAgent::IsGameAssetBundleCached(id, sceneVersion_)) {
                Enter(Step::EnterMachine);
                break;
            }
            waiting_ = true;
            agent->FetchAndCacheRemoteAssetBundle(id, sceneVersion_, std::nullopt, nullptr, [this](bool ok) {
                if (step_ != Step::Download) return;
                if (!ok) return Fail("the bundle of " + options_.machine + " did not download");
                Enter(Step::EnterMachine);
            });
            break;
        }

        case Step::EnterMachine:
            if (!waiting_) {
                waiting_ = true;
                SlotProtoHandler::ClearRoomPlayerInfo();
                // The machine is entered as the lobby's tile enters it, and its scene asks for
                // the seat as it loads; a machine without a scene asks for it directly.
                IMachineEntry* entry = MachineEntry::Current();
                // Kept for the later Ticks, which must know whether a screen is still to come or
                // the spins go without one.
                enteredScene_ = entry && entry->EnterMachine(options_.machine);
                if (!enteredScene_) {
                    Engine::Log::Info("autoplay: no scene for " + options_.machine +
                                      "; taking the seat directly");
                    StarmoorCasinoSDK::SendInitGameReq(kGameType, options_.machine);
                }
            } else if (SlotProtoHandler::IsJoinTableAck()) {
                const auto join = SlotProtoHandler::_joinTableAck();
                if (!join || join->result() != 0)
                    return Fail("the server did not seat us at " + options_.machine);
                // A machine entered through its scene is played on its screen, once it is up.
                Zeph::Slot::SlotBase* screen = Zeph::Slot::SlotBase::Inst();
                // The seat can be granted before the scene has built its screen. The step then
                // stays as it is and looks again on the next Tick, with its time limit still
                // running.
                if (enteredScene_ && !screen) break;
                Engine::Log::Info("autoplay: seated at table " + SlotProtoHandler::TableId() + " seat " +
                                  std::to_string(SlotProtoHandler::SeatNo()));
                Enter(Step::Spin);
                // Spin timings count from here, so login and loading are left out of them.
                spinsStart_ = Clock::now();
                ListenForDeals();
                if (screen)
                    StartScreenSpins(screen);
                else
                    StartSpin();
            }
            break;

        case Step::Spin:
            // screen_ is set once, when the spins start, and settles the way of playing for the
            // rest of the session.
            if (screen_)
                PlayOnScreen();
            else
                PollSpin();
            break;

        case Step::Upload:
            if (waiting_) break;
            // StartUpload sets waiting_ itself, once the screen's balance has passed its check.
            StartUpload();
            break;

        case Step::Done:
            break;
    }
}

void AutoplaySession::StartTables() {
    WebServiceClient* web = WebServiceClient::Instance();
    // The tables the lobby reads; a missing one is the lobby's concern, not the session's.
    const auto done = [this](const char* name) {
        // The callback keeps only the pointer to the name, which is enough because string literals
        // last as long as the program.
        return [this, name](bool ok, const std::optional<std::string>&) {
            if (!ok) Engine::Log::Warning(std::string("autoplay: no ") + name + " table");
            if (tablesPending_ > 0) tablesPending_ -= 1;
        };
    };
    // Must equal the number of requests below: a higher count would never reach zero and the step
    // would time out. It is set before the first request, so an answer given at once is not
    // overwritten.
    tablesPending_ = 4;
    web->GetLevelConfig("0", done("level"));
    web->GetOnlineBonusConfig("0", done("online-bonus"));
    web->GetWheelGameConfig(done("wheel"));
    web->GetDaily7Config(done("seven-day"));
}

bool AutoplaySession::CheckUnlocked() {
    // The level as the lobby reads it: the level table's row for the player's experience. A
    // player whose row is missing is taken as unlocked, as the lobby does.
    Zeph::Data::GameManager::Instance();  // binds the level table to the data agent
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const auto row =
        agent ? Zeph::Data::DataManager::Instance().GetLevelData(agent->getUserExp()) : std::nullopt;
    // The row's first figure is compared as the level: with an unlock level of 10, a row of 10 may
    // play and a row of 9 is turned away.
    if (!row || row->empty() || (*row)[0] >= unlockLevel_) return true;
    const std::string message =
        "machine " + options_.machine + " is locked until level " + std::to_string(unlockLevel_);
    // The reason goes to standard output too, beside the summary, as Fail writes it only to the
    // log.
    std::fputs((message + "\n").c_str(), stdout);
    Fail(message);
    return false;
}

// Sends one spin when no screen does it. The old spin data is cleared first, since PollSpin takes
// any reply it finds as the answer to this request.
void AutoplaySession::StartSpin() {
    SlotProtoHandler::ClearSlotSpinData();
    spinSent_ = Clock::now();
    SlotProtoHandler::SendSpinReq(bet_);
    // Out now rather than at the next frame's pump: the session waits for nothing else.
    StarmoorCasinoSDK::Update();
}

// Looks once per Tick for the reply to StartSpin and returns at once while there is none. The wait
// has its own limit, counted from the sending, because the step's limit does not apply to spins.
void AutoplaySession::PollSpin() {
    if (SlotProtoHandler::IsSpinRequestLost()) return Fail("spin request lost: the connection dropped");
    const auto ack = SlotProtoHandler::_spinAck();
    if (!ack) {
        if (SecondsSince(spinSent_) > Zeph::Net::SpinExchange::SPIN_TIME_OUT) {
            SlotProtoHandler::OnSpinTimedOut();
            Fail("no spin reply in time");
        }
        return;
    }
    if (ack->matrix().empty()) return Fail("spin refused, result " + std::to_string(ack->result()));
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // Running out of chips is an early end, not a failure: the server's balance is taken over and
    // the session goes on to the upload with the spins played so far.
    if (ack->result() == kNeedMoreMoney) {
        cash_ = tally_.Refused(ack->playercoins());
        agent->SetUserChip(cash_);
        Engine::Log::Warning("autoplay: not enough chips for the bet; stopping");
        tally_.spinSeconds = SecondsSince(spinsStart_);
        Enter(Step::Upload);
        return;
    }
    const auto result = Zeph::Net::SpinResultFromAck(*ack, bet_);
    if (!result) return Fail("unreadable spin reply");
    // A free spin costs nothing, so it also adds no experience below.
    const std::int64_t cost = result->FreeSpin() ? 0 : result->PayToken();
    // The balance the screen ends the spin with, set once: each change of a player value is a
    // durable write. Experience grows by the cost and goes into the change log.
    cash_ = tally_.Add(ack->playercoins(), cost, result->TotalPayout(), result->FreeSpin());
    agent->SetUserChip(cash_);
    if (cost > 0) agent->incUserExp(cost);
    // Comes after the tally has taken in the spin, as the timing depends on the new count, and
    // before the next spin is sent.
    CountSpinTime();
    NextSpinOrUpload();
}

// With --autoplay 3, a count of 2 sends another spin within the same Tick, and a count of 3 closes
// the timing and moves on to the upload.
void AutoplaySession::NextSpinOrUpload() {
    if (tally_.spins < *options_.spins) {
        StartSpin();
        return;
    }
    tally_.spinSeconds = SecondsSince(spinsStart_);
    Enter(Step::Upload);
}

// Takes the time of the first and last kWindow spins, so that a slowdown over a long session
// shows. Were the window 100 and the session 1000 spins, the clock would be read at 100 for the
// first window, and at 900 and 1000 for the last. A session shorter than the window records no
// last one.
void AutoplaySession::CountSpinTime() {
    const double elapsed = SecondsSince(spinsStart_);
    if (tally_.spins == SpinTally::kWindow) tally_.firstWindowSeconds = elapsed;
    if (tally_.spins == *options_.spins - SpinTally::kWindow) lastWindowStart_ = elapsed;
    if (tally_.spins == *options_.spins && *options_.spins >= SpinTally::kWindow)
        tally_.lastWindowSeconds = elapsed - lastWindowStart_;
}

void AutoplaySession::StartUpload() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // The balance the machine screen shows is the one the replies add up to, with the credits
    // the upload below takes to the server.
    if (screen_) TakeCredits();
    // The screen is read only while it is still the current one; after it has closed, the stored
    // pointer may no longer be used.
    if (screen_ && Zeph::Slot::SlotBase::Inst() == screen_ && screen_->slotData()._myCash != cash_)
        return Fail("balances disagree: the screen shows " + std::to_string(screen_->slotData()._myCash) +
                    ", the replies give " + std::to_string(cash_));
    waiting_ = true;
    agent->FlushLocalLogToServer(
        agent->getUserChip(), agent->getUserExp(),
        [this](bool ok, std::optional<std::int64_t> chips, std::optional<std::int64_t>) {
            if (step_ != Step::Upload) return;
            if (!ok || !chips) return Fail("change-log upload failed");
            // Stored before the comparison, so that the summary shows the server's figure even
            // when the balances disagree.
            serverBalance_ = std::to_string(*chips);
            // Two separate checks: the tally must agree with itself, and the server must hold
            // exactly the balance the client arrived at. For the message, a start of 1000 and a
            // net of -50 would give 950 as start plus spins.
            if (!tally_.Consistent() || *chips != cash_) {
                return Fail("balances disagree: client " + std::to_string(cash_) + ", server " +
                            serverBalance_ + ", start plus spins " +
                            std::to_string(tally_.balanceBefore + tally_.net));
            }
            Finish();
        });
}

}  // namespace App
