#pragma once
// The player's play statistics (jackpots, mega wins, biggest win, this week's wins), kept in
// the player's extra configuration under the DataStatKey keys, so every change travels with
// the next upload of the merged update line. One component per scene, under its UI root.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class DataStoreAgent;

class StatGameData : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    // The scene's statistics component, made under the UI root on first use in a scene.
    static StatGameData* Instance();

    // Adds to a counter that restarts with each UTC week (weeks begin on Sunday).
    void IncreaseWeeklyData(std::string_view key, std::int32_t data);
    // Current value (0 when missing) plus data; the sum saturates at the 32-bit limits.
    void IncreaseData(std::string_view key, std::int32_t data);
    // Stores data when it is above the current value (0 when missing); else changes nothing.
    void UpdateMaxData(std::string_view key, std::int32_t data);
    // The key's integer value; 0 when missing or not an integer.
    std::int32_t getExtraData(std::string_view key) const;

    // The period key of the UTC week holding now: the date of its Sunday.
    static std::string CurrentWeekKey();

  private:
    static DataStoreAgent* Agent();
};
REGISTER_COMPONENT(StatGameData);
