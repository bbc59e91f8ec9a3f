#pragma once
// The system banner: a strip that scrolls short notices one after another, the built-in welcome
// lines and the players' big wins that the server announces. A higher notice type goes ahead of
// lower ones. The banner fades in when a notice reaches an idle banner and fades out after five
// idle 2-second steps.
//
// Main thread, except the big-win queue, which the receive thread fills. Moving a big win into
// the notice queue takes the big-win queue's lock first and the notice queue's lock second.
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "net/LockedList.h"
#include "net/protocol/sysmsg.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Toolkit.h"  // every widget class the templates name

namespace Zeph::Net {

enum class PromptType : std::int32_t { BroadCast = 1, SystemMessage = 2, SystemBroadCast = 3 };

struct PromptMessage {
    std::int32_t type = 1;
    std::string message;  // may hold colour markup
    float delay = 5;
};

struct MessageColor {
    static constexpr const char* NormalTextColor = "[fff337]";
    static constexpr const char* NameColor = "[11abf2]";
    static constexpr const char* GameColor = "[febf02]";
    static constexpr const char* ChipColor = "[febf02]";
};

class SystemBroadcast : public Engine::Component {
  public:
    static constexpr double kStepSeconds = 2.0;
    static constexpr int kIdleStepsBeforeFade = 5;
    static constexpr double kVerticalSeconds = 7.0;
    static constexpr double kScrollTailSeconds = 0.2;
    static constexpr const char* kCaseName = "Broadcast";
    static constexpr const char* kWelcomePath = "Data/welcome";

    // Set on the banner (the objects as child paths from the banner object).
    bool playV = false;
    bool playH = true;
    float speedH = 1;
    Engine::ObjectRef broadcastGOV, broadcastGOH, moveStart, moveEnd, bgH, bgV;

    double lastSwitchTime = 0;
    bool _Showing = false;
    std::int32_t _lastType = -1;
    std::int32_t waitCount = 0;
    std::string labelText;
    UI::Color labelColor = UI::Color::White();
    LockedList<Protocol::sysmsg::SysUserWinLargeChipsNtf>* _sysBigWinNtf = nullptr;
    Engine::ObjectRef _caseRootGO;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitClientWelcome();
    // Queues one notice by type; a type outside 1 to 3 is refused. A negative delay takes the
    // type's default (5, 7 or 15 s).
    void OnShowPrompt(const std::string& message, std::int32_t type, float delay);
    void ShowWinLargeChipsNtf();
    static std::string FormatWinNtf(const Protocol::sysmsg::SysUserWinLargeChipsNtf& ntf);
    void ShowBroadcastMsg();
    void easeOut(float t);
    void easeIn(float t);
    void MoveFinish();
    void Play() {}
    void Stop() {}
    void Pause() {}

    // The process-wide notice queue.
    static std::vector<PromptMessage> QueuedNotices();
    static std::size_t QueuedCount();
    static void ClearNotices();

    // Text from outside (a nickname, a machine name) with every colour code taken out, so that
    // only the banner's own tags colour the notice.
    static std::string PlainText(std::string text);

  private:
    Engine::Routine H_MoveTo();
    Engine::Routine V_MoveTo();
    void Fade(float from, float to, float t);
    struct Paths {
        std::string v, h, start, end, bgH, bgV;
    } paths_;
};
REGISTER_COMPONENT(SystemBroadcast);

}  // namespace Zeph::Net
