#include "core/web/WebLocalData.h"

namespace {

class NoLocalData final : public IWebLocalData {
  public:
    std::optional<WebSessionIds> SessionIds() const override { return std::nullopt; }
    std::int64_t Chips() const override { return 0; }
    std::optional<std::string> Stored(WebTable) const override { return std::nullopt; }
    bool Store(WebTable, std::string_view) override { return false; }
    std::string_view Name(WebTable) const override { return "table"; }
    std::string InviteBy() const override { return {}; }
    void SetInviteCode(std::string) override {}
    void SetInviteBy(std::string) override {}
    void SetNickName(std::string) override {}
    void SetGender(std::string) override {}
    void SetMail(std::string) override {}
    void SetAge(std::int32_t) override {}
    void SetPicId(std::int32_t) override {}
};

// The implementation holds no state of its own (it forwards to the store), so one set at
// registration serves every engine context.
std::shared_ptr<IWebLocalData>& Current() {
    static std::shared_ptr<IWebLocalData> current = std::make_shared<NoLocalData>();
    return current;
}

}  // namespace

IWebLocalData& WebLocalData() {
    return *Current();
}

// Replacing drops the shared pointer held here, so a reference taken earlier from WebLocalData
// stays valid only while someone else owns the old object.
void SetWebLocalData(std::shared_ptr<IWebLocalData> data) {
    Current() = data ? std::move(data) : std::make_shared<NoLocalData>();
}
