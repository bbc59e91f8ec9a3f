#pragma once
// The argument types of the events the machine screen raises, for the code that listens to them.
//   "GAME_MSG_ON_SPIN_RESULT"              (std::shared_ptr<Data::ISpinResult>, Data::ActivityType, int32)
//   "GAME_MSG_PLAY_EXP_EFFECT"             (int32 bet per line, std::function<void()> landed)
//   "GAME_MSG_BONUS_PAYOUT_COIN"           (int32 win in chips, int32 bet per line)
//   "GAME_MSG_MORE_BONUS_EFFECT"           (int32 bet per line, int32 total multiple, bool jackpot)
//   "GAME_MSG_CONTROLLER_MINIGAME_RESULT"  (std::shared_ptr<Data::IMiniGameResult>, std::function<void()>)
//   "GAME_MSG_PLAY_SOUND"                  (std::string key, bool random)
//   "GAME_MSG_BUTTON_STATE_SPIN", "GAME_MSG_SET_PRESENT_SPIN_STATE", "GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON"
//   (bool) "ach_callback" (int32 kind, int64 value); "ach_callback_with_slot" (int32 kind, int32 lines,
//   std::string id) "RefreshMyCash" (int64 balance)
#include <functional>
#include <memory>

#include "slotmath/activity/ActivityEngine.h"
#include "slotmath/result/IMiniGameResult.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::Slot {

using MiniGameDone = std::function<void()>;

}  // namespace Zeph::Slot
