#pragma once
// The client's wiring of what the lobby's reward screens reach in the lobby (RewardHooks).
namespace App {

// Fills the reward hooks with the lobby's operations: rebuild, balance count-up, machine entry,
// closing the tournament view and the claim's coin flight. The VIP and shop hooks stay empty
// in this build (VIP level 0, no shop), which the screens answer with their defaults.
void WireRewardHooks();

}  // namespace App
