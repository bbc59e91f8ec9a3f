/*
 * Shows the shared table's seats and chat by polling: listeners on the receive thread publish
 * queue addresses, and Update takes items from those queues and writes them into the seat panels.
 * Show must have built the seat objects before anything is visible, since the seat lookups return
 * null until then and their callers skip the work. A join acknowledgement clears a flag that makes
 * the next Update refill the seats from the room list. Quits, spin results and the own cash are
 * therefore also recorded against that list, so that a refill does not undo them. The own seat
 * carries a phrase button that alternates with a phrase panel, both placed from the acknowledged
 * seat number.
 */
#include "net/OtherPlayersInRoom.h"

#include <algorithm>
#include <limits>

#include "core/runtime/Dispatcher.h"
#include "core/runtime/GameMessageType.h"
#include "core/ui/DrawOrder.h"
#include "net/NetEvents.h"
#include "net/TableAnchor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace Zeph::Net {
namespace {

using Protocol::slot::PlayerInfo;

// Seats 0 to 2 are on the left and 3 to 5 on the right. Bubbles and the button use this to choose
// the sign of their x offset.
bool IsRightSide(std::int32_t seatno) {
    return seatno > 2;
}

// Clamps a difference that does not fit. Overflow with a negative b can only go upwards, so the
// maximum minus -1 gives the maximum; with a positive b it can only go downwards and gives the
// minimum.
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t d = 0;
    if (!__builtin_sub_overflow(a, b, &d)) return d;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Takes the first item of a queue under its lock; the item is applied after the lock is let go,
// so no screen work runs while the receive thread waits to append.
template <class T>
std::shared_ptr<T> TakeFirst(LockedList<T>* queue) {
    // The spin and chat queue pointers are null until the first network event links them, so null
    // counts as empty here.
    if (!queue || queue->Size() == 0) return nullptr;
    return queue->TryPop();
}

// The parent is set first because position and scale are local to it. Scale goes back to 1 since
// the bubbles move from seat to seat.
void Place(Engine::GameObject* object, Engine::GameObject* parent, Engine::Vector3 position) {
    object->SetParent(parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale({1, 1, 1});
}

}  // namespace

OtherPlayersInRoom* OtherPlayersInRoom::Current() {
    return _inst.get();
}

// Creates the view on demand, but only under a UI root. Code that must not bring a view into
// being, such as a late chat line, uses Current instead.
OtherPlayersInRoom* OtherPlayersInRoom::Instance() {
    if (auto* view = _inst.get()) return view;
    if (!UI::UIRoot::Current()) return nullptr;
    auto* object = Engine::GameObject::Create(kObjectName);
    return object->AddComponent<OtherPlayersInRoom>();
}

void OtherPlayersInRoom::Awake() {
    _inst = this;
    // This handler captures the view itself, unlike the two below, so it relies on OnDestroy
    // removing it.
    closeListener_ =
        Events::Messenger::AddListener<>(GameMessageType::MSG_CLOSE_DIALOG, [this] { OnCloseChatUI(); });
    // Receive thread: the listeners touch only the shared link block.
    auto links = links_;
    netListener_ = Events::Messenger::AddListener<>(kEventUpdateNetNtf, [links] {
        links->join = &SlotProtoHandler::GetSlotJoinTableNtf();
        links->quit = &SlotProtoHandler::GetSlotQuitTableNtf();
        links->spin = &SlotProtoHandler::GetSlotSpinResultNtf();
        links->chat = &ChatProtoHandler::GetChatPublicNtfMsgList();
    });
    // Clearing the flag is all that happens on the receive thread; the refill itself runs in the
    // next Update after the scene is loaded.
    joinListener_ =
        Events::Messenger::AddListener<>(kEventJoinTableAck, [links] { links->isInitPlayer = false; });

    _playerPrefeb = Engine::Resources::Load(_prefebPath);
    _btnChatPrefeb = Engine::Resources::Load(_btnChatPath);
    _shortWodsUIPrefeb = Engine::Resources::Load(_shortWordsPath);
    _shortWordsItemPrefab = Engine::Resources::Load(_shortWordsItemPath);
    _rightShortWordsPrefab = Engine::Resources::Load(_rightShortWords);

    // One bubble per side is made up front and kept inactive. ShowRoomMessage moves it under the
    // speaking seat instead of making one for each line.
    if (auto* left = MakeFromTemplate(_shortWordsItemPrefab, gameObject())) {
        left->SetActive(false);
        DrawOrder::RaiseTo(left, DrawOrder::kOverlay);
        _leftMsgPrefebGO = left;
    }
    if (auto* right = MakeFromTemplate(_rightShortWordsPrefab, gameObject())) {
        right->SetActive(false);
        DrawOrder::RaiseTo(right, DrawOrder::kOverlay);
        _rightMsgPrefebGO = right;
    }
}

void OtherPlayersInRoom::OnDestroy() {
    Events::Messenger::RemoveListener(GameMessageType::MSG_CLOSE_DIALOG, closeListener_);
    Events::Messenger::RemoveListener(kEventUpdateNetNtf, netListener_);
    Events::Messenger::RemoveListener(kEventJoinTableAck, joinListener_);
    // Clears the shared reference only if it still names this view, so a newer view that has
    // registered itself in Awake stays reachable.
    if (_inst.get() == this) _inst.Reset();
}

// Returns null for a template that did not load or has no JSON, so each caller has to check the
// result before using it.
Engine::GameObject* OtherPlayersInRoom::MakeFromTemplate(const std::shared_ptr<const Engine::Resource>& tmpl,
                                                         Engine::GameObject* parent) const {
    if (!tmpl || !tmpl->json()) return nullptr;
    return Engine::Instantiate(*tmpl->json(), parent);
}

// Performs the same four stores as the network listener, on the calling thread. The pointers are
// atomic, so Update may read them at the same time.
void OtherPlayersInRoom::UpdateNetNTF() {
    links_->join = &SlotProtoHandler::GetSlotJoinTableNtf();
    links_->quit = &SlotProtoHandler::GetSlotQuitTableNtf();
    links_->spin = &SlotProtoHandler::GetSlotSpinResultNtf();
    links_->chat = &ChatProtoHandler::GetChatPublicNtfMsgList();
}

void OtherPlayersInRoom::OnJoinTableAck() {
    links_->isInitPlayer = false;
}

// Seat numbers come straight from network messages, so the range check here protects the array for
// all callers: -1 or 6 gives null, as does a seat that Show has not filled.
Engine::GameObject* OtherPlayersInRoom::Seat(int seatno) const {
    if (seatno < 0 || seatno >= PLAYER_NUM) return nullptr;
    return _playersInfoGOs[static_cast<std::size_t>(seatno)].get();
}

SetOtherPlayerInfo* OtherPlayersInRoom::SeatPanel(int seatno) const {
    Engine::GameObject* seat = Seat(seatno);
    return seat ? seat->GetComponent<SetOtherPlayerInfo>() : nullptr;
}

void OtherPlayersInRoom::Show() {
    // Makes repeated calls harmless while the seats are on screen; a second root would take over
    // the seat references.
    if (auto* root = _playsInfoRoot.get(); root && root->activeSelf()) return;
    Engine::GameObject* gameRoot = TableAnchor::GameRoot();
    if (!gameRoot) return;
    Engine::GameObject* root = MakeFromTemplate(_playerPrefeb, gameRoot->parent());
    if (!root) {
        Engine::Log::Error(std::string("OtherPlayersInRoom: no template ") + _prefebPath);
        return;
    }
    root->SetName(kRootName);
    _playsInfoRoot = root;
    for (int i = 0; i < root->childCount() && i < PLAYER_NUM; ++i) {
        const std::string name = std::to_string(i);
        // Seats are matched by child name, "0" to "5", and not by child order. A missing name
        // leaves that slot null and the remaining seats still work.
        Engine::GameObject* seat = root->FindChild(name);
        if (!seat) {
            Engine::Log::Error("OtherPlayersRoot Get null child");
            continue;
        }
        seat->SetName(name);
        _playersInfoGOs[static_cast<std::size_t>(i)] = seat;
    }
}

void OtherPlayersInRoom::Update() {
    if (!_isSceneLoaded) return;
    // Reading and setting the flag in one step matters: an acknowledgement that arrives during the
    // refill clears it again and causes another refill next frame, where a separate store
    // afterwards could wipe it out.
    if (!links_->isInitPlayer.exchange(true)) {
        _playersInRoom = SlotProtoHandler::GetUsersInRoom(0);
        UpdatePlayerInfo(*_playersInRoom);
    }
    if (auto join = TakeFirst(links_->join.load())) ApplyJoin(*join);
    if (auto quit = TakeFirst(links_->quit.load())) ApplyQuit(*quit);
    if (auto spin = TakeFirst(links_->spin.load())) ApplySpinResult(*spin);
    if (auto line = TakeFirst(links_->chat.load())) OnRoomMessageNotify(*line);
}

// Refills the seats in two passes: listed players first, then a reset of each seat nobody claimed.
// With players on seats 0 and 4, the second pass empties 1, 2, 3 and 5. If two entries name one
// seat, the later one overwrites the earlier, a rule that ApplyQuit and KeepSeatChips depend on.
void OtherPlayersInRoom::UpdatePlayerInfo(PlayerList& playersInfo) {
    // A snapshot under the list's lock; the seats are filled after it is let go.
    std::vector<std::shared_ptr<PlayerInfo>> players;
    {
        std::lock_guard lock(playersInfo.mutex);
        players.assign(playersInfo.items.begin(), playersInfo.items.end());
    }
    std::array<bool, PLAYER_NUM> named{};
    for (const auto& p : players) {
        // An entry whose player has quit does not mark its seat as named, so the second pass
        // clears the seat unless another entry claims it.
        if (HasLeft(p)) continue;
        const std::int32_t s = p->seatno();
        SetOtherPlayerInfo* panel = SeatPanel(s);
        if (!panel) continue;
        panel->InitPlayerInfo();
        panel->SetIndex(s);
        panel->SetPlayerName(p->nickname());
        panel->SetPlayerCoin(p->chips(), false);
        panel->SetPlayerAvatar(p->picid());
        // The index is in range because SeatPanel returned a panel, which it does only for 0 to 5.
        named[static_cast<std::size_t>(s)] = true;
        Engine::Log::Info("playInfo seatno" + std::to_string(s) + " nickname " + p->nickname() + " chips " +
                          std::to_string(p->chips()) + " picId " + std::to_string(p->picid()));
    }
    for (int s = 0; s < PLAYER_NUM; ++s) {
        SetOtherPlayerInfo* panel = SeatPanel(s);
        if (!panel || named[static_cast<std::size_t>(s)]) continue;
        panel->InitPlayerInfo();
        panel->SetIndex(s);
        // The empty name also marks the seat as vacant for ApplySpinResult.
        panel->SetPlayerName(std::string());
        panel->DisablePlayerInfo();
        Engine::Log::Info("no playInfo seatno" + std::to_string(s));
    }
    ShowPhraseChatBtn();
    // Before an acknowledgement the last known seat number stays in place.
    if (const auto ack = SlotProtoHandler::_joinTableAck()) _mySeatNO = ack->seatno();
    if (!_myPlayerInfo) _myPlayerInfo = SlotProtoHandler::GetPlayerInfoBySeatNO(_mySeatNO);
    if (SetOtherPlayerInfo* own = SeatPanel(_mySeatNO)) _mySelfInfo = own;
    if (SetOtherPlayerInfo* own = _mySelfInfo.get(); own && _myPlayerInfo) {
        own->SetPlayerName(_myPlayerInfo->nickname());
        own->SetPlayerAvatar(_myPlayerInfo->picid());
    }
}

// Fills just the one seat named in the message, without waiting for a full refill. A seat number
// outside the table, or a seat without a panel, drops the message.
void OtherPlayersInRoom::ApplyJoin(const Protocol::slot::SlotJoinTableNtf& ntf) {
    const PlayerInfo& p = ntf.player();
    SetOtherPlayerInfo* panel = SeatPanel(p.seatno());
    if (!panel) return;
    panel->InitPlayerInfo();
    panel->SetIndex(p.seatno());
    panel->SetPlayerName(p.nickname());
    panel->SetPlayerCoin(p.chips(), false);
    panel->SetPlayerAvatar(p.picid());
}

void OtherPlayersInRoom::ApplyQuit(const Protocol::slot::SlotQuitTableNtf& ntf) {
    SetOtherPlayerInfo* panel = SeatPanel(ntf.seatno());
    if (!panel) return;
    panel->DisablePlayerInfo();
    // The room list keeps a player who left until the next join acknowledgement, and every
    // join or quit refreshes all seats from it: remember the entry so that no refresh seats
    // the player again. Someone sitting down there later comes with an entry of their own.
    auto list = SlotProtoHandler::GetUsersInRoom(0);
    std::lock_guard lock(list->mutex);
    // Searches from the back because the last entry naming a seat is the one on display; an older
    // entry for the same seat may belong to someone else.
    for (auto it = list->items.rbegin(); it != list->items.rend(); ++it) {
        if ((*it)->seatno() == ntf.seatno()) {
            // Held weakly, so remembering the entry does not keep it alive after the room list
            // lets go of it.
            vacated_.push_back(*it);
            break;
        }
    }
}

// Compares entries by identity, not by seat or user id, so a player who returns with a new entry
// is not taken for the one who left. The same pass prunes expired entries, which keeps the list
// from growing over a long session.
bool OtherPlayersInRoom::HasLeft(const std::shared_ptr<PlayerInfo>& entry) {
    bool left = false;
    std::erase_if(vacated_, [&](const std::weak_ptr<PlayerInfo>& w) {
        const auto held = w.lock();
        if (held == entry) left = true;
        return !held;  // entries the room list has dropped need no remembering
    });
    return left;
}

void OtherPlayersInRoom::ApplySpinResult(const Protocol::slot::SlotSpinResultNtf& ntf) {
    SetOtherPlayerInfo* panel = SeatPanel(ntf.seatno());
    // A refill gives vacant seats an empty name, so a result that arrives for such a seat is
    // ignored.
    if (!panel || panel->GetPlayerName().empty()) return;
    // Passes the net change of the spin with true, where the other callers pass a balance with
    // false. A bet of 100 that wins 250 gives 150; the same bet without a win gives -100.
    panel->SetPlayerCoin(SaturatingSub(ntf.winchips(), ntf.betchips()), true);
    // Every join or quit at the table refreshes all seats from the room list; without this the
    // seat would fall back to the chips the player sat down with.
    KeepSeatChips(ntf.seatno(), panel->_oldCoins);
}

// Writes a balance into the entry the next refill will show, and does nothing if no entry names
// the seat. It takes the list's lock itself, so a caller must not already hold it.
void OtherPlayersInRoom::KeepSeatChips(std::int32_t seatno, std::int64_t chips) {
    auto list = SlotProtoHandler::GetUsersInRoom(0);
    std::lock_guard lock(list->mutex);
    // The refresh shows the last entry naming a seat.
    for (auto it = list->items.rbegin(); it != list->items.rend(); ++it) {
        if ((*it)->seatno() == seatno) {
            (*it)->set_chips(chips);
            return;
        }
    }
}

void OtherPlayersInRoom::SetMyCash(std::int64_t value) {
    const auto ack = SlotProtoHandler::_joinTableAck();
    // Zero is treated as no value and leaves the shown chips alone. Without an acknowledgement the
    // own seat is not known yet.
    if (value == 0 || !ack) return;
    if (!_mySelfInfo) {
        _mySeatNO = ack->seatno();
        if (SetOtherPlayerInfo* own = SeatPanel(_mySeatNO)) _mySelfInfo = own;
    }
    if (!_myPlayerInfo) _myPlayerInfo = SlotProtoHandler::GetPlayerInfoBySeatNO(_mySeatNO);
    // Comes before the panel update and does not depend on it: with no panel yet, the value still
    // reaches the list and appears at the next refill.
    if (_myPlayerInfo) {
        // The entry is the room list's own, so the next refresh shows this value too.
        auto list = SlotProtoHandler::GetUsersInRoom(0);
        std::lock_guard lock(list->mutex);
        _myPlayerInfo->set_chips(value);
    }
    if (SetOtherPlayerInfo* own = _mySelfInfo.get()) {
        own->SetPlayerCoin(value, false);
        if (_myPlayerInfo) {
            own->SetPlayerName(_myPlayerInfo->nickname());
            own->SetPlayerAvatar(_myPlayerInfo->picid());
        }
    }
}

void OtherPlayersInRoom::OnRoomMessageNotify(const Protocol::chat::ChatPublicNtf& ntf) {
    const auto player = SlotProtoHandler::GetPlayerInfoByUID(ntf.fromuserid());
    // The seat is found through the sender's id, so a sender who is not in the player list has no
    // place to put a bubble.
    if (!player) {
        Engine::Log::Warning("OnRoomMessageNotify: sender " + ntf.fromuserid() +
                             " is not at the table, line dropped");
        return;
    }
    const std::int32_t seatno = player->seatno();
    const std::string content = ntf.chatinfo().content();
    Engine::Log::Info("OnRoomMessageNotify fromId: " + ntf.fromuserid() + " : seatno " +
                      std::to_string(seatno) + " msg: " + content);
    Dispatcher* dispatcher = Dispatcher::main();
    if (!dispatcher) return;
    // The closure owns copies of the seat number and text because the message may be released
    // before it runs. It looks the view up again instead of capturing this, so a view destroyed in
    // between is simply skipped.
    dispatcher->dispatchAsync([seatno, content] {
        if (auto* view = Current()) view->ShowRoomMessage(seatno, content);
    });
}

// Puts the line beside the seat, on the side chosen by its number: seat 1 uses the left bubble at
// x 130, seat 4 the right bubble at x -130. Since a side has a single bubble, a new line there
// moves it and replaces the text.
void OtherPlayersInRoom::ShowRoomMessage(std::int32_t seatno, const std::string& msg) {
    Engine::GameObject* seat = Seat(seatno);
    if (!seat) return;
    const bool right = IsRightSide(seatno);
    Engine::GameObject* bubble = right ? _rightMsgPrefebGO.get() : _leftMsgPrefebGO.get();
    if (!bubble) return;
    Place(bubble, seat, right ? Engine::Vector3{-130, 30, 0} : Engine::Vector3{130, 30, 0});
    if (auto* labelObject = bubble->FindChild("Label")) {
        if (auto* label = labelObject->GetComponent<UI::UILabel>()) {
            // Another player's words are shown as written: no colour code of theirs applies.
            label->supportEncoding = false;
            label->SetText(msg);
        }
    }
    bubble->SetActive(true);
    StartCoroutine(HideBubbleAfter(Engine::ObjectRef(bubble), kBubbleSeconds));
}

// The reference is taken by value because the coroutine outlives the call that starts it, and it
// is resolved only after the wait, when the bubble may be gone.
Engine::Routine OtherPlayersInRoom::HideBubbleAfter(Engine::ObjectRef bubble, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (auto* b = bubble.get()) b->SetActive(false);
    ShowPhraseChatBtn();
}

Engine::Routine OtherPlayersInRoom::PhraseButtonAfter(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    ShowPhraseChatBtn();
}

// Each call starts its own timer. Overlapping timers only place and activate the same button
// again.
void OtherPlayersInRoom::ShowPhraseChatBtnAfter(double seconds) {
    StartCoroutine(PhraseButtonAfter(seconds));
}

// Asks the acknowledgement each time instead of using _mySeatNO, which starts at 0 and would point
// at seat 0 before the player has joined.
Engine::GameObject* OtherPlayersInRoom::OwnSeat() const {
    const auto ack = SlotProtoHandler::_joinTableAck();
    return ack ? Seat(ack->seatno()) : nullptr;
}

void OtherPlayersInRoom::ShowPhraseChatBtn() {
    Engine::GameObject* seat = OwnSeat();
    if (!seat) return;
    const bool right = IsRightSide(SlotProtoHandler::_joinTableAck()->seatno());
    Engine::GameObject* button = _btnChatGO.get();
    if (!button) {
        button = MakeFromTemplate(_btnChatPrefeb, seat);
        if (!button) return;
        _btnChatGO = button;
    }
    // Runs for a reused button as well, because the own seat may differ from the one the button
    // was last attached to.
    button->SetParent(seat);
    button->transform().SetLocalPosition(right ? Engine::Vector3{-50, 20, 0} : Engine::Vector3{50, 20, 0});
    button->SetActive(true);
}

void OtherPlayersInRoom::ShowShortWordsUI() {
    Engine::GameObject* seat = OwnSeat();
    if (!seat) return;
    Engine::GameObject* panel = _shortWordsUIGO.get();
    // After a phrase is chosen, the old panel lives on hidden for a second before it is destroyed.
    // Reopening within that second must build a new panel, or the reopened one would vanish.
    if (!panel || panel->IsDestroying()) {
        panel = MakeFromTemplate(_shortWodsUIPrefeb, seat);
        if (!panel) return;
        const std::int32_t s = SlotProtoHandler::_joinTableAck()->seatno();
        // Seats 0 and 1 get x 140 at height 0, seat 2 gets x 140 at 120, seats 3 and 4 get x -140
        // at 0, and seat 5 gets x -140 at 120.
        Engine::Vector3 at = s < 2 ? _leftPos1 : s == 2 ? _leftPos2 : s < 5 ? _rightPos1 : _rightPos2;
        at.y = PanelYInsideScreen(*seat, *panel, at.y);
        panel->transform().SetLocalPosition(at);
        DrawOrder::RaiseTo(panel, DrawOrder::kDialog);
        _shortWordsUIGO = panel;
    }
    panel->SetActive(true);
}

// Clamps a height relative to the seat so that the panel fits the band in root units. For a panel
// 300 high over a seat at 180 with y 0, the top limit is 256 - 150 - 180 = -74 and the bottom
// limit -216 + 150 - 180 = -246, so the result is -74 and the top edge lands on 256.
float OtherPlayersInRoom::PanelYInsideScreen(const Engine::GameObject& seat, const Engine::GameObject& panel,
                                             float y) {
    const auto* box = panel.GetComponent<UI::UIWidget>();
    // Without a widget there is no known height, so only the panel's origin is kept inside the
    // band.
    const float half = box ? static_cast<float>(box->height) / 2 : 0;
    // The seat's height in the UI root's units (the table and its parents are not scaled).
    float seatY = 0;
    // Adds up local heights from the seat to the root and leaves out the root's own position.
    for (const Engine::GameObject* o = &seat; o && !o->GetComponent<UI::UIRoot>(); o = o->parent())
        seatY += o->transform().localPosition().y;
    // The panel's top under the top bar first, then its bottom over the bottom bar.
    y = std::min(y, kPanelTop - half - seatY);
    // The bottom limit is applied last, so it wins for a panel taller than the 472 units of the
    // band.
    return std::max(y, kPanelBottom + half - seatY);
}

// Shows a copy of the clicked phrase over the own seat and sends its text. A copy is needed
// because the phrase panel is destroyed after one second, while the phrase stays up for three.
void OtherPlayersInRoom::ShowShortWords(Engine::GameObject* go) {
    Engine::GameObject* seat = OwnSeat();
    if (!seat || !go) return;
    const bool right = IsRightSide(SlotProtoHandler::_joinTableAck()->seatno());
    Engine::GameObject* copy = Engine::Instantiate(go, seat);
    if (!copy) return;
    // Kept inactive until it is raised and placed, so it does not show at the position it was
    // copied from.
    copy->SetActive(false);
    DrawOrder::RaiseTo(copy, DrawOrder::kOverlay);
    Place(copy, seat, right ? Engine::Vector3{-130, 30, 0} : Engine::Vector3{130, 30, 0});
    copy->SetActive(true);
    if (auto* label = copy->GetComponentInChildren<UI::UILabel>(true)) OnSendRoomMessage(label->text());
    Engine::Destroy(copy, static_cast<float>(kOwnPhraseSeconds));
    // The button returns after 3.5 seconds, half a second after the copy is removed at 3.
    ShowPhraseChatBtnAfter(kButtonAfterPhraseSeconds);
}

void OtherPlayersInRoom::OnSendRoomMessage(const std::string& msg) {
    ChatProtoHandler::ChatPublicReq(StarmoorCasinoSDK::_uid(), static_cast<std::int32_t>(ChatType::Text),
                                    msg);
}

// Only hides the panel, so ShowShortWordsUI can show the same one again without rebuilding or
// placing it.
void OtherPlayersInRoom::OnCloseChatUI() {
    if (auto* panel = _shortWordsUIGO.get()) panel->SetActive(false);
    if (gameObject()->activeInHierarchy()) ShowPhraseChatBtnAfter(kButtonAfterCloseSeconds);
}

}  // namespace Zeph::Net
