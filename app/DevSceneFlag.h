#pragma once
// --dev-scene NAME: the client opens the developer test scene NAME (the scene file
// "Dev_" + NAME under scenes/) instead of the start-up screen, with no login. Nothing else in
// the client loads a developer scene. The developer settings ride on the flags beside it:
//   --dev-user-id ID        the user id the socket test screen verifies with (default: none)
//   --dev-session-key KEY   its session key (default: none; MARZELLE_DEV_SESSION_KEY in the
//                           environment also gives it, and keeps it out of the process list)
//   --dev-allow-remote-clear  lets the clearing buttons act against a server not on loopback
#include <optional>
#include <string>
#include <vector>

#include "devtools/DevSettings.h"

namespace App {

struct DevSceneFlagOutcome {
    std::optional<std::string> name;  // none: the ordinary start-up
    DevTools::DevSettings settings;
    std::vector<std::string> rest;  // the flags left for the others
    std::string error;              // empty when the flags were well-formed
};

DevSceneFlagOutcome ExtractDevSceneFlag(const std::vector<std::string>& args);
// The scene of a developer screen's name.
std::string DevSceneFile(const std::string& name);
// Loads the developer scene; false, with the reason and the scenes there are, when there is none.
bool OpenDevScene(const std::string& name, std::string* error);
std::string DevSceneUsage();

}  // namespace App
