// The structure drawn from the code's own includes. Each library under src/ (platform's
// subfolders one each) includes no library that includes it back, and the rooms of the core
// library stand in layers: a room includes only rooms below it. The graphs are printed, so a
// failing run shows the arrow and the files that draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Core's rooms from the bottom up. Facades bridge to the platform and sit below the data agent,
// which reports through them; the logs' error pop-up reads the store and the web client. A new
// room takes its place in this list.
const std::vector<std::string> kCoreLayers = {"util", "runtime", "lobby", "ui",
                                              "web",  "facades", "store", "log"};

const fs::path kSrc = fs::path(MARZELLE_SOURCE_DIR) / "src";

// From room to room: the "file -> included header" lines that draw the arrow.
using Graph = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

bool IsSource(const fs::path& p) {
    const auto ext = p.extension();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// The quoted includes of a file: `#include "a/b.h"`, blanks allowed around the '#'.
std::vector<std::string> Includes(const fs::path& file) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        const std::size_t open = line.find_first_not_of(" \t", at + 7);
        if (open == std::string::npos || line[open] != '"') continue;
        const std::size_t close = line.find('"', open + 1);
        if (close != std::string::npos) found.push_back(line.substr(open + 1, close - open - 1));
    }
    return found;
}

// The room of a path relative to `base`, or none for a file directly in it. Under src/,
// platform's subfolders are rooms of their own ("platform/engine" is one library).
std::optional<std::string> RoomOf(const fs::path& rel, const fs::path& base) {
    auto it = rel.begin();
    if (it == rel.end()) return std::nullopt;
    std::string first = it->string();
    if (std::next(it) == rel.end() || !fs::is_directory(base / first)) return std::nullopt;
    if (first == "platform" && base == kSrc) {
        ++it;
        if (std::next(it) == rel.end()) return std::nullopt;
        return first + "/" + it->string();
    }
    return first;
}

// Every arrow between rooms of `base`; includes are written from src/, so `prefix` is base's
// path below src/ ("" for the libraries, "core/" for core's rooms).
Graph Draw(const fs::path& base, const std::string& prefix) {
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const auto from = RoomOf(fs::relative(entry.path(), base), base);
        if (!from) continue;
        for (const auto& inc : Includes(entry.path())) {
            if (inc.rfind(prefix, 0) != 0) continue;
            const auto to = RoomOf(fs::path(inc.substr(prefix.size())), base);
            if (!to || *to == *from) continue;
            graph[*from][*to].push_back(fs::relative(entry.path(), kSrc).string() + " -> " + inc);
        }
    }
    return graph;
}

void Print(const std::string& title, const Graph& graph) {
    std::cout << title << "\n";
    for (const auto& [from, tos] : graph) {
        std::cout << "  " << from << " ->";
        for (const auto& [to, lines] : tos)
            std::cout << " " << to << "(" << lines.size() << ")";
        std::cout << "\n";
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines)
        text += "\n    " + l;
    return text;
}

// A circle through `start`, as the rooms it passes, or empty.
std::vector<std::string> CircleThrough(const Graph& graph, const std::string& start) {
    std::vector<std::string> path{start};
    std::set<std::string> seen;
    std::vector<std::string> found;
    auto walk = [&](auto&& self, const std::string& at) -> bool {
        const auto it = graph.find(at);
        if (it == graph.end()) return false;
        for (const auto& [next, lines] : it->second) {
            if (next == start) {
                found = path;
                found.push_back(start);
                return true;
            }
            if (!seen.insert(next).second) continue;
            path.push_back(next);
            if (self(self, next)) return true;
            path.pop_back();
        }
        return false;
    };
    walk(walk, start);
    return found;
}

// The circle finder itself, on graphs drawn by hand.
TEST(RoomGraph, CirclesAreFoundThroughAnyLength) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> arrows;
        std::string start;
        std::vector<std::string> circle;
    };
    const std::vector<Case> cases = {
        {{{"a", "b"}, {"b", "a"}}, "a", {"a", "b", "a"}},
        {{{"a", "b"}, {"b", "c"}, {"c", "a"}}, "b", {"b", "c", "a", "b"}},
        {{{"a", "b"}, {"b", "c"}, {"a", "c"}}, "a", {}},
        {{{"a", "b"}, {"b", "c"}, {"c", "b"}}, "a", {}},
    };
    for (const auto& c : cases) {
        Graph graph;
        for (const auto& [from, to] : c.arrows)
            graph[from][to].push_back(from + " -> " + to);
        EXPECT_EQ(CircleThrough(graph, c.start), c.circle) << "from " << c.start;
    }
}

TEST(RoomGraph, LibrariesIncludeEachOtherOneWayOnly) {
    const Graph graph = Draw(kSrc, "");
    Print("libraries under src/:", graph);
    ASSERT_FALSE(graph.empty());
    for (const auto& [room, tos] : graph) {
        const auto circle = CircleThrough(graph, room);
        if (circle.empty()) continue;
        std::string text;
        for (std::size_t i = 0; i + 1 < circle.size(); ++i)
            text +=
                "\n  " + circle[i] + " -> " + circle[i + 1] + Lines(graph.at(circle[i]).at(circle[i + 1]));
        ADD_FAILURE() << "a circle between libraries:" << text;
        break;
    }
}

TEST(RoomGraph, CoreRoomsIncludeOnlyRoomsBelow) {
    const Graph graph = Draw(kSrc / "core", "core/");
    std::string order;
    for (const auto& room : kCoreLayers)
        order += " " + room;
    Print("rooms of src/core (bottom up:" + order + "):", graph);
    ASSERT_FALSE(graph.empty());
    auto layer = [](const std::string& room) {
        return std::find(kCoreLayers.begin(), kCoreLayers.end(), room) - kCoreLayers.begin();
    };
    for (const auto& entry : fs::directory_iterator(kSrc / "core")) {
        if (!entry.is_directory()) continue;
        EXPECT_LT(layer(entry.path().filename().string()), std::ssize(kCoreLayers))
            << entry.path().filename() << " has no place among core's layers";
    }
    for (const auto& [from, tos] : graph)
        for (const auto& [to, lines] : tos)
            EXPECT_LT(layer(to), layer(from))
                << from << " includes " << to << ", which stands above it:" << Lines(lines);
}

}  // namespace
