#pragma once
// Every component class of the start-up and lobby scenes, so that a program that loads those
// scenes knows each class they name.
#include "lobby/LoadingSceneCtrl.h"
#include "lobby/LobbyItemCollect.h"
#include "lobby/LobbyItemPromo.h"
#include "lobby/LobbyItemSlot.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
// The screen-shape adaptors the scenes carry.
#include "presentation/AspectAdaptors.h"
#include "presentation/BottomAdaptors.h"
#include "presentation/HUD.h"
