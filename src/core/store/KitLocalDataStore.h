#pragma once
// The platform kits' local data, kept by the data agent and the local file store.
#include "core/facades/KitLocalData.h"

class KitLocalDataStore final : public IKitLocalData {
  public:
    void Start() override;
    void AddChips(std::int64_t delta) override;
    std::optional<std::int32_t> InviteAllowance() const override;
    void SetInviteAllowance(std::int32_t allowance) override;
    KitShareTexts ShareTexts() const override;
};
