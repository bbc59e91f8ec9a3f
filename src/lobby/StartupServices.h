#pragma once
// What the start-up screen asks of the rest of the client: the server's tables, the stores it
// fills, the update dialog and its prompt line. The screen's component answers with the web
// client and the data agent; tests answer by hand, in any order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "core/web/WebServiceRecords.h"

class IStartupServices {
  public:
    using TextReply = std::function<void(bool ok, const std::optional<std::string>& text)>;

    virtual ~IStartupServices() = default;
    virtual void GetLobby(std::function<void(std::optional<LobbyData>)> callback) = 0;
    virtual void VersionCheck(std::function<void(std::optional<VersionCheckRes>)> callback) = 0;
    virtual void GetDaily7Config(TextReply callback) = 0;
    // The tables that do not gate play: weekly ranking, wheel, VIP and shop.
    virtual void RequestOtherTables() = 0;
    // Stores the lobby (conf "lb") and shows its background picture.
    virtual void StoreLobby(const LobbyData& lobby) = 0;
    virtual void ShowVersionDialog(const VersionCheckRes& reply) = 0;
    virtual void SetDaily7Bonus(std::vector<std::int32_t> amounts) = 0;
    virtual std::vector<std::int32_t> Daily7Bonus() const = 0;
    // `action` after `seconds` of game time, dropped when the screen goes.
    virtual void After(float seconds, std::function<void()> action) = 0;
    // Stops the screen's timed routines.
    virtual void StopRoutines() = 0;
    // The prompt line: plain text in white, or an error in red.
    virtual void Prompt(const std::string& text) = 0;
    virtual void ErrorPrompt(const std::string& text) = 0;
};
