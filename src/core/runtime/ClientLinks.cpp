/*
 * Keeps the client's links in one State that belongs to the current engine context. The wiring
 * calls fill it, Missing names the gaps, and the getters lend raw pointers that callers must not
 * delete or keep beyond a rewiring or reset.
 */
#include "core/runtime/ClientLinks.h"

#include "platform/engine/Context.h"

namespace ClientLinks {
namespace {

struct State {
    Links links;
    std::shared_ptr<IDialogAnimation> dialogs;
    // Not owned, unlike the shared pointers above, so the lobby must clear it before it is
    // destroyed.
    ILobbyView* lobby = nullptr;
};

State& Current() {
    return *Engine::Context::Current().Service<State>();
}

}  // namespace

void Wire(Links links) {
    // Replaces all three links together: a member left empty drops the earlier link, while the
    // dialog animations stay.
    Current().links = std::move(links);
}

void WireDialogAnimation(std::shared_ptr<IDialogAnimation> dialogs) {
    Current().dialogs = std::move(dialogs);
}

std::vector<std::string> Missing() {
    const Links& l = Current().links;
    std::vector<std::string> out;
    if (!l.session) out.emplace_back("session");
    if (!l.sound) out.emplace_back("sound");
    if (!l.notifications) out.emplace_back("notifications");
    if (!Current().dialogs) out.emplace_back("dialogs");
    return out;
}

IGameSession* Session() {
    return Current().links.session.get();
}

ISoundReset* Sound() {
    return Current().links.sound.get();
}

INotificationSender* Notifications() {
    return Current().links.notifications.get();
}

IDialogAnimation* DialogAnimation() {
    return Current().dialogs.get();
}

void SetLobbyView(ILobbyView* lobby) {
    Current().lobby = lobby;
}

ILobbyView* LobbyView() {
    return Current().lobby;
}

}  // namespace ClientLinks
