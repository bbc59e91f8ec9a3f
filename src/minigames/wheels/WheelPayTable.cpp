/*
 * Looks up the pay table both ways: from a multiple to an angle to aim for, and from a resting
 * angle to the multiple it shows. Both scans stop at the row whose multiple is 0.
 */
#include "minigames/wheels/WheelPayTable.h"

#include <cmath>
#include <vector>

namespace Zeph::MiniGame {

std::optional<int> WheelTargetDegree(int multiple, const std::function<int(int)>& pick) {
    if (multiple == 0) multiple = 100;
    std::vector<int> angles;
    for (const auto& row : Data::CorvaneConst::wheelPayDegree) {
        if (row[0] == 0) break;
        if (row[0] == multiple) angles.push_back(row[1]);
    }
    if (angles.empty()) return std::nullopt;
    // With no picker the first match wins. For 200 the matches are 30 and 150, so a pick of 1
    // gives 150.
    if (angles.size() == 1 || !pick) return angles.front();
    const int i = pick(static_cast<int>(angles.size()));
    return angles[static_cast<std::size_t>(i >= 0 && i < static_cast<int>(angles.size()) ? i : 0)];
}

int WheelMultipleAt(float degree) {
    // Each row's sector spans 20 degrees, from 2.5 before its angle to 17.5 past it.
    float d = std::fmod(degree, 360.0f);
    if (d < 0) d += 360.0f;
    for (const auto& row : Data::CorvaneConst::wheelPayDegree) {
        if (row[0] == 0) break;
        // Wraps the difference into -180 to 180 so that a sector may cross zero: at 5 degrees the
        // row at 350 gives -345, then 15, which is inside, so the result is 1000.
        float past = d - static_cast<float>(row[1]);
        if (past < -180) past += 360;
        if (past > 180) past -= 360;
        if (past >= -2.5f && past < 17.5f) return row[0];
    }
    return 0;
}

}  // namespace Zeph::MiniGame
