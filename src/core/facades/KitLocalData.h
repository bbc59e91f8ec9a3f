#pragma once
// What the platform kits (the Facebook kit, the partner-platform bridge) read from the player's
// data and keep there: the chips a share or an invitation pays, the day's invitation allowance
// and the share texts. The kits sit below the data agent and know no store: this interface is
// declared here, kept by the store (store/KitLocalDataStore.h) and handed to the kits when the
// core library registers itself. Until then nothing is read, paid or kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The texts a feed share carries.
struct KitShareTexts {
    std::string title;
    std::string caption;
    std::string description;
    std::string picture;
};

class IKitLocalData {
  public:
    virtual ~IKitLocalData() = default;

    // Makes sure the data agent runs (a kit that starts first brings it up).
    virtual void Start() = 0;
    // Adds `delta` to the player's chips and logs the change; nothing without a data agent.
    virtual void AddChips(std::int64_t delta) = 0;
    // The invitations still paid today; none when none was stored.
    virtual std::optional<std::int32_t> InviteAllowance() const = 0;
    virtual void SetInviteAllowance(std::int32_t allowance) = 0;
    virtual KitShareTexts ShareTexts() const = 0;
};

// The local data the kits use; a stand-in that reads, pays and keeps nothing until one is set.
IKitLocalData& KitLocalData();
void SetKitLocalData(std::shared_ptr<IKitLocalData> data);
