#pragma once
// --press PATH: the ordinary client, with one tap of a player: the button at the object path
// (for example "UI Root/btnLater", the guest login) is pressed once, as soon as it is shown and
// enabled. Given more than once, each button is pressed once, whenever it is ready (e.g. the
// guest login, then "DailyBonus/btnGet"). Tests and demos drive the normal client this way,
// without the unattended session.
#include <optional>
#include <string>
#include <vector>

namespace App {

struct PressFlagOutcome {
    std::optional<std::string> path;  // the first; none: nothing is pressed
    std::vector<std::string> paths;   // every one given, in order
    std::vector<std::string> rest;    // the flags left for the others
    std::string error;                // empty when the flag was well-formed
};

PressFlagOutcome ExtractPressFlag(const std::vector<std::string>& args);
// Presses the button at `path` once, in the first input step in which it can be pressed.
void PressWhenReady(std::string path);
// The help line of the flag.
std::string PressUsage();

}  // namespace App
