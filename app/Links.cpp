#include "Links.h"

#include <memory>

#include "MachineScreenLink.h"
#include "RewardLinks.h"
#include "core/facades/LocalPushNotification.h"
#include "core/runtime/ClientLinks.h"
#include "lobby/AgentMachineEntry.h"
#include "lobby/MachineEntry.h"
#include "net/StarmoorCasinoSDK.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tweens/DialogAnimationLink.h"

namespace App {
namespace {

using Zeph::Net::StarmoorCasinoSDK;

class SocketSessionLink final : public IGameSession {
  public:
    void SendInitGameReq(const std::string& type, const std::string& name) override {
        StarmoorCasinoSDK::SendInitGameReq(type, name);
    }
    void Update() override { StarmoorCasinoSDK::Update(); }
    void Close() override { StarmoorCasinoSDK::CloseSocket(); }
};

class SoundResetLink final : public ISoundReset {
  public:
    void ResetSound() override { SoundManager::Inst().Reset(); }
};

class NotificationLink final : public INotificationSender {
  public:
    void SendNotification(std::int32_t id, std::int64_t delayMs, const std::string& text) override {
        LocalPushNotification::SendNotification(id, delayMs, text);
    }
};

}  // namespace

void WireClientLinks() {
    ClientLinks::Wire({std::make_shared<SocketSessionLink>(), std::make_shared<SoundResetLink>(),
                       std::make_shared<NotificationLink>()});
    ClientLinks::WireDialogAnimation(std::make_shared<DialogAnimationLink>());
    // The lobby enters a machine through the data agent's scene loading: the built-in scene, or
    // the one in the machine's downloaded bundle; the machine screen then joins the bonus games.
    MachineEntry::Wire(std::make_shared<AgentMachineEntry>());
    WireMachineScreen();
    // The reward screens open from the lobby and reach back into it.
    WireRewardHooks();
}

std::string CheckClientLinks() {
    std::string out;
    for (const auto& name : ClientLinks::Missing())
        out += "start-up link not wired: " + name + "\n";
    if (!MachineEntry::Current()) out += "start-up link not wired: machine entry\n";
    return out;
}

}  // namespace App
