#pragma once
// The open invitation: one app request to whichever friends the player picks, carrying the
// player's invitation code ("invite" + code), which the receiver's inbox reads back.
#include <functional>
#include <optional>
#include <string>

namespace OpenInvitation {

inline constexpr const char* kTitle = "Send invitation to friends";
inline constexpr const char* kMessage = "Come play slot game with me!";
inline constexpr int kMaxRecipients = 100;

// Sends it; `done` gets the error text (none on success) once.
void Send(std::function<void(const std::optional<std::string>& error)> done);

}  // namespace OpenInvitation
