/*
 * Queues short notices and shows them one at a time on a banner that scrolls sideways, plays
 * vertically or does both. Notices enter through OnShowPrompt, from the welcome resource or from
 * the big-win queue, which Update drains by one entry per step. Update hands the front notice to
 * ShowBroadcastMsg and holds further ones back with _Showing until a movement coroutine clears it.
 * The notice queue is static and shared by all instances under its own mutex; the big-win queue
 * has a separate one.
 */
#include "net/SystemBroadcast.h"

#include "net/GameNotificationMsgHandler.h"
#include "net/MultiLanguage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/tweens/Tweens.h"

namespace Zeph::Net {
namespace {

struct NoticeQueue {
    std::mutex mutex;
    std::deque<PromptMessage> items;
};

NoticeQueue& notices() {
    static NoticeQueue q;
    return q;
}

void Hide(const Engine::ObjectRef& object) {
    if (auto* o = object.get()) o->SetActive(false);
}

void ShowObject(const Engine::ObjectRef& object) {
    if (auto* o = object.get()) o->SetActive(true);
}

// Accepts null, so callers can pass an unresolved reference's pointer directly. A label on the
// object itself wins over one on a child.
UI::UILabel* LabelOf(Engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<UI::UILabel>()) return own;
    return object->GetComponentInChildren<UI::UILabel>(true);
}

// Used when OnShowPrompt gets a negative delay; a delay of 0 is kept as given.
float DefaultDelay(std::int32_t type) {
    switch (type) {
        case 1:
            return 5.f;
        case 2:
            return 7.f;
        default:
            return 15.f;
    }
}

}  // namespace

// The object fields are exposed as text paths held in paths_, not as references; Awake resolves
// them. The table is built once, on the first call.
const Engine::FieldTable& SystemBroadcast::Fields() {
    static const auto table = Engine::FieldTable::Make<SystemBroadcast>({
        Engine::Member("playV", &SystemBroadcast::playV),
        Engine::Member("playH", &SystemBroadcast::playH),
        Engine::Member("speedH", &SystemBroadcast::speedH),
        Engine::Property<SystemBroadcast, std::string>(
            "broadcastGOV", [](const SystemBroadcast& c) { return c.paths_.v; },
            [](SystemBroadcast& c, std::string v) { c.paths_.v = std::move(v); }),
        Engine::Property<SystemBroadcast, std::string>(
            "broadcastGOH", [](const SystemBroadcast& c) { return c.paths_.h; },
            [](SystemBroadcast& c, std::string v) { c.paths_.h = std::move(v); }),
        Engine::Property<SystemBroadcast, std::string>(
            "moveStart", [](const SystemBroadcast& c) { return c.paths_.start; },
            [](SystemBroadcast& c, std::string v) { c.paths_.start = std::move(v); }),
        Engine::Property<SystemBroadcast, std::string>(
            "moveEnd", [](const SystemBroadcast& c) { return c.paths_.end; },
            [](SystemBroadcast& c, std::string v) { c.paths_.end = std::move(v); }),
        Engine::Property<SystemBroadcast, std::string>(
            "bgH", [](const SystemBroadcast& c) { return c.paths_.bgH; },
            [](SystemBroadcast& c, std::string v) { c.paths_.bgH = std::move(v); }),
        Engine::Property<SystemBroadcast, std::string>(
            "bgV", [](const SystemBroadcast& c) { return c.paths_.bgV; },
            [](SystemBroadcast& c, std::string v) { c.paths_.bgV = std::move(v); }),
    });
    return table;
}

void SystemBroadcast::Awake() {
    auto bind = [this](Engine::ObjectRef& ref, const std::string& path) {
        // A reference that is already set is kept, and an empty path leaves it unset. The code
        // that uses these references therefore checks them for null.
        if (!ref && !path.empty()) ref = gameObject()->FindChild(path);
    };
    bind(broadcastGOV, paths_.v);
    bind(broadcastGOH, paths_.h);
    bind(moveStart, paths_.start);
    bind(moveEnd, paths_.end);
    bind(bgH, paths_.bgH);
    bind(bgV, paths_.bgV);
    _caseRootGO = gameObject()->FindChild(kCaseName);
}

void SystemBroadcast::Start() {
    Hide(broadcastGOV);
    Hide(broadcastGOH);
    Hide(bgH);
    Hide(bgV);
    lastSwitchTime = 0;
    waitCount = 0;
    MultiLanguage::InitLang(LangType::EN);
    InitClientWelcome();
    // Keeps a pointer to the live queue and not a copy, so wins that arrive later are seen by
    // Update.
    _sysBigWinNtf = &GameNotificationMsgHandler::GetWinLargeChipsNtf();
}

// A missing resource, or one that is not a JSON array, just means no welcome notices. An element
// that is not a string is shown as its JSON text, so 5 appears as "5".
void SystemBroadcast::InitClientWelcome() {
    const auto resource = Engine::Resources::Load(kWelcomePath);
    const nlohmann::ordered_json* lines = resource ? resource->json() : nullptr;
    if (!lines || !lines->is_array()) return;
    for (const auto& line : *lines)
        OnShowPrompt(line.is_string() ? line.get<std::string>() : line.dump(),
                     static_cast<std::int32_t>(PromptType::BroadCast), 5.f);
}

void SystemBroadcast::OnShowPrompt(const std::string& message, std::int32_t type, float delay) {
    // Fades the banner in when nothing is waiting or showing. The count has to be read before the
    // insert, which would make it non-zero, and before the lock below, because QueuedCount takes
    // the same mutex.
    if (QueuedCount() == 0 && !_Showing) easeOut(0.5f);
    if (type < 1 || type > 3) return;
    PromptMessage notice{type, message, delay < 0 ? DefaultDelay(type) : delay};
    auto& queue = notices();
    std::lock_guard lock(queue.mutex);
    // The queue stays sorted by type, highest first. Type 1 is the lowest admitted, so it can go
    // straight to the back.
    if (type == 1 || queue.items.empty()) {
        queue.items.push_back(std::move(notice));
        return;
    }
    // Before the first lower type: equal types keep their arrival order.
    auto at = queue.items.begin();
    // With types 3, 2, 1 waiting, a new 2 passes the 3 and the old 2 and lands before the 1,
    // giving 3, 2, 2, 1.
    while (at != queue.items.end() && at->type >= type)
        ++at;
    queue.items.insert(at, std::move(notice));
}

void SystemBroadcast::Update() {
    const double now = Engine::Time::timeAsDouble();
    if (now <= lastSwitchTime + kStepSeconds) return;
    lastSwitchTime = now;
    // Comes before the count below, so a win moved over now can be shown in this same step.
    if (_sysBigWinNtf && _sysBigWinNtf->Size() > 0) ShowWinLargeChipsNtf();
    const std::size_t queued = QueuedCount();
    if (queued > 0 && !_Showing) {
        // Set before the coroutines start, so later steps leave the queue alone until the movement
        // ends.
        _Showing = true;
        ShowBroadcastMsg();
        return;
    }
    if (queued == 0 && !_Showing) {
        ++waitCount;
        if (waitCount >= kIdleStepsBeforeFade) {
            easeIn(1.f);
            waitCount = 0;
        }
    }
}

void SystemBroadcast::ShowWinLargeChipsNtf() {
    if (!_sysBigWinNtf) return;
    // Lock order: the big-win queue, then (inside OnShowPrompt) the notice queue.
    std::lock_guard lock(_sysBigWinNtf->mutex);
    // Update tested the size before this lock was taken, so the queue is checked again before
    // front() is read.
    if (_sysBigWinNtf->items.empty()) return;
    const auto entry = std::move(_sysBigWinNtf->items.front());
    _sysBigWinNtf->items.pop_front();
    OnShowPrompt(FormatWinNtf(*entry), static_cast<std::int32_t>(PromptType::SystemBroadCast), 10.f);
}

// The example below takes three passes: the first leaves "[ff0000]", the second leaves nothing and
// the third finds no change and returns.
std::string SystemBroadcast::PlainText(std::string text) {
    // Taking a code out can join its neighbours into a new one ("[[ff0000]ff0000]"), so repeat
    // until nothing changes; each pass that changes the text makes it shorter.
    for (;;) {
        std::string plain = UI::StripMarkup(text);
        if (plain == text) return text;
        text = std::move(plain);
    }
}

// Each coloured part is closed by its own "[-]". The nickname and game name go through PlainText
// so that markup inside them cannot recolour the line or upset that pairing.
std::string SystemBroadcast::FormatWinNtf(const Protocol::sysmsg::SysUserWinLargeChipsNtf& ntf) {
    return std::string(MessageColor::NameColor) + PlainText(ntf.nickname()) + "[-]" +
           MultiLanguage::Word("win") + MessageColor::GameColor + Text::Thousands(ntf.winchips()) + "[-]" +
           MultiLanguage::Word("coin") + MultiLanguage::Word("in") + MessageColor::ChipColor +
           PlainText(ntf.gamename()) + "[-]";
}

void SystemBroadcast::ShowBroadcastMsg() {
    std::optional<PromptMessage> notice;
    {
        // The lock covers only taking the notice out; setting the label data and starting the
        // coroutines happen after it is released.
        auto& queue = notices();
        std::lock_guard lock(queue.mutex);
        if (!queue.items.empty()) {
            notice = std::move(queue.items.front());
            queue.items.pop_front();
        }
    }
    if (notice) {
        labelText = notice->message;
        if (notice->type == 1 || notice->type == 3) {
            labelColor = UI::Color::White();
        } else if (notice->type == 2) {
            labelColor = {1.f, 0.92156863f, 0.015686275f, 1.f};
        } else {
            labelColor = {0.f, 1.f, 0.f, 1.f};
        }
        _lastType = notice->type;
    }
    // Needed for every notice, because both movement coroutines hide this root when they finish.
    ShowObject(_caseRootGO);
    if (playH) StartCoroutine(H_MoveTo());
    if (playV) StartCoroutine(V_MoveTo());
}

Engine::Routine SystemBroadcast::H_MoveTo() {
    Engine::GameObject* go = broadcastGOH.get();
    UI::UILabel* label = LabelOf(go);
    int w = 0;
    if (label) {
        label->SetText(labelText);
        label->color = labelColor;
        // Measured after the text is set, since the printed width depends on it. A label that does
        // not resize freely uses its fixed width.
        w = label->overflow == UI::Overflow::ResizeFreely ? label->printedWidth() : label->width;
    }
    const int half = w / 2;
    // Time grows with width, so long and short notices move at a similar pace: a width of 400 at
    // speedH 2 takes 400 / 2 / 20 = 10 seconds.
    const double duration = static_cast<double>(w) / speedH / 20.0;
    if (auto* tween = go ? go->GetComponent<UI::TweenPosition>() : nullptr) {
        const float startX = moveStart ? moveStart->transform().localPosition().x : 0.f;
        const float endX = moveEnd ? moveEnd->transform().localPosition().x : 0.f;
        // Half the width is added at the start and taken off at the end. With width 400, start 500
        // and end -500, x runs from 700 to -700, so a label centred on its position begins and
        // ends wholly outside the two markers.
        tween->from.x = static_cast<float>(half) + startX;
        tween->to.x = endX - static_cast<float>(half);
        tween->duration = static_cast<float>(duration);
        ShowObject(bgH);
        go->SetActive(true);
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        tween->PlayForward();
    } else {
        ShowObject(bgH);
        if (go) go->SetActive(true);
    }
    // The wait follows the computed duration, not the tween, so the banner is released even when
    // there is no tween. Clearing _Showing lets Update take the next notice.
    co_await Engine::WaitForSeconds(duration + kScrollTailSeconds);
    _Showing = false;
    Hide(_caseRootGO);
    Hide(bgH);
}

// Unlike the horizontal movement, this leaves the tween's ends and duration as they are and waits
// a fixed time, whatever the text's length.
Engine::Routine SystemBroadcast::V_MoveTo() {
    Engine::GameObject* go = broadcastGOV.get();
    if (UI::UILabel* label = LabelOf(go)) {
        label->SetText(labelText);
        label->color = labelColor;
    }
    if (go) go->SetActive(true);
    ShowObject(bgV);
    if (auto* tween = go ? go->GetComponent<UI::TweenPosition>() : nullptr) {
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    co_await Engine::WaitForSeconds(kVerticalSeconds);
    _Showing = false;
    Hide(_caseRootGO);
    Hide(bgV);
}

// Adds the alpha tween on first use and reuses it afterwards. Without a banner object it does
// nothing.
void SystemBroadcast::Fade(float from, float to, float t) {
    Engine::GameObject* banner = _caseRootGO.get();
    if (!banner) return;
    auto* tween = banner->GetComponent<UI::TweenAlpha>();
    if (!tween) tween = banner->AddComponent<UI::TweenAlpha>();
    tween->from = from;
    tween->to = to;
    tween->duration = t;
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    tween->PlayForward();
}

// Makes the banner appear: alpha goes from 0 to 1.
void SystemBroadcast::easeOut(float t) {
    Fade(0.f, 1.f, t);
}

// Makes the banner disappear: alpha goes from 1 to 0. Update calls it after enough idle steps.
void SystemBroadcast::easeIn(float t) {
    Fade(1.f, 0.f, t);
}

void SystemBroadcast::MoveFinish() {
    playV = false;
    gameObject()->SetActive(false);
}

// Returns a copy made under the lock, so later changes to the queue do not reach the caller's
// list.
std::vector<PromptMessage> SystemBroadcast::QueuedNotices() {
    auto& queue = notices();
    std::lock_guard lock(queue.mutex);
    return {queue.items.begin(), queue.items.end()};
}

// The count can be out of date once the lock is released, so ShowBroadcastMsg checks for an empty
// queue again before taking an item.
std::size_t SystemBroadcast::QueuedCount() {
    auto& queue = notices();
    std::lock_guard lock(queue.mutex);
    return queue.items.size();
}

// Drops waiting notices only; one already on the banner plays to its end, because its text was
// copied out of the queue.
void SystemBroadcast::ClearNotices() {
    auto& queue = notices();
    std::lock_guard lock(queue.mutex);
    queue.items.clear();
}

}  // namespace Zeph::Net
