// Every component class the game registers is created somewhere a player reaches: named by a
// scene, template or bundle under data/, or made by the code (AddComponent, the service
// registry). The classes that are not stand in one of two lists, each with its reason; a class
// that gets placed must leave its list, so the lists only shrink.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"

namespace {

namespace fs = std::filesystem;

// Classes whose own description says nothing creates or reads them.
const std::map<std::string, std::string> kUnusedByDesign = {
    {"AnimationButtonTransform", "a component without behaviour of its own, which scenes may carry"},
    {"FlyFlowEffectObject", "carries no behaviour; nothing reads it"},
    {"ParticleEffectObject", "carries no behaviour; nothing reads it"},
    {"FyberHelper",
     "stands beside the client's services: no code creates or calls it, nothing reads its token"},
    {"UIPositionToTransform", "a small base that no code of the system uses"},
    {"DialogBase",
     "a stand-alone dialog that no code creates or calls; the dialogs use their own show and hide"},
    {"MoreBonusEffectTest", "a developer aid beside the celebration that no player-facing screen reaches"},
};

// Classes built but not yet placed in a scene or template: each goes once its screen carries it.
const std::map<std::string, std::string> kNotYetPlaced = {
    {"TournamentUIItem", "a second row layout: the tournament list builds its rows from the other one"},
    {"CustomSlider", "a stepped coin-amount slider no screen has: the settings only switch sound"},
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp";
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The word that starts at `at` (letters, digits, '_').
std::string WordAt(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsWordChar(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// Every `open`...`close` stretch of `text`, calling `found` with what lies between.
template <class F>
void EachBetween(const std::string& text, const std::string& open, char close, F found) {
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t from = at + open.size();
        const std::size_t to = text.find(close, from);
        if (to == std::string::npos) return;
        found(text.substr(from, to - from));
    }
}

std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\n\"");
    const auto last = s.find_last_not_of(" \t\n\"");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The game's registered classes (the engine's own toolkit aside) by the file registering them.
std::map<std::string, std::string> GameClasses(const fs::path& src) {
    std::map<std::string, std::string> classes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        if (relative.rfind("platform/", 0) == 0) continue;
        const std::string text = Read(entry.path());
        EachBetween(text, "REGISTER_COMPONENT(", ')', [&](const std::string& inside) {
            const std::string name = Trim(inside);
            if (!name.empty() && IsWordChar(name.front()) && WordAt(name, 0) == name)
                classes[name] = relative;
        });
        EachBetween(text, "REGISTER_COMPONENT_AS(", ')', [&](const std::string& inside) {
            const auto comma = inside.find(',');
            if (comma == std::string::npos) return;
            const std::string name = Trim(inside.substr(comma + 1));
            if (!name.empty() && WordAt(name, 0) == name) classes[name] = relative;
        });
    }
    return classes;
}

// Class names the data names as components ("type": "Name").
std::set<std::string> NamedByData(const fs::path& data) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string text = Read(entry.path());
        for (std::size_t at = text.find("\"type\""); at != std::string::npos;
             at = text.find("\"type\"", at + 1)) {
            std::size_t q = text.find_first_not_of(" \t\n:", at + 6);
            if (q == std::string::npos || text[q] != '"') continue;
            names.insert(WordAt(text, q + 1));
        }
    }
    return names;
}

// All code of the client and its libraries, registrations taken out.
std::string AllCode(const std::vector<fs::path>& roots) {
    std::string code;
    for (const fs::path& root : roots)
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            // A library's registration list names every class it has; naming is not creating.
            if (entry.path().stem() == "ComponentClasses") continue;
            std::string text = Read(entry.path());
            for (std::size_t at = text.find("REGISTER_COMPONENT"); at != std::string::npos;
                 at = text.find("REGISTER_COMPONENT", at)) {
                const std::size_t end = text.find(')', at);
                text.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
            }
            code += text + "\n";
        }
    return code;
}

bool MadeByCode(const std::string& code, const std::string& name) {
    // AddComponent<...Name>, GetInstance<...Name>, or the name as a text (the service registry,
    // ComponentRegistry::Create, AddComponent by name).
    return code.find("AddComponent<" + name + ">") != std::string::npos ||
           code.find("::" + name + ">(") != std::string::npos ||
           code.find("GetInstance<" + name + ">") != std::string::npos ||
           code.find("\"" + name + "\"") != std::string::npos;
}

TEST(PlacedComponents, EveryGameClassIsCreatedOrListedWithItsReason) {
    const fs::path source(MARZELLE_SOURCE_DIR);
    const auto classes = GameClasses(source / "src");
    ASSERT_GT(classes.size(), 50u);
    const std::set<std::string> named = NamedByData(MARZELLE_DATA_DIR);
    const std::string code = AllCode({source / "src", source / "app"});
    std::set<std::string> unplaced;
    for (const auto& [name, file] : classes) {
        // A class registered in its header is known to every program that includes it.
        if (file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0) {
            EXPECT_TRUE(Engine::ComponentRegistry::Has(name))
                << name << " (" << file << ") is not registered";
        }
        if (!named.count(name) && !MadeByCode(code, name)) unplaced.insert(name);
    }
    for (const std::string& name : unplaced)
        EXPECT_TRUE(kUnusedByDesign.count(name) || kNotYetPlaced.count(name))
            << name << " (" << classes.at(name)
            << ") is registered, but no scene, template or code creates it";
    for (const auto* list : {&kUnusedByDesign, &kNotYetPlaced})
        for (const auto& [name, reason] : *list)
            EXPECT_TRUE(unplaced.count(name)) << name << " is created now (or gone): take it off its list";
}

}  // namespace
