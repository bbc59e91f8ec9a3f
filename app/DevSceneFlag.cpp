/*
 * Takes the developer flags out of the command line and opens the scene they name.
 * ExtractDevSceneFlag sorts the arguments into a scene name, settings and a rest kept in its
 * order; OpenDevScene maps such a name through DevSceneFile and loads it. Both hold the name to
 * letters and digits.
 */
#include "DevSceneFlag.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/engine/SceneManager.h"

namespace App {

namespace {

// The developer scenes under scenes/, for the message of a name that is not one.
constexpr const char* kDevScenes[] = {"SlotSpinTest", "SocketTest", "FxTest",
                                      "ParticleTest", "SmallTests", "SlotItemPosTest"};

// The unsigned char parameter matters: std::isalnum is undefined for the negative values a plain
// char can hold. Slashes and dots fail too, so "../x" is no name.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

DevSceneFlagOutcome ExtractDevSceneFlag(const std::vector<std::string>& args) {
    DevSceneFlagOutcome out;
    // Read before the arguments, so that --dev-session-key in the loop overrides the environment.
    if (const char* key = std::getenv("MARZELLE_DEV_SESSION_KEY")) out.settings.testSessionKey = key;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--dev-scene" || a == "--dev-user-id" || a == "--dev-session-key";
        if (a == "--dev-allow-remote-clear") {
            out.settings.allowRemoteClear = true;
            continue;
        }
        if (!takesValue) {
            out.rest.push_back(a);
            continue;
        }
        // An empty value counts as missing. After an error the outcome holds only what was read so
        // far, so check error before using the other fields.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            out.error = a + " needs a value";
            return out;
        }
        // Stepping i keeps the value out of rest; a still refers to the flag itself.
        const std::string& value = args[++i];
        if (a == "--dev-scene") {
            if (!IsPlainName(value)) {
                out.error = "--dev-scene needs a scene name of letters and digits";
                return out;
            }
            out.name = value;
        } else if (a == "--dev-user-id") {
            out.settings.testUserId = value;
        } else {
            out.settings.testSessionKey = value;
        }
    }
    return out;
}

std::string DevSceneFile(const std::string& name) {
    return "Dev_" + name;
}

bool OpenDevScene(const std::string& name, std::string* error) {
    const std::string scene = DevSceneFile(name);
    // The name is checked before the scene manager is asked. kDevScenes is not consulted here: a
    // scene absent from it still opens if HasScene finds it, and a failed load ends in the same
    // message as an unknown name.
    if (IsPlainName(name) && Engine::SceneManager::HasScene(scene) && Engine::SceneManager::LoadScene(scene))
        return true;
    if (error) {
        *error = "no developer scene '" + name + "' (there are:";
        for (const char* s : kDevScenes)
            *error += std::string(" ") + s;
        *error += ")";
    }
    return false;
}

// The scene names are spelled out again here, so a change to kDevScenes needs one here too.
std::string DevSceneUsage() {
    return "  --dev-scene NAME     open the developer test scene NAME (SlotSpinTest, SocketTest, FxTest,\n"
           "                       ParticleTest, SmallTests, SlotItemPosTest) instead of the start-up "
           "screen\n"
           "  --dev-user-id ID     the user id the socket test screen verifies with\n"
           "  --dev-session-key KEY  its session key (or MARZELLE_DEV_SESSION_KEY in the environment)\n"
           "  --dev-allow-remote-clear  let the developer screens clear a player of a remote server\n";
}

}  // namespace App
