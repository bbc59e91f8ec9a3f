/*
 * Runs HTTP exchanges in two ways; a finished one hands its response to the caller's Transfer
 * through Exchange::Complete. Start adds the exchange to the client's shared multi handle, and
 * Poll then moves it along and removes it once it ends or is abandoned. StartOnWorker gives the
 * exchange to a thread with a multi handle of its own, which Poll only joins after it has
 * finished. The running and workers lists are used without a lock, so the public methods belong on
 * one thread; the client and its workers signal each other through the atomic flags stopping and
 * finished.
 */
#include "platform/http/Client.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/http/Exchange.h"

namespace Http {
namespace {

// How long a worker waits for socket activity before it looks at its stop flags again; it bounds
// how long an abandoned worker exchange keeps running.
constexpr int kWorkerPollMs = 20;

// The flag is shared by this entry and the thread's lambda, so it stays at one address while
// entries move within the vector.
struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
};

// The whole exchange on the calling thread, on a private multi handle so that it can be
// abandoned at once instead of waiting for libcurl's next progress call.
void RunOnWorker(std::unique_ptr<Detail::Exchange> exchange, const std::atomic<bool>* stop) {
    CURLM* multi = curl_multi_init();
    if (multi == nullptr || exchange->Handle() == nullptr) {
        exchange->Complete(CURLE_FAILED_INIT);
        if (multi != nullptr) curl_multi_cleanup(multi);
        return;
    }
    curl_multi_add_handle(multi, exchange->Handle());
    // This code stands unless libcurl reports a result, so an exchange that is stopped early
    // completes as aborted.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        bool done = false;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                done = true;
            }
        }
        if (done || running == 0) break;
        if (exchange->IsAbandoned() || stop->load(std::memory_order_relaxed)) break;
        curl_multi_poll(multi, nullptr, 0, kWorkerPollMs, nullptr);
    }
    // The order matters: the easy handle leaves the multi handle before either is freed, and
    // Complete still reads the status from the easy handle, so the exchange is destroyed only
    // after it.
    curl_multi_remove_handle(multi, exchange->Handle());
    exchange->Complete(result);
    exchange.reset();
    curl_multi_cleanup(multi);
}

}  // namespace

struct Client::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Detail::Exchange>> running;
    std::vector<Worker> workers;
    std::atomic<bool> stopping{false};

    // Detaches the easy handle before the erase, which destroys the Exchange and frees that handle
    // with it.
    void Remove(std::size_t index) {
        curl_multi_remove_handle(multi, running[index]->Handle());
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
    }
};

Client::Client() : impl_(std::make_unique<Impl>()) {
    Detail::EnsureCurlInitialised();
    impl_->multi = curl_multi_init();
}

Client::~Client() {
    // Set before the joins, so that each worker leaves its loop at its next check instead of
    // running its transfer to the end.
    impl_->stopping.store(true);
    for (Worker& w : impl_->workers)
        w.thread.join();
    while (!impl_->running.empty())
        impl_->Remove(impl_->running.size() - 1);
    if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<Transfer> Client::Start(Request request) {
    auto transfer = std::make_shared<Transfer>();
    auto exchange = std::make_unique<Detail::Exchange>(std::move(request), transfer);
    if (impl_->multi == nullptr || exchange->Handle() == nullptr ||
        curl_multi_add_handle(impl_->multi, exchange->Handle()) != CURLM_OK) {
        exchange->Complete(CURLE_FAILED_INIT);
        return transfer;
    }
    impl_->running.push_back(std::move(exchange));
    return transfer;
}

std::shared_ptr<Transfer> Client::StartOnWorker(Request request) {
    auto transfer = std::make_shared<Transfer>();
    auto exchange = std::make_unique<Detail::Exchange>(std::move(request), transfer);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The stop pointer leads into Impl, which outlives the thread because the destructor joins
    // every worker first.
    std::thread thread([ex = std::move(exchange), finished, stop = &impl_->stopping]() mutable {
        RunOnWorker(std::move(ex), stop);
        finished->store(true, std::memory_order_release);
    });
    impl_->workers.push_back({std::move(thread), std::move(finished)});
    return transfer;
}

void Client::Poll() {
    if (impl_->multi != nullptr && !impl_->running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(impl_->multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Copied out now, because msg is no longer valid once Remove has taken the handle off
            // the multi.
            const CURLcode result = msg->data.result;
            const auto it = std::find_if(impl_->running.begin(), impl_->running.end(),
                                         [&](const auto& ex) { return ex->Handle() == msg->easy_handle; });
            if (it == impl_->running.end()) continue;
            (*it)->Complete(result);
            impl_->Remove(static_cast<std::size_t>(it - impl_->running.begin()));
        }
        // Exchanges whose results nobody waits for any more are dropped here.
        for (std::size_t i = impl_->running.size(); i-- > 0;) {
            // Walking from the back keeps the indexes still to be visited correct after an erase.
            if (impl_->running[i]->IsAbandoned()) impl_->Remove(i);
        }
    }
    auto& workers = impl_->workers;
    for (std::size_t i = workers.size(); i-- > 0;) {
        // The flag is the last thing the thread sets, so the join below hardly waits; joining an
        // unfinished worker would block the frame.
        if (workers[i].finished->load(std::memory_order_acquire)) {
            workers[i].thread.join();
            workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::size_t Client::RunningCount() const {
    return impl_->running.size();
}

}  // namespace Http
