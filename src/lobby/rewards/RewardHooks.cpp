/*
 * Keeps one shared set of hooks, built on first use.
 */
#include "lobby/rewards/RewardHooks.h"

RewardHooks& RewardHooks::Get() {
    static RewardHooks hooks;
    return hooks;
}
