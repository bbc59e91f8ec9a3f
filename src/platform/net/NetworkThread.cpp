/*
 * Runs one asio context on a background thread for the whole process.
 */
#include "platform/net/NetworkThread.h"

#include <asio/executor_work_guard.hpp>
#include <thread>

namespace Platform::Net {
namespace {

struct Worker {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> guard{context.get_executor()};
    // Declared last, so context and guard exist before the thread uses them; without the guard,
    // run() would return as soon as it had no work.
    std::thread thread{[this] { context.run(); }};
    ~Worker() {
        guard.reset();
        context.stop();
        if (thread.joinable()) thread.join();
    }
};

}  // namespace

asio::io_context& NetworkContext() {
    static Worker worker;
    return worker.context;
}

}  // namespace Platform::Net
