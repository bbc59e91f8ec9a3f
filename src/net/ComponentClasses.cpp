/*
 * Registers the seven networking UI components with the engine's registry, each under its class
 * name without the namespace, so that they can be looked up by that string.
 */
#include "net/ComponentClasses.h"

#include "net/ChatMessageCount.h"
#include "net/OtherPlayersInRoom.h"
#include "net/PhraseChat.h"
#include "net/PlayerDetailInfo.h"
#include "net/SetOtherPlayerInfo.h"
#include "net/SystemBroadcast.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterNet() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Zeph::Net::ChatMessageCount>("ChatMessageCount");
    ComponentRegistry::Register<Zeph::Net::OtherPlayersInRoom>("OtherPlayersInRoom");
    // No header above bears this class's name; its declaration comes in through one of the others.
    ComponentRegistry::Register<Zeph::Net::BtnPhraseChat>("BtnPhraseChat");
    ComponentRegistry::Register<Zeph::Net::PhraseChat>("PhraseChat");
    ComponentRegistry::Register<Zeph::Net::PlayerDetailInfo>("PlayerDetailInfo");
    ComponentRegistry::Register<Zeph::Net::SetOtherPlayerInfo>("SetOtherPlayerInfo");
    ComponentRegistry::Register<Zeph::Net::SystemBroadcast>("SystemBroadcast");
}

}  // namespace ComponentClasses
