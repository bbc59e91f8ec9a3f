#pragma once
// What the reward screens need from the lobby, the shop and the VIP service, which are built in
// other libraries: the app (or a test) fills these at start-up. An empty hook does nothing and
// answers its default, so a screen works without the service behind it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

struct RewardHooks {
    // VIP service.
    std::function<std::int32_t()> vipLevel;                             // 0 when unset
    std::function<std::int32_t()> vipPoints;                            // 0 when unset
    std::function<std::int64_t(std::int32_t level)> monthlyVipPercent;  // monthly bonus percent
    std::function<std::int64_t(std::int32_t level)> dailyFreeSpins;
    // Shop: the coin shop with a source word, the in-game mini shop with a pack index.
    std::function<void(const std::string& source, std::function<void()> onClose)> openShop;
    std::function<void(std::int32_t packIndex, std::function<void()> onClose)> openMiniShop;
    // The VIP dialog.
    std::function<void()> openVipDialog;
    // The app store's initialisation, which the lobby header runs each time the lobby starts.
    std::function<void()> initStore;
    // The lobby's offers once its configuration is loaded (the seven-day promotion).
    std::function<void()> lobbyOffers;
    // Lobby.
    std::function<void()> updateLobby;
    std::function<void()> tweenMyChip;
    std::function<void()> triggerNewUserBonus;
    std::function<void(const std::string& slotId)> triggerGame;
    std::function<void()> backFromTournament;
    // The lobby coin flight of a claim.
    std::function<void()> sendFreeChips;

    static RewardHooks& Get();
    std::int32_t VipLevel() const { return vipLevel ? std::max(0, vipLevel()) : 0; }
    std::int32_t VipPoints() const { return vipPoints ? std::max(0, vipPoints()) : 0; }
};
