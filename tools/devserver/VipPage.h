#pragma once
// The server's VIP page ("/vip/"), which the VIP dialog's more button opens in a browser: the
// levels of the VIP table with the points each needs and its perks.
#include <nlohmann/json.hpp>
#include <string>

namespace Devserver {

// An HTML page of the table's rows (the "data" of "/api/vipconf": "ver" and groups of rows).
std::string VipPageHtml(const nlohmann::ordered_json& table);

}  // namespace Devserver
