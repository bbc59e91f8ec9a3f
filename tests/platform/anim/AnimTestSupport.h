#pragma once
// A component that counts the animation events it registered for, with their arguments.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Anim::testing {

class EventLog : public Engine::Component {
  public:
    EventLog() {
        RegisterMessage("OnStartAnim", &EventLog::Began);
        RegisterMessage("OnEndAnim", &EventLog::End);
        RegisterMessage("OnHit", &EventLog::Hit);
    }
    void Began() { calls.push_back("start@" + Stamp()); }
    void End() { calls.push_back("end@" + Stamp()); }
    void Hit(int n) { calls.push_back("hit" + std::to_string(n) + "@" + Stamp()); }
    std::vector<std::string> calls;

  private:
    static std::string Stamp();
};

}  // namespace Anim::testing
