#pragma once
// Where what opens over a screen sorts among the screen's renderers. A machine screen draws its
// tiles at 2, their wilds and overlays up to 7, its bonus-game area at 10 (set by the machine
// scenes), a raised tile and the experience stars at 30, its effects and win banners at 49 to 51;
// the lobby draws everything at 0. Widgets take their panel's order, so whatever opens over a
// screen carries a panel of its own that sorts by one of these orders.
namespace Engine {
class GameObject;
}

namespace DrawOrder {

// Table chat bubbles and other passing notices over the play area.
inline constexpr int kOverlay = 60;
// Dialogs and pop-ups: the leave confirmation, player details, the new-machine offer, the rate
// dialog, the table's phrase panel, every dialog of the dialog base and the prefab factory.
inline constexpr int kDialog = 100;
// The network error pop-up and toasts, over any dialog.
inline constexpr int kAlert = 110;

// Sorts `root` and everything under it at `order`, whatever panel encloses it: its own panel
// (added when it has none) overrides the enclosing sorting. Nothing for a null root.
void RaiseTo(Engine::GameObject* root, int order);
// RaiseTo at kDialog, and the dialog is modal: while it is open nothing under it takes a tap.
void RaiseDialog(Engine::GameObject* root);

}  // namespace DrawOrder
