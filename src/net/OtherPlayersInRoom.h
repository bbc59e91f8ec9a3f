#pragma once
// The table view: the six seats of the shared table beside the machine's play area, the other
// players' chips and spin results, their chat lines as speech bubbles, and the own seat's phrase
// button and panel.
//
// Threads: the "UpdateNetNTF" and "JoinTableAck" listeners run on the receive thread and only
// store queue references and a flag in `links_`, a block the listeners share, so a listener that
// is still running when the view is destroyed writes into live memory. Everything else runs on
// the main thread. Each frame takes at most one item from each queue.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ChatProtoHandler.h"
#include "net/SetOtherPlayerInfo.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/ui/Toolkit.h"  // every widget class the templates name

namespace Zeph::Net {

class OtherPlayersInRoom : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int PLAYER_NUM = 6;
    static constexpr const char* kObjectName = "OtherPlayers";
    static constexpr const char* kRootName = "OtherPlayersRoot";
    static constexpr const char* _prefebPath = "Chat/playerInfoRoot";
    static constexpr const char* _btnChatPath = "Chat/btnChat";
    static constexpr const char* _shortWordsPath = "Chat/shortWords";
    static constexpr const char* _shortWordsItemPath = "Chat/shortWordItem";
    static constexpr const char* _rightShortWords = "Chat/rightShortWords";
    static constexpr double kBubbleSeconds = 2.0;
    static constexpr double kOwnPhraseSeconds = 3.0;
    static constexpr double kButtonAfterPhraseSeconds = 3.5;
    static constexpr double kButtonAfterCloseSeconds = 0.5;

    // The view of the current scene; made (object "OtherPlayers") when there is none and the
    // scene has a UI root, else none.
    static OtherPlayersInRoom* Instance();
    // The view of the current scene without making one.
    static OtherPlayersInRoom* Current();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void SetSceneLoadedFlag(bool b) { _isSceneLoaded = b; }
    void SetMyCash(std::int64_t value);
    void UpdatePlayerInfo(PlayerList& playersInfo);

    void ShowPhraseChatBtn();
    void ShowShortWordsUI();
    void ShowShortWords(Engine::GameObject* go);
    void OnSendRoomMessage(const std::string& msg);
    void OnRoomMessageNotify(const Protocol::chat::ChatPublicNtf& ntf);
    void ShowRoomMessage(std::int32_t seatno, const std::string& msg);
    void OnCloseChatUI();
    // Shows the phrase button again after `seconds` of game time.
    void ShowPhraseChatBtnAfter(double seconds);

    // Listeners (receive thread for the first two).
    void UpdateNetNTF();
    void OnJoinTableAck();

    // For the screens and tests.
    Engine::GameObject* Seat(int seatno) const;
    SetOtherPlayerInfo* SeatPanel(int seatno) const;
    Engine::GameObject* playersRoot() const { return _playsInfoRoot.get(); }
    Engine::GameObject* leftBubble() const { return _leftMsgPrefebGO.get(); }
    Engine::GameObject* rightBubble() const { return _rightMsgPrefebGO.get(); }
    Engine::GameObject* phraseButton() const { return _btnChatGO.get(); }
    Engine::GameObject* phrasePanel() const { return _shortWordsUIGO.get(); }
    std::int32_t mySeatNo() const { return _mySeatNO; }

    static inline const Engine::Vector3 _leftPos1{140, 0, 0};
    static inline const Engine::Vector3 _leftPos2{140, 120, 0};
    static inline const Engine::Vector3 _rightPos1{-140, 0, 0};
    static inline const Engine::Vector3 _rightPos2{-140, 120, 0};
    // The band of the machine screen between its top bar and its bottom bar, in the UI root's
    // units: the phrase panel stays inside it, whichever seat opens it.
    static constexpr float kPanelTop = 256;
    static constexpr float kPanelBottom = -216;

    // The phrase panel's height over its seat, moved where needed so that the panel lies in the
    // band between the screen's bars.
    static float PanelYInsideScreen(const Engine::GameObject& seat, const Engine::GameObject& panel, float y);

  private:
    // What the receive-thread listeners write.
    struct Links {
        LockedList<Protocol::slot::SlotJoinTableNtf> ownJoin;  // empty until linked
        LockedList<Protocol::slot::SlotQuitTableNtf> ownQuit;
        std::atomic<LockedList<Protocol::slot::SlotJoinTableNtf>*> join{&ownJoin};
        std::atomic<LockedList<Protocol::slot::SlotQuitTableNtf>*> quit{&ownQuit};
        std::atomic<LockedList<Protocol::slot::SlotSpinResultNtf>*> spin{nullptr};
        std::atomic<ChatPublicList*> chat{nullptr};
        std::atomic<bool> isInitPlayer{false};
    };

    void ApplyJoin(const Protocol::slot::SlotJoinTableNtf& ntf);
    void ApplyQuit(const Protocol::slot::SlotQuitTableNtf& ntf);
    void ApplySpinResult(const Protocol::slot::SlotSpinResultNtf& ntf);
    void KeepSeatChips(std::int32_t seatno, std::int64_t chips);
    // Whether a quit item has told that this room-list entry's player left.
    bool HasLeft(const std::shared_ptr<Protocol::slot::PlayerInfo>& entry);
    Engine::GameObject* OwnSeat() const;  // none without a join acknowledgement or its seat
    Engine::GameObject* MakeFromTemplate(const std::shared_ptr<const Engine::Resource>& tmpl,
                                         Engine::GameObject* parent) const;
    Engine::Routine HideBubbleAfter(Engine::ObjectRef bubble, double seconds);
    Engine::Routine PhraseButtonAfter(double seconds);

    static inline Engine::Ref<OtherPlayersInRoom> _inst;

    std::shared_ptr<Links> links_ = std::make_shared<Links>();
    std::array<Engine::ObjectRef, PLAYER_NUM> _playersInfoGOs{};
    std::shared_ptr<const Engine::Resource> _playerPrefeb, _btnChatPrefeb, _shortWodsUIPrefeb,
        _shortWordsItemPrefab, _rightShortWordsPrefab;
    Engine::ObjectRef _playsInfoRoot;
    std::shared_ptr<PlayerList> _playersInRoom;
    bool _isSceneLoaded = false;
    Engine::ObjectRef _leftMsgPrefebGO, _rightMsgPrefebGO;
    Engine::Ref<SetOtherPlayerInfo> _mySelfInfo;
    std::int32_t _mySeatNO = 0;
    std::shared_ptr<Protocol::slot::PlayerInfo> _myPlayerInfo;
    Engine::ObjectRef _btnChatGO, _shortWordsUIGO;
    std::vector<std::weak_ptr<Protocol::slot::PlayerInfo>> vacated_;
    Events::ListenerId closeListener_ = 0, netListener_ = 0, joinListener_ = 0;
};
REGISTER_COMPONENT(OtherPlayersInRoom);

}  // namespace Zeph::Net
