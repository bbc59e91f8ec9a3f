#include "core/facades/KitLocalData.h"

namespace {

class NoKitData final : public IKitLocalData {
  public:
    void Start() override {}
    void AddChips(std::int64_t) override {}
    std::optional<std::int32_t> InviteAllowance() const override { return std::nullopt; }
    void SetInviteAllowance(std::int32_t) override {}
    KitShareTexts ShareTexts() const override { return {}; }
};

// The implementation holds no state of its own (it forwards to the store), so one set at
// registration serves every engine context.
std::shared_ptr<IKitLocalData>& Current() {
    static std::shared_ptr<IKitLocalData> current = std::make_shared<NoKitData>();
    return current;
}

}  // namespace

IKitLocalData& KitLocalData() {
    return *Current();
}

void SetKitLocalData(std::shared_ptr<IKitLocalData> data) {
    Current() = data ? std::move(data) : std::make_shared<NoKitData>();
}
