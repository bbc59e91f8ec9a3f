#include "platform/host/Keyboard.h"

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
    if (visible()) K().status = KeyboardStatus::Done;
}
void Keyboard::Cancel() {
    if (visible()) K().status = KeyboardStatus::Canceled;
}
void Keyboard::Reset() {
    K() = KeyboardState{};
}

bool OpenUrl(const std::string& address) {
    // Anything else (file:, javascript:, intent:) could reach local data or other apps.
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!web || address.find_first_of(" \r\n\t") != std::string::npos) return false;
    Url() = address;
    return true;
}
const std::string& LastOpenedUrl() {
    return Url();
}

}  // namespace Host
