#pragma once
// The numbers every slot machine shares: symbol ids, grid size, reel tween timings, the default
// reel strips, the physics wheel's pay table, and (inherited) the packing of symbol codes and line
// wins that the engine writes with the same functions.
#include <cstdint>

#include "slotmath/result/CorvaneCodes.h"

namespace Zeph::Data {

// How a machine screen lays out its reels.
enum class SLOTLINE : std::int32_t {
    NOLINE = 0,
    LINE3X5 = 1,  // three visible rows, six tiles a reel, pay lines drawn
    LINE4X5 = 2,  // four visible rows, eight tiles a reel, no pay-line drawing
};

struct CorvaneConst : CorvaneCodes {
    static constexpr std::uint8_t CORVANE_ICON_BASIC_A = 1;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_B = 2;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_C = 3;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_D = 4;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_E = 5;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_F = 6;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_G = 7;
    static constexpr std::uint8_t CORVANE_ICON_BASIC_H = 8;
    static constexpr std::uint8_t CORVANE_ICON_JACKPORT = 9;
    static constexpr std::uint8_t CORVANE_ICON_SCATTER = 10;
    static constexpr std::uint8_t CORVANE_ICON_BONUS = 11;
    static constexpr std::uint8_t CORVANE_ICON_WILD = 12;
    static constexpr std::uint8_t CORVANE_ICON_2XWILD_Z = 13;
    static constexpr std::uint8_t CORVANE_ICON_JACKPORT_Z = 14;
    static constexpr std::uint8_t CORVANE_ICON_SCATTER_Z = 15;
    static constexpr std::uint8_t CORVANE_ICON_WILD_Z = 16;

    static constexpr std::int32_t CORVANE_ROWS_NUM = 3;
    static constexpr std::int32_t CORVANE_REELS_NUM = 5;
    static constexpr std::int32_t CORVANE_MAX_LINES = 25;
    static constexpr std::int32_t CORVANE_ACTIVE_LINES = 15;
    static constexpr std::int32_t CORVANE_MAX_SHIELD_MUL = 30;

    // Seconds, and reel-tile units for the distance.
    static constexpr float REEL_ICON_MOVE_PERIOD = 0.045f;
    static constexpr float REEL_ICON_UP_PERIOD = 0.32f;
    static constexpr float REEL_ICON_UP_DISTANCE = 0.12f;
    static constexpr float REEL_ICON_BACK_PERIOD_1 = 0.1f;
    static constexpr float REEL_ICON_BACK_PERIOD_2 = 0.3f;

    static constexpr int kReelStripEntries = 12;
    static constexpr int kWheelRows = 19;

    // Per reel, (symbol id, weight) pairs ended by (0, 0): the pictures tiles show before the
    // first spin.
    static const std::int16_t reelsConfig[5][kReelStripEntries][2];
    // (multiple, angle in degrees) per wheel sector, ended by (0, 0).
    static const std::int16_t wheelPayDegree[kWheelRows][2];
};

}  // namespace Zeph::Data
