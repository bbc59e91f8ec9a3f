#pragma once
// What the data agent's content side knows of the lobby's tiles and reminders. The links to the
// libraries built on core (session, sound, notifications, lobby) are in core/runtime/ClientLinks.h.
#include <cstdint>
#include <string>

#include "core/util/DateTime.h"

// The lobby's free-chips tile: when it can be collected. The tile's component implements it.
class ICollectTimer {
  public:
    virtual ~ICollectTimer() = default;
    virtual DateTime EndTime() const = 0;
};
