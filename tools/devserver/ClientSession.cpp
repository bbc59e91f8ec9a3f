/*
 * Serves one client connection: each decoded frame goes through Handle to one handler, and until a
 * session has verified, only the verify request gets past it. A verified player joins a machine's
 * table, which gives the session a seat and a share of the player's machine state, which other
 * connections of the same player may use too. A spin is decided under that state's lock, settled
 * by the store asynchronously, and answered in FinishSpin once the settlement comes back. While a
 * spin is pending, waiting_ makes OnFrame return false, so the caller must hold later frames back
 * until the continuation given to next_ has run.
 */
#include "devserver/ClientSession.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "devserver/BonusRules.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "net/protocol/chat.pb.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/protocol/sysmsg.pb.h"
#include "platform/engine/Log.h"
#include "slotmath/result/Bet.h"

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;
namespace pchat = Zeph::Protocol::chat;
namespace psys = Zeph::Protocol::sysmsg;
using Zeph::Protocol::ErrorCode;

// A win the machine announces to everyone, and which the player may share.
bool IsBigWin(const SpinOutcome& outcome, int bigWinMultiple) {
    // The first test keeps a spin that won nothing out even if the machine's threshold were 0.
    // RecordSettled uses this to record the win and FinishSpin to announce it, so both go by the
    // same rule.
    return outcome.Win() > 0 && outcome.LineMultiple() >= bigWinMultiple;
}

// A spin refused for lack of chips.
constexpr int kNeedMoreMoney = 208;
// Counted in bytes, not characters. A longer message is cut to this length and still sent, not
// refused.
constexpr size_t kMaxChatBytes = 256;

// A spin that moves the player's bonus counters or owed free spins on this machine: its reply
// carries them and the store keeps them.
bool CarriesPersist(const SpinOutcome& outcome) {
    // This governs the reply alone. Whether the store writes the state is settled in Spin, by
    // comparing the new state text with the stored one.
    return !outcome.bonusResults.empty() || outcome.isFreeSpin || outcome.freeSpinsWon > 0;
}

template <typename Record>
bool Parse(const std::string& body, Record& record) {
    return record.ParseFromString(body);
}

// A JSON array of integers, written straight into the text: a spin's reply carries two, and a
// JSON tree of them would cost an allocation per row.
template <typename Int>
void AppendJsonArray(std::string& out, const std::vector<Int>& values) {
    out.push_back('[');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out.push_back(',');
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot
        // run out of room and its error code needs no check. It writes no terminating zero, which
        // is why the text is appended as a pointer range.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, values[i]).ptr;
        out.append(digits, end);
    }
    out.push_back(']');
}

// Rows become nested arrays: {{1,2},{3,4}} gives "[[1,2],[3,4]]", and a matrix with no rows gives
// "[]".
std::string MatrixJson(const std::vector<std::vector<int>>& matrix) {
    std::string out;
    // An estimate of 16 characters a row plus the outer brackets. Longer rows still fit, at the
    // cost of the string growing.
    out.reserve(16 * matrix.size() + 2);
    out.push_back('[');
    for (size_t r = 0; r < matrix.size(); ++r) {
        if (r > 0) out.push_back(',');
        AppendJsonArray(out, matrix[r]);
    }
    out.push_back(']');
    return out;
}

// Unlike MatrixJson, an empty list gives an empty string and not "[]"; {0,50} gives "[0,50]".
std::string LineWinsJson(const std::vector<int64_t>& wins) {
    std::string out;
    if (wins.empty()) return out;
    out.reserve(4 * wins.size());
    AppendJsonArray(out, wins);
    return out;
}

// Copies the seat record as it stands, so the caller must have set its seat and chips first. Join
// fills in the seat it was given before calling this.
void FillPlayer(ps::PlayerInfo& info, const SeatedPlayer& p) {
    info.set_seatno(p.seat);
    info.set_userid(p.userId);
    info.set_nickname(p.nickname);
    info.set_chips(p.chips);
    info.set_exp(p.exp);
    info.set_vippoints(p.vipPoints);
    info.set_picid(p.picId);
}

// Seats hold their connections weakly: one that is already gone is skipped, and a live one is kept
// alive by the lock until its Send returns.
void SendTo(const std::vector<SeatedPlayer>& players, uint32_t msgId,
            const google::protobuf::MessageLite& body) {
    for (const auto& p : players)
        if (auto peer = p.peer.lock()) peer->Send(msgId, &body);
}

// A spin's notice to the rest of the table: serialized once, and free to wait for each
// receiver's next frame.
void NotifyOthers(const std::vector<std::shared_ptr<Peer>>& peers, uint32_t msgId,
                  const google::protobuf::MessageLite& body) {
    // A player alone at a table is common enough to skip the serialization altogether.
    if (peers.empty()) return;
    // The bytes are shared and constant, so a receiver can hold them after this function has
    // returned without a copy of its own.
    const auto serialized = std::make_shared<const std::string>(body.SerializeAsString());
    for (const auto& peer : peers)
        peer->SendNotice(msgId, serialized);
}

}  // namespace

// The session keeps a weak pointer to its own connection, which it hands to the tables and the
// online list, so being seated does not keep a closed connection alive. Work that finishes
// elsewhere comes back to the session through next.
ClientSession::ClientSession(GameWorld& world, Peer& peer, std::weak_ptr<Peer> self, Continue next)
    : world_(world), peer_(peer), self_(std::move(self)), next_(std::move(next)) {}

// Covers a session destroyed without an explicit close. After an earlier OnClosed this does
// nothing, because closed_ is already set.
ClientSession::~ClientSession() {
    OnClosed();
}

// Runs its body once, whoever calls first. From then on Handle ignores frames and FinishSpin sends
// nothing, though a spin already with the store is still settled and recorded.
void ClientSession::OnClosed() {
    if (closed_) return;
    closed_ = true;
    // What was dropped without a line of its own, told once.
    const std::string who = player_ ? "uid " + player_->uidText() : std::string("an unverified connection");
    // The first bad frame was logged when it came, so a summary is due only from the second on.
    // With 5 such frames the log holds one line for the first and one total of 5.
    if (undecodable_ > 1)
        Engine::Log::Warning("socket: " + who + " sent " + std::to_string(undecodable_) +
                             " frames that do not hold a Message; all dropped");
    if (unhandled_ > 1)
        Engine::Log::Warning("socket: " + who + " sent " + std::to_string(unhandled_) +
                             " messages of ids this server does not handle; all dropped");
    // Leaving the table needs the seat and table id, and tells the remaining players. It does
    // nothing for a connection that never sat down.
    LeaveTable();
    world_.RemoveOnline(&peer_);
}

// False means that this frame started or is waiting for a spin. The next frame must not be handed
// in before the continuation has cleared waiting_, or requests would be answered out of order.
bool ClientSession::OnFrame(const RawFrame& frame) {
    Handle(frame);
    return !waiting_;
}

void ClientSession::Handle(const RawFrame& frame) {
    if (closed_) return;
    const auto decoded = DecodeMessage(frame.payload);
    if (!decoded) {
        // A flood of them must not flood the log: the first is told, the rest counted.
        if (undecodable_++ == 0)
            Engine::Log::Warning("socket: frame of id " + std::to_string(frame.msgId) +
                                 " does not hold a Message; dropped (later ones counted)");
        return;
    }
    const std::string& body = decoded->body;
    // Past this check player_ is set or the frame is a verify request. The other handlers rely on
    // that and use player_ without testing it.
    if (!player_ && frame.msgId != pc::MSGID_VERIFY_REQ) {
        RefuseUnverified(frame.msgId);
        return;
    }
    switch (frame.msgId) {
        case pc::MSGID_HEARTBEAT_NTF:
            return;
        case pc::MSGID_VERIFY_REQ:
            Verify(body);
            return;
        case pc::MSGID_INIT_GAME_REQ:
            InitGame(body);
            return;
        // Answers with success whether or not the player was seated, unlike the quit request,
        // which reports a missing table.
        case pc::MSGID_DESTROY_GAME_REQ: {
            LeaveTable();
            pc::DestroyGameAck ack;
            ack.set_result(ErrorCode::SUCCESS);
            peer_.Send(pc::MSGID_DESTROY_GAME_ACK, &ack);
            return;
        }
        // Nothing is set up here: the answer tells only whether the request could be decoded.
        case pc::MSGID_INIT_APP_REQ: {
            pc::InitAppReq req;
            pc::InitAppAck ack;
            ack.set_result(Parse(body, req) ? ErrorCode::SUCCESS : ErrorCode::ERR_PROTOCOL);
            peer_.Send(pc::MSGID_INIT_APP_ACK, &ack);
            return;
        }
        case pc::MSGID_DAILY_WIN_REQ:
            DailyWins();
            return;
        case ps::MSGID_JOIN_TABLE_REQ: {
            ps::SlotJoinTableReq req;
            if (!Parse(body, req)) {
                ps::SlotJoinTableAck ack;
                ack.set_result(ErrorCode::ERR_PROTOCOL);
                ack.mutable_slotdata()->set_result(ErrorCode::ERR_PROTOCOL);
                peer_.Send(ps::MSGID_JOIN_TABLE_ACK, &ack);
                return;
            }
            // The player came by the table request, so only the table acknowledgement is sent.
            // InitGame passes true and gets both.
            Join(req.slotid(), false);
            return;
        }
        case ps::MSGID_QUIT_TABLE_REQ:
            Quit(true);
            return;
        case ps::MSGID_GET_DATA_REQ:
            GetData(body);
            return;
        case ps::MSGID_SPIN_REQ:
            Spin(body);
            return;
        case ps::MSGID_TABLE_CHAT_NTF:
            TableChat(body);
            return;
        case Zeph::Protocol::friend_::MSGID_FRIEND_SEARCH_REQ:
        case Zeph::Protocol::friend_::MSGID_FRIEND_INVITE_REQ:
        case Zeph::Protocol::friend_::MSGID_FRIEND_ACCEPT_REQ:
        case Zeph::Protocol::friend_::MSGID_FRIEND_REFUSE_REQ:
        case Zeph::Protocol::friend_::MSGID_FRIEND_LIST_REQ:
        case Zeph::Protocol::friend_::MSGID_FRIEND_REMOVE_REQ:
            Friend(frame.msgId, body);
            return;
        case ps::MSGID_TEST_REQ: {
            ps::SlotTestAck ack;
            ack.set_result(ErrorCode::SUCCESS);
            ack.set_userid(player_->uidText());
            peer_.Send(ps::MSGID_TEST_ACK, &ack);
            return;
        }
        default:
            if (unhandled_++ == 0)
                Engine::Log::Warning("socket: uid " + player_->uidText() + " sent message id " +
                                     std::to_string(frame.msgId) +
                                     ", which this server does not handle; dropped (later ones counted)");
            return;
    }
}

// The warning is logged once per connection, while the refusals below are sent for every such
// request.
void ClientSession::RefuseUnverified(uint32_t msgId) {
    if (!warnedUnverified_) {
        warnedUnverified_ = true;
        Engine::Log::Warning("socket: message id " + std::to_string(msgId) +
                             " on a connection that has not verified; refused (send 11 first)");
    }
    // Requests that have an acknowledgement get it with the refusal, so the client does not wait.
    switch (msgId) {
        case pc::MSGID_INIT_GAME_REQ: {
            pc::InitGameAck ack;
            ack.set_result(ErrorCode::ERR_INVALID_USER);
            peer_.Send(pc::MSGID_INIT_GAME_ACK, &ack);
            return;
        }
        case pc::MSGID_INIT_APP_REQ: {
            pc::InitAppAck ack;
            ack.set_result(ErrorCode::ERR_INVALID_USER);
            peer_.Send(pc::MSGID_INIT_APP_ACK, &ack);
            return;
        }
        case ps::MSGID_QUIT_TABLE_REQ: {
            ps::SlotQuitTableAck ack;
            ack.set_result(ErrorCode::ERR_INVALID_USER);
            peer_.Send(ps::MSGID_QUIT_TABLE_ACK, &ack);
            return;
        }
        case ps::MSGID_SPIN_REQ: {
            ps::SlotSpinAck ack;
            ack.set_result(ErrorCode::ERR_INVALID_USER);
            peer_.Send(ps::MSGID_SPIN_ACK, &ack);
            return;
        }
        default:
            return;
    }
}

// May be called again on a verified connection. The same player keeps the seat and the online
// entry and only the player record is refreshed; another player first loses the former one's seat
// and online entry. A refused attempt changes nothing, so an earlier verification stays in force.
void ClientSession::Verify(const std::string& body) {
    pc::VerifyReq req;
    pc::VerifyAck ack;
    if (!Parse(body, req)) {
        ack.set_result(ErrorCode::ERR_PROTOCOL);
        peer_.Send(pc::MSGID_VERIFY_ACK, &ack);
        return;
    }
    auto player = world_.store().CheckSession(req.userid(), req.sessionkey());
    if (!player) {
        Engine::Log::Warning("socket: verify refused for user id " + req.userid());
        ack.set_result(ErrorCode::ERR_INVALID_USER);
        peer_.Send(pc::MSGID_VERIFY_ACK, &ack);
        return;
    }
    // Must run before player_ is replaced: it also drops the former player's machine state, on
    // which the new player could otherwise spin.
    if (player_ && player_->uid != player->uid) LeaveTable();
    // A connection that verifies as another player is seen online as that one.
    if (player_ && player_->uid != player->uid) world_.RemoveOnline(&peer_);
    if (!player_ || player_->uid != player->uid) world_.AddOnline(self_, player->uid);
    player_ = std::move(player);
    ack.set_result(ErrorCode::SUCCESS);
    peer_.Send(pc::MSGID_VERIFY_ACK, &ack);
}

void ClientSession::InitGame(const std::string& body) {
    pc::InitGameReq req;
    pc::InitGameAck ack;
    if (!Parse(body, req)) {
        ack.set_result(ErrorCode::ERR_PROTOCOL);
        peer_.Send(pc::MSGID_INIT_GAME_ACK, &ack);
        return;
    }
    // The type has to name the verified player: for a uidText of 42 only "slot_42" is accepted.
    // The machine itself comes in the request's name field.
    if (req.type() != "slot_" + player_->uidText()) {
        Engine::Log::Warning("socket: init-game of type " + req.type() + " from uid " + player_->uidText() +
                             " refused");
        ack.set_result(ErrorCode::ERR_INVALID_USER);
        peer_.Send(pc::MSGID_INIT_GAME_ACK, &ack);
        return;
    }
    Join(req.name(), true);
}

// Seats the player at a machine and answers with the table, its players and the machine state.
// InitGame and the table request both end here, and withInitAck decides whether an init
// acknowledgement goes out ahead of the table's, or in its place when the machine is unknown.
void ClientSession::Join(const std::string& machine, bool withInitAck) {
    // A repeated request for the machine the player already sits at keeps the seat and the
    // machine's state (free spins) and answers again.
    if (machine != machine_ || seat_ < 0) {
        // Opened before the old seat is given up, so a request for an unknown machine leaves the
        // player where they were.
        auto state = world_.machines().Open(player_->uid, machine, world_.spinners(), world_.store());
        if (!state) {
            Engine::Log::Warning("socket: uid " + player_->uidText() + " asked for unknown machine " +
                                 machine);
            if (withInitAck) {
                pc::InitGameAck ack;
                ack.set_result(ErrorCode::ERR_NO_TABLE);
                peer_.Send(pc::MSGID_INIT_GAME_ACK, &ack);
            } else {
                ps::SlotJoinTableAck ack;
                ack.set_result(ErrorCode::ERR_NO_TABLE);
                ack.mutable_slotdata()->set_result(ErrorCode::ERR_NO_TABLE);
                peer_.Send(ps::MSGID_JOIN_TABLE_ACK, &ack);
            }
            return;
        }
        // Has to come before the assignments below, because it clears machine_ and machineState_.
        LeaveTable();
        machineState_ = std::move(state);
        machine_ = machine;
        {
            // The limits, the big win threshold and the resting window are copied once under the
            // lock, so that checking a bet or refusing a spin later needs no lock.
            const auto lock = machineState_->Lock();
            MachineSpinner& spinner = machineState_->spinner();
            limits_ = spinner.Limits();
            bigWinMultiple_ = spinner.BigWinMultiple();
            restingMatrix_ = spinner.RestingMatrix();
        }
        // The balance may have moved since the connection verified, so the seat is filled from a
        // fresh record. If none is found the known one is kept.
        const auto fresh = world_.store().Find(player_->uid);
        if (fresh) player_ = fresh;
        // Seat 0 is a placeholder: the table picks the real one, which is set on this record
        // before the others are told.
        SeatedPlayer me{0,
                        player_->uidText(),
                        player_->nick,
                        player_->chips,
                        player_->exp,
                        player_->vipPoints,
                        player_->picId,
                        self_};
        const JoinedTable joined = world_.tables().Join(machine, me);
        tableId_ = joined.tableId;
        seat_ = joined.seat;
        ps::SlotJoinTableNtf ntf;
        ntf.set_tableid(tableId_);
        me.seat = seat_;
        FillPlayer(*ntf.mutable_player(), me);
        SendTo(world_.tables().Others(tableId_, seat_), ps::MSGID_JOIN_TABLE_NTF, ntf);
    }
    if (withInitAck) {
        pc::InitGameAck ack;
        ack.set_result(ErrorCode::SUCCESS);
        peer_.Send(pc::MSGID_INIT_GAME_ACK, &ack);
    }
    ps::SlotJoinTableAck ack;
    ack.set_result(ErrorCode::SUCCESS);
    ack.set_tableid(tableId_);
    ack.set_seatno(seat_);
    // No seat is numbered -1, so nobody is left out and the newcomer appears in the list too.
    auto everyone = world_.tables().Others(tableId_, -1);
    for (const auto& p : everyone)
        FillPlayer(*ack.add_players(), p);
    auto* data = ack.mutable_slotdata();
    data->set_result(ErrorCode::SUCCESS);
    {
        // The state as stored, and what it owes: the same for every connection of the player.
        const auto lock = machineState_->Lock();
        data->set_persistdata(machineState_->stored());
        data->set_freespinremaining(machineState_->spinner().FreeSpinsOwed());
    }
    peer_.Send(ps::MSGID_JOIN_TABLE_ACK, &ack);
}

// Does nothing without a seat, so callers need not check first. Every field that ties the session
// to a table is cleared together, which lets seat_ alone tell whether the player is seated.
void ClientSession::LeaveTable() {
    if (seat_ < 0) return;
    // The notice is built from the table id and seat, so both are cleared only after it has been
    // sent.
    const auto rest = world_.tables().Leave(tableId_, seat_);
    ps::SlotQuitTableNtf ntf;
    ntf.set_tableid(tableId_);
    ntf.set_seatno(seat_);
    SendTo(rest, ps::MSGID_QUIT_TABLE_NTF, ntf);
    seat_ = -1;
    tableId_.clear();
    machine_.clear();
    // Gives up this session's share only. A spin being stored holds its own pointer to the state
    // and can still end it.
    machineState_.reset();
}

void ClientSession::Quit(bool reply) {
    // Read before leaving, since LeaveTable sets seat_ to -1 and the reply depends on whether
    // there was a seat.
    const bool seated = seat_ >= 0;
    LeaveTable();
    if (!reply) return;
    ps::SlotQuitTableAck ack;
    ack.set_result(seated ? ErrorCode::SUCCESS : ErrorCode::ERR_NO_TABLE);
    peer_.Send(ps::MSGID_QUIT_TABLE_ACK, &ack);
}

// Asks the store, not the session's copy of the player, which another connection's spin may have
// left behind. An unreadable balance shows as 0 here; Spin reads the balance itself where it must
// tell the two apart.
int64_t ClientSession::CurrentChips() {
    return world_.store().Chips(player_->uid).value_or(0);
}

// Checks the request, seat and bet, then decides the spin under the machine's lock and hands it to
// the store. Refusals found here are answered at once; from the settlement on, FinishSpin answers.
// It may run twice for one request, when the first run found another spin pending, so nothing
// before the lock changes any state.
void ClientSession::Spin(const std::string& body) {
    ps::SlotSpinReq req;
    ps::SlotSpinAck ack;
    if (!Parse(body, req)) {
        Engine::Log::Warning("socket: spin request from uid " + player_->uidText() + " does not decode");
        ack.set_result(ErrorCode::ERR_PROTOCOL);
        peer_.Send(ps::MSGID_SPIN_ACK, &ack);
        return;
    }
    // Every reply to this request carries its id, so the client takes it for this spin only.
    if (req.has_spinid()) ack.set_spinid(req.spinid());
    if (seat_ < 0 || !machineState_) {
        ack.set_result(ErrorCode::ERR_NO_TABLE);
        ack.set_playercoins(CurrentChips());
        peer_.Send(ps::MSGID_SPIN_ACK, &ack);
        return;
    }
    const BetLimits limits = limits_;
    const Zeph::Data::Bet bet{.lines = req.betlines(), .perLine = req.betunit()};
    const int64_t totalBet = bet.Total();
    // The total has its own bound: a bet can be within both limits and still exceed 2147483647 in
    // all, and is then refused. This runs before the free spin check, so a free spin needs a valid
    // bet as well.
    if (bet.lines < 1 || bet.lines > limits.maxLines || bet.perLine < 1 ||
        bet.perLine > limits.maxBetPerLine || totalBet > INT32_MAX) {
        // A bet the machine does not offer changes nothing; no matrix, so the client ends the spin.
        Engine::Log::Warning("socket: uid " + player_->uidText() + " bet " + std::to_string(bet.lines) +
                             " lines x " + std::to_string(bet.perLine) + " refused");
        ack.set_result(ErrorCode::ERR_INVALID_BET);
        ack.set_playercoins(CurrentChips());
        peer_.Send(ps::MSGID_SPIN_ACK, &ack);
        return;
    }
    // The player's state on this machine is decided on by one spin at a time, whichever of the
    // player's connections sends it: a spin that finds another still being stored waits for it.
    const std::shared_ptr<SharedMachine> state = machineState_;
    // The local pointer above is declared first, so the lock is released before that share of the
    // state is dropped.
    auto lock = state->Lock();
    // The request is kept whole and run again from the start, since the spin ahead of it may
    // change the balance and the free spins owed. If two connections wait, the first to run makes
    // the machine busy again and the second simply waits once more.
    if (state->busy()) {
        waiting_ = true;
        state->RunAfterSpin([this, next = next_, body] {
            next([this, body] {
                waiting_ = false;
                Spin(body);
            });
        });
        return;
    }
    MachineSpinner& spinner = state->spinner();
    // Must be asked before the engine spins, because the spin itself moves the count of free
    // spins.
    const bool free = spinner.NextSpinIsFree();
    const int64_t cost = free ? 0 : totalBet;
    const auto balance = world_.store().Chips(player_->uid);
    if (!balance) {
        lock.unlock();
        Engine::Log::Error("socket: spin of uid " + player_->uidText() + " on " + machine_ +
                           " failed: the balance could not be read");
        ack.set_result(ErrorCode::ERR_STORAGE);
        peer_.Send(ps::MSGID_SPIN_ACK, &ack);
        return;
    }
    // With a balance of 300, a bet of 500 is refused when it is paid for, but goes on as a free
    // spin, whose cost is 0. The store checks again when it settles.
    if (cost > *balance) {
        lock.unlock();
        RefuseShort(ack, *balance);
        return;
    }
    // The engine decides with no lock of the store held; the store then takes the whole spin, its
    // balance and the machine state it leaves, in one transaction.
    SpinOutcome outcome = spinner.Spin(bet);
    // An empty matrix is how the engine reports failure. The store has not been asked to settle
    // anything yet, so the balance just read is still the one to report.
    if (outcome.matrix.empty()) {
        state->EndSpin(false, {});
        lock.unlock();
        Engine::Log::Error("socket: spin of uid " + player_->uidText() + " on " + machine_ +
                           " failed: the engine gave no result");
        ack.set_result(ErrorCode::ERR_SLOT_SERVER);
        ack.set_playercoins(*balance);
        peer_.Send(ps::MSGID_SPIN_ACK, &ack);
        return;
    }
    // Everything the settlement needs is gathered here, because the session may be closed or gone
    // by the time it comes. The acknowledgement and outcome are moved in, so the local ones must
    // not be used below. The machine state is read while the lock is still held.
    auto pending = std::make_shared<PendingSpin>(PendingSpin{std::move(ack), std::move(outcome), cost,
                                                             *balance, player_->uid, machine_, state,
                                                             spinner.Persist(), bigWinMultiple_});
    std::optional<MachineStateWrite> write;
    // A spin that leaves the state text unchanged settles the chips alone.
    if (pending->persist != state->stored()) write = MachineStateWrite{machine_, pending->persist};
    // Marked busy before the lock is released; otherwise another connection could decide a spin on
    // a state that is not stored yet.
    state->BeginSpin();
    lock.unlock();
    // The reply waits for the commit, and so do this connection's later frames; other
    // connections go on meanwhile.
    waiting_ = true;
    // The callback may outlive the session. Its first part therefore works on pending and on
    // references to the store and log, and the session is touched only inside the work given to
    // next.
    world_.store().SettleSpinAsync(
        pending->uid, SpinCharge{cost, pending->outcome.Win(), cost},
        [this, &store = world_.store(), &spinLog = world_.spinLog(), pending,
         next = next_](const SpinSettlement& settled) {
            // Whether or not the connection is still there to hear of it.
            const bool stored = settled.status == SpinStatus::Stored;
            // Spins that waited are collected under the lock but run after it is released, since
            // each of them takes the same lock again.
            std::vector<std::function<void()>> after;
            {
                const auto held = pending->state->Lock();
                after = pending->state->EndSpin(stored, pending->persist);
            }
            if (stored) RecordSettled(store, spinLog, *pending, settled);
            for (auto& work : after)
                work();
            // The settlement is captured by value: the callback's reference need not last until
            // this work runs. Clearing waiting_ lets the connection's frames flow again.
            next([this, pending, settled] {
                waiting_ = false;
                FinishSpin(*pending, settled);
            });
        },
        std::move(write));
}

// Takes all it needs as arguments and reads no session field, so a win is recorded even when the
// connection has closed. A failure here is logged and does not undo the spin, whose chips are
// already settled.
void ClientSession::RecordSettled(PlayerStore& store, SpinLog& spinLog, const PendingSpin& spin,
                                  const SpinSettlement& settled) {
    // Games the phone plays out (the briefcase) are kept as dealt, to be paid on the player's report.
    for (const BonusOutcome& b : spin.outcome.bonusResults)
        if (!b.dealt.empty() && !store.DealGame(spin.uid, spin.machine, kPexaGame, b.dealt))
            Engine::Log::Error("socket: the game dealt to uid " + std::to_string(spin.uid) + " on " +
                               spin.machine + " could not be stored");
    // A big win may be shared once; the share's reward is paid only for a win recorded here.
    if (IsBigWin(spin.outcome, spin.bigWinMultiple) &&
        !store.RecordBigWin(spin.uid, spin.machine, spin.outcome.Win(), spin.outcome.totalLinePayout))
        Engine::Log::Error("socket: the big win of uid " + std::to_string(spin.uid) + " on " + spin.machine +
                           " could not be recorded");
    // The balance and the machine state are stored: now the reply may leave.
    spinLog.Settled(spin.uid, spin.cost, spin.outcome.Win(), settled.chipsBefore, settled.chipsAfter);
}

// Runs back on the session after the settlement and sends the reply, then the notice to the table,
// then the banner. The chips are final by now: whatever this method does, or skips for a closed
// connection, changes only what clients are told.
void ClientSession::FinishSpin(PendingSpin& spin, const SpinSettlement& settled) {
    auto& ack = spin.ack;
    const SpinOutcome& outcome = spin.outcome;
    const int64_t cost = spin.cost;
    if (closed_ || !machineState_) return;  // the connection is ending: no one reads the reply
    if (settled.status == SpinStatus::ShortOfChips) {
        // The balance fell between the check and the update (a change from another connection).
        RefuseShort(ack, settled.chipsBefore);
        return;
    }
    if (settled.status != SpinStatus::Stored) {
        Engine::Log::Error("socket: spin of uid " + player_->uidText() + " on " + machine_ +
                           " failed: the balance could not be stored");
        ack.set_result(ErrorCode::ERR_STORAGE);
        ack.set_playercoins(spin.balanceBefore);
        peer_.Send(ps::MSGID_SPIN_ACK, &ack);
        return;
    }
    // The client gets the balance from before the spin, with the cost and the payouts in fields of
    // their own. The seat and the session's player record take the balance after it, further down.
    ack.set_playercoins(settled.chipsBefore);
    // The same text that was given to the store, so the client never sees a state that was not
    // committed.
    if (CarriesPersist(outcome)) ack.set_persistdata(spin.persist);
    ack.set_result(ErrorCode::SUCCESS);
    ack.set_paytoken(cost);
    ack.set_longwins(LineWinsJson(outcome.lineWins));
    ack.set_matrix(MatrixJson(outcome.matrix));
    ack.set_freespinremaining(outcome.freeSpinRemaining);
    ack.set_isfreespin(outcome.isFreeSpin);
    ack.set_bonuspayout(outcome.bonusPayout);
    ack.set_totallinepayout(outcome.totalLinePayout);
    ack.set_totalminigamepayout(outcome.totalMiniGamePayout);
    ack.set_presentspinremaining(outcome.presentSpinRemaining);
    for (const auto& b : outcome.bonusResults) {
        auto* r = ack.add_gameresults();
        r->set_name(b.name);
        r->set_resulttype(b.resultType);
        r->set_multiplier(b.multiplier);
        r->set_bonuspayout(b.bonusPayout);
        r->set_resultid(b.resultId);
        r->set_totalpayout(b.totalPayout);
        r->set_linenum(b.lineNum);
        // A result without list data carries the text null, not an empty string, so the field
        // holds JSON either way.
        r->set_listdata(b.listData.empty() ? std::string("null") : nlohmann::ordered_json(b.listData).dump());
    }
    peer_.Send(ps::MSGID_SPIN_ACK, &ack);

    player_->chips = settled.chipsAfter;
    // One call updates the seat's chips and returns the other players' connections, so the table
    // is looked up once per spin.
    const auto others = world_.tables().SetChipsAndOtherPeers(tableId_, seat_, settled.chipsAfter);
    ps::SlotSpinResultNtf ntf;
    ntf.set_tableid(tableId_);
    ntf.set_seatno(seat_);
    ntf.set_betchips(cost);
    ntf.set_winchips(outcome.Win());
    NotifyOthers(others, ps::MSGID_SPIN_RESULT_NTF, ntf);

    // The banner goes through the world's broadcast and not only to this table.
    if (IsBigWin(outcome, bigWinMultiple_)) {
        psys::SysUserWinLargeChipsNtf banner;
        banner.set_nickname(player_->nick);
        banner.set_gamename(machine_);
        banner.set_viplevel(VipLevelOf(player_->vipPoints));
        banner.set_winchips(outcome.Win());
        world_.Broadcast(psys::MSGID_WIN_LARGE_CHIPS_NTF, banner);
    }
}

// Used both when the first balance check fails and when the store finds the chips short at
// settlement. The window shown is the copy taken on joining, so no machine lock is needed, and it
// shows no result of the refused spin.
void ClientSession::RefuseShort(Zeph::Protocol::slot::SlotSpinAck& ack, int64_t chips) {
    // The client reads a refusal only when it carries a window of symbols.
    ack.set_result(kNeedMoreMoney);
    ack.set_playercoins(chips);
    ack.set_matrix(MatrixJson(restingMatrix_));
    peer_.Send(ps::MSGID_SPIN_ACK, &ack);
}

// Chat has no acknowledgement: a message that does not decode, or comes from a player without a
// seat, is dropped without a word. The sender's own seat is left out, so the text is not echoed
// back.
void ClientSession::TableChat(const std::string& body) {
    ps::TableChatNtf req;
    if (!Parse(body, req) || seat_ < 0) return;
    // The sender is the verified player, whatever the record claims.
    pchat::ChatPublicNtf ntf;
    ntf.set_fromuserid(player_->uidText());
    ntf.mutable_chatinfo()->set_type(req.chatinfo().type());
    std::string content = req.chatinfo().content();
    if (content.size() > kMaxChatBytes) content.resize(kMaxChatBytes);
    ntf.mutable_chatinfo()->set_content(content);
    SendTo(world_.tables().Others(tableId_, seat_), pchat::MSGID_PUBLIC_CHAT_NTF, ntf);
}

// Reads the store directly, so the player need not sit at the machine asked about. The uid is the
// verified player's, so a request cannot name someone else's data.
void ClientSession::GetData(const std::string& body) {
    ps::SlotGetDataReq req;
    ps::SlotGetDataAck ack;
    if (!Parse(body, req)) {
        ack.set_result(ErrorCode::ERR_PROTOCOL);
    } else {
        ack.set_result(ErrorCode::SUCCESS);
        ack.set_persistdata(world_.store().MachineData(player_->uid, req.slotid()));
    }
    peer_.Send(ps::MSGID_GET_DATA_ACK, &ack);
}

// The request's body is not read. The store picks and orders the rows, with kRankRows as the limit
// passed to it.
void ClientSession::DailyWins() {
    pc::GetDailyWinAck ack;
    ack.set_result(ErrorCode::SUCCESS);
    for (const auto& r : world_.store().TopDailyWins(Rules::kRankRows)) {
        auto* item = ack.add_items();
        item->set_userid(r.uid);
        item->set_nickname(r.nick);
        item->set_dailywins(r.value);
        item->set_picid(r.picId);
    }
    peer_.Send(pc::MSGID_DAILY_WIN_ACK, &ack);
}

}  // namespace Devserver
