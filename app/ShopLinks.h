#pragma once
// The shop's place in the client: the local app store over the data folder, the store bridge,
// the purchase flow and VIP made at start-up, and the lobby's, wheel's and machine screen's ways
// into the coin shop and the mini shop.
#include <string>

namespace App {

void WireShop(const std::string& storeMode);

}  // namespace App
