#include "Boot.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "AudioOutput.h"
#include "ContentFolders.h"
#include "Links.h"
#include "ShopLinks.h"
#include "core/log/ExceptionMon.h"
#include "core/runtime/Dispatcher.h"
#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/URLs.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/Driver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/social/FacebookClient.h"

namespace App {

namespace {

constexpr const char* kStartScene = "Loading";
constexpr const char* kDefaultFriends = "Social/friends";

volatile std::sig_atomic_t g_stop_requested = 0;

void OnStopSignal(int) {
    g_stop_requested = 1;
}

Engine::Log::Channel ChannelOf(const std::string& level) {
    if (level == "error") return Engine::Log::Channel::Error;
    if (level == "warn") return Engine::Log::Channel::Warning;
    return Engine::Log::Channel::Info;  // info and debug
}

// The local friends: the file the section's "friendsFile" names, else the content's own.
void ReadFacebookFriends(const nlohmann::ordered_json& section, Social::FacebookStandInSettings& fb) {
    const auto file = section.is_object() ? section.find("friendsFile") : section.end();
    std::optional<std::string> text;
    std::string from = kDefaultFriends;
    if (file != section.end() && file->is_string()) {
        from = file->get<std::string>();
        std::ifstream in(from, std::ios::binary);
        if (in) text = std::string(std::istreambuf_iterator<char>(in), {});
    } else {
        text = Engine::Resources::LoadText(kDefaultFriends);
    }
    if (!text || !fb.ReadFriends(*text)) Engine::Log::Error("facebook friends file '" + from + "' not read");
    // The pictures come from the local game server's face downloads.
    if (fb.pictureBase.empty()) fb.pictureBase = URLs::getFullFaceURL("");
}

// The local Facebook client: the settings' section, or a test user of this data folder (one per
// folder, so two local players are two Facebook accounts).
void ConfigureFacebook(const nlohmann::ordered_json& section) {
    Social::FacebookStandInSettings fb = Social::FacebookStandInSettings::FromJson(section);
    ReadFacebookFriends(section, fb);
    if (fb.userId.empty()) {
        const auto tag =
            std::hash<std::string>{}(Engine::Application::persistentDataPath().string()) % 1000000007;
        fb.userId = "local-" + std::to_string(tag);
        if (fb.userName.empty()) fb.userName = "Local Player";
        if (fb.accessToken.empty()) fb.accessToken = "local-token-" + std::to_string(tag);
    }
    Social::FacebookClient::Instance().Configure(std::move(fb));
}

}  // namespace

bool Boot(const LaunchSettings& settings, bool startScene) {
    // Before any service exists: the web client and the data agent ask for tables as they wake.
    URLs::SetServer(settings.server, settings.httpPort);
    Zeph::Net::StarmoorCasinoSDK::SetServer(settings.server, settings.socketPort);
    Engine::Log::SetMaxChannel(ChannelOf(settings.engine.logLevel));
    if (!settings.engine.dataDir.empty() &&
        !Engine::Application::SetPersistentDataPath(settings.engine.dataDir))
        return false;
    // Content first: every later step may read resources or scenes.
    const bool chosen = !settings.engine.contentDirs.empty();
    const auto programDir = ProgramDir();
    std::string wrong =
        UseContentFolders(chosen ? settings.engine.contentDirs : DefaultContentFolders(programDir));
    if (!wrong.empty()) {
        if (!chosen)
            wrong +=
                "; none was given with --content-dir, and no data/ folder with resources/ is beside the "
                "program in '" +
                programDir.string() + "'";
        std::fprintf(stderr, "marzelle: %s\n", wrong.c_str());
        return false;
    }
    Engine::Reset();
    // The audio device before any scene loads its clips into it.
    OpenAudioOutput(!settings.engine.headless || settings.audio);
    // What core reaches in the later libraries, wired now and checked before the first frame.
    WireClientLinks();
    if (const std::string missing = CheckClientLinks(); !missing.empty()) {
        std::fputs(missing.c_str(), stderr);
        return false;
    }
    WireShop(settings.storeMode);
    ConfigureFacebook(settings.facebook);
    // Worker threads hand work to the main thread through the dispatcher: it must exist first.
    if (!Dispatcher::main()) return false;
    // The data agent ticks the socket session every frame, whatever screen is shown.
    if (!DataStoreAgent::Instance()) return false;
    // Crash reports from the first frame on; the machine screens hook it up as they open.
    GameSingleton::GetInstance<ExceptionMon>("ExceptionMon");
    if (!startScene) return true;
    if (Engine::SceneManager::HasScene(kStartScene)) {
        Engine::SceneManager::LoadScene(kStartScene);
    } else {
        Engine::Log::Info(std::string("no start-up scene \"") + kStartScene +
                          "\" yet; running an empty world");
    }
    return true;
}

long long RunAndShutDown(const LaunchSettings& settings, bool realTime) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    Engine::AddFrameHook(Engine::FramePhase::Input, [] {
        if (g_stop_requested) Engine::Application::Quit();
    });
    const auto frames = Engine::RunLoop(
        {.max_frames = settings.engine.frames, .real_time = realTime, .fixed_step = kFrameStep});
    Engine::Log::Info("marzelle: stopped after " + std::to_string(frames) + " frames");
    Engine::Reset();
    return frames;
}

}  // namespace App
