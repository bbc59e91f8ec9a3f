#pragma once
// The client's wiring of what core reaches in the later libraries (see core/runtime/ClientLinks.h).
#include <string>
#include <vector>

namespace App {

// Wires every start-up link to its implementation. Call after the engine reset of start-up.
void WireClientLinks();
// The start-up check: empty when every link is wired, else one line naming each missing link.
std::string CheckClientLinks();

}  // namespace App
