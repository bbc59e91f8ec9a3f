#pragma once
// What the two programs print: the server's start line and the client session's summary.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace E2eTest {

struct Ports {
    int http = 0;
    int socket = 0;
};

// From "marzelle-devserver http 127.0.0.1:N socket 127.0.0.1:M ...".
inline std::optional<Ports> ParsePorts(const std::string& line) {
    const auto portAfter = [&](const std::string& marker) {
        const size_t at = line.find(marker);
        int port = 0;
        if (at == std::string::npos) return 0;
        for (size_t i = at + marker.size();
             i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
            port = port * 10 + (line[i] - '0');
        return port;
    };
    const Ports ports{portAfter("http 127.0.0.1:"), portAfter("socket 127.0.0.1:")};
    if (ports.http <= 0 || ports.socket <= 0) return std::nullopt;
    return ports;
}

// The summary's "key: value" lines.
inline std::map<std::string, std::string> ParseSummary(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(' ');
        const size_t colon = line.find(": ");
        if (start == std::string::npos || colon == std::string::npos) continue;
        const size_t value = line.find_first_not_of(' ', colon + 1);
        out[line.substr(start, colon - start)] = value == std::string::npos ? "" : line.substr(value);
    }
    return out;
}

inline std::int64_t Number(const std::map<std::string, std::string>& summary, const std::string& key) {
    const auto it = summary.find(key);
    if (it == summary.end()) {
        // -1 matches no balance or count the callers compare it with.
        std::fprintf(stderr, "no \"%s\" in the summary\n", key.c_str());
        return -1;
    }
    return std::stoll(it->second);
}

// The server's line for each settled spin: "spin uid U cost C win W balance B -> A".
struct ServerSpin {
    std::int64_t cost = 0;
    std::int64_t win = 0;
    std::int64_t before = 0;
    std::int64_t after = 0;
};
inline std::vector<ServerSpin> ServerSpins(const std::string& serverLog) {
    std::vector<ServerSpin> spins;
    std::istringstream lines(serverLog);
    std::string line;
    while (std::getline(lines, line)) {
        const auto at = line.find("spin uid ");
        if (at == std::string::npos) continue;
        std::istringstream in(line.substr(at));
        std::string word, uid, arrow;
        ServerSpin s;
        in >> word >> word >> uid >> word >> s.cost >> word >> s.win >> word >> s.before >> arrow >> s.after;
        if (in) spins.push_back(s);
    }
    return spins;
}

// The chips of each briefcase deal the server paid, in order: "briefcase uid U on M deal D paid P ...".
inline std::vector<std::int64_t> ServerDeals(const std::string& serverLog) {
    std::vector<std::int64_t> paid;
    std::istringstream lines(serverLog);
    std::string line;
    while (std::getline(lines, line)) {
        const auto at = line.find("briefcase uid ");
        if (at == std::string::npos || line.find(" paid ", at) == std::string::npos) continue;
        std::istringstream in(line.substr(line.find(" paid ", at) + 6));
        std::int64_t p = 0;
        if (in >> p) paid.push_back(p);
    }
    return paid;
}

}  // namespace E2eTest
