#include "platform/engine/Context.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Holder {
    std::mutex mutex;
    std::shared_ptr<Context> current = std::make_shared<Context>();
    // The contexts swapped out stay alive until the process ends: a reference taken from
    // Current() on another thread must never dangle. Their services are released at the swap.
    std::vector<std::shared_ptr<Context>> retired;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

}  // namespace

Context& Context::Current() {
    Holder& h = TheHolder();
    std::lock_guard lock(h.mutex);
    return *h.current;
}

void SwapContext() {
    Holder& h = TheHolder();
    std::map<std::type_index, std::shared_ptr<void>> dropped;
    {
        std::lock_guard lock(h.mutex);
        auto old = std::exchange(h.current, std::make_shared<Context>());
        {
            std::lock_guard services(old->mutex_);
            dropped.swap(old->services_);
        }
        h.retired.push_back(std::move(old));
    }
    // Services are destroyed outside the locks: their destructors may use the new context.
    dropped.clear();
}

}  // namespace Engine
