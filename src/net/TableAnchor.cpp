#include "net/TableAnchor.h"

namespace Zeph::Net {
namespace {

// Main thread only, like the screens that set and read it.
Engine::ObjectRef g_gameRoot;

}  // namespace

void TableAnchor::SetGameRoot(Engine::GameObject* gameRoot) {
    g_gameRoot = gameRoot;
}

Engine::GameObject* TableAnchor::GameRoot() {
    return g_gameRoot.get();
}

}  // namespace Zeph::Net
