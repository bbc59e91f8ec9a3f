#pragma once
// The clock network exchanges are timed on: steady real seconds, never the game clock, so a
// fast or paused game clock neither cuts an exchange short nor holds it open. Tests put a clock
// of their own in its place to drive time-outs without waiting for them.
#include <functional>

namespace Http {

class NetworkClock {
  public:
    using Source = std::function<double()>;  // seconds; must never go back

    // Seconds on the current source (the process's steady clock unless one is set). Main thread.
    static double Now();
    // Seconds on the process's steady clock, whatever source is set.
    static double Steady();

    // Puts `source` in place of the steady clock for this object's life (tests).
    class Override {
      public:
        explicit Override(Source source);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

      private:
        Source previous_;
    };
};

}  // namespace Http
