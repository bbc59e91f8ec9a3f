#include "FrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Driver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlInput.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/Toolkit.h"  // registers every widget class the scenes name

namespace App {

namespace {

// A new screen has built its widgets after its first frames (Awake, Start, first layout).
constexpr int kFramesBeforeSceneShot = 3;

std::string SafeLabel(const std::string& name) {
    std::string out;
    for (const char c : name)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return out.empty() ? "scene" : out;
}

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::Start(const FrontEndOptions& options, std::string* error) {
    auto front = std::make_unique<FrontEnd>(Private{}, options);
    front->video_ = Render::SdlVideo::Open({.offscreen = !options.window,
                                            .windowWidth = options.windowWidth,
                                            .windowHeight = options.windowHeight,
                                            .fullscreen = options.fullscreen},
                                           error);
    if (!front->video_) return nullptr;
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) {
            if (error)
                *error = "cannot make the screenshot folder " + options.screenshotDir + ": " + ec.message();
            return nullptr;
        }
    }
    auto& context = Render::RenderContext::Current();
    std::string indexError;
    if (!Render::LoadPictureIndex(context.pictures, Render::DefaultPictureDir(), &indexError))
        Engine::Log::Warning(indexError + "; pictures draw as placeholders");
    front->backend_ = std::make_shared<Render::SdlBackend>(*front->video_, context.pictures);
    front->backend_->SetView([](int) { return UiView(); });
    // The window's frame keeps its picture between frames: what did not change is not drawn again.
    front->backend_->SetPartialFrames(options.window);
    // Its Draw hook comes before the screenshot hook below, so a shot is of this frame.
    front->frames_ = std::make_unique<Render::FrameDraw>(
        front->backend_,
        options.window ? Render::FrameDraw::When::EveryFrame : Render::FrameDraw::When::OnRequest);
    Engine::Application::SetScreenSize(front->video_->frameWidth(), front->video_->frameHeight());

    FrontEnd* self = front.get();
    front->inputHook_ = Engine::AddFrameHook(Engine::FramePhase::Input, [self] { self->OnInput(); });
    front->drawHook_ = Engine::AddFrameHook(Engine::FramePhase::Draw, [self] { self->OnDraw(); });
    front->sceneListener_ = Engine::SceneManager::AddSceneLoadedListener([self](const std::string& scene) {
        self->pendingScene_ = scene;
        self->shotFrame_ = Engine::Time::frameCount() + kFramesBeforeSceneShot;
    });
    ZephSocialKitFacebook::readScreen = [self] { return self->ReadScreen(); };
    front->reportFrames_ = options.window && std::getenv("MARZELLE_FRAME_REPORT") != nullptr;
    if (options.window) {
        // A still window rests between frames until an event comes.
        Engine::SetStillProbe([self] { return !self->frames_->drewLastFrame(); });
        Engine::SetFrameWait([](double seconds) {
            SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
        });
    }
    // The scene already running when the front end starts gets its picture too.
    if (!Engine::SceneManager::activeSceneName().empty()) {
        front->pendingScene_ = Engine::SceneManager::activeSceneName();
        front->shotFrame_ = Engine::Time::frameCount() + kFramesBeforeSceneShot;
    }
    return front;
}

FrontEnd::FrontEnd(Private, FrontEndOptions options) : options_(std::move(options)) {}

FrontEnd::~FrontEnd() {
    ZephSocialKitFacebook::readScreen = nullptr;
    if (options_.window) {
        Engine::SetStillProbe(nullptr);
        Engine::SetFrameWait(nullptr);
        if (frames_) Engine::Log::Info("window: drew " + std::to_string(frames_->framesDrawn()) + " frames");
    }
    if (Engine::HasFrameHook(inputHook_)) Engine::RemoveFrameHook(inputHook_);
    if (Engine::HasFrameHook(drawHook_)) Engine::RemoveFrameHook(drawHook_);
    if (sceneListener_ >= 0) Engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    frames_.reset();
    backend_.reset();
    video_.reset();
}

void FrontEnd::OnInput() {
    if (!options_.window) return;
    if (reportFrames_) frameStart_ = std::chrono::steady_clock::now();
    const Render::PumpResult pumped = Render::PumpEvents(video_->letterbox());
    if (pumped.exposed) {
        frames_->Invalidate();
        backend_->RedrawWhole();
    }
    keyShot_ = keyShot_ || pumped.screenshotKey;
    if (pumped.quit && !Engine::Application::isQuitting()) {
        // Leaving by the window's close box: the same road as a pause first, so the change
        // log goes up before the services stop.
        Engine::NotifyPause(true);
        Engine::Application::Quit();
    }
}

void FrontEnd::OnDraw() {
    if (reportFrames_) ReportFrames();
    const bool sceneShot = shotFrame_ >= 0 && Engine::Time::frameCount() >= shotFrame_;
    const bool shot = !options_.screenshotDir.empty() && (sceneShot || keyShot_);
    if (shot) {
        DrawIfStale();
        SaveShot(sceneShot ? pendingScene_ : "frame");
    }
    if (sceneShot) shotFrame_ = -1;
    keyShot_ = false;
}

void FrontEnd::ReportFrames() {
    // For the window benchmarks, once a second of real time: the frames drawn and run so far, and
    // the slowest and mean time of the frames drawn since the last line (their start to their
    // present, in milliseconds).
    const auto now = std::chrono::steady_clock::now();
    if (frames_->drawnThisFrame() && frames_->drewLastFrame()) {
        const double took = std::chrono::duration<double>(now - frameStart_).count();
        slowestDrawn_ = std::max(slowestDrawn_, took);
        drawnSeconds_ += took;
        ++drawnSinceReport_;
    }
    if (now < nextReport_) return;
    // A second apart on the clock, not a second after the frame that wrote the last line: a reader
    // counting lines over some seconds then counts the frames of just those seconds.
    nextReport_ += std::chrono::seconds(1);
    if (nextReport_ <= now) nextReport_ = now + std::chrono::seconds(1);
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << "window: " << frames_->framesDrawn() << " frames drawn, "
         << Engine::Time::frameCount() << " run, slowest " << slowestDrawn_ * 1000 << " ms, mean "
         << (drawnSinceReport_ > 0 ? drawnSeconds_ * 1000 / static_cast<double>(drawnSinceReport_) : 0.0)
         << " ms";
    Engine::Log::Info(line.str());
    slowestDrawn_ = drawnSeconds_ = 0;
    drawnSinceReport_ = 0;
}

void FrontEnd::DrawIfStale() {
    if (!frames_->drawnThisFrame()) frames_->Draw();
}

Render::Letterbox FrontEnd::letterbox() const {
    return video_->letterbox();
}

std::optional<ZephSocialKitFacebook::ScreenPixels> FrontEnd::ReadScreen() {
    if (!video_) return std::nullopt;
    // In the window the last frame shown is the picture, even between frames.
    if (!options_.window) DrawIfStale();
    auto rgb = video_->ReadRgb();
    if (rgb.empty()) return std::nullopt;
    return ZephSocialKitFacebook::ScreenPixels{video_->pixelWidth(), video_->pixelHeight(), std::move(rgb)};
}

void FrontEnd::SaveShot(const std::string& label) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", shots_ + 1);
    const auto path = std::filesystem::path(options_.screenshotDir) /
                      (std::string(number) + "-" + SafeLabel(label) + ".png");
    std::string error;
    if (video_->SavePng(path.string(), &error)) {
        ++shots_;
        Engine::Log::Info("screenshot " + path.string());
    } else {
        Engine::Log::Warning("screenshot failed: " + error);
    }
}

}  // namespace App
