/*
 * Holds start-up back until the lobby, the version check and the daily bonus table have each
 * opened their gate. Begin closes the gates and sends the first requests; the replies open them
 * through callbacks. Tick, called repeatedly with the same clock as Begin, reports completion or
 * asks again for what is still outstanding.
 */
#include "lobby/StartupGates.h"

#include "core/util/Json.h"
#include "core/util/JsonHelper.h"
#include "platform/engine/Log.h"
#include "platform/text/NumberFormat.h"

StartupGates::StartupGates(IStartupServices& services)
    : services_(services), self_(std::make_shared<StartupGates*>(this)) {}

void StartupGates::Begin(double now) {
    loadingDone = getDaily7OK = getLobbyFinish = verCheckFinish = false;
    PreLogin(now);
}

void StartupGates::PreLogin(double now) {
    // Restarting the clock here spaces the passes: Tick sends the next one only after more than
    // REQUEST_INTERVAL.
    _startReqTime = now;
    // Callbacks hold only a weak link, so a reply that arrives after this object is destroyed
    // finds nothing to lock and returns.
    const std::weak_ptr<StartupGates*> weak = self_;

    if (getLobbyFinish) {
        services_.StopRoutines();
    } else {
        services_.GetLobby([weak](std::optional<LobbyData> lobby) {
            const auto self = weak.lock();
            if (!self) return;
            StartupGates& g = **self;
            if (!lobby) {
                Engine::Log::Info("get lobby failed retry ");
                g.services_.ErrorPrompt(strConnectFail);
                return;
            }
            g.getLobbyFinish = true;
            g.services_.StoreLobby(*lobby);
            g.services_.Prompt("CONNECT FACEBOOK TO GET " + Text::Thousands(lobby->socialConnectConf.reward) +
                               " FREE COINS!");
        });
    }
    if (!verCheckFinish) RequestVersion();
    if (!getDaily7OK) {
        services_.GetDaily7Config([weak](bool ok, const std::optional<std::string>& text) {
            const auto self = weak.lock();
            if (!self) return;
            StartupGates& g = **self;
            if (!ok) {
                // The built-in table fills in for now, but the gate stays closed, so the next pass
                // asks again.
                g.services_.SetDaily7Bonus({daily7.begin(), daily7.end()});
                return;
            }
            g.getDaily7OK = true;
            // The gate opens on a successful request even if its text is missing or unusable; the
            // current amounts then stay.
            g.services_.SetDaily7Bonus(ApplyDaily7Reply(g.services_.Daily7Bonus(), text.value_or("")));
        });
    }
    services_.RequestOtherTables();
}

void StartupGates::RequestVersion() {
    const std::weak_ptr<StartupGates*> weak = self_;
    services_.VersionCheck([weak](std::optional<VersionCheckRes> reply) {
        const auto self = weak.lock();
        if (!self) return;
        StartupGates& g = **self;
        if (!reply) {
            Engine::Log::Info("get ver check err ");
            g.services_.ErrorPrompt(strConnectFail);
            g.services_.After(VERSION_RETRY_DELAY, [weak] {
                // A later pass may have opened the gate during the delay, which makes this retry
                // needless.
                if (const auto again = weak.lock(); again && !(*again)->verCheckFinish)
                    (*again)->RequestVersion();
            });
            return;
        }
        // A forced update never opens this gate: start-up stays behind the update dialog.
        g.verCheckFinish = !reply->isForce;
        if (reply->needPrompt) g.services_.ShowVersionDialog(*reply);
    });
}

bool StartupGates::Tick(double now) {
    // Setting loadingDone makes this true once per Begin; later ticks return false.
    if (!loadingDone && getLobbyFinish && verCheckFinish && getDaily7OK) {
        loadingDone = true;
        return true;
    }
    if (now - _startReqTime > REQUEST_INTERVAL) PreLogin(now);
    return false;
}

std::vector<std::int32_t> StartupGates::ApplyDaily7Reply(std::vector<std::int32_t> current,
                                                         std::string_view text) {
    const Json reply = JsonText::Parse(text);
    if (!reply.is_object()) return current;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_array() || data->empty()) return current;
    std::vector<std::int32_t> out;
    out.reserve(data->size());
    for (std::size_t i = 0; i < data->size(); ++i) {
        const Json& day = (*data)[i];
        std::int32_t amount = day.is_object() ? JsonHelper::parseIntFromJsonDict(day, "c").value_or(0) : 0;
        // A missing or zero amount falls back to the built-in one for that day: a zero at index 1
        // becomes daily7[1], while one past the table's end stays 0. The result is as long as the
        // reply's array, not the current table.
        if (amount == 0 && i < daily7.size()) amount = daily7[i];
        out.push_back(amount);
    }
    return out;
}
