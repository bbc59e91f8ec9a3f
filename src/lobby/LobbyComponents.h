#pragma once
// The headers of every component class of the start-up and lobby scenes, for code that reaches
// into those screens (the classes themselves are registered by lobby/ComponentClasses.cpp).
#include "lobby/LoadingSceneCtrl.h"
#include "lobby/LobbyItemCollect.h"
#include "lobby/LobbyItemPromo.h"
#include "lobby/LobbyItemSlot.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
// The screen-shape adaptors the scenes carry.
#include "presentation/adaptors/AspectAdaptors.h"
#include "presentation/adaptors/BottomAdaptors.h"
#include "presentation/adaptors/HUD.h"
