/*
 * Decides whether a developer screen may go on to clear something: the developer setting is asked
 * first, then the host is cut out of the server's URL prefix and compared with the loopback forms.
 */
#include "devtools/LocalPlayerGuard.h"

#include "core/web/URLs.h"
#include "devtools/DevSettings.h"
#include "platform/engine/Log.h"

namespace DevTools {

bool IsLoopbackAddress(const std::string& urlPrefix) {
    std::string host = urlPrefix;
    if (const auto scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
    host = host.substr(0, host.find('/'));
    // Tested before the port is cut off, since the colons inside the brackets would end the host
    // too early.
    if (host.rfind("[::1]", 0) == 0) return true;
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    // 127.x.y.z, written as four numbers (a name that merely starts so is not loopback).
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (const char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

bool MayClearPlayerRecords(const char* what) {
    if (CurrentDevSettings().allowRemoteClear) return true;
    const std::string prefix = URLs::URL_PREFIX();
    if (IsLoopbackAddress(prefix)) return true;
    Engine::Log::Error(std::string(what) + ": refused for the server " + prefix +
                       " (only a local test player; --dev-allow-remote-clear allows it)");
    return false;
}

}  // namespace DevTools
