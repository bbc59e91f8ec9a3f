#pragma once
// A machine tile (on the child "BGSprite" of a tile made from "Lobby/Prefabs/newLobbyItemSlot"):
// the machine's picture, its lock by level, its jackpot pool, the download of its bundle with
// progress, and the taps: download, jackpot chooser or entry into the machine; a long press
// offers to delete the downloaded machine and a double tap cancels its download.
//
// Widgets, relative to the tile's parent: "locked" (+ "levelLabel"), "progressWidget" (a filled
// sprite, + "progressLabel"), "jackpot" (+ "valueLabel"), "failed" (shown after a failed
// download); the download badge is this object's child "download".
#include <cstdint>
#include <memory>
#include <string>

#include "lobby/LobbyItemBase.h"
#include "lobby/SlotDownloads.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

enum class LobbyItemSlotStatus : std::int32_t { Active = 0, Locked = 1 };

class LobbyItemSlot : public LobbyItemBase, public UI::PointerHandler {
  public:
    static constexpr float LONG_PRESS_SECONDS = 1.0f;
    static constexpr const char* delGamePrefebPath = "Prefabs/delSlotUI";
    static constexpr const char* WAITING_TEXT = "Waiting";
    static constexpr const char* READY_TEXT = "TAP TO PLAY";
    static constexpr double READY_SECONDS = 2.5;
    static constexpr const char* LOADING_SPRITE = "loading";

    enum class Tap { Ignored, Download, Jackpot, Enter };

    // --- set by the lobby when it builds the grid
    LobbyItemSlotStatus status() const { return status_; }
    void SetStatus(LobbyItemSlotStatus s);
    std::int32_t Flag() const { return flag_; }
    bool IsBig = false;
    const std::string& SlotMachineId() const { return slotMachineId_; }
    void SetSlotMachineId(std::string id);
    std::int32_t UnlockLevel() const { return unlockLevel_; }
    void SetUnlockLevel(std::int32_t level);
    std::int32_t MinBet() const { return minBet_; }
    void SetMinBet(std::int32_t bet);
    std::int32_t version() const { return version_; }
    void SetVersion(std::int32_t v);
    // The fetched panel picture (PNG bytes); hides the built-in sprite.
    void SetPanelTex(std::shared_ptr<const std::string> png);
    bool HasPanelTex() const { return panelTex_ != nullptr; }

    void SetFlag(std::int32_t flag, bool unused);
    void SetJackpotPool(std::int32_t value);
    bool isEnableJackpot() const { return isEnableJackpot_; }
    std::int32_t jackpotPool() const { return jackpotPool_; }
    // 2 downloading, 1 waiting in the queue, 0 not downloaded.
    void SetDownloadFlag(std::int32_t flag);
    void SetDownloadFlagState(bool shown);
    void DownloadAssetBundle();
    void SetFetchSceneProgress(float v);
    bool fetchingScene() const { return fetchingScene_; }
    std::int32_t progress() const { return progress_; }
    bool downloadFailed() const { return downloadFailed_; }

    // The bundle services; the live ones unless a test hands in its own.
    void SetDownloads(std::shared_ptr<ISlotDownloads> downloads) { downloads_ = std::move(downloads); }

    // --- input
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Engine::Vector2 delta) override;
    void OnDoubleClick() override;
    Tap OnClickIcon();
    void DeleteSlotGame();

    void Update() override;
    // Applies the display now (the frame does it when something changed).
    void RefreshDisplay();

  protected:
    void OnTileAwake() override;

  private:
    ISlotDownloads& Downloads();
    Engine::GameObject* Root() const;
    Engine::GameObject* Find(std::string_view path) const;
    void ShowProgress(bool shown);
    void SetProgressLabel(const std::string& text);

    LobbyItemSlotStatus status_ = LobbyItemSlotStatus::Locked;
    std::int32_t flag_ = 0;
    std::string slotMachineId_;
    std::int32_t unlockLevel_ = 0, minBet_ = 0, version_ = 0;
    std::shared_ptr<const std::string> panelTex_;
    bool isEnableJackpot_ = false;
    std::int32_t jackpotPool_ = 0;
    bool fetchingScene_ = false;
    bool downloadFailed_ = false;
    std::int32_t progress_ = 0;
    double readyUntil_ = -1;  // game time at which the "ready" sign goes; -1 when not shown
    double _startPressTime = 0;
    bool _isOnPress = false;
    bool isOnDrag = false;
    bool dirty_ = true;
    std::shared_ptr<ISlotDownloads> downloads_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
REGISTER_COMPONENT(LobbyItemSlot);
