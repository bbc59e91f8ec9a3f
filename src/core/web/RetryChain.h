#pragma once
// One retry chain per request: a failure while a retry is already waiting starts no second
// chain, the wait doubles from the first delay up to a cap, and a success starts over.
#include <algorithm>
#include <optional>

class RetryChain {
  public:
    constexpr RetryChain(float firstSeconds, float capSeconds)
        : first_(firstSeconds), cap_(capSeconds), next_(firstSeconds) {}

    // The wait before the next attempt, or none when an attempt is already waiting.
    std::optional<float> Schedule() {
        if (waiting_) return std::nullopt;
        waiting_ = true;
        const float wait = next_;
        next_ = std::min(cap_, next_ * 2);
        return wait;
    }
    // The waiting attempt starts now.
    void Fired() { waiting_ = false; }
    void Succeeded() {
        waiting_ = false;
        next_ = first_;
    }
    bool Waiting() const { return waiting_; }

  private:
    float first_;
    float cap_;
    float next_;
    bool waiting_ = false;
};
