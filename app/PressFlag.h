#pragma once
// --press PATH: the ordinary client, with one tap of a player: the button at the object path
// (for example "UI Root/btnLater", the guest login) is pressed once, as soon as it is shown and
// enabled. Given more than once, the buttons are pressed in the order given, each once it is
// ready after the one before (e.g. the guest login, then "DailyBonus/btnGet"). An object that takes the
// pointer without being a button (a lobby tile) is tapped where it is drawn. Tests, benches and demos drive
// the normal client this way, without the unattended session.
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
// Presses the buttons at `paths` in order, each in the first input step after the one before in
// which it can be pressed.
void PressInOrder(std::vector<std::string> paths);
// The help line of the flag.
std::string PressUsage();

}  // namespace App
