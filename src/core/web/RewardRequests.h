#pragma once
// Rewards the server decides and pays itself: the lobby wheel's turn and the briefcase game's
// deal. Each calls back with the server's figures, or none on a transport error or a refusal.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class WebServiceClient;

namespace RewardRequests {

inline constexpr const char* kSpinWheelPath = "/api/spinWheel";
inline constexpr const char* kPexaReportPath = "/api/minigame/pexa";

// A lobby wheel turn: the sector the wheel stops on, what it pays (the sector's prize with the
// option's extra and the VIP bonus) and the stored balance after the turn.
struct WheelTurn {
    std::int32_t sector = 0;
    std::int64_t prize = 0;
    std::int64_t addBonus = 0;
    std::int64_t vipBonus = 0;
    std::int64_t bonus = 0;
    std::int64_t chips = 0;
};

// The briefcase game's deal as the server replayed and paid it.
struct PexaDeal {
    std::int64_t deal = 0;  // the offer taken, in multiples of the game's unit
    std::int64_t paid = 0;
    std::int64_t chips = 0;  // the stored balance after the payment
};

std::optional<WheelTurn> ParseWheelTurn(std::string_view text);
std::optional<PexaDeal> ParsePexaDeal(std::string_view text);

// One turn with an extra-bonus option (0 for none): the server takes its cost and decides the sector.
void TurnWheel(WebServiceClient& web, std::int32_t option,
               std::function<void(std::optional<WheelTurn>)> done);
// The briefcase game's choices on a machine: the cards removed in order and whether the last
// offer was taken. The server replays them on the cards it dealt and pays the deal.
void ReportPexaGame(WebServiceClient& web, const std::string& machine,
                    const std::vector<std::int32_t>& removed, bool deal,
                    std::function<void(std::optional<PexaDeal>)> done);

}  // namespace RewardRequests
