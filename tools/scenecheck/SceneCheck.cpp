#include "SceneCheck.h"

#include "platform/render/PictureIndex.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/detail/ObjectBuilder.h"

namespace SceneCheck {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The resource path of a file under resources/: relative, without extension.
std::string ResourcePath(const fs::path& resources, const fs::path& file) {
    fs::path rel = fs::relative(file, resources);
    rel.replace_extension();
    return rel.generic_string();
}

struct Assets {
    std::set<std::string> pictures;  // names and resource paths
    std::set<std::string> sounds;
};

Assets FindAssets(const fs::path& dataDir, const fs::path& pictureDir) {
    Assets a;
    std::error_code ec;
    if (!pictureDir.empty()) {
        Render::PictureRegistry registry;
        std::string error;
        if (Render::LoadPictureIndex(registry, pictureDir.string(), &error)) {
            for (const auto& name : registry.Names())
                a.pictures.insert(name);
        }
    }
    if (fs::is_directory(dataDir / "art")) {
        for (const auto& e : fs::recursive_directory_iterator(dataDir / "art", ec)) {
            if (e.is_regular_file() && e.path().extension() == ".svg")
                a.pictures.insert(e.path().stem().string());
        }
    }
    const fs::path resources = dataDir / "resources";
    if (fs::is_directory(resources)) {
        for (const auto& e : fs::recursive_directory_iterator(resources, ec)) {
            if (!e.is_regular_file()) continue;
            const auto ext = e.path().extension().string();
            if (ext == ".png" || ext == ".jpg" || ext == ".svg") {
                a.pictures.insert(e.path().stem().string());
                a.pictures.insert(ResourcePath(resources, e.path()));
            } else if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") {
                a.sounds.insert(e.path().stem().string());
                a.sounds.insert(ResourcePath(resources, e.path()));
            }
        }
    }
    return a;
}

class Checker {
  public:
    Checker(const fs::path& dataDir, const fs::path& pictureDir, Report& report)
        : report_(report), assets_(FindAssets(dataDir, pictureDir)) {
        if (assets_.pictures.empty())
            report_.notes.push_back("no picture assets under art/ or resources/: picture names not checked");
        if (assets_.sounds.empty())
            report_.notes.push_back("no sound assets under resources/: sound names not checked");
    }

    // Builds one tree; every warning or error the builder logs is a finding.
    void CheckTree(const nlohmann::ordered_json& node, const std::string& file) {
        std::vector<std::string> logged;
        auto previous = Engine::Log::SetSink([&](Engine::Log::Channel c, std::string_view text) {
            if (c == Engine::Log::Channel::Warning || c == Engine::Log::Channel::Error)
                logged.emplace_back(text);
        });
        auto tree = Engine::detail::BuildTreeFrom(node, file);
        if (tree) Walk(*tree, file, tree->name());
        Engine::Log::SetSink(std::move(previous));
        for (auto& line : logged)
            report_.findings.push_back(line.find(file) == std::string::npos ? file + ": " + line : line);
    }

  private:
    void Walk(const Engine::GameObject& o, const std::string& file, const std::string& path) {
        for (const auto& c : o.components()) {
            const Engine::FieldTable* table = c->fieldTable();
            if (!table) continue;
            const std::string where = file + ": object '" + path + "' " + c->className();
            for (const Engine::Field& f : table->fields()) {
                if (f.type != Engine::FieldType::Picture && f.type != Engine::FieldType::Sound) continue;
                const Engine::FieldValue value = f.get(*c);
                const auto* name = std::get_if<std::string>(&value);
                if (!name || name->empty()) continue;
                const auto& known = f.type == Engine::FieldType::Picture ? assets_.pictures : assets_.sounds;
                if (!known.empty() && !known.contains(*name))
                    report_.findings.push_back(where + ": " +
                                               (f.type == Engine::FieldType::Picture ? "picture" : "sound") +
                                               " '" + *name + "' (field \"" + f.name + "\") has no asset");
            }
            for (const auto& child : table->children()) {
                if (!o.FindChild(child))
                    report_.findings.push_back(where + ": looks up the child '" + child +
                                               "', which is missing");
            }
        }
        for (int i = 0; i < o.childCount(); ++i)
            Walk(*o.GetChild(i), file, path + "/" + o.GetChild(i)->name());
    }

    Report& report_;
    Assets assets_;
};

}  // namespace

Report CheckDataDir(const fs::path& dataDir, const fs::path& pictureDir) {
    Report report;
    Engine::Reset();
    Engine::Application::SetContentRoots({dataDir});
    Checker checker(dataDir, pictureDir, report);
    std::error_code ec;

    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dataDir, ec)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    const fs::path scenes = dataDir / "scenes";
    const fs::path resources = dataDir / "resources";
    for (const auto& file : files) {
        const std::string rel = fs::relative(file, dataDir).generic_string();
        const bool inScenes = file.parent_path() == scenes && file.extension() == ".json";
        const bool inResources = rel.rfind("resources/", 0) == 0 && file.extension() == ".json";
        const bool isBundle = file.extension() == ".gab";
        if (!inScenes && !inResources && !isBundle) continue;
        if (isBundle) {
            ++report.files;
            std::string error;
            if (!Engine::AssetBundle::Read(ReadFile(file), &error))
                report.findings.push_back(rel + ": not a readable asset bundle (" + error + ")");
            continue;
        }
        const auto data = nlohmann::ordered_json::parse(ReadFile(file), nullptr, false);
        if (data.is_discarded()) {
            if (inScenes) report.findings.push_back(rel + ": not JSON");
            continue;  // resources may be any text
        }
        if (inScenes) {
            ++report.files;
            if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
                report.findings.push_back(rel + ": not a scene file ({\"objects\": [...]})");
                continue;
            }
            for (const auto& node : data["objects"])
                checker.CheckTree(node, rel);
            continue;
        }
        const auto resource = Engine::Resources::Load(ResourcePath(resources, file));
        if (!resource || !resource->IsTemplate()) continue;
        ++report.files;
        checker.CheckTree(*resource->json(), ResourcePath(resources, file));
    }
    Engine::Reset();
    return report;
}

}  // namespace SceneCheck
