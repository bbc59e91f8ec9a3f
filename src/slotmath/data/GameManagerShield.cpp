// The shield tests: a protected period after the player's shield time, and within it one
// protected spin per threshold of the chips-to-bet ratio, from the lobby's shield settings.
#include <string>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/DateTime.h"
#include "platform/engine/Log.h"
#include "slotmath/data/GameManager.h"

namespace Zeph::Data {
namespace {

// The lobby's shield settings while the player is inside the protected period; none otherwise.
std::optional<ShieldInfoConf> ActiveShield() {
    auto* agent = DataStoreAgent::Instance();
    if (!agent) return std::nullopt;
    const auto lobby = agent->GetLobbyData();
    if (!lobby || !lobby->shieldInfoConf) return std::nullopt;
    const ShieldInfoConf& conf = *lobby->shieldInfoConf;
    if ((!conf._rookie && !conf._customer) || conf._shieldMinute <= 0) return std::nullopt;
    const auto since = agent->GetUserShieldTime();
    if (!since) return std::nullopt;
    const std::int64_t elapsed =
        DateTime::UtcNow().ToUniversalTime().Ticks() - since->ToUniversalTime().Ticks();
    if (elapsed > std::int64_t{conf._shieldMinute} * 60 * DateTime::TicksPerSecond) return std::nullopt;
    return conf;
}

// At least two digits, as "#00" formats.
std::string TwoDigits(std::int32_t t) {
    const std::int64_t magnitude = t < 0 ? -std::int64_t{t} : t;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return t < 0 ? "-" + digits : digits;
}

enum class Pass { Refused, Taken, None };

// One list of thresholds: refused at once when it is missing, empty or starts below the ratio;
// otherwise the first threshold not below the ratio whose key is still unused is used up.
Pass TakeThreshold(const std::optional<std::vector<std::int32_t>>& list, std::int64_t ratio,
                   const std::string& keyPrefix) {
    if (!list || list->empty() || list->front() < ratio) return Pass::Refused;
    auto* agent = DataStoreAgent::Instance();
    for (const std::int32_t t : *list) {
        if (t < ratio) continue;
        const std::string key = keyPrefix + TwoDigits(t);
        const auto used = agent->GetUserExtraConf(key);
        if (used && *used != 0) continue;
        agent->SetUserExtraConf(key, 1);
        return Pass::Taken;
    }
    return Pass::None;
}

}  // namespace

bool GameManager::IsInShield() {
    return ActiveShield().has_value();
}

bool GameManager::IsShieldSpin(int32_t Amount) {
    const auto conf = ActiveShield();
    if (!conf) return false;
    if (Amount <= 0) {
        // No ratio to a bet of nothing; the test is not a reason to fail the spin.
        Engine::Log::Warning("shield test for a bet of " + std::to_string(Amount) + ": no shield");
        return false;
    }
    const std::int64_t ratio = GetUserChip() / Amount;
    if (conf->_rookie) {
        const Pass pass = TakeThreshold(conf->_rookieDataList, ratio, SHIELD_KEY_PREFIX);
        if (pass != Pass::None) return pass == Pass::Taken;
    }
    if (conf->_customer) {
        const Pass pass =
            TakeThreshold(conf->_customerDataList, ratio, std::string("customer_") + SHIELD_KEY_PREFIX + "_");
        if (pass != Pass::None) return pass == Pass::Taken;
    }
    return false;
}

}  // namespace Zeph::Data
