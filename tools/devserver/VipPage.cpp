/*
 * Builds the VIP page as one HTML string from the JSON table. VipPageHtml walks the groups and
 * their rows in stored order and writes a table line for each row object, with Cell filling the
 * columns after the level. Input that is not an object still gives a complete page, with the
 * heading line alone.
 */
#include "devserver/VipPage.h"

namespace Devserver {
namespace {

std::string Cell(const nlohmann::ordered_json& row, const char* key) {
    // An empty cell keeps the later columns under their headings.
    if (!row.contains(key)) return "<td></td>";
    const auto& v = row[key];
    // Table values are numbers; anything else is written as JSON, which holds no markup.
    return "<td>" + (v.is_string() ? v.get<std::string>() : v.dump()) + "</td>";
}

}  // namespace

std::string VipPageHtml(const nlohmann::ordered_json& table) {
    std::string rows;
    if (table.is_object())
        for (const auto& [name, group] : table.items()) {
            if (name == "ver" || !group.is_object()) continue;
            for (const auto& [rowName, row] : group.items()) {
                if (!row.is_object()) continue;
                // A row without "level" reads as 0 and is labelled "Basic"; level 3 gives "VIP 3".
                const int level = row.value("level", 0);
                // The order of these cells must match the headings in the text returned below.
                rows += "<tr><td>" + (level > 0 ? "VIP " + std::to_string(level) : std::string("Basic")) +
                        "</td>" + Cell(row, "exp") + Cell(row, "mul") + Cell(row, "dfs") + Cell(row, "fcb") +
                        Cell(row, "evpr") + "</tr>\n";
            }
        }
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Marzelle Slots VIP "
           "Club</title></head>\n"
           "<body><h1>VIP Club</h1>\n<p>Every coin pack bought adds its VIP points; the points reached set "
           "the level and its perks.</p>\n<table border=\"1\">\n<tr><th>Level</th><th>Points</th><th>Coin "
           "bonus</th><th>Daily free spins</th><th>Free chips</th><th>Monthly bonus %</th></tr>\n" +
           rows + "</table>\n</body></html>\n";
}

}  // namespace Devserver
