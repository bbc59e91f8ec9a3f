/*
 * Keeps the state of the one on-screen keyboard and the last external address passed on, each in a
 * function-local static that lives as long as the program. Open makes the keyboard visible,
 * SetText changes its text, and Done or Cancel ends it; these last three do nothing unless it is
 * visible. OpenUrl is separate from the keyboard: it only records an address that passes its
 * checks, for LastOpenedUrl to return.
 */
#include "platform/host/Keyboard.h"

#include <cctype>
#include <string_view>

namespace Host {
namespace {
struct KeyboardState {
    std::uint64_t opening = 0;
    KeyboardStatus status = KeyboardStatus::Closed;
    std::string text, placeholder;
};
KeyboardState& K() {
    static KeyboardState state;
    return state;
}
std::string& Url() {
    static std::string url;
    return url;
}
}  // namespace

std::uint64_t Keyboard::Open(std::string text, std::string placeholder) {
    KeyboardState& k = K();
    k.status = KeyboardStatus::Visible;
    k.text = std::move(text);
    k.placeholder = std::move(placeholder);
    // Counting up before returning gives the first opening handle 1; 0 is the value before any
    // opening.
    return ++k.opening;
}
bool Keyboard::visible() {
    return K().status == KeyboardStatus::Visible;
}
KeyboardStatus Keyboard::status() {
    return K().status;
}
const std::string& Keyboard::text() {
    return K().text;
}
const std::string& Keyboard::placeholder() {
    return K().placeholder;
}
void Keyboard::SetText(std::string text) {
    if (visible()) K().text = std::move(text);
}
void Keyboard::Done() {
    // The text stays readable after this, and a later Cancel has no effect because the status is
    // no longer Visible.
    if (visible()) K().status = KeyboardStatus::Done;
}
void Keyboard::Cancel() {
    if (visible()) K().status = KeyboardStatus::Canceled;
}
void Keyboard::Reset() {
    K() = KeyboardState{};
}

namespace {

// The store's own address of an app page: "market://details?id=" and a package name (letters,
// digits, "_" and ".", nothing else), which the host hands to its store.
bool IsStorePage(const std::string& address) {
    constexpr std::string_view kPrefix = "market://details?id=";
    if (address.rfind(kPrefix, 0) != 0 || address.size() == kPrefix.size()) return false;
    for (std::size_t i = kPrefix.size(); i < address.size(); ++i) {
        // isalnum is undefined for a negative char, so the byte is made unsigned first.
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
    }
    return true;
}

}  // namespace

bool OpenUrl(const std::string& address) {
    // Anything else (file:, javascript:, intent:) could reach local data or other apps.
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    const bool known = (web && address.find_first_of(" \r\n\t") == std::string::npos) || IsStorePage(address);
    if (!known) return false;
    // A refused address has returned by now, so the last accepted one stays recorded.
    Url() = address;
    return true;
}
const std::string& LastOpenedUrl() {
    return Url();
}

}  // namespace Host
