/*
 * Declares the IWebLocalData implementation, which has no data members of its own: Stored and
 * Store share the key that Name gives, while the other calls read or write the agent, so one
 * instance serves as well as another.
 */
#pragma once
// The web client's local data, kept by the data agent and the local file store.
#include "core/web/WebLocalData.h"

class WebLocalDataStore final : public IWebLocalData {
  public:
    std::optional<WebSessionIds> SessionIds() const override;
    std::int64_t Chips() const override;
    std::optional<std::string> Stored(WebTable table) const override;
    bool Store(WebTable table, std::string_view text) override;
    std::string_view Name(WebTable table) const override;
    std::string InviteBy() const override;
    void SetInviteCode(std::string code) override;
    void SetInviteBy(std::string code) override;
    void SetNickName(std::string name) override;
    void SetGender(std::string gender) override;
    void SetMail(std::string mail) override;
    void SetAge(std::int32_t age) override;
    void SetPicId(std::int32_t picId) override;
};
